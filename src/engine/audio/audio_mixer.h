#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace mortwake {

class AudioClip;

/// What one playing sound asks of the mixer this frame. Its `time` is kept by the game, so a run sounds and
/// reports the same whether or not a device plays it.
struct SoundState {
    uint64_t id = 0;  ///< Stable for the life of the sound.
    const AudioClip* clip = nullptr;
    float time = 0;  ///< Seconds into the clip.
    bool loop = false;
    float volume = 1;
    float pitch = 1;
    bool spatial = false;  ///< Positioned in the world, else heard alike in both ears.
    Vec3 position{};
    float minDistance = 1;   ///< Metres within which it is heard at full volume.
    float maxDistance = 50;  ///< Metres beyond which it is no quieter.
};

/// The sound device: a fixed set of hardware voices given each frame to the most audible sounds. Without a device
/// it does nothing.
class AudioMixer {
public:
    /// Opens the default device; with none, a silent mixer and one log line.
    static std::unique_ptr<AudioMixer> OpenDevice();
    /// Opens a device that renders into memory (see Render), for tests that listen.
    static std::unique_ptr<AudioMixer> OpenLoopback(int sampleRate = 44100);
    ~AudioMixer();

    bool HasDevice() const { return device_ != nullptr; }
    int VoiceCount() const { return static_cast<int>(voices_.size()); }
    /// The number of sounds that had a voice after the last Update.
    int VoicesInUse() const;

    void SetListener(const Vec3& position, const Quat& rotation);
    void SetMasterVolume(float volume);
    /// Hands voices to the most audible of `sounds` and stops voices whose sound is gone.
    void Update(std::span<const SoundState> sounds);
    /// Mixes the next frames of a loopback device as interleaved stereo floats.
    void Render(std::span<float> stereo);

    /// How loud a sound is at the listener, 0..1, before the master volume.
    float Audibility(const SoundState& sound) const;

private:
    struct Voice {
        unsigned source = 0;
        uint64_t soundId = 0;  ///< 0 while free.
    };

    AudioMixer() = default;
    bool Start(void* device);
    unsigned BufferOf(const AudioClip& clip);
    void Bind(Voice& voice, const SoundState& sound);
    void Apply(Voice& voice, const SoundState& sound);
    void Free(Voice& voice);

    void* device_ = nullptr;
    void* context_ = nullptr;
    bool loopback_ = false;
    std::vector<Voice> voices_;
    std::vector<unsigned> buffers_;
    Vec3 listenerPosition_{};
};

}  // namespace mortwake
