#pragma once
// Engine layers join the frame through systems.

#include <cstdint>
#include <vector>

namespace mortwake {

class World;

/// The phases of one frame, in the order World::Step runs them.
enum class Phase {
    Input,        ///< Input systems; the program's loop has already fed the platform's input.
    Start,        ///< OnStart of components enabled since the last frame.
    FixedStep,    ///< Zero or more times: OnFixedStep, then systems (physics).
    Frame,        ///< OnFrame.
    Routines,     ///< Routines waiting for a frame, seconds or a load.
    Tweens,       ///< Tweens advance.
    Navigation,   ///< Agents move.
    Animation,    ///< Animators pose their objects.
    AfterFrame,   ///< OnAfterFrame: cameras follow what has moved.
    Effects,      ///< Layout, particles, sound.
    Culling,      ///< What each camera sees.
    Drawing,      ///< Drawing.
    Gui,          ///< OnGui: immediate panels for debugging.
    EndOfFrame,   ///< Routines waiting for the end of the frame.
    Destruction,  ///< Objects destroyed this frame end; freed memory.
    Commit,       ///< Stores write what this frame changed.
};
inline constexpr int kPhaseCount = static_cast<int>(Phase::Commit) + 1;

/// One engine layer's part in the frame. A world makes one of each type on first use; it hears the phases it lists.
class System {
public:
    virtual ~System() = default;

    /// The phases in which Run is called; asked once, when the system is made.
    virtual std::vector<Phase> Phases() const { return {}; }
    /// Called once per listed phase, after the components' hooks of that phase (fixed steps: once per step).
    virtual void Run(Phase phase) { (void)phase; }
    /// Systems of one phase run by this number, then in the order they were made.
    virtual int Order() const { return 0; }

    World& GetWorld() const { return *world_; }

private:
    friend class World;
    World* world_ = nullptr;
};

}  // namespace mortwake
