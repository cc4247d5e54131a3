#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mortwake {

/// A decoded sound: interleaved 16-bit samples, mono or stereo.
class AudioClip {
public:
    /// Decodes a RIFF WAVE (PCM 8/16-bit) or Ogg Vorbis file. Returns nothing, with the reason in `error`, when the
    /// bytes are neither or are damaged.
    static std::shared_ptr<AudioClip> Decode(std::span<const std::byte> bytes, std::string_view name,
                                             std::string* error = nullptr);
    /// A clip made from samples, for synthesised sounds and tests.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<int16_t> samples, int channels,
                                                  int sampleRate);

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    /// Frames are samples per channel.
    size_t FrameCount() const { return channels_ ? samples_.size() / channels_ : 0; }
    /// Seconds.
    float Length() const { return sampleRate_ ? static_cast<float>(FrameCount()) / sampleRate_ : 0; }
    std::span<const int16_t> Samples() const { return samples_; }

    /// The device's buffer, made on first use by the mixer; 0 when there is none.
    unsigned DeviceBuffer() const { return deviceBuffer_; }
    void SetDeviceBuffer(unsigned buffer) { deviceBuffer_ = buffer; }

private:
    std::string name_;
    std::vector<int16_t> samples_;
    int channels_ = 1;
    int sampleRate_ = 44100;
    unsigned deviceBuffer_ = 0;
};

}  // namespace mortwake
