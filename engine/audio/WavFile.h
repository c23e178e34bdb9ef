#pragma once
// 16-bit PCM WAV files, the format the baker writes and the mixer reads.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace qv {

struct WavData {
    int rate = 0;
    int channels = 0;
    std::vector<int16_t> samples;  // interleaved
};

/// The bytes of a WAV file holding `samples` (interleaved when channels > 1).
std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples, int rate, int channels = 1);
/// Writes through a temporary file and a rename, so a failed write never leaves half a file. Throws
/// std::runtime_error naming the file.
void WriteWav(const std::filesystem::path& file, const std::vector<int16_t>& samples, int rate, int channels = 1);
/// Reads a 16-bit PCM WAV file; throws std::runtime_error naming the file and what is wrong.
WavData ReadWav(const std::filesystem::path& file);

}  // namespace qv
