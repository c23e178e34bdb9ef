#include "tools/bake/Baker.h"

#include <fstream>
#include <sstream>

namespace bake {

BakeStep::BakeStep(std::string name, BakeFunction run) { All().emplace_back(std::move(name), std::move(run)); }

std::vector<std::pair<std::string, BakeFunction>>& BakeStep::All() {
    static std::vector<std::pair<std::string, BakeFunction>> steps;
    return steps;
}

BakeCache::BakeCache(const BakeContext& context, std::string step)
    : _file(context.cache / (step + ".hashes")), _out(context.out), _force(context.force) {
    std::ifstream in(_file);
    std::string name;
    uint64_t hash;
    while (in >> std::quoted(name) >> hash) _entries.emplace_back(name, hash);
}

BakeCache::~BakeCache() {
    if (!_dirty) return;
    fs::create_directories(_file.parent_path());
    fs::path tmp = _file;
    tmp += ".tmp";
    {
        std::ofstream out(tmp);
        for (auto& [name, hash] : _entries) out << std::quoted(name) << ' ' << hash << '\n';
    }
    fs::rename(tmp, _file);
}

bool BakeCache::UpToDate(const std::string& output, uint64_t inputHash) const {
    if (_force || !fs::exists(_out / output)) return false;
    for (auto& [name, hash] : _entries)
        if (name == output) return hash == inputHash;
    return false;
}

void BakeCache::Record(const std::string& output, uint64_t inputHash) {
    _dirty = true;
    for (auto& [name, hash] : _entries)
        if (name == output) {
            hash = inputHash;
            return;
        }
    _entries.emplace_back(output, inputHash);
}

uint64_t HashBytes(const void* data, size_t size, uint64_t h) {
    auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
    return h;
}

uint64_t HashString(const std::string& text, uint64_t seed) { return HashBytes(text.data(), text.size(), seed); }

uint64_t HashFile(const fs::path& file, uint64_t seed) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw BakeError(file.string() + ": cannot be read");
    std::ostringstream s;
    s << in.rdbuf();
    return HashString(s.str(), seed);
}

int RemoveStale(const fs::path& folder, const std::string& extension, const std::set<fs::path>& keep) {
    if (!fs::is_directory(folder)) return 0;
    std::vector<fs::path> stale;
    for (auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == extension && !keep.count(entry.path())) stale.push_back(entry.path());
    for (auto& file : stale) fs::remove(file);
    return static_cast<int>(stale.size());
}

}  // namespace bake
