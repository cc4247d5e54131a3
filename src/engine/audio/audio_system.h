#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/system.h"

namespace mortwake {

class AudioListener;
class AudioMixer;
class AudioSource;

/// Moves every enabled source on by the frame's real time and hands the audible ones to the mixer.
class AudioSystem : public System {
public:
    AudioSystem();
    ~AudioSystem() override;

    std::vector<Phase> Phases() const override { return {Phase::Effects}; }
    void Run(Phase phase) override;

    /// Replaces the device, e.g. with a loopback one in tests. Before the first frame.
    void UseMixer(std::unique_ptr<AudioMixer> mixer);
    AudioMixer& Mixer() { return *mixer_; }
    /// 0..1 over every source.
    void SetMasterVolume(float volume);

    void Add(AudioSource& source);
    void Remove(AudioSource& source);
    void Add(AudioListener& listener);
    void Remove(AudioListener& listener);

private:
    std::unique_ptr<AudioMixer> mixer_;
    std::vector<Ref<AudioSource>> sources_;
    std::vector<Ref<AudioListener>> listeners_;
};

}  // namespace mortwake
