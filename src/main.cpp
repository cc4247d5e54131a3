// The game's entry point: flags, the save folder, the window, and the frame loop.
#include <malloc.h>

#include <cstdio>
#include <memory>
#include <string>

#include "app/ui_start.h"
#include "desktop/desktop_hands.h"
#include "desktop/flags.h"
#include "desktop/game_loop.h"
#include "desktop/local_publisher.h"
#include "desktop/system_fonts.h"
#include "engine/core/enum_info.h"
#include "engine/core/random.h"
#include "engine/core/types.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/platform/timers.h"
#include "engine/platform/window.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "sdk/publisher/sdk_platform.h"

using namespace mortwake;

int main(int argc, char** argv) {
    // Without it, freed memory goes back to the system at once and software drawing takes twice as long.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);

    int exitCode = 0;
    auto flags = Flags::Parse(argc, argv, exitCode);
    if (!flags) return exitCode;
    if (!flags->saveDir.empty()) Files::SetSaveFolder(flags->saveDir);
    if (flags->seed) Random::Shared().Seed(*flags->seed);
    // "none" leaves the bridge without services: every publisher call falls back as on a device without them.
    SdkPlatform::SetInEditor(flags->publisher == "editor");
    if (flags->publisher == "local") LocalPublisher::Install();

    StartSwitches switches{.test = flags->test,
                           .skipIntro = flags->skipIntro,
                           .unlockAll = flags->unlockAll,
                           .noTutorial = flags->noTutorial,
                           .showScore = flags->showScore};
    if (!flags->page.empty()) {
        auto page = Types::EnumOf<UIPage>()->ValueOf(flags->page);
        if (!page) {
            std::fprintf(stderr, "mortwake: --page knows no page \"%s\"\n", flags->page.c_str());
            return 2;
        }
        switches.page = static_cast<UIPage>(*page);
    }
    UIStart::SetSwitches(switches);

    std::string error;
    auto preferences = Preferences::Open(Files::SaveFolder(), &error);
    if (!preferences) return 1;  // Open has said why, in one line
    WindowOptions options{.fullScreen = !flags->window};
    if (flags->window) options.size = *flags->window;
    auto window = Window::Open(options, &error);
    if (!window) return 1;

    Timers timers;
    Timers::SetCurrent(&timers);
    World world;
    SystemFonts::Use();
    if (!Scenes::Load(UIStart::kStartScene)) return 1;
    GameLoop loop(world, window.get(), preferences.get(), &timers);
    DesktopHands hands(DesktopHands::Load(), window.get());
    loop.SetHands(&hands);
    return loop.Run();
}
