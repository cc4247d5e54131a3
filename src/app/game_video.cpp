/*
 * Plays a clip on a camera and takes its end from a timer, not from the player. PlayVideo stores
 * the callback and starts End, which waits for the clip's length, calls back, and only then stops
 * the player and lets go of the clip. The object survives scene loads until DestroyThis is called.
 */
#include "app/game_video.h"

#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/video_clip.h"
#include "engine/render/video_player.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "sdk/manager/sdk_manager.h"

namespace mortwake {

DESCRIBE(GameVideo, Component, FIELDS(videoPlayer), METHODS(DestroyThis));

void GameVideo::OnWake() {
    GetWorld().KeepAcrossLoads(Owner());
    shared_ = Ref<GameVideo>(this);
}

GameVideo* GameVideo::Shared() {
    // An empty reference starts a search of the current world, so this also works before OnWake
    // has run. The result can still be null.
    if (!shared_) shared_ = Ref<GameVideo>(World::Current().FindComponent<GameVideo>());
    return shared_.TryGet();
}

void GameVideo::PlayVideo(std::shared_ptr<VideoClip> clip, Ref<Camera> camera, Action<> callback) {
    VideoPlayer* player = videoPlayer.TryGet();
    if (!clip || !player) {
        // Nothing to play: go straight on, so the first launch does not stay on the start screen.
        log::Error("no intro video to play");
        if (callback) callback();
        return;
    }
    log::Error("{}", clip->Length());
    videoPlayOverCallback_ = std::move(callback);
    curClip_ = clip;
    player->camera = camera;
    player->clip = clip;
    player->SetEnabled(true);
    player->Play();
    StartRoutine(End(clip->Length()));
}

Routine GameVideo::End(double seconds) {
    co_await Seconds(seconds);  // timed by its length: nothing skips it
    if (videoPlayOverCallback_) {
        if (SDKManager* sdk = SDKManager::Instance()) sdk->SendGamePageLog(kPlayedLog, "");
        // The member is emptied before the call, so a stored callback runs at most once.
        Action<> callback = std::move(videoPlayOverCallback_);
        videoPlayOverCallback_ = {};
        callback();
    }
    if (VideoPlayer* player = videoPlayer.TryGet()) {
        player->Stop();
        // The player and curClip_ each share ownership of the clip; both let go, so this component
        // does not keep the video in memory.
        player->clip.reset();
        player->SetEnabled(false);
    }
    curClip_.reset();
}

void GameVideo::DestroyThis() {
    Owner().SetActive(false);
    GetWorld().Destroy(Owner());
}

}  // namespace mortwake
