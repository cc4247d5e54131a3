#pragma once
// Theora videos in Ogg files.

#include <memory>
#include <string>

#include "engine/render/image.h"

namespace mortwake {

/// A video read from an Ogg Theora file into memory: its size, frame rate and length, and its frames in order.
class VideoClip {
public:
    /// Reads the file. A missing or damaged file is an error that names it (in `error` and the log).
    static std::shared_ptr<VideoClip> Load(const std::string& path, std::string* error = nullptr);
    static std::shared_ptr<VideoClip> FromBytes(std::string bytes, const std::string& name,
                                                std::string* error = nullptr);
    ~VideoClip();
    VideoClip(const VideoClip&) = delete;
    VideoClip& operator=(const VideoClip&) = delete;

    const std::string& Name() const { return name_; }
    /// Seconds from the first frame's start to the last frame's end.
    double Length() const { return length_; }
    double FrameRate() const { return frameRate_; }
    Vec2i Size() const { return size_; }
    int FrameCount() const { return frameCount_; }

    /// The frame shown at `seconds`, within 0..FrameCount() - 1.
    int FrameIndex(double seconds) const;
    /// Puts the frame shown at `seconds` into `image` (top row first). Decoding starts again from the nearest
    /// keyframe when going back, or when going forward past one, so that a late caller skips frames rather than
    /// decoding every one it missed. Returns false when `seconds` is past the end (the image keeps the last frame).
    bool FrameAt(double seconds, Image& image);
    /// Frames decoded since the clip was loaded: the work done, which skipping keeps down.
    int64_t FramesDecoded() const { return framesDecoded_; }

private:
    struct Decoder;
    VideoClip() = default;
    bool Decode(int frame, Image& image);

    std::string name_;
    std::unique_ptr<Decoder> decoder_;
    double length_ = 0;
    double frameRate_ = 0;
    Vec2i size_{0, 0};
    int frameCount_ = 0;
    int64_t framesDecoded_ = 0;
};

}  // namespace mortwake
