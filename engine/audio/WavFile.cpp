/*
 * Converts 16-bit samples to and from PCM WAV files. EncodeWav builds the complete file in memory,
 * WriteWav puts those bytes on disk through a temporary file, and ReadWav walks the chunks until
 * it reaches the samples. Numbers pass through small helpers that work byte by byte, so the host's
 * byte order does not matter.
 */
#include "engine/audio/WavFile.h"

#include <fmt/format.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace qv {

namespace {

// Low byte first, as WAV requires: 0x1234 goes out as 34 12.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xffff);
    Put16(out, v >> 16);
}
// Neither reader checks bounds; the caller must know that 2 or 4 bytes are there.
uint32_t Get16(const uint8_t* p) { return p[0] | (p[1] << 8); }
uint32_t Get32(const uint8_t* p) { return Get16(p) | (Get16(p + 2) << 16); }

}  // namespace

std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples, int rate, int channels) {
    uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own 8-byte header: 44 - 8 = 36 bytes, plus the samples.
    Put32(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, static_cast<uint32_t>(channels));
    Put32(out, static_cast<uint32_t>(rate));
    // Bytes per second, 88200 for mono at 44100 Hz; the next field is the bytes per frame across
    // the channels.
    Put32(out, static_cast<uint32_t>(rate * channels * 2));
    Put16(out, static_cast<uint32_t>(channels * 2));
    Put16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    Put32(out, dataBytes);
    for (int16_t s : samples) Put16(out, static_cast<uint16_t>(s));
    return out;
}

void WriteWav(const std::filesystem::path& file, const std::vector<int16_t>& samples, int rate, int channels) {
    std::vector<uint8_t> bytes = EncodeWav(samples, rate, channels);
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    // The new bytes go to a neighbouring file first, so an existing target stays in place while
    // they are written.
    std::filesystem::path tmp = file;
    tmp += ".tmp";
    {
        // The stream lives in its own scope so that it is closed before the rename.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error(fmt::format("{}: cannot be written", tmp.string()));
    }
    std::filesystem::rename(tmp, file);
}

WavData ReadWav(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto fail = [&](const char* what) { throw std::runtime_error(fmt::format("{}: {}", file.string(), what)); };
    // The size test comes first, since the comparisons read up to byte 12.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) || std::memcmp(bytes.data() + 8, "WAVE", 4))
        fail("not a WAV file");
    WavData wav;
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + at;
        uint32_t size = Get32(chunk + 4);
        // Compared with the bytes left, which the loop condition keeps from going below zero; the
        // reads inside the chunk rely on this.
        if (size > bytes.size() - at - 8) fail("a chunk runs past the end of the file");
        if (!std::memcmp(chunk, "fmt ", 4)) {
            // Offsets include the 8-byte chunk header. The size test guards the reads up to offset
            // 23.
            if (size < 16 || Get16(chunk + 8) != 1 || Get16(chunk + 22) != 16) fail("not 16-bit PCM");
            wav.channels = static_cast<int>(Get16(chunk + 10));
            wav.rate = static_cast<int>(Get32(chunk + 12));
            haveFormat = wav.channels > 0 && wav.rate > 0;
        } else if (!std::memcmp(chunk, "data", 4)) {
            if (!haveFormat) fail("samples come before their format");
            // An odd last byte is dropped.
            wav.samples.resize(size / 2);
            for (size_t i = 0; i < wav.samples.size(); ++i)
                wav.samples[i] = static_cast<int16_t>(Get16(chunk + 8 + i * 2));
            return wav;
        }
        // Chunks are padded to an even length: a size of 5 advances by 8 + 5 + 1 = 14. Unknown
        // chunks are skipped this way.
        at += 8 + size + (size & 1);
    }
    throw std::runtime_error(fmt::format("{}: holds no samples", file.string()));
}

}  // namespace qv
