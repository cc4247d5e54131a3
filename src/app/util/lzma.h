#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace mortwake {

/// The utility library's entry to LZMA-alone streams (5 property bytes, the unpacked length in 8 bytes, the data).
class LZMA {
public:
    /// Decodes `src` into `dst`; returns false, with a line in the log, when the stream is short or damaged.
    /// `progress` is told the share done, 0..1, when given.
    static bool Decompress(std::span<const uint8_t> src, std::vector<uint8_t>& dst, float* progress = nullptr);
};

}  // namespace mortwake
