/*
 * Keeps playback time for a source's main clip and its one-shots, and turns them into SoundState
 * requests. Enabling registers the component with the world's AudioSystem, which on each run calls
 * Advance and then Collect. The clip and each shot have their own clock and id, but share the
 * source's pause, pitch and volume. No sound device is touched here.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_system.h"
#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace mortwake {

DESCRIBE(AudioSource, Component,
         FIELDS(clip, volume, pitch, loop, playOnEnable, spatialBlend, minDistance, maxDistance),
         METHODS(Play, Stop, Pause, UnPause));
DESCRIBE(AudioListener, Component);

namespace {

uint64_t NextSoundId() {
    static uint64_t next = 0;
    // The first id is 1, which leaves 0 to mean a free voice in the mixer.
    return ++next;
}

}  // namespace

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        log::Warning("{}: cannot play while disabled", Path());
        return;
    }
    time_ = 0;
    playing_ = clip != nullptr;
    paused_ = false;
    // A restart takes a fresh id, so it reaches the mixer as a different sound from the one it
    // replaces.
    id_ = NextSoundId();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> once, float volumeScale) {
    if (!once || !IsActiveAndEnabled()) return;
    shots_.push_back({std::move(once), volumeScale, 0, NextSoundId()});
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0;
    shots_.clear();
}

void AudioSource::Pause() {
    if (playing_) paused_ = true;
}

void AudioSource::UnPause() {
    paused_ = false;
}

void AudioSource::SetTime(float seconds) {
    time_ = clip ? std::clamp(seconds, 0.0f, clip->Length()) : 0;
}

void AudioSource::Advance(float seconds) {
    if (paused_) return;
    // A negative pitch counts as 0 and holds the clocks still. At pitch 2, half a second of real
    // time moves them one second.
    float step = seconds * std::max(0.0f, pitch);
    if (playing_ && clip) {
        time_ += step;
        if (time_ >= clip->Length()) {
            if (loop && clip->Length() > 0) {
                // Wrapping keeps the overshoot: 2.5 s into a looping 2 s clip becomes 0.5 s. A
                // clip of zero length has nothing to wrap into, so it ends even when looping.
                time_ = math::Repeat(time_, clip->Length());
            } else {
                playing_ = false;
                time_ = 0;
            }
        }
    }
    for (Shot& shot : shots_) shot.time += step;
    std::erase_if(shots_, [](const Shot& shot) { return shot.time >= shot.clip->Length(); });
}

SoundState AudioSource::Describe(const AudioClip& played, float at, float gain, uint64_t id) const {
    SoundState state;
    state.id = id;
    state.clip = &played;
    state.time = at;
    state.loop = loop && &played == clip.get();
    state.volume = std::clamp(volume * gain, 0.0f, 1.0f);
    state.pitch = pitch;
    state.spatial = spatialBlend >= 0.5f;
    state.position = Owner().Position();
    state.minDistance = minDistance;
    state.maxDistance = maxDistance;
    return state;
}

void AudioSource::Collect(std::vector<SoundState>& out) const {
    if (paused_) return;
    if (playing_ && clip) out.push_back(Describe(*clip, time_, 1, id_));
    for (const Shot& shot : shots_) out.push_back(Describe(*shot.clip, shot.time, shot.volume, shot.id));
}

void AudioSource::OnEnable() {
    GetWorld().Get<AudioSystem>().Add(*this);
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    // This also drops the one-shots, so nothing left over resumes when the source is enabled
    // again.
    Stop();
    GetWorld().Get<AudioSystem>().Remove(*this);
}

void AudioListener::OnEnable() {
    GetWorld().Get<AudioSystem>().Add(*this);
}

void AudioListener::OnDisable() {
    GetWorld().Get<AudioSystem>().Remove(*this);
}

}  // namespace mortwake
