#pragma once
// Opens every page, pop-up and tab of the game in a believable state and checks what a player would see.

#include <functional>
#include <string>
#include <vector>

namespace mortwake {

class Driver;
class SceneObject;

/// Starts the game from its first scene, then opens each page in turn, photographs it and checks every shown
/// widget: each key translated, each character in the font, each text inside its box, each picture found and each
/// control on the screen.
class PageTour {
public:
    /// One page to visit: `open` brings it up as the game would, `close` takes it away again.
    struct Stop {
        std::string name;
        std::function<void(Driver&)> open;
        std::function<void(Driver&)> close;
    };

    /// Returns false when the game did not start; the pages' faults are in Errors().
    bool Run(Driver& driver, int language);
    int Pages() const { return pages_; }
    const std::vector<std::string>& Errors() const { return errors_; }

    /// Checks every shown widget at and below `object`, adding what a player would see wrong to Errors().
    void Check(const std::string& page, SceneObject& object);

private:
    void CheckAll(Driver& driver, const std::string& page);

    std::vector<std::string> errors_;
    int pages_ = 0;
};

}  // namespace mortwake
