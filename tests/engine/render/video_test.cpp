/*
 * Encodes small Theora clips in memory and checks both the decoding of a clip and its playback
 * through a camera. EncodeClip turns a list of flat or two-tone colours into the bytes that
 * VideoClip::FromBytes reads, so the tests need no video files. The clip tests decode straight
 * into an Image, while the player tests open an offscreen window, step a World and read the
 * picture back from its RenderSystem. Theora is lossy, so decoded colours only come near the RGB
 * constants they are compared with.
 */
#include <gtest/gtest.h>
#include <ogg/ogg.h>
#include <theora/theoraenc.h>

#include <array>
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

/// A frame whose top half and bottom half may differ, so that a picture turned upside down shows.
struct TwoTone {
    // Left implicit so that a plain colour converts: `{kRed, kGreen}` becomes a list of two
    // single-coloured frames.
    TwoTone(YCbCr both) : top(both), bottom(both) {}
    TwoTone(YCbCr top, YCbCr bottom) : top(top), bottom(bottom) {}
    YCbCr top, bottom;
};

// Theora frame sizes must be multiples of 16. With 64 the coded frame and the picture are the same
// size, and the border between the halves falls between blocks in the luma plane (row 32) and in
// the chroma planes (row 16).
constexpr int kClipSide = 64;

/// An Ogg Theora clip of 64 x 64 frames at 10 frames a second, with a keyframe at least every `keyframeEvery`.
std::string EncodeClip(const std::vector<TwoTone>& frames, unsigned keyframeEvery = 64) {
    th_info info;
    th_info_init(&info);
    info.frame_width = info.pic_width = kClipSide;
    info.frame_height = info.pic_height = kClipSide;
    info.fps_numerator = 10;
    info.fps_denominator = 1;
    info.pixel_fmt = TH_PF_420;
    info.colorspace = TH_CS_UNSPECIFIED;
    // The scale runs from 0 to 63; a high value keeps the flat colours close to what was put in.
    info.quality = 48;
    // Six low bits of the granule position count the frames since the last keyframe, which is just
    // enough for the default `keyframeEvery` of 64.
    info.keyframe_granule_shift = 6;
    th_enc_ctx* encoder = th_encode_alloc(&info);
    th_info_clear(&info);
    // The encoder may write the interval it settled on back through this pointer; that changes
    // only the local parameter.
    th_encode_ctl(encoder, TH_ENCCTL_SET_KEYFRAME_FREQUENCY_FORCE, &keyframeEvery, sizeof(keyframeEvery));
    ogg_stream_state stream;
    // The serial number tells the streams of one file apart. This file has a single stream, so the
    // value is arbitrary.
    ogg_stream_init(&stream, 7);
    std::string file;
    // Pageout gives a page only once enough data has gathered, while flush forces out what is
    // left. The page points into the stream's own memory, so its bytes are copied before the next
    // call.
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
    // The encoder hands out its header packets one at a time and returns 0 after the last. They
    // must all be taken before the first frame goes in.
    while (th_encode_flushheader(encoder, &comment, &packet) > 0) {
        ogg_stream_packetin(&stream, &packet);
        if (first) write(true);  // The first header has a page of its own.
        first = false;
    }
    // Closes the page of the remaining headers, so that the first video packet starts a page of
    // its own.
    write(true);
    th_comment_clear(&comment);
    constexpr int kHalf = kClipSide / 2;
    // In 4:2:0 each chroma plane is half as wide and half as high: 64 x 64 luma samples go with 32
    // x 32 of blue and of red.
    std::vector<unsigned char> luma(kClipSide * kClipSide), blue(kHalf * kHalf), red(kHalf * kHalf);
    for (size_t i = 0; i < frames.size(); ++i) {
        // Rows from the top; the chroma planes have half as many.
        for (int half = 0; half < 2; ++half) {
            const YCbCr& colour = half == 0 ? frames[i].top : frames[i].bottom;
            // For the bottom half, luma starts at 1 * 32 * 64 = 2048 and fills 2048 samples; each
            // chroma plane starts at 32 * 32 / 2 = 512 and fills 512.
            std::fill_n(luma.begin() + half * kHalf * kClipSide, kHalf * kClipSide, colour.y);
            std::fill_n(blue.begin() + half * kHalf * kHalf / 2, kHalf * kHalf / 2, colour.cb);
            std::fill_n(red.begin() + half * kHalf * kHalf / 2, kHalf * kHalf / 2, colour.cr);
        }
        th_ycbcr_buffer planes = {{kClipSide, kClipSide, kClipSide, luma.data()},
                                  {kHalf, kHalf, kHalf, blue.data()},
                                  {kHalf, kHalf, kHalf, red.data()}};
        // A frame's packets are drained before the next frame goes in. The flag passed to the loop
        // below is true for the last frame only, which marks the end of the stream.
        th_encode_ycbcr_in(encoder, planes);
        while (th_encode_packetout(encoder, i + 1 == frames.size(), &packet) > 0) ogg_stream_packetin(&stream, &packet);
        write(false);
    }
    write(true);
    ogg_stream_clear(&stream);
    th_encode_free(encoder);
    return file;
}

// BT.601 values with luma from 16 to 235: full red gives 16 + 65.5, about 81.
const YCbCr kRed{81, 90, 240}, kGreen{145, 54, 34}, kBlue{41, 240, 110};
const glm::ivec3 kRgbRed{255, 0, 0}, kRgbGreen{0, 255, 0}, kRgbBlue{0, 0, 255};

TEST(VideoClip, KnowsItsLengthAndDecodesTheFrameOfATime) {
    std::string error;
    auto clip = VideoClip::FromBytes(EncodeClip({kRed, kGreen, kBlue}), "Video/Test.ogv", &error);
    ASSERT_TRUE(clip) << error;
    // Three frames at 10 a second.
    EXPECT_DOUBLE_EQ(clip->Length(), 0.3);
    EXPECT_DOUBLE_EQ(clip->FrameRate(), 10);
    EXPECT_EQ(clip->Size(), Vec2i(64, 64));
    Image image;
    // 0.15 s * 10 = 1.5, which lies in frame 1, the green one.
    EXPECT_TRUE(clip->FrameAt(0.15, image));
    ExpectColor(image, 10, 10, kRgbGreen, "the second frame", 24);
    EXPECT_TRUE(clip->FrameAt(0.05, image));
    ExpectColor(image, 10, 10, kRgbRed, "back to the first", 24);
    // The image held red before this call, so finding blue below shows that the last frame is
    // written even though the result is false.
    EXPECT_FALSE(clip->FrameAt(0.35, image));
    ExpectColor(image, 10, 10, kRgbBlue, "past the end the last frame stays", 24);
}

TEST(VideoClip, SkipsToTheKeyframeBeforeAFrameRatherThanDecodingEveryFrame) {
    // Frame i is red, green or blue by i % 3, with a keyframe at least every 4 frames.
    std::vector<TwoTone> frames;
    for (int i = 0; i < 40; ++i) frames.push_back(std::array{kRed, kGreen, kBlue}[i % 3]);
    auto clip = VideoClip::FromBytes(EncodeClip(frames, 4), "Video/Long.ogv");
    ASSERT_TRUE(clip);
    ASSERT_EQ(clip->FrameCount(), 40);
    Image image;
    ASSERT_TRUE(clip->FrameAt(0, image));
    struct Case {
        int frame;
        glm::ivec3 colour;
        const char* note;
    };
    for (Case c : {Case{37, kRgbGreen, "far ahead"}, Case{38, kRgbBlue, "the next frame"}, Case{5, kRgbBlue, "back"},
                   Case{22, kRgbGreen, "ahead again"}}) {
        // A keyframe lies at most 3 frames before any frame, so reaching one takes 4 decodes at
        // most. Decoding from the start would take 6 to go back to frame 5, and running on from 5
        // to 22 would take 17.
        int64_t before = clip->FramesDecoded();
        // Aims at the middle of the frame, 3.75 s for frame 37, so that rounding cannot land on a
        // neighbour.
        ASSERT_TRUE(clip->FrameAt((c.frame + 0.5) / 10, image));
        ExpectColor(image, 10, 10, c.colour, c.note, 24);
        EXPECT_LE(clip->FramesDecoded() - before, 4) << c.note;
    }
}

TEST(VideoClip, ADamagedClipIsAnErrorNamingIt) {
    std::string whole = EncodeClip({kRed, kGreen});
    // One input has only the opening letters of an Ogg page; the other stops inside the first
    // page, whose header takes 28 bytes and whose packet takes 42.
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
    // Declared before the world, and therefore destroyed after it.
    auto window = Window::Open({.title = "video", .size = {64, 64}, .offscreen = true}, &error);
    ASSERT_TRUE(window) << error;
    World world;
    SceneObject& screen = world.CreateObject("Screen");
    Camera& camera = screen.AddComponent<Camera>();
    camera.clearFlags = ClearMode::SolidColor;
    VideoPlayer& player = screen.AddComponent<VideoPlayer>();
    // `player.camera` is left unset: the player has to find the Camera on its own object.
    player.clip = VideoClip::FromBytes(EncodeClip({kRed, kGreen, kBlue}), "Video/Test.ogv");
    ASSERT_TRUE(player.clip);
    int finished = 0;
    player.finished.Add(Action<>::Static([&] { ++finished; }));
    Time::SetScale(0);  // Real time drives it: a paused game still plays its videos.
    world.Step(0.05f);
    ExpectColor(world.Get<RenderSystem>().ReadFrame(), 32, 32, kRgbRed, "first frame", 24);
    world.Step(0.1f);
    ExpectColor(world.Get<RenderSystem>().ReadFrame(), 32, 32, kRgbGreen, "second frame", 24);
    EXPECT_TRUE(player.IsPlaying());
    // Playback has reached 0.35 s of a 0.3 s clip. The time is held at the length instead of
    // running past it.
    world.Step(0.2f);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(finished, 1);
    EXPECT_DOUBLE_EQ(player.Time(), player.Length());
    // The scale is set through a static call, so it would carry over into later tests.
    Time::SetScale(1);
    // The handler refers to `finished`, which dies before `world` does, so the player is taken
    // down while the counter still exists.
    world.DestroySceneObjects();
    world.Step(0.02f);
}

TEST(VideoPlayer, KeepsTheClipUprightAndItsShapeOnTheCameraItIsGivenAndLoops) {
    std::string error;
    auto window = Window::Open({.title = "video", .size = {96, 48}, .offscreen = true}, &error);
    ASSERT_TRUE(window) << error;
    World world;
    SceneObject& screen = world.CreateObject("Screen");
    Camera& camera = screen.AddComponent<Camera>();
    camera.clearFlags = ClearMode::SolidColor;
    // White cannot be mistaken for a clip colour or for black bars beside the picture.
    camera.backgroundColor = Color::White();
    VideoPlayer& player = world.CreateObject("Video").AddComponent<VideoPlayer>();
    player.camera = Ref<Camera>(&camera);  // Another object's camera.
    // Only the top half differs between the two frames, so the top tells which frame is shown and
    // the blue bottom tells which way up it is.
    player.clip = VideoClip::FromBytes(EncodeClip({TwoTone(kRed, kBlue), TwoTone(kGreen, kBlue)}), "Video/Tall.ogv");
    ASSERT_TRUE(player.clip);
    player.looping = true;
    int finished = 0;
    player.finished.Add(Action<>::Static([&] { ++finished; }));
    world.Step(0.05f);
    // A square clip on a 2:1 camera: 48 pixels wide in the middle, the camera's own picture at the sides.
    Image frame = world.Get<RenderSystem>().ReadFrame();
    // The clip covers columns 24 to 71, so 48 is its centre, while 10 and 86 lie to either side of
    // it.
    ExpectColor(frame, 48, 10, kRgbRed, "the clip's top at the top", 24);
    ExpectColor(frame, 48, 38, kRgbBlue, "its bottom at the bottom", 24);
    ExpectColor(frame, 10, 24, {255, 255, 255}, "left of the clip", 24);
    ExpectColor(frame, 86, 24, {255, 255, 255}, "right of the clip", 24);
    world.Step(0.2f);  // 0.25 s into a 0.2 s clip: the first frame again, 0.05 s in.
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_NEAR(player.Time(), 0.05, 1e-6);
    // Starting over does not count as finishing.
    EXPECT_EQ(finished, 0);
    ExpectColor(world.Get<RenderSystem>().ReadFrame(), 48, 10, kRgbRed, "looped to the first frame", 24);
    world.DestroySceneObjects();
    world.Step(0.02f);
}

}  // namespace
}  // namespace mortwake
