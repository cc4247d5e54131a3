#pragma once
// The step from a described type to its base, which inherited fields and methods take.

namespace mortwake {

/// Turns a pointer to a described type into a pointer to its base (or to itself).
using Upcast = void* (*)(void*);

}  // namespace mortwake
