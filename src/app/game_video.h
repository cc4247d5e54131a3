#pragma once

#include <memory>

#include "engine/core/action.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace mortwake {

class Camera;
class VideoClip;
class VideoPlayer;

/// Plays the intro video on a camera and calls back when it has run its length.
class GameVideo : public Component {
public:
    static constexpr const char* kPlayedLog = "PlayTheVideo_Success";

    Ref<VideoPlayer> videoPlayer;

    /// The video object of the loaded scenes, or nothing.
    static GameVideo* Shared();
    void PlayVideo(std::shared_ptr<VideoClip> clip, Ref<Camera> camera, Action<> callback);
    void DestroyThis();

protected:
    void OnWake() override;

private:
    Routine End(double seconds);

    Action<> videoPlayOverCallback_;
    std::shared_ptr<VideoClip> curClip_;
    static inline Ref<GameVideo> shared_;
};

}  // namespace mortwake
