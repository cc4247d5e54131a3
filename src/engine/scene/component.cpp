/*
 * Carries out the requests a component makes of its owner and its world: switching itself, running
 * routines and naming itself in logs. GetWorld needs an owner, while the other methods test for
 * one first, so they can be called on a component that is not attached yet.
 */
#include "engine/scene/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/world.h"

namespace mortwake {

// Described so that templates can make components by type name and know a type is one.
DESCRIBE(Component, void);

namespace {
/// The readable name of a C++ type, without the engine's namespace.
std::string TypeName(const std::type_info& type) {
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : type.name();
    // The demangler allocates its result with malloc, so it is freed here once copied; freeing
    // null after a failure does nothing.
    std::free(readable);
    constexpr std::string_view kNamespace = "mortwake::";
    if (name.starts_with(kNamespace)) name.erase(0, kNamespace.size());
    return name;
}
}  // namespace

Component::~Component() = default;

World& Component::GetWorld() const {
    return owner_->GetWorld();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled || ending_) return;
    // Stored before the owner is told, so that the owner works from the new value. Without an
    // owner the flag is simply kept.
    enabled_ = enabled;
    if (owner_) owner_->EnsureComponentState(*this);
}

RoutineId Component::StartRoutine(Routine routine) {
    // The component's own switch is not tested: a disabled component on an active object passes.
    if (!owner_ || !owner_->ActiveInHierarchy() || ending_) {
        log::Warning("{}: routine not started, the object is inactive", Path());
        return {};
    }
    return GetWorld().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    if (owner_ && id) GetWorld().Routines().Stop(id);
}

void Component::StopAllRoutines() {
    if (owner_) GetWorld().Routines().StopAll(*this);
}

std::string Component::Path() const {
    const TypeInfo* type = Types::OfObject(*this);
    return (owner_ ? owner_->Path() : std::string("(unowned)")) + ":" + (type ? type->Name() : TypeName(typeid(*this)));
}

}  // namespace mortwake
