/*
 * Runs the audio frame: drops dead references, places the listener, moves the sources on and hands
 * their sounds to the mixer in one batch. Sources and listeners add and remove themselves as they
 * are enabled and disabled. The mixer is used without a null check, so UseMixer ignores a null
 * replacement.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace mortwake {

AudioSystem::AudioSystem() : mixer_(AudioMixer::OpenDevice()) {}

// Defined here because unique_ptr needs the complete AudioMixer type to delete it, and the header
// only declares it.
AudioSystem::~AudioSystem() = default;

void AudioSystem::UseMixer(std::unique_ptr<AudioMixer> mixer) {
    if (mixer) mixer_ = std::move(mixer);
}

void AudioSystem::SetMasterVolume(float volume) {
    mixer_->SetMasterVolume(volume);
}

void AudioSystem::Add(AudioSource& source) {
    sources_.emplace_back(&source);
}

void AudioSystem::Remove(AudioSource& source) {
    std::erase_if(sources_, [&](const Ref<AudioSource>& listed) { return listed.Key() == &source; });
}

void AudioSystem::Add(AudioListener& listener) {
    listeners_.emplace_back(&listener);
}

void AudioSystem::Remove(AudioListener& listener) {
    std::erase_if(listeners_, [&](const Ref<AudioListener>& listed) { return listed.Key() == &listener; });
}

void AudioSystem::Run(Phase) {
    std::erase_if(sources_, [](const Ref<AudioSource>& source) { return !source; });
    std::erase_if(listeners_, [](const Ref<AudioListener>& listener) { return !listener; });
    if (!listeners_.empty()) {
        const SceneObject& ear = listeners_.front()->Owner();
        mixer_->SetListener(ear.Position(), ear.Rotation());
    }
    std::vector<SoundState> sounds;
    float seconds = Time::UnscaledDelta();
    // A copy, since a source may be disabled by what it plays into (never today, but cheap to be safe).
    auto sources = sources_;
    for (const Ref<AudioSource>& source : sources) {
        if (!source) continue;
        // Advancing first means the collected time includes this frame, and a clip that has just
        // ended is not sent.
        source->Advance(seconds);
        source->Collect(sounds);
    }
    mixer_->Update(sounds);
}

}  // namespace mortwake
