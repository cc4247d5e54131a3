/*
 * Runs a playback clock for a clip and draws the matching picture over one camera. OnFrame
 * advances the clock, Show decodes the picture for that time into a texture, and CollectDraws puts
 * the texture on the draw list. The render system can ask for draws only between OnEnable and
 * OnDisable, which add and remove the player as a source. Stop leaves the texture in place;
 * CollectDraws hides it because the clock is back at zero.
 */
#include "engine/render/video_player.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/describe.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/render/video_clip.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace mortwake {

DESCRIBE(VideoPlayer, Component, FIELDS(clip, camera, playOnAwake, looping, finished), METHODS(Play, Pause, Stop));

double VideoPlayer::Length() const {
    return clip ? clip->Length() : 0;
}

void VideoPlayer::OnEnable() {
    GetWorld().Get<RenderSystem>().AddSource(*this);
}

void VideoPlayer::OnDisable() {
    if (RenderSystem* system = GetWorld().TryGet<RenderSystem>()) system->RemoveSource(*this);
}

void VideoPlayer::OnStart() {
    if (playOnAwake) Play();
}

void VideoPlayer::Play() {
    if (!clip) return;
    // A clip that ran out has its clock at the full length, so it starts over here, while a paused
    // one goes on from where it was.
    if (time_ >= clip->Length()) time_ = 0;
    playing_ = true;
    Show();
}

void VideoPlayer::Pause() {
    playing_ = false;
}

void VideoPlayer::Stop() {
    playing_ = false;
    time_ = 0;
}

void VideoPlayer::OnFrame() {
    if (!playing_ || !clip) return;
    time_ += Time::UnscaledDelta();
    if (time_ >= clip->Length()) {
        if (looping) {
            // Keeps the overshoot so that a loop does not lose time: with a 10 s clip, 10.02
            // becomes 0.02.
            time_ = std::fmod(time_, clip->Length());
        } else {
            time_ = clip->Length();
            playing_ = false;
            Show();
            // Fired after the clock and flag are settled and followed by a return, so a handler
            // may call Play and its restart stands.
            finished();
            return;
        }
    }
    Show();
}

void VideoPlayer::Show() {
    if (!clip) return;
    int index = clip->FrameIndex(time_);
    // Several game frames can fall on one video frame; decoding and upload are skipped while index
    // and clip are unchanged.
    if (frame_ && index == shownFrame_ && clip.get() == shownClip_) return;
    // The clock may equal the length at the end, so the decoder is asked for a moment just before
    // it.
    clip->FrameAt(std::min(time_, clip->Length() - 1e-6), picture_);
    shownFrame_ = index;
    shownClip_ = clip.get();
    if (!frame_) {
        frame_ = Texture::FromImage(picture_, {.mipmaps = false, .wrap = TextureWrap::Clamp}, clip->Name());
    } else {
        frame_->SetImage(picture_);
    }
}

void VideoPlayer::CollectDraws(const Camera& drawing, DrawList& list) {
    const Camera* target = camera ? camera.TryGet() : Owner().GetComponent<Camera>();
    // A stopped player shows nothing; one that finished keeps its last frame until stopped.
    if (!frame_ || !clip || &drawing != target || (!playing_ && time_ <= 0)) return;
    if (!material_) {
        material_ = std::make_shared<Material>(Shader::Find("UI"), "Video");
        material_->SetRenderQueue(queue::kOverlay);
        quad_ = Mesh::Quad();
    }
    material_->SetTexture("_MainTex", frame_);
    DrawItem item;
    // The item holds plain pointers; the player's shared pointers keep the mesh and material alive
    // behind them.
    item.mesh = quad_.get();
    item.material = material_.get();
    item.queue = queue::kOverlay;
    // The quad's -0.5..0.5 over the clip box's -1..1 is the camera's whole rectangle; the narrower side shrinks.
    Vec2i size = clip->Size();
    float clipAspect = static_cast<float>(size.x) / static_cast<float>(std::max(size.y, 1));
    float fit = clipAspect / drawing.Aspect();
    // A 16:9 clip on a 4:3 camera has a fit of 1.33, so it takes the full width and 0.75 of the
    // height.
    Vec2 extent = fit > 1 ? Vec2(1, 1 / fit) : Vec2(fit, 1);
    item.model = glm::scale(Mat4(1), Vec3(2 * extent.x, 2 * extent.y, 1));
    item.viewProjection = Mat4(1);
    list.Add(item);
}

}  // namespace mortwake
