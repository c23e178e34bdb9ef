#pragma once
// The content baker: turns the text recipes under content/ into standard files under the assets folder.
//
// Each kind of content (models, sounds, sprites...) is one bake step, registered by a file of its own:
//
//     static BakeStep models("models", &BakeModels);
//
// A step must skip an output whose inputs are unchanged (BakeCache), and report a bad recipe by
// throwing BakeError with the file, the field and what is wrong; the baker then exits non-zero.
#include <filesystem>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

struct BakeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct BakeContext {
    fs::path content;  // the content/ folder
    fs::path out;      // the assets folder
    fs::path cache;    // a folder the steps may keep hashes in
    int jobs = 1;
    bool force = false;
    int baked = 0;     // outputs written this run
    int skipped = 0;   // outputs found up to date
};

using BakeFunction = std::function<void(BakeContext&)>;

struct BakeStep {
    BakeStep(std::string name, BakeFunction run);
    static std::vector<std::pair<std::string, BakeFunction>>& All();
};

/// Remembers a hash of each output's inputs, so unchanged outputs are not baked again.
class BakeCache {
public:
    explicit BakeCache(const BakeContext& context, std::string step);
    ~BakeCache();
    /// True when `output` exists and was baked from inputs with this hash.
    bool UpToDate(const std::string& output, uint64_t inputHash) const;
    void Record(const std::string& output, uint64_t inputHash);

private:
    fs::path _file;
    fs::path _out;
    bool _force;
    std::vector<std::pair<std::string, uint64_t>> _entries;
    bool _dirty = false;
};

/// Deletes the files with `extension` under `folder` that are not in `keep` (full paths): what a removed or
/// renamed recipe left behind, which a test or the game would otherwise still find. Returns how many.
/// Only for folders a single step owns.
int RemoveStale(const fs::path& folder, const std::string& extension, const std::set<fs::path>& keep);

/// FNV-1a over bytes; combine several inputs by feeding them in turn.
uint64_t HashBytes(const void* data, size_t size, uint64_t seed = 1469598103934665603ull);
uint64_t HashFile(const fs::path& file, uint64_t seed = 1469598103934665603ull);
uint64_t HashString(const std::string& text, uint64_t seed = 1469598103934665603ull);

}  // namespace bake
