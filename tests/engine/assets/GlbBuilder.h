#pragma once
// Writes small binary glTF files for tests: accessors over one buffer, and the rest of the JSON by hand.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace qv::test {

class GlbBuilder {
public:
    /// Adds an accessor over `values` (floats or integers of `componentType`) and returns its index.
    template <class T>
    int Accessor(const std::vector<T>& values, const char* type, int componentType, bool indices = false) {
        while (_bin.size() % 4) _bin.push_back(0);
        size_t offset = _bin.size();
        _bin.resize(offset + values.size() * sizeof(T));
        std::memcpy(_bin.data() + offset, values.data(), values.size() * sizeof(T));
        int components = std::string(type) == "SCALAR" ? 1 : std::string(type) == "VEC2" ? 2 : std::string(type) == "VEC3" ? 3
                                                        : std::string(type) == "VEC4" ? 4 : 16;
        size_t count = values.size() / static_cast<size_t>(components);
        int view = static_cast<int>(_views.size());
        _views.push_back(fmt::format(R"({{"buffer":0,"byteOffset":{},"byteLength":{}{}}})", offset, values.size() * sizeof(T),
                                     indices ? R"(,"target":34963)" : ""));
        _accessors.push_back(fmt::format(R"({{"bufferView":{},"componentType":{},"count":{},"type":"{}"}})", view, componentType, count, type));
        return static_cast<int>(_accessors.size()) - 1;
    }

    /// The whole file: `body` is the JSON members after "asset", without the buffers, views and accessors.
    std::vector<uint8_t> Build(const std::string& body) {
        while (_bin.size() % 4) _bin.push_back(0);
        std::string json = fmt::format(R"({{"asset":{{"version":"2.0"}},{},"buffers":[{{"byteLength":{}}}],"bufferViews":[{}],"accessors":[{}]}})",
                                       body, _bin.size(), fmt::join(_views, ","), fmt::join(_accessors, ","));
        while (json.size() % 4) json.push_back(' ');
        std::vector<uint8_t> out;
        auto u32 = [&](uint32_t v) {
            for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
        };
        out.insert(out.end(), {'g', 'l', 'T', 'F'});
        u32(2);
        u32(static_cast<uint32_t>(12 + 8 + json.size() + 8 + _bin.size()));
        u32(static_cast<uint32_t>(json.size()));
        u32(0x4E4F534Au);  // JSON
        out.insert(out.end(), json.begin(), json.end());
        u32(static_cast<uint32_t>(_bin.size()));
        u32(0x004E4942u);  // BIN
        out.insert(out.end(), _bin.begin(), _bin.end());
        return out;
    }

    static constexpr int kFloat = 5126, kUnsignedByte = 5121, kUnsignedShort = 5123;

private:
    std::vector<uint8_t> _bin;
    std::vector<std::string> _views, _accessors;
};

}  // namespace qv::test
