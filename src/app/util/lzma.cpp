/*
 * Checks that an LZMA-alone header is complete, then hands the whole stream to the decoder.
 */
#include "app/util/lzma.h"

#include "engine/core/log.h"
#include "engine/platform/lzma_alone.h"

namespace mortwake {

namespace {

constexpr size_t kPropertyBytes = 5;
constexpr size_t kLengthBytes = 8;

}  // namespace

bool LZMA::Decompress(std::span<const uint8_t> src, std::vector<uint8_t>& dst, float* progress) {
    if (src.size() < kPropertyBytes) {
        log::Error("read encode_properties error.");
        return false;
    }
    // Sizes of 5 to 12 bytes end here; from 13 on, the decoder judges the stream.
    if (src.size() < kPropertyBytes + kLengthBytes) {
        log::Error("read outSize error.");
        return false;
    }
    std::string error;
    auto bytes = LzmaAlone::Decode(src, &error);
    if (!bytes) {
        log::Error("{}", error);
        return false;
    }
    // Reached only on success, so a failed call leaves dst and progress untouched.
    dst = std::move(*bytes);
    if (progress) *progress = 1;
    return true;
}

}  // namespace mortwake
