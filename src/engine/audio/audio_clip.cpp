/*
 * Turns sound files into clips of 16-bit samples. Decode picks a decoder by the tags at the start
 * of the bytes, the decoder fills the new clip's fields directly, and a failure drops the clip and
 * leaves a reason for the caller. A loader registered during static initialization ties this to
 * the resource system by file extension and logs that reason. FromSamples skips decoding and
 * stores what it is given.
 */
#include "engine/audio/audio_clip.h"

#include "engine/core/log.h"
#include "engine/scene/resources.h"

#include <cstring>

#include <stb_vorbis.h>

namespace mortwake {
namespace {

// Lets a decoder report its reason and return false in one statement; the error pointer may be
// null.
bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

// Lowest byte first: 0x44 then 0xAC gives 0xAC44, which is 44100. The caller makes sure that at +
// size lies within the bytes.
uint32_t ReadLittle(std::span<const std::byte> bytes, size_t at, int size) {
    uint32_t value = 0;
    for (int i = 0; i < size; ++i) value |= static_cast<uint32_t>(bytes[at + i]) << (8 * i);
    return value;
}

bool StartsWith(std::span<const std::byte> bytes, size_t at, const char* tag) {
    return bytes.size() >= at + 4 && std::memcmp(bytes.data() + at, tag, 4) == 0;
}

/// Reads the "fmt " and "data" chunks of a RIFF WAVE file holding 8- or 16-bit PCM.
bool DecodeWave(std::span<const std::byte> bytes, std::vector<int16_t>& samples, int& channels, int& rate,
                std::string* error) {
    int bits = 0;
    bool haveFormat = false;
    // The 12 bytes skipped are the two tags Decode has checked and the size between them.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        uint32_t size = ReadLittle(bytes, at + 4, 4);
        size_t body = at + 8;
        // The subtraction cannot wrap, since the loop condition leaves room for the 8-byte header.
        if (size > bytes.size() - body) return Fail(error, "a chunk runs past the end of the file");
        if (StartsWith(bytes, at, "fmt ")) {
            if (size < 16) return Fail(error, "the format chunk is too short");
            if (ReadLittle(bytes, body, 2) != 1) return Fail(error, "only uncompressed PCM is read");
            channels = static_cast<int>(ReadLittle(bytes, body + 2, 2));
            rate = static_cast<int>(ReadLittle(bytes, body + 4, 4));
            bits = static_cast<int>(ReadLittle(bytes, body + 14, 2));
            haveFormat = true;
        } else if (StartsWith(bytes, at, "data")) {
            if (!haveFormat) return Fail(error, "the data chunk comes before the format chunk");
            // A rate beyond the range of int arrives negative and is refused here too.
            if (channels < 1 || channels > 2 || rate <= 0) return Fail(error, "unsupported channel count or rate");
            if (bits == 16) {
                samples.resize(size / 2);
                for (size_t i = 0; i < samples.size(); ++i) {
                    samples[i] = static_cast<int16_t>(ReadLittle(bytes, body + 2 * i, 2));
                }
            } else if (bits == 8) {
                samples.resize(size);
                for (size_t i = 0; i < size; ++i) {
                    // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and
                    // 255 becomes 32512.
                    samples[i] = static_cast<int16_t>((static_cast<int>(bytes[body + i]) - 128) << 8);
                }
            } else {
                return Fail(error, "only 8- and 16-bit samples are read");
            }
            return true;
        }
        // Chunks start on even offsets, so a body of 5 bytes moves on by 6.
        at = body + size + (size & 1);
    }
    return Fail(error, "no data chunk");
}

bool DecodeVorbis(std::span<const std::byte> bytes, std::vector<int16_t>& samples, int& channels, int& rate,
                  std::string* error) {
    short* decoded = nullptr;
    int frames = stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                          static_cast<int>(bytes.size()), &channels, &rate, &decoded);
    if (frames < 0 || !decoded) return Fail(error, "damaged Ogg Vorbis stream");
    // The decoder counts frames per channel, so the total is frames times channels. Its buffer is
    // the caller's to free, which happens before the channel check so that both outcomes release
    // it.
    samples.assign(decoded, decoded + static_cast<size_t>(frames) * channels);
    free(decoded);
    if (channels < 1 || channels > 2) return Fail(error, "only mono and stereo sounds are played");
    return true;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Decode(std::span<const std::byte> bytes, std::string_view name,
                                             std::string* error) {
    auto clip = std::make_shared<AudioClip>();
    clip->name_ = name;
    bool decoded = false;
    if (StartsWith(bytes, 0, "RIFF") && StartsWith(bytes, 8, "WAVE")) {
        decoded = DecodeWave(bytes, clip->samples_, clip->channels_, clip->sampleRate_, error);
    } else if (StartsWith(bytes, 0, "OggS")) {
        decoded = DecodeVorbis(bytes, clip->samples_, clip->channels_, clip->sampleRate_, error);
    } else {
        Fail(error, "neither a WAVE nor an Ogg Vorbis file");
    }
    return decoded ? clip : nullptr;
}

// The arguments are not checked; a channel count or rate of 0 makes Length 0.
std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<int16_t> samples, int channels,
                                                  int sampleRate) {
    auto clip = std::make_shared<AudioClip>();
    clip->name_ = std::move(name);
    clip->samples_ = std::move(samples);
    clip->channels_ = channels;
    clip->sampleRate_ = sampleRate;
    return clip;
}

}  // namespace mortwake

namespace mortwake {
namespace {

/// Sounds are found by resource path like every other resource.
const bool kLoaderRegistered = [] {
    Resources::RegisterLoader<AudioClip>({".wav", ".ogg"}, [](const ResourceFile& file) -> Asset<AudioClip> {
        auto bytes = file.Read();
        if (!bytes) return nullptr;
        std::string error;
        // The extension only selects this loader; Decode goes by content, so Ogg data in a file
        // named .wav still loads.
        auto clip = AudioClip::Decode(std::as_bytes(std::span(bytes->data(), bytes->size())), file.path, &error);
        if (!clip) log::Error("{}: {}", file.file.string(), error);
        return clip;
    });
    return true;
}();

}  // namespace
}  // namespace mortwake
