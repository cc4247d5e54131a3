#pragma once
// Particles simulated on the CPU: muzzle flashes, sparks, blood, smoke, fire and explosions.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace mortwake {

class Texture;

/// A value picked evenly between two bounds for each particle.
struct FloatRange {
    float min = 1;
    float max = 1;
};

/// Particles all at once at `time` seconds into a cycle.
struct ParticleBurst {
    float time = 0;
    int count = 10;
};

enum class ParticleShape { Point, Sphere, Cone };
enum class ParticleBlend { Additive, Alpha };

/// Emits camera-facing particles from its object and moves them under gravity and drag. A cycle lasts `duration`
/// seconds of game time and repeats when `looping`. Colour and size go from their start to end values over each
/// particle's life. The same seed gives the same particles, so a run repeats.
class ParticleSystem : public Renderer {
public:
    float duration = 1;
    bool looping = true;
    bool playOnAwake = true;
    FloatRange startLifetime{1, 1};  ///< Seconds.
    FloatRange startSpeed{5, 5};     ///< Metres a second.
    FloatRange startSize{0.1f, 0.1f};
    float endSize = 1;  ///< Times the start size at the end of life.
    Color startColor = Color::White();
    Color endColor{1, 1, 1, 0};
    float gravity = 0;  ///< Times 9.81 m/s² down.
    float drag = 0;     ///< Part of the speed lost each second.
    float rate = 10;    ///< Particles a second while a cycle runs.
    std::vector<ParticleBurst> bursts;
    ParticleShape shape = ParticleShape::Cone;
    float radius = 0;  ///< Metres, where the shape starts particles.
    float angle = 25;  ///< Degrees, the cone's half angle about the object's forward.
    int maxParticles = 200;
    /// Particles stay where they were emitted when the object moves; off, they move with it.
    bool worldSpace = true;
    ParticleBlend blend = ParticleBlend::Additive;
    std::shared_ptr<Texture> texture;  ///< A soft dot when none.
    uint32_t seed = 1;
    /// Runs on real time, so that a paused game (time scale 0) still shows the effect moving.
    bool unscaledTime = false;

    /// Starts (or resumes) emitting, by default in every particle system below this one too.
    void Play(bool withChildren = true);
    /// Freezes particles and emission until Play.
    void Pause(bool withChildren = true);
    /// Stops emitting; the particles alive live out their lives unless `clear`.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    /// Emits `count` particles now.
    void Emit(int count);
    /// Advances by `seconds` of game time as a frame would.
    void Simulate(float seconds);

    bool IsPlaying() const { return playing_ && !paused_; }
    bool IsPaused() const { return paused_; }
    bool IsEmitting() const { return playing_ && !paused_ && (looping || time_ < duration); }
    /// Playing, or particles still alive.
    bool IsBusy() const { return IsEmitting() || !particles_.empty(); }
    float Duration() const { return duration; }
    /// Seconds into the current cycle.
    float CycleTime() const { return time_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    Bounds WorldBounds() const override;
    void Prepare() override;
    void Collect(const Camera& camera, DrawList& list) override;

private:
    /// One particle, in world space or the object's.
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age;
        float lifetime;
        float size;
    };

    void OnWake() override;
    void OnStart() override;
    float Pick(const FloatRange& range);
    Vec3 ToWorld(const Vec3& point) const;
    template <typename Visit>
    void ForEachSystem(bool withChildren, Visit visit);

    std::vector<Particle> particles_;
    Random random_;
    float time_ = 0;
    float owed_ = 0;  ///< Fractions of a particle due from the rate.
    bool playing_ = false;
    bool paused_ = false;
    bool seeded_ = false;
    std::shared_ptr<Material> own_;
    Mesh quads_;
};

}  // namespace mortwake
