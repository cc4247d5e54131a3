#pragma once
// Unpacking LZMA-alone streams.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace mortwake {

/// Decodes LZMA-alone streams: 5 property bytes, the unpacked length as 8 little-endian bytes (all ones when
/// unknown), then the packed data.
class LzmaAlone {
public:
    /// Unpacked streams larger than this are refused, so a damaged length cannot exhaust memory.
    static constexpr uint64_t kMaxUnpacked = 512ull << 20;

    /// The unpacked bytes, or nothing with the reason in `error` when the stream is damaged or too large.
    static std::optional<std::vector<uint8_t>> Decode(std::span<const uint8_t> packed, std::string* error = nullptr);
};

}  // namespace mortwake
