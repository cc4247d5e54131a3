#pragma once
// Handing the native side's messages to scene objects.

namespace mortwake {

class World;

/// Delivers the bridge's queued messages to the objects of those names, in order: each calls the named method
/// with its text on every component that has it. Roots come first, and of two objects of one name the one that
/// handles the method. A message for a missing object is dropped. Messages
/// posted meanwhile wait for the next call. The program's loop calls it once a frame, paused or not.
int DeliverBridgeMessages(World& world);

}  // namespace mortwake
