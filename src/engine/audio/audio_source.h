#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace mortwake {

class AudioClip;
struct SoundState;

/// Plays a clip, in the world or alike in both ears. Whether it plays, and where in the clip it is, follow the
/// frame loop's real time, so a run reports the same with or without a sound device.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;
    /// 0 is heard alike in both ears, 1 from the object's place; values from 0.5 count as placed.
    float spatialBlend = 0;
    float minDistance = 1;   ///< Metres.
    float maxDistance = 50;  ///< Metres.

    /// Starts the clip from its beginning. Playing at once: IsPlaying() is true straight after.
    void Play();
    /// Plays `once` beside the main clip, to its end, without stopping what plays.
    void PlayOneShot(std::shared_ptr<AudioClip> once, float volumeScale = 1);
    void Stop();
    /// Holds the place in the clip until UnPause.
    void Pause();
    void UnPause();
    bool IsPlaying() const { return playing_ && !paused_; }
    bool IsPaused() const { return paused_; }
    /// Seconds into the main clip.
    float Time() const { return time_; }
    void SetTime(float seconds);

    /// Moves the clips on by `seconds` of real time; called by the audio system once a frame.
    void Advance(float seconds);
    /// What this source asks of the mixer now.
    void Collect(std::vector<SoundState>& out) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Shot {
        std::shared_ptr<AudioClip> clip;
        float volume = 1;
        float time = 0;
        uint64_t id = 0;
    };
    SoundState Describe(const AudioClip& played, float at, float gain, uint64_t id) const;

    float time_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    uint64_t id_ = 0;
    std::vector<Shot> shots_;
};

/// Where sound is heard from: the first enabled listener in the world.
class AudioListener : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace mortwake
