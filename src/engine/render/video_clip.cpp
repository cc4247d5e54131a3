#include "engine/render/video_clip.h"

#include <ogg/ogg.h>
#include <theora/theoradec.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace mortwake {

/// The clip's video packets, demultiplexed at load, and a decoder over them.
struct VideoClip::Decoder {
    struct Packet {
        std::vector<unsigned char> data;
        ogg_int64_t granule = -1;
        int keyframe = 0;  ///< The index of the last keyframe at or before this frame.
    };
    std::vector<Packet> headers;
    std::vector<Packet> frames;
    th_info info{};
    th_comment comment{};
    th_setup_info* setup = nullptr;
    th_dec_ctx* context = nullptr;
    int next = 0;      ///< Index of the next frame packet to feed.
    int decoded = -1;  ///< The frame last decoded into the decoder's buffer.

    ~Decoder() {
        if (context) th_decode_free(context);
        if (setup) th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
    }

    /// Makes a fresh decoder that goes on from the frame `first`, which must be a keyframe.
    void Restart(int first = 0) {
        if (context) th_decode_free(context);
        context = th_decode_alloc(&info, setup);
        next = first;
        decoded = first - 1;
    }
};

namespace {

// Video-range BT.601, as Theora stores it, in fixed point with 8 fraction bits: 298 is 255/219, the chroma
// factors are 1.402, 0.344, 0.714 and 1.772 times 255/224.
constexpr int kLumaScale = 298, kRedFromCr = 409, kGreenFromCb = 100, kGreenFromCr = 208, kBlueFromCb = 516;
constexpr int kRound = 128;

/// Bytes for every sum the conversion can give (>> 8), from kClampLow up, clamped to 0..255: a look-up keeps the
/// per-pixel loop free of branches.
constexpr int kClampLow = -320;
const std::array<uint8_t, 1024> kClamp = [] {
    std::array<uint8_t, 1024> table{};
    for (int i = 0; i < 1024; ++i) table[i] = static_cast<uint8_t>(std::clamp(i + kClampLow, 0, 255));
    return table;
}();

uint8_t ClampByte(int fixed) {
    return kClamp.data()[(fixed >> 8) - kClampLow];  // In range by the bounds above; unchecked in the hot loop.
}

}  // namespace

VideoClip::~VideoClip() = default;

std::shared_ptr<VideoClip> VideoClip::Load(const std::string& path, std::string* error) {
    std::string why;
    std::optional<std::string> bytes = Files::Read(path, &why);
    if (!bytes) {
        if (error) *error = why;
        return nullptr;
    }
    return FromBytes(std::move(*bytes), path, error);
}

std::shared_ptr<VideoClip> VideoClip::FromBytes(std::string bytes, const std::string& name, std::string* error) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<VideoClip> {
        std::string message = fmt::format("{}: {}", name, why);
        log::Error("{}", message);
        if (error) *error = message;
        return nullptr;
    };
    std::shared_ptr<VideoClip> clip(new VideoClip());
    clip->name_ = name;
    clip->decoder_ = std::make_unique<Decoder>();
    Decoder& decoder = *clip->decoder_;
    th_info_init(&decoder.info);
    th_comment_init(&decoder.comment);

    // Demultiplex: the first stream whose first packet is a Theora header is the video.
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    char* buffer = ogg_sync_buffer(&sync, static_cast<long>(bytes.size()));
    std::memcpy(buffer, bytes.data(), bytes.size());
    ogg_sync_wrote(&sync, static_cast<long>(bytes.size()));
    ogg_stream_state stream;
    bool haveStream = false;
    int serial = -1;
    int headerStage = 1;  // th_decode_headerin returns > 0 while headers come.
    ogg_int64_t lastGranule = -1;
    ogg_page page;
    while (ogg_sync_pageout(&sync, &page) == 1) {
        if (!haveStream) {
            if (!ogg_page_bos(&page)) continue;
            ogg_stream_init(&stream, ogg_page_serialno(&page));
            ogg_stream_pagein(&stream, &page);
            ogg_packet packet;
            if (ogg_stream_packetpeek(&stream, &packet) == 1 && packet.bytes > 7 && packet.packet[0] == 0x80 &&
                std::memcmp(packet.packet + 1, "theora", 6) == 0) {
                haveStream = true;
                serial = ogg_page_serialno(&page);
            } else {
                ogg_stream_clear(&stream);
                continue;
            }
        } else if (ogg_page_serialno(&page) == serial) {
            ogg_stream_pagein(&stream, &page);
        } else {
            continue;
        }
        if (ogg_page_granulepos(&page) >= 0) lastGranule = ogg_page_granulepos(&page);
        ogg_packet packet;
        while (ogg_stream_packetout(&stream, &packet) == 1) {
            if (headerStage > 0) {
                headerStage = th_decode_headerin(&decoder.info, &decoder.comment, &decoder.setup, &packet);
                if (headerStage < 0) break;
                if (headerStage > 0) continue;
            }
            int index = static_cast<int>(decoder.frames.size());
            int keyframe = th_packet_iskeyframe(&packet) == 1 || index == 0 ? index : decoder.frames.back().keyframe;
            decoder.frames.push_back({{packet.packet, packet.packet + packet.bytes}, packet.granulepos, keyframe});
        }
        if (headerStage < 0) break;
    }
    if (haveStream) ogg_stream_clear(&stream);
    ogg_sync_clear(&sync);
    if (!haveStream) return fail("no Theora video in the file");
    if (headerStage != 0 || !decoder.setup) return fail("damaged video headers");
    if (decoder.info.fps_denominator == 0 || decoder.info.fps_numerator == 0) return fail("no frame rate");

    decoder.Restart();
    if (!decoder.context) return fail("cannot decode the video");
    clip->frameRate_ = static_cast<double>(decoder.info.fps_numerator) / decoder.info.fps_denominator;
    clip->size_ = {static_cast<int>(decoder.info.pic_width), static_cast<int>(decoder.info.pic_height)};
    ogg_int64_t lastFrame = lastGranule >= 0 ? th_granule_frame(decoder.context, lastGranule) : -1;
    clip->frameCount_ = static_cast<int>(std::max<ogg_int64_t>(lastFrame + 1, 0));
    clip->frameCount_ = std::min(clip->frameCount_, static_cast<int>(decoder.frames.size()));
    if (clip->frameCount_ == 0) return fail("the video has no frames");
    clip->length_ = clip->frameCount_ / clip->frameRate_;
    return clip;
}

int VideoClip::FrameIndex(double seconds) const {
    double frame = std::floor(std::max(seconds, 0.0) * frameRate_);
    return static_cast<int>(std::min(frame, static_cast<double>(frameCount_ - 1)));
}

bool VideoClip::FrameAt(double seconds, Image& image) {
    bool inside = seconds * frameRate_ < frameCount_;
    return Decode(FrameIndex(seconds), image) && inside;
}

bool VideoClip::Decode(int frame, Image& image) {
    Decoder& decoder = *decoder_;
    int keyframe = decoder.frames.at(frame).keyframe;
    // Frames before a keyframe do not shape it, so a decoder that is behind it, or past the frame, starts there.
    if (frame < decoder.decoded || keyframe > decoder.decoded + 1) decoder.Restart(keyframe);
    while (decoder.decoded < frame && decoder.next < static_cast<int>(decoder.frames.size())) {
        Decoder::Packet& kept = decoder.frames[decoder.next++];
        ogg_packet packet{};
        packet.packet = kept.data.data();
        packet.bytes = static_cast<long>(kept.data.size());
        packet.granulepos = kept.granule;
        ogg_int64_t granule = 0;
        int result = th_decode_packetin(decoder.context, &packet, &granule);
        if (result < 0) {
            log::Warning("{}: damaged frame {}", name_, decoder.decoded + 1);
        }
        ++decoder.decoded;
        ++framesDecoded_;
    }
    // The picture is written even when the frame did not change: players that share the clip share its decoder.
    th_ycbcr_buffer planes;
    if (th_decode_ycbcr_out(decoder.context, planes) != 0) return false;
    const th_info& info = decoder.info;
    image.size = size_;
    image.pixels.resize(static_cast<size_t>(size_.x) * size_.y * 4);
    int chromaShiftX = info.pixel_fmt == TH_PF_444 ? 0 : 1;
    int chromaShiftY = info.pixel_fmt == TH_PF_420 ? 1 : 0;
    int left = static_cast<int>(info.pic_x);
    const int width = size_.x;  // A local: the byte stores below may alias any member, which would be reloaded.
    for (int y = 0; y < size_.y; ++y) {
        int frameY = static_cast<int>(info.pic_y) + y;
        const unsigned char* luma = planes[0].data + frameY * planes[0].stride + left;
        const unsigned char* blue = planes[1].data + (frameY >> chromaShiftY) * planes[1].stride;
        const unsigned char* red = planes[2].data + (frameY >> chromaShiftY) * planes[2].stride;
        uint8_t* out = &image.pixels[static_cast<size_t>(y) * width * 4];
        for (int x = 0; x < width; ++x) {
            int chroma = (left + x) >> chromaShiftX;
            int l = (luma[x] - 16) * kLumaScale + kRound;
            int cb = blue[chroma] - 128;
            int cr = red[chroma] - 128;
            out[x * 4 + 0] = ClampByte(l + kRedFromCr * cr);
            out[x * 4 + 1] = ClampByte(l - kGreenFromCb * cb - kGreenFromCr * cr);
            out[x * 4 + 2] = ClampByte(l + kBlueFromCb * cb);
            out[x * 4 + 3] = 255;
        }
    }
    return true;
}

}  // namespace mortwake
