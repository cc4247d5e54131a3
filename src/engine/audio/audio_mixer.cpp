/*
 * Plays the game's sounds through OpenAL on a limited set of voices. Start makes the context
 * current and creates the voices; without a device the mixer still exists, device calls are
 * skipped and Render gives silence. Update takes the full list of sounds, ranks them by
 * Audibility, frees the voices of those that lost their place, corrects the ones still playing and
 * binds newcomers to free voices. A voice's soundId links it to its sound from one Update to the
 * next, with 0 meaning free, so a sound's id must not be 0.
 */
#include "engine/audio/audio_mixer.h"

#include <AL/al.h>
#include <AL/alc.h>
#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#if MORTWAKE_QUIET_ALSA
#include <cstdarg>  // The sound card library's header below needs va_list.
// clang-format off
#include <alsa/error.h>
// clang-format on
#endif

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_map>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace mortwake {
namespace {

#if MORTWAKE_QUIET_ALSA
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
#endif

/// Without a sound card the libraries underneath would each print their own complaints, where the mixer says it
/// in one line. Called before the first call into them, which reads the setting; one set by whoever runs the game
/// wins.
void QuietLibraryLog() {
    setenv("ALSOFT_LOGLEVEL", "0", 0);
}

constexpr int kMostVoices = 32;
/// A voice further than this from the game's time is moved to it.
constexpr float kDriftSeconds = 0.1f;

ALCdevice* Device(void* device) {
    return static_cast<ALCdevice*>(device);
}

/// Our world is left-handed; the device's is right-handed, so z is mirrored on the way in.
void ToDevice(const Vec3& v, float out[3]) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = -v.z;
}

// Needs a clip. A time of 5 s in a clip of 2 s is held at 2, unless the sound loops, when it wraps
// round.
float ClipTime(const SoundState& sound) {
    float length = sound.clip->Length();
    if (length <= 0) return 0;
    return sound.loop ? math::Repeat(sound.time, length) : std::clamp(sound.time, 0.0f, length);
}

}  // namespace

// Returns a mixer in either case; when the device fails, device_ stays null and the game runs on
// without sound.
std::unique_ptr<AudioMixer> AudioMixer::OpenDevice() {
    std::unique_ptr<AudioMixer> mixer(new AudioMixer());
    QuietLibraryLog();
#if MORTWAKE_QUIET_ALSA
    snd_lib_error_set_handler(IgnoreAlsaError);
#endif
    ALCdevice* device = alcOpenDevice(nullptr);
#if MORTWAKE_QUIET_ALSA
    snd_lib_error_set_handler(nullptr);
#endif
    if (!device || !mixer->Start(device)) {
        if (device) alcCloseDevice(device);
        log::Info("No sound device; the game plays silently");
    }
    return mixer;
}

std::unique_ptr<AudioMixer> AudioMixer::OpenLoopback(int sampleRate) {
    std::unique_ptr<AudioMixer> mixer(new AudioMixer());
    QuietLibraryLog();
    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    if (!device) {
        log::Warning("No loopback sound device");
        return mixer;
    }
    // A loopback device has no hardware to take a format from, so it is set here; Render relies on
    // two floats per frame.
    ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate, 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        log::Warning("The loopback sound device has no float stereo");
        return mixer;
    }
    mixer->context_ = context;
    mixer->loopback_ = true;
    if (!mixer->Start(device)) alcCloseDevice(device);
    return mixer;
}

// Takes over the device only on success, after which the destructor closes it; on failure it stays
// with the caller. A context made beforehand, as for loopback, is used as it is, but is destroyed
// here if it cannot be made current.
bool AudioMixer::Start(void* device) {
    if (!context_) context_ = alcCreateContext(Device(device), nullptr);
    if (!context_ || !alcMakeContextCurrent(static_cast<ALCcontext*>(context_))) {
        if (context_) alcDestroyContext(static_cast<ALCcontext*>(context_));
        context_ = nullptr;
        return false;
    }
    device_ = device;
    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
    for (int i = 0; i < kMostVoices; ++i) {
        ALuint source = 0;
        alGenSources(1, &source);
        // Running out of sources is no failure: the voices made so far set the limit Update works
        // within.
        if (alGetError() != AL_NO_ERROR) break;
        voices_.push_back({source, 0});
    }
    return true;
}

AudioMixer::~AudioMixer() {
    if (!device_) return;
    // Sources go before buffers, because OpenAL refuses to delete a buffer still attached to a
    // source; the context must stay current until both are gone.
    for (Voice& voice : voices_) alDeleteSources(1, &voice.source);
    if (!buffers_.empty()) alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
    alcCloseDevice(Device(device_));
}

int AudioMixer::VoicesInUse() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.soundId; }));
}

void AudioMixer::SetListener(const Vec3& position, const Quat& rotation) {
    listenerPosition_ = position;
    if (!device_) return;
    float at[3], up[3], orientation[6], where[3];
    ToDevice(rotation * math::kForward, at);
    ToDevice(rotation * math::kUp, up);
    std::copy(at, at + 3, orientation);
    std::copy(up, up + 3, orientation + 3);
    ToDevice(position, where);
    alListenerfv(AL_POSITION, where);
    alListenerfv(AL_ORIENTATION, orientation);
}

void AudioMixer::SetMasterVolume(float volume) {
    if (device_) alListenerf(AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
}

// Estimates the gain a sound will have before master volume, with a linear fade like the distance
// model chosen in Start. At volume 0.8, distances 2 to 10 and a listener 4 away, the fade is 1 - 2
// / 8 = 0.75 and the result 0.6.
float AudioMixer::Audibility(const SoundState& sound) const {
    float volume = std::clamp(sound.volume, 0.0f, 1.0f);
    if (!sound.spatial) return volume;
    float distance = glm::distance(sound.position, listenerPosition_);
    if (!std::isfinite(distance)) return 0;
    float near = std::max(0.0f, sound.minDistance), far = std::max(near, sound.maxDistance);
    distance = std::clamp(distance, near, far);
    float fade = far > near ? 1 - (distance - near) / (far - near) : 1;
    return volume * fade;
}

unsigned AudioMixer::BufferOf(const AudioClip& clip) {
    if (clip.DeviceBuffer()) return clip.DeviceBuffer();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    auto samples = clip.Samples();
    alBufferData(buffer, clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), clip.SampleRate());
    buffers_.push_back(buffer);
    // The clip is shared and immutable but for this cache of the device's handle.
    const_cast<AudioClip&>(clip).SetDeviceBuffer(buffer);
    return buffer;
}

void AudioMixer::Bind(Voice& voice, const SoundState& sound) {
    voice.soundId = sound.id;
    // OpenAL will not change the buffer of a playing source, so it is stopped first. The offset
    // comes after the buffer it applies to, and play comes last.
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(BufferOf(*sound.clip)));
    Apply(voice, sound);
    alSourcef(voice.source, AL_SEC_OFFSET, ClipTime(sound));
    alSourcePlay(voice.source);
}

void AudioMixer::Apply(Voice& voice, const SoundState& sound) {
    float where[3] = {0, 0, 0};
    if (sound.spatial) ToDevice(sound.position, where);
    // A sound that is not spatial sits at the listener's own position, so distance does not
    // quieten it.
    alSourcei(voice.source, AL_SOURCE_RELATIVE, sound.spatial ? AL_FALSE : AL_TRUE);
    alSourcefv(voice.source, AL_POSITION, where);
    alSourcef(voice.source, AL_GAIN, std::clamp(sound.volume, 0.0f, 1.0f));
    alSourcef(voice.source, AL_PITCH, std::clamp(sound.pitch, 0.01f, 4.0f));
    alSourcef(voice.source, AL_REFERENCE_DISTANCE, std::max(0.01f, sound.minDistance));
    alSourcef(voice.source, AL_MAX_DISTANCE, std::max(sound.minDistance, sound.maxDistance));
    alSourcei(voice.source, AL_LOOPING, sound.loop ? AL_TRUE : AL_FALSE);
}

void AudioMixer::Free(Voice& voice) {
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, 0);
    voice.soundId = 0;
}

void AudioMixer::Update(std::span<const SoundState> sounds) {
    if (!device_) return;
    // The most audible sounds win the voices; ties go to the older sound, so voices do not flip between equals.
    std::vector<const SoundState*> wanted;
    for (const SoundState& sound : sounds) {
        // The comparison also drops a volume that is NaN, which would break the ordering the sort
        // depends on.
        if (sound.clip && sound.clip->FrameCount() && Audibility(sound) > 0) wanted.push_back(&sound);
    }
    std::stable_sort(wanted.begin(), wanted.end(), [this](const SoundState* a, const SoundState* b) {
        float left = Audibility(*a), right = Audibility(*b);
        return left != right ? left > right : a->id < b->id;
    });
    if (wanted.size() > voices_.size()) wanted.resize(voices_.size());

    std::unordered_map<uint64_t, const SoundState*> chosen;
    for (const SoundState* sound : wanted) chosen[sound->id] = sound;
    for (Voice& voice : voices_) {
        if (!voice.soundId) continue;
        auto found = chosen.find(voice.soundId);
        if (found == chosen.end()) {
            Free(voice);
            continue;
        }
        const SoundState& sound = *found->second;
        // Only Bind attaches a clip, so a sound must keep its clip while it holds a voice.
        Apply(voice, sound);
        ALfloat offset = 0;
        alGetSourcef(voice.source, AL_SEC_OFFSET, &offset);
        ALint state = AL_STOPPED;
        alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
        // A voice at 2.00 s against a game time of 2.05 s runs on undisturbed; against 2.25 s it
        // is moved.
        if (state != AL_PLAYING || std::abs(offset - ClipTime(sound)) > kDriftSeconds) {
            alSourcef(voice.source, AL_SEC_OFFSET, ClipTime(sound));
            if (state != AL_PLAYING) alSourcePlay(voice.source);
        }
        chosen.erase(found);
    }
    // What is left in chosen has no voice yet. Voices were freed above first, and wanted is no
    // longer than the voice list, so newcomers find room.
    for (const SoundState* sound : wanted) {
        if (!chosen.contains(sound->id)) continue;
        auto free = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.soundId; });
        if (free == voices_.end()) break;
        Bind(*free, *sound);
    }
}

void AudioMixer::Render(std::span<float> stereo) {
    if (!device_ || !loopback_) {
        std::fill(stereo.begin(), stereo.end(), 0.0f);
        return;
    }
    // Two floats make a frame: a span of 1024 floats asks for 512 frames.
    alcRenderSamplesSOFT(Device(device_), stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
}

}  // namespace mortwake
