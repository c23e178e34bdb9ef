// Copies the authored data that the game reads as it stands: content/settings/ into settings/ and
// content/levels/ (with its sub-folders) into levels/. Each file must be valid JSON, so a broken file fails the
// build naming itself rather than the game at start. Field rules are the game's to check: it reads every file
// as a record when it starts.
//
// A copy whose source is gone is removed, so that nothing reads a deleted level from a stale assets folder.
#include "tools/bake/Baker.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace bake {

namespace {

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw BakeError(file.string() + ": cannot be read");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteAtomically(const fs::path& out, const std::string& text) {
    fs::create_directories(out.parent_path());
    fs::path tmp = out;
    tmp += ".tmp";
    {
        std::ofstream file(tmp, std::ios::binary);
        if (!(file << text)) throw BakeError(tmp.string() + ": cannot be written");
    }
    fs::rename(tmp, out);
}

/// Copies every .json file under content/<folder> to <out>/<folder>, keeping sub-folders.
/// Copies the files of one extension; JSON files must parse.
void CopyFolder(BakeContext& context, BakeCache& cache, const std::string& folder, bool recursive,
                const std::string& extension = ".json") {
    const fs::path source = context.content / folder;
    const fs::path target = context.out / folder;
    std::vector<fs::path> files;
    if (fs::is_directory(source)) {
        auto collect = [&](const fs::directory_entry& entry) {
            if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
        };
        if (recursive)
            for (auto& entry : fs::recursive_directory_iterator(source)) collect(entry);
        else
            for (auto& entry : fs::directory_iterator(source)) collect(entry);
    }
    std::sort(files.begin(), files.end());

    std::set<fs::path> written;
    for (const fs::path& file : files) {
        const fs::path relative = fs::relative(file, source);
        const std::string where = (fs::path("content") / folder / relative).generic_string();
        const std::string text = ReadText(file);
        if (extension == ".json") {
            try {
                (void)nlohmann::json::parse(text);
            } catch (const nlohmann::json::parse_error& e) {
                throw BakeError(fmt::format("{}: not valid JSON ({})", where, e.what()));
            }
        }
        const std::string output = (fs::path(folder) / relative).generic_string();
        written.insert(target / relative);
        const uint64_t hash = HashString(text);
        if (cache.UpToDate(output, hash)) {
            ++context.skipped;
            continue;
        }
        WriteAtomically(context.out / output, text);
        cache.Record(output, hash);
        ++context.baked;
    }

    if (!fs::is_directory(target)) return;
    std::vector<fs::path> stale;
    for (auto& entry : fs::recursive_directory_iterator(target))
        if (entry.is_regular_file() && entry.path().extension() == extension && !written.contains(entry.path()))
            stale.push_back(entry.path());
    for (const fs::path& file : stale) fs::remove(file);
}

void CopyData(BakeContext& context) {
    BakeCache cache(context, "data");
    CopyFolder(context, cache, "settings", true);
    CopyFolder(context, cache, "levels", true);
}

BakeStep data("data", &CopyData);

}  // namespace

}  // namespace bake
