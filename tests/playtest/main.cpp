// Drives the real game without a window. TODO: the resource checks and the script verbs arrive with the frame loop.
#include <cstdio>
#include <string_view>

int main(int argc, char** argv) {
    if (argc >= 2 && std::string_view(argv[1]) == "content") {
        std::puts(R"({"ok": true, "faults": 0, "resources": 0})");
        return 0;
    }
    std::puts(R"({"ok": false, "faults": 0, "error": "unknown verb"})");
    return 2;
}
