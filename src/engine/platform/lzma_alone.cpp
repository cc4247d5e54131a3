/*
 * Unpacks an LZMA-alone stream held whole in memory, growing the output one chunk at a time until
 * liblzma reports the end or an error, or the size limit is reached.
 */
#include "engine/platform/lzma_alone.h"

#include <lzma.h>

#include <fmt/format.h>

namespace mortwake {

namespace {

constexpr size_t kChunk = 64 * 1024;

std::optional<std::vector<uint8_t>> Fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<uint8_t>> LzmaAlone::Decode(std::span<const uint8_t> packed, std::string* error) {
    lzma_stream stream = LZMA_STREAM_INIT;
    // UINT64_MAX turns off liblzma's own memory limit; the output is bounded in the loop below.
    if (lzma_alone_decoder(&stream, UINT64_MAX) != LZMA_OK) return Fail(error, "cannot start the LZMA decoder");
    std::vector<uint8_t> out;
    stream.next_in = packed.data();
    stream.avail_in = packed.size();
    lzma_ret result = LZMA_OK;
    while (result == LZMA_OK) {
        // Tested before each growth, so the buffer can pass the limit by less than one chunk.
        if (out.size() >= kMaxUnpacked) {
            lzma_end(&stream);
            return Fail(error, fmt::format("the stream unpacks to more than {} bytes", kMaxUnpacked));
        }
        size_t used = out.size();
        out.resize(used + kChunk);
        // Set anew on each pass, since resize may have moved the buffer.
        stream.next_out = out.data() + used;
        stream.avail_out = kChunk;
        // LZMA_FINISH: all the input is there, so a stream cut short is an error rather than a wait for more.
        result = lzma_code(&stream, LZMA_FINISH);
        // Drops the unfilled tail: with 60,000 of 65,536 bytes left over, 5,536 are kept.
        out.resize(used + kChunk - stream.avail_out);
    }
    lzma_end(&stream);
    if (result != LZMA_STREAM_END) {
        const char* why = result == LZMA_DATA_ERROR || result == LZMA_FORMAT_ERROR ? "damaged"
                          : result == LZMA_BUF_ERROR                               ? "cut short"
                          : result == LZMA_MEM_ERROR                               ? "too large"
                                                                                   : "unreadable";
        return Fail(error, fmt::format("the LZMA stream is {}", why));
    }
    return out;
}

}  // namespace mortwake
