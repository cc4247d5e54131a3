#pragma once
// Plays a video on a camera.

#include <memory>

#include "engine/core/action.h"
#include "engine/core/ref.h"
#include "engine/render/image.h"
#include "engine/render/mesh.h"
#include "engine/render/render_system.h"
#include "engine/scene/component.h"

namespace mortwake {

class Camera;
class Material;
class Texture;
class VideoClip;

/// Plays `clip` over what its camera draws, as large as the camera's rectangle allows without changing
/// its shape, in real time (a paused game does not stop it). Fires `finished` at the end of a clip that does not
/// loop. A frame late by more than a keyframe's distance skips ahead instead of decoding what it missed.
class VideoPlayer : public Component, public DrawSource {
public:
    std::shared_ptr<VideoClip> clip;
    Ref<Camera> camera;  ///< Where it plays; when empty, the camera on its own object.
    bool playOnAwake = true;
    bool looping = false;
    Event<> finished;

    void Play();
    void Pause();
    /// Stops and goes back to the start.
    void Stop();
    bool IsPlaying() const { return playing_; }
    /// Seconds into the clip.
    double Time() const { return time_; }
    /// The clip's length in seconds, 0 without a clip.
    double Length() const;

    void CollectDraws(const Camera& drawing, DrawList& list) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnFrame() override;
    void Show();

    double time_ = 0;
    bool playing_ = false;
    Image picture_;  ///< The frame last decoded, kept so that a steady player does not allocate.
    int shownFrame_ = -1;
    const VideoClip* shownClip_ = nullptr;
    std::shared_ptr<Texture> frame_;
    std::shared_ptr<Material> material_;
    std::shared_ptr<Mesh> quad_;
};

}  // namespace mortwake
