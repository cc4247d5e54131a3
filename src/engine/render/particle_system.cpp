/*
 * Simulates particles on the CPU and turns each one into a quad facing the camera. Prepare hands
 * the frame's time to Simulate, which emits, moves and then removes particles; Collect later
 * rebuilds one mesh from those left, once for each camera that asks. Play, Pause and Stop only
 * change flags and the cycle's clock, which the next Simulate reads, so Play itself emits nothing.
 * Positions and velocities are kept in world space or in the object's, and emission, motion and
 * drawing must all agree on which.
 */
#include "engine/render/particle_system.h"

#include "engine/core/describe.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace mortwake {

DESCRIBE(FloatRange, void, FIELDS(min, max));
DESCRIBE(ParticleBurst, void, FIELDS(time, count));
DESCRIBE_ENUM(ParticleShape, Point, Sphere, Cone);
DESCRIBE_ENUM(ParticleBlend, Additive, Alpha);
DESCRIBE(ParticleSystem, Renderer,
         FIELDS(duration, looping, playOnAwake, startLifetime, startSpeed, startSize, endSize, startColor, endColor,
                gravity, drag, rate, bursts, shape, radius, angle, maxParticles, worldSpace, blend, texture, seed,
                unscaledTime),
         METHODS(Play, Pause, Stop, Clear, Emit));
namespace {
constexpr float kGravity = 9.81f;
}  // namespace

void ParticleSystem::OnWake() {
    quads_.SetDynamic(true);
    // Blob shadows and the shadow map take only renderers set to On, so this keeps particles out
    // of both.
    shadowCasting = ShadowCasting::Off;
}

void ParticleSystem::OnStart() {
    // Children are left out because each system decides by its own playOnAwake.
    if (playOnAwake && !playing_ && !paused_) Play(false);
}

template <typename Visit>
void ParticleSystem::ForEachSystem(bool withChildren, Visit visit) {
    if (!withChildren) {
        visit(*this);
        return;
    }
    for (ParticleSystem* system : Owner().GetComponentsInChildren<ParticleSystem>(true)) visit(*system);
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        // Seeding happens once, so a second Play goes on with the random sequence instead of
        // repeating it.
        if (!system.seeded_) {
            system.random_.Seed(system.seed);
            system.seeded_ = true;
        }
        // Playing again after a finished cycle (or a stop) starts a new one; after a pause it resumes.
        if (!system.paused_ && !system.IsEmitting()) {
            // A system that is still emitting skips this, so calling Play again does not restart
            // its cycle.
            system.time_ = 0;
            system.owed_ = 0;
        }
        system.playing_ = true;
        system.paused_ = false;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        // A stopped system must not be marked paused, or the next Play would take it for a resume
        // and keep the old clock.
        if (system.playing_) system.paused_ = true;
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForEachSystem(withChildren, [clear](ParticleSystem& system) {
        system.playing_ = false;
        // Simulate returns early while paused, so this also lets frozen particles move again and
        // die.
        system.paused_ = false;
        if (clear) system.particles_.clear();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.particles_.clear(); });
}

float ParticleSystem::Pick(const FloatRange& range) {
    // A range of 2 to 4 with a draw of 0.25 gives 2.5. Equal bounds still use up a draw.
    return range.min + (range.max - range.min) * random_.Value();
}

Vec3 ParticleSystem::ToWorld(const Vec3& point) const {
    return worldSpace ? point : Owner().TransformPoint(point);
}

void ParticleSystem::Emit(int count) {
    // Emit may come before any Play, so it seeds for itself.
    if (!seeded_) {
        random_.Seed(seed);
        seeded_ = true;
    }
    const Mat4& pose = Owner().LocalToWorld();
    // Particles over the limit are dropped, not kept for later: with 195 alive and a limit of 200,
    // Emit(10) adds 5.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Vec3 direction = math::kForward;
        Vec3 start(0);
        if (shape == ParticleShape::Sphere) {
            direction = random_.OnUnitSphere();
            // The distance is even along the radius, so particles start denser near the centre.
            start = direction * radius * Pick({0, 1});
        } else if (shape == ParticleShape::Cone) {
            // The tangent grows without bound towards 90 degrees, hence the clamp. At 45 the
            // spread is 1, and a particle at the rim flies 45 degrees off forward.
            float spread = std::tan(std::clamp(angle, 0.0f, 89.0f) * math::kDegToRad);
            // The square root spreads particles evenly over the disc: a draw of 0.25 gives a reach
            // of 0.5, and the inner half of the radius holds a quarter of the area.
            float turn = Pick({0, 2 * math::kPi}), reach = std::sqrt(Pick({0, 1}));
            Vec2 across(std::cos(turn) * reach, std::sin(turn) * reach);
            direction = math::Normalize(Vec3(across * spread, 1));
            start = Vec3(across * radius, 0);
        }
        Particle particle;
        float speed = Pick(startSpeed);
        if (worldSpace) {
            particle.position = Vec3(pose * Vec4(start, 1));
            // With w at 0 the object's position does not enter, and normalizing takes its scale
            // out of the speed.
            particle.velocity = math::Normalize(Vec3(pose * Vec4(direction, 0))) * speed;
        } else {
            particle.position = start;
            particle.velocity = direction * speed;
        }
        particle.age = 0;
        // Collect divides by the lifetime, so it must stay above zero.
        particle.lifetime = std::max(Pick(startLifetime), 1e-3f);
        particle.size = Pick(startSize);
        particles_.push_back(particle);
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (paused_ || seconds <= 0) return;
    // Emission for this stretch of the cycle.
    if (IsEmitting()) {
        float from = time_, to = time_ + seconds;
        for (const ParticleBurst& burst : bursts) {
            // The end is left out so that a burst on the boundary between two steps fires in the
            // second only.
            if (burst.time >= from && burst.time < to) Emit(burst.count);
        }
        // A single cycle earns particles only up to its end: at 0.95 of 1 second, a step of 0.1
        // counts as 0.05.
        float active = looping ? seconds : std::max(0.0f, std::min(to, duration) - from);
        owed_ += rate * active;
        int due = static_cast<int>(owed_);
        // The fraction carries over, so a rate of 10 at 60 frames a second gives a particle about
        // every sixth frame.
        owed_ -= static_cast<float>(due);
        Emit(due);
        time_ = to;
        if (looping && duration > 0 && time_ >= duration) {
            // The overshoot is kept: 1.05 in a cycle of 1 second becomes 0.05, and bursts before
            // that time fire below.
            time_ = std::fmod(time_, duration);
            // A burst at the start of a cycle fires again each time round.
            for (const ParticleBurst& burst : bursts) {
                if (burst.time < time_) Emit(burst.count);
            }
        }
        if (!looping && time_ >= duration) playing_ = false;
    }
    // Motion.
    Vec3 fall = (worldSpace ? Vec3(0, -1, 0) : Owner().InverseTransformDirection(Vec3(0, -1, 0))) * gravity * kGravity;
    // Heavy drag or a long step stops a particle instead of turning it back. Drag 2 over 0.1
    // seconds keeps 0.8 of the velocity.
    float keep = std::max(0.0f, 1 - drag * seconds);
    for (Particle& particle : particles_) {
        particle.velocity = (particle.velocity + fall * seconds) * keep;
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
    }
    // Removing the dead last keeps age divided by lifetime below 1 when Collect blends size and
    // colour.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Prepare() {
    Simulate(unscaledTime ? Time::UnscaledDelta() : Time::Delta());
}

Bounds ParticleSystem::WorldBounds() const {
    Bounds bounds;
    for (const Particle& particle : particles_) {
        // Size runs between the start size and endSize times it, so the larger of the two covers
        // the whole life.
        float half = particle.size * std::max(1.0f, endSize) * 0.5f;
        bounds.Encapsulate(Bounds{ToWorld(particle.position), Vec3(half)});
    }
    if (bounds.Empty()) return {Owner().Position(), Vec3(0)};
    return bounds;
}

void ParticleSystem::Collect(const Camera& camera, DrawList& list) {
    if (particles_.empty()) return;
    CameraView view = camera.View();
    Vec3 right = view.rotation * math::kRight;
    Vec3 up = view.rotation * math::kUp;
    // One mesh serves every camera because DrawFrame draws a view before the next camera collects.
    quads_.positions.clear();
    quads_.uvs.clear();
    quads_.colors.clear();
    quads_.normals.clear();
    quads_.indices.clear();
    for (const Particle& particle : particles_) {
        float t = particle.age / particle.lifetime;
        float half = particle.size * math::Lerp(1.0f, endSize, t) * 0.5f;
        Vec4 color = math::Lerp(startColor, endColor, t).ToVec4();
        Vec3 centre = ToWorld(particle.position);
        uint32_t first = static_cast<uint32_t>(quads_.positions.size());
        const Vec2 corners[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
        for (const Vec2& corner : corners) {
            quads_.positions.push_back(centre + (right * corner.x + up * corner.y) * half);
            quads_.uvs.push_back(corner * 0.5f + 0.5f);
            quads_.colors.push_back(color);
            quads_.normals.push_back(-view.Forward());
        }
        // Two triangles share the quad's diagonal; the second particle starts at 4 and gets 4, 5,
        // 6 and 4, 6, 7.
        for (uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) quads_.indices.push_back(first + index);
    }
    quads_.MarkChanged();
    // Materials set on the renderer take precedence; the built-in one is made only when there are
    // none.
    if (SharedMaterials().empty()) {
        if (!own_) {
            own_ = std::make_shared<Material>(
                Shader::Find(blend == ParticleBlend::Additive ? "Particles" : "ParticlesAlpha"), "Particles");
        }
        if (texture && own_->GetTexture("_MainTex") != texture) {
            own_->SetTexture("_MainTex", texture);
            own_->SetFloat("_Soft", 0);
        }
        SetSharedMaterial(own_);
    }
    DrawItem item = MakeItem(0);
    item.mesh = &quads_;
    // The corners are already in world space, so the model matrix is the identity.
    item.model = Mat4(1);
    list.Add(item);
}

}  // namespace mortwake
