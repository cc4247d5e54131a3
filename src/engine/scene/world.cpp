/*
 * Owns a tree of objects and a set of systems, and drives them through a fixed series of phases
 * each step. Components enter and leave sorted lists as they are enabled and disabled, and the
 * phases call their hooks from a copy of those lists. Ending an object or component runs its hooks
 * and makes Refs to it test false, but its memory is only buried; the destruction phase frees it.
 * That delay lets hooks destroy things while lists and raw pointers are still being walked.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

#include "engine/core/log.h"
#include "engine/scene/hook_guard.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/time.h"

namespace mortwake {
namespace {
// The world made last; each world remembers the one before it in `previous_` and puts it back when
// it ends.
World* current = nullptr;
}  // namespace

/// The components that are enabled on active objects, and those waiting for OnStart.
struct World::Live {
    std::vector<Component*> running;   ///< Sorted by (order_, enableSerial_).
    std::vector<Component*> starting;  ///< In the order they were enabled; nullptr once disabled.
    std::vector<Component*> walk;      ///< The copy a phase walks, so the hooks may change `running`.
    uint64_t nextSerial = 1;
};

World::World() : live_(std::make_unique<Live>()), routines_(std::make_unique<RoutineRunner>()) {
    // Sized once here, so a reference to one phase's list stays valid while systems are added.
    systemsByPhase_.resize(kPhaseCount);
    previous_ = current;
    current = this;
    Time::Reset();
}

// Ends the objects while the routines and systems still exist, because EndObject stops routines
// and OnDestroy hooks may use systems.
World::~World() {
    ending_ = true;
    destroyQueue_.clear();
    // A copy, because EndObject detaches each root from `roots_`. A root that another root's
    // OnDestroy has already ended is skipped by the IsAlive test; its memory is still buried, so
    // the pointer can be read.
    std::vector<SceneObject*> roots;
    for (const auto& root : roots_) roots.push_back(root.get());
    for (SceneObject* root : roots) {
        if (root->IsAlive()) EndObject(*root);
    }
    roots_.clear();
    buriedObjects_.clear();
    buriedComponents_.clear();
    routines_.reset();
    // Systems go last, newest first: components may still speak to them as they end.
    while (!systems_.empty()) systems_.pop_back();
    if (current == this) current = previous_;
}

World& World::Current() {
    if (!current) throw std::logic_error("there is no world");
    return *current;
}

World* World::TryCurrent() {
    return current;
}

SceneObject& World::CreateObject(std::string name, SceneObject* parent) {
    if (parent && &parent->GetWorld() != this) {
        log::Warning("{}: a new child must be made in its parent's world", parent->Path());
        parent = nullptr;
    }
    std::unique_ptr<SceneObject> object(new SceneObject(*this, std::move(name)));
    SceneObject& made = *object;
    made.parent_ = parent;
    // A child made under an ending parent is marked ending too, so Destroy and EndObject pass over
    // it and it goes with the parent.
    if (parent && parent->ending_) made.ending_ = true;
    (parent ? parent->children_ : roots_).push_back(std::move(object));
    made.RefreshActive();
    return made;
}

// Frame

void World::Step(float realSeconds) {
    if (stepping_) {
        log::Error("World::Step called inside a step; ignored");
        return;
    }
    // Written as a negation so that NaN is caught as well as negative times; both count as 0.
    if (!(realSeconds >= 0)) {
        log::Warning("a step of {} s taken as 0", realSeconds);
        realSeconds = 0;
    }
    stepping_ = true;
    Time::BeginFrame(realSeconds);
    for (int index = 0; index < kPhaseCount; ++index) {
        phase_ = static_cast<Phase>(index);
        switch (phase_) {
            case Phase::Start: RunStarts(); break;
            // `continue` skips the RunSystems call below, since RunFixedSteps runs the systems
            // itself, once for each fixed step.
            case Phase::FixedStep: RunFixedSteps(); continue;
            case Phase::Frame:
            case Phase::AfterFrame:
            case Phase::Gui: RunHooks(phase_); break;
            case Phase::Routines:
            case Phase::EndOfFrame: routines_->Resume(phase_); break;
            case Phase::Destruction: RunDestruction(); break;
            // The remaining phases, such as Tweens, have no component hooks and just run their
            // systems.
            default: break;
        }
        RunSystems(phase_);
    }
    phase_ = Phase::Commit;
    stepping_ = false;
}

void World::RunStarts() {
    // Components enabled by an OnStart join this walk.
    for (size_t i = 0; i < live_->starting.size(); ++i) {
        // The entry may be nullptr: a component enabled, disabled and enabled again before its
        // start leaves nullptr, then itself, and so starts once.
        Component* component = live_->starting[i];
        if (!component || !component->live_ || component->started_) continue;
        // Set before the hook, so that a component which disables and enables itself inside
        // OnStart is not queued again by Enabled.
        component->started_ = true;
        detail::GuardHook(*component, "OnStart", [&] { component->OnStart(); });
    }
    live_->starting.clear();
}

void World::RunFixedSteps() {
    // A frame may hold no fixed step or several: TakeFixedStep gets the number already taken and
    // decides whether another follows. Hooks and systems alternate, so systems see the result of
    // each step's hooks before the next step.
    for (int taken = 0; Time::TakeFixedStep(taken); ++taken) {
        Time::SetInFixedStep(true);
        RunHooks(Phase::FixedStep);
        RunSystems(Phase::FixedStep);
        Time::SetInFixedStep(false);
    }
}

void World::RunHooks(Phase phase) {
    std::vector<Component*>& walk = live_->walk;
    // Components enabled by a hook are missing from this copy and wait for a later walk; those
    // disabled by an earlier hook are still in it, hence the `live_` test. The `started_` test
    // holds back a component enabled after the Start phase until the next step has called its
    // OnStart.
    walk = live_->running;
    for (Component* component : walk) {
        // Memory is only freed in the destruction phase, so every pointer of the copy is still valid.
        if (!component->live_ || !component->started_) continue;
        switch (phase) {
            case Phase::FixedStep:
                detail::GuardHook(*component, "OnFixedStep", [&] { component->OnFixedStep(); });
                break;
            case Phase::Frame: detail::GuardHook(*component, "OnFrame", [&] { component->OnFrame(); }); break;
            case Phase::AfterFrame:
                detail::GuardHook(*component, "OnAfterFrame", [&] { component->OnAfterFrame(); });
                break;
            case Phase::Gui: detail::GuardHook(*component, "OnGui", [&] { component->OnGui(); }); break;
            default: break;
        }
    }
    walk.clear();
}

void World::RunSystems(Phase phase) {
    auto& systems = systemsByPhase_[static_cast<int>(phase)];
    for (size_t i = 0; i < systems.size(); ++i) {
        System* system = systems[i];
        // An exception from one system is reported and the systems after it still run.
        try {
            system->Run(phase);
        } catch (const std::exception& error) {
            fault::Report(std::string("system ") + typeid(*system).name(), error.what());
        } catch (...) {
            fault::Report(std::string("system ") + typeid(*system).name(), "unknown exception");
        }
    }
}

// Running lists

void World::Enabled(Component& component) {
    // The order is stored, not asked for again, because Disabled searches by it: if Order() later
    // gave another value, the search would miss the entry.
    component.order_ = component.Order();
    component.enableSerial_ = live_->nextSerial++;
    auto& running = live_->running;
    // The newest serial sorts after every equal order.
    auto at = std::upper_bound(running.begin(), running.end(), component.order_,
                               [](int order, const Component* other) { return order < other->order_; });
    // With orders 0, 0, 5 in the list, a new 0 goes in at index 2, after its equals and before the
    // 5.
    running.insert(at, &component);
    if (!component.started_) live_->starting.push_back(&component);
}

// Finds the component by binary search on the pair it was inserted with, so `order_` and
// `enableSerial_` must not change while it is in the list. The comparison before the erase covers
// a component that is not there.
void World::Disabled(Component& component) {
    auto& running = live_->running;
    auto at = std::lower_bound(running.begin(), running.end(), &component, [](const Component* a, const Component* b) {
        return a->order_ != b->order_ ? a->order_ < b->order_ : a->enableSerial_ < b->enableSerial_;
    });
    if (at != running.end() && *at == &component) running.erase(at);
    // Entries are set to nullptr instead of erased, because RunStarts may be walking this list by
    // index.
    for (Component*& waiting : live_->starting) {
        if (waiting == &component) waiting = nullptr;
    }
}

// Destruction

void World::Destroy(SceneObject& object) {
    // The flag keeps a second request in the same frame from queuing the object twice. Nothing
    // ends until the destruction phase, so the object goes on running until then.
    if (!object.IsAlive() || object.ending_ || object.destroyQueued_) return;
    object.destroyQueued_ = true;
    destroyQueue_.push_back(Ref<Object>(static_cast<Object*>(&object)));
}

void World::Destroy(Component& component) {
    if (!component.IsAlive() || component.ending_ || component.destroyQueued_) return;
    component.destroyQueued_ = true;
    destroyQueue_.push_back(Ref<Object>(static_cast<Object*>(&component)));
}

// Runs the ending hooks before returning, unlike Destroy; the memory still waits for the
// destruction phase, so callers further up the stack may hold references.
void World::DestroyImmediate(SceneObject& object) {
    if (object.IsAlive()) EndObject(object);
}

void World::DestroyImmediate(Component& component) {
    if (component.IsAlive()) EndComponent(component);
}

namespace {
// Collects the subtree, parents before children, and leaves setting `ending_` to the caller. For A
// with children B and D, and C below B, the result is A, B, C, D. A child that is already ending
// is left out with all below it, so its hooks are not run twice.
void MarkEnding(SceneObject& object, std::vector<SceneObject*>& subtree) {
    subtree.push_back(&object);
    for (const auto& child : object.Children()) {
        if (child->IsAlive() && !child->IsEnding()) MarkEnding(*child, subtree);
    }
}
}  // namespace

void World::EndObject(SceneObject& object) {
    if (object.ending_) return;
    // Step 1: nothing in the subtree may wake or enable again; everything enabled is disabled.
    std::vector<SceneObject*> subtree;
    MarkEnding(object, subtree);
    for (SceneObject* member : subtree) member->ending_ = true;
    object.RefreshActive();
    // Step 2: OnDestroy, the object before its children, components in their order.
    for (SceneObject* member : subtree) {
        // A copy, since an OnDestroy hook may end a sibling component, which erases it from
        // `components_`. Such a sibling is buried, not freed, and the test below skips it.
        std::vector<Component*> components;
        for (const auto& component : member->components_) components.push_back(component.get());
        for (Component* component : components) {
            if (!component->IsAlive() || component->ending_) continue;
            component->ending_ = true;
            if (component->live_) {
                component->live_ = false;
                Disabled(*component);
            }
            // Routines stop before OnDestroy, so none of the component's own is left running once
            // it has cleaned up.
            if (component->routineCount_ > 0) routines_->StopAll(*component);
            // A component that never woke gets no OnDestroy.
            if (component->woken_) detail::GuardHook(*component, "OnDestroy", [&] { component->OnDestroy(); });
        }
    }
    // Step 3: Refs test false; the memory stays until the end of the frame.
    for (SceneObject* member : subtree) {
        for (const auto& component : member->components_) component->MarkDestroyed();
        member->MarkDestroyed();
    }
    std::unique_ptr<SceneObject> owned;
    // Detach hands over the owning pointer. Burying the top object is enough, because it owns its
    // children and components.
    object.Detach(&owned);
    if (owned) Bury(std::move(owned));
}

// The order is OnDisable, stopping routines, OnDestroy, then Refs testing false. `ending_` is set
// first, so a hook that destroys its own component again returns at once.
void World::EndComponent(Component& component) {
    if (component.ending_) return;
    component.ending_ = true;
    if (component.live_) {
        component.live_ = false;
        Disabled(component);
        detail::GuardHook(component, "OnDisable", [&] { component.OnDisable(); });
    }
    if (component.routineCount_ > 0) routines_->StopAll(component);
    if (component.woken_) detail::GuardHook(component, "OnDestroy", [&] { component.OnDestroy(); });
    component.MarkDestroyed();
    auto& list = component.owner_->components_;
    // Looked up after the hooks, since they may have changed the list and an earlier iterator
    // could be invalid.
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    if (it != list.end()) {
        // Moved out before the erase, which would otherwise free the component while its own code
        // may still be on the call stack.
        std::unique_ptr<Component> owned = std::move(*it);
        list.erase(it);
        Bury(std::move(owned));
    }
}

void World::Bury(std::unique_ptr<SceneObject> object) {
    buriedObjects_.push_back(std::move(object));
}

void World::Bury(std::unique_ptr<Component> component) {
    buriedComponents_.push_back(std::move(component));
}

void World::RunDestruction() {
    // OnDestroy may destroy more: those join this walk.
    for (size_t i = 0; i < destroyQueue_.size(); ++i) {
        // Gives nullptr for a target that has ended since it was queued, and then neither cast
        // matches. If a parent and its child are both queued, parent first, the child ends with
        // the parent and its own entry does nothing.
        Object* target = destroyQueue_[i].TryGet();
        if (auto* object = dynamic_cast<SceneObject*>(target)) {
            EndObject(*object);
        } else if (auto* component = dynamic_cast<Component*>(target)) {
            EndComponent(*component);
        }
    }
    destroyQueue_.clear();
    // Taken into locals, so that anything buried while these are freed lands in the emptied
    // members and waits for the next run. Components go first, while the objects that owned them
    // still exist in memory.
    auto objects = std::move(buriedObjects_);
    auto components = std::move(buriedComponents_);
    components.clear();
    objects.clear();
}

// Finding

namespace {
/// `rest` below `object` when the object has the first name, else below the first active descendant that has it.
SceneObject* FindBelowActive(const SceneObject& object, std::string_view first, std::string_view rest, bool whole) {
    for (const auto& child : object.Children()) {
        if (!child->IsAlive() || !child->ActiveInHierarchy()) continue;
        if (child->Name() == first) {
            if (SceneObject* found = whole ? child.get() : child->Find(rest)) return found;
        }
        // Also reached when the name matched but `rest` was not found below it: for "Door/Handle",
        // a first Door without a Handle does not end the search.
        if (SceneObject* found = FindBelowActive(*child, first, rest, whole)) return found;
    }
    return nullptr;
}
}  // namespace

SceneObject* World::Find(std::string_view path) const {
    // Splits at the first slash: "ui/menu/title" gives `first` "ui" and `rest` "menu/title".
    // Without a slash, `first` is the whole path and the object with that name is itself the
    // result.
    size_t slash = path.find('/');
    bool whole = slash == std::string_view::npos;
    std::string_view first = path.substr(0, slash);
    std::string_view rest = whole ? std::string_view() : path.substr(slash + 1);
    // Roots first, so that a top-level object is found before a namesake deeper down.
    for (const auto& root : roots_) {
        if (!root->IsAlive() || !root->ActiveInHierarchy() || root->Name() != first) continue;
        if (SceneObject* found = whole ? root.get() : root->Find(rest)) return found;
    }
    for (const auto& root : roots_) {
        if (!root->IsAlive() || !root->ActiveInHierarchy()) continue;
        if (SceneObject* found = FindBelowActive(*root, first, rest, whole)) return found;
    }
    return nullptr;
}

namespace {
// Depth first, an object before its children. An inactive object hides its whole subtree. With
// `first` set, each level returns as soon as something is found, so `found` holds at most one
// entry.
void CollectTagged(const SceneObject& object, std::string_view tag, std::vector<SceneObject*>& found, bool first) {
    if (!object.IsAlive() || !object.ActiveInHierarchy()) return;
    if (object.Tag() == tag) {
        found.push_back(const_cast<SceneObject*>(&object));
        if (first) return;
    }
    for (const auto& child : object.Children()) {
        CollectTagged(*child, tag, found, first);
        if (first && !found.empty()) return;
    }
}
}  // namespace

SceneObject* World::FindWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    for (const auto& root : roots_) {
        CollectTagged(*root, tag, found, true);
        if (!found.empty()) return found.front();
    }
    return nullptr;
}

// Scenes

void World::KeepAcrossLoads(SceneObject& object) {
    if (object.parent_) log::Info("{}: kept across loads with its root", object.Path());
    // The mark goes on the root because DestroySceneObjects looks at roots alone; keeping one
    // child therefore keeps its whole tree.
    object.Root().keptAcrossLoads_ = true;
}

void World::DestroySceneObjects() {
    // Collected first, since ending a root takes it out of `roots_`. DestroyImmediate ignores a
    // root that an earlier one's OnDestroy has already ended.
    std::vector<SceneObject*> roots;
    for (const auto& root : roots_) {
        if (!root->keptAcrossLoads_) roots.push_back(root.get());
    }
    for (SceneObject* root : roots) DestroyImmediate(*root);
}

// Systems

System* World::FindSystem(std::type_index type) const {
    // `systemTypes_` and `systems_` run in parallel, so the same index serves both; if a type was
    // added twice, the earlier system is found.
    for (size_t i = 0; i < systemTypes_.size(); ++i) {
        if (systemTypes_[i] == type) return systems_[i].get();
    }
    return nullptr;
}

System& World::AddSystem(std::type_index type, std::unique_ptr<System> system) {
    System& added = *system;
    // Set before Phases() and Order() are called, so both may use the world.
    added.world_ = this;
    systems_.push_back(std::move(system));
    systemTypes_.push_back(type);
    for (Phase phase : added.Phases()) {
        auto& list = systemsByPhase_[static_cast<int>(phase)];
        // Systems of equal order run in the order they were added. These lists hold plain
        // pointers; `systems_` is the owner.
        auto at = std::upper_bound(list.begin(), list.end(), added.Order(),
                                   [](int order, const System* other) { return order < other->Order(); });
        list.insert(at, &added);
    }
    return added;
}

// This and the functions below go to the world the object belongs to, which need not be the
// current one.
void Destroy(SceneObject& object) {
    object.GetWorld().Destroy(object);
}
void Destroy(Component& component) {
    component.GetWorld().Destroy(component);
}
void DestroyImmediate(SceneObject& object) {
    object.GetWorld().DestroyImmediate(object);
}
void DestroyImmediate(Component& component) {
    component.GetWorld().DestroyImmediate(component);
}

}  // namespace mortwake
