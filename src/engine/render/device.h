#pragma once
// The life of the drawing context, which GPU objects consult to know when they must be made again.

namespace mortwake {

/// The drawing context's generation. A GPU object remembers the generation it was made in; when the context is
/// lost (the surface is taken away, or the window is made again) the generation moves on and every object makes its
/// GL names again from the data it keeps, instead of using or deleting names that no longer exist.
class Device {
public:
    static unsigned Generation();
    /// Forgets every GPU object at once; call it when the context is gone or has been replaced.
    static void MarkLost();
    /// Whether a context is current on this thread, so that GPU objects can be made now.
    static bool Ready();
    static void SetReady(bool ready);
};

}  // namespace mortwake
