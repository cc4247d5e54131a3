#include <gtest/gtest.h>
#include <ogg/ogg.h>
#include <theora/theoraenc.h>

#include <fstream>
#include <vector>

#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/video_clip.h"
#include "engine/render/video_player.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "render_fixture.h"

namespace mortwake {
namespace {

struct YCbCr {
    unsigned char y, cb, cr;
};

/// An Ogg Theora clip of 64 x 64 frames of one colour each, at 10 frames a second.
std::string EncodeClip(const std::vector<YCbCr>& frames) {
    th_info info;
    th_info_init(&info);
    info.frame_width = info.pic_width = 64;
    info.frame_height = info.pic_height = 64;
    info.fps_numerator = 10;
    info.fps_denominator = 1;
    info.pixel_fmt = TH_PF_420;
    info.colorspace = TH_CS_UNSPECIFIED;
    info.quality = 48;
    info.keyframe_granule_shift = 6;
    th_enc_ctx* encoder = th_encode_alloc(&info);
    th_info_clear(&info);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 7);
    std::string file;
    auto write = [&](bool flush) {
        ogg_page page;
        while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
            file.append(reinterpret_cast<char*>(page.header), page.header_len);
            file.append(reinterpret_cast<char*>(page.body), page.body_len);
        }
    };
    th_comment comment;
    th_comment_init(&comment);
    ogg_packet packet;
    bool first = true;
    while (th_encode_flushheader(encoder, &comment, &packet) > 0) {
        ogg_stream_packetin(&stream, &packet);
        if (first) write(true);  // The first header has a page of its own.
        first = false;
    }
    write(true);
    th_comment_clear(&comment);
    std::vector<unsigned char> luma(64 * 64), blue(32 * 32), red(32 * 32);
    for (size_t i = 0; i < frames.size(); ++i) {
        std::fill(luma.begin(), luma.end(), frames[i].y);
        std::fill(blue.begin(), blue.end(), frames[i].cb);
        std::fill(red.begin(), red.end(), frames[i].cr);
        th_ycbcr_buffer planes = {{64, 64, 64, luma.data()}, {32, 32, 32, blue.data()}, {32, 32, 32, red.data()}};
        th_encode_ycbcr_in(encoder, planes);
        while (th_encode_packetout(encoder, i + 1 == frames.size(), &packet) > 0) ogg_stream_packetin(&stream, &packet);
        write(false);
    }
    write(true);
    ogg_stream_clear(&stream);
    th_encode_free(encoder);
    return file;
}

const YCbCr kRed{81, 90, 240}, kGreen{145, 54, 34}, kBlue{41, 240, 110};

TEST(VideoClip, KnowsItsLengthAndDecodesTheFrameOfATime) {
    std::string error;
    auto clip = VideoClip::FromBytes(EncodeClip({kRed, kGreen, kBlue}), "Video/Test.ogv", &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_DOUBLE_EQ(clip->Length(), 0.3);
    EXPECT_EQ(clip->Size(), Vec2i(64, 64));
    Image image;
    EXPECT_TRUE(clip->FrameAt(0.15, image));
    ExpectColor(image, 10, 10, {0, 255, 0}, "the second frame", 24);
    EXPECT_TRUE(clip->FrameAt(0.05, image));
    ExpectColor(image, 10, 10, {255, 0, 0}, "back to the first", 24);
    EXPECT_FALSE(clip->FrameAt(0.35, image));
    ExpectColor(image, 10, 10, {0, 0, 255}, "past the end the last frame stays", 24);
}

TEST(VideoClip, ADamagedClipIsAnErrorNamingIt) {
    std::string whole = EncodeClip({kRed, kGreen});
    for (std::string bytes : {std::string("OggS not really"), whole.substr(0, 40)}) {
        std::string error;
        EXPECT_FALSE(VideoClip::FromBytes(bytes, "Video/Broken.ogv", &error));
        EXPECT_NE(error.find("Video/Broken.ogv"), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(VideoClip::Load(testing::TempDir() + "missing.ogv", &error));
    EXPECT_NE(error.find("missing.ogv"), std::string::npos) << error;
}

TEST(VideoPlayer, PlaysOnItsCameraInRealTimeAndSaysWhenItEnds) {
    std::string error;
    auto window = Window::Open({.title = "video", .size = {64, 64}, .offscreen = true}, &error);
    ASSERT_TRUE(window) << error;
    World world;
    SceneObject& screen = world.CreateObject("Screen");
    Camera& camera = screen.AddComponent<Camera>();
    camera.clearFlags = ClearMode::SolidColor;
    VideoPlayer& player = screen.AddComponent<VideoPlayer>();
    player.clip = VideoClip::FromBytes(EncodeClip({kRed, kGreen, kBlue}), "Video/Test.ogv");
    ASSERT_TRUE(player.clip);
    int finished = 0;
    player.finished.Add(Action<>::Static([&] { ++finished; }));
    Time::SetScale(0);  // Real time drives it: a paused game still plays its videos.
    world.Step(0.05f);
    ExpectColor(world.Get<RenderSystem>().ReadFrame(), 32, 32, {255, 0, 0}, "first frame", 24);
    world.Step(0.1f);
    ExpectColor(world.Get<RenderSystem>().ReadFrame(), 32, 32, {0, 255, 0}, "second frame", 24);
    EXPECT_TRUE(player.IsPlaying());
    world.Step(0.2f);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(finished, 1);
    EXPECT_DOUBLE_EQ(player.Time(), player.Length());
    Time::SetScale(1);
    world.DestroySceneObjects();
    world.Step(0.02f);
}

}  // namespace
}  // namespace mortwake
