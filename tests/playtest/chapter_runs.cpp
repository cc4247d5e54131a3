/*
 * Plays the stages in several child processes at once, one group of stages to a process, and adds
 * their results into one summary. Groups splits the stages, and Run keeps up to the allowed number
 * of children going, each writing to its own files in a temporary folder, and collects them as
 * they end. The last non-empty line of a child's output is read as JSON counts and the lines
 * before it are printed. Output waits until all earlier groups are finished, whatever order the
 * children end in.
 */
#include "chapter_runs.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "data/stages/stage_data.h"
#include "data/stages/stage_data_system.h"
#include "driver/stage_bot.h"

extern char** environ;

namespace mortwake {

namespace {

namespace fs = std::filesystem;

/// One child run: its stages, and where its output went.
struct Child {
    std::vector<int> stages;
    fs::path out, err;
    pid_t pid = -1;
    bool done = false;
    // The exit code, or -1 when the child could not be started or did not exit normally;
    // meaningful only once done is true.
    int status = 0;
};

// A file that cannot be opened gives an empty string, so a child that wrote nothing and one
// without a file look the same to the caller.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Empty lines are dropped, so the last element is the last line with text even when the output
// ends in blank lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

bool Start(const std::string& program, const std::vector<std::string>& flags, Child& child) {
    std::vector<std::string> words{program, "stage"};
    for (int id : child.stages) words.push_back(std::to_string(id));
    words.insert(words.end(), flags.begin(), flags.end());
    // These pointers lead into the strings of words, so words must be complete before this point
    // and stay unchanged until the spawn returns.
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, child.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, child.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // posix_spawn returns an error number directly, with 0 for success, and uses the program path
    // as given without searching PATH.
    const int failed = posix_spawn(&child.pid, program.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    return failed == 0;
}

/// The last lines a failed run wrote to its error stream, so that the log says why.
void ShowErrors(const Child& child) {
    constexpr size_t kShownLines = 60;
    const std::vector<std::string> lines = Lines(ReadAll(child.err));
    std::fprintf(stderr, "--- the run of stages %d..%d ended badly; the end of what it wrote:\n", child.stages.front(),
                 child.stages.back());
    // The comparison comes first because the sizes are unsigned: 200 lines start at 140, while 45
    // lines start at 0 instead of wrapping round.
    for (size_t i = lines.size() > kShownLines ? lines.size() - kShownLines : 0; i < lines.size(); ++i)
        std::fprintf(stderr, "%s\n", lines[i].c_str());
}

}  // namespace

std::vector<std::vector<int>> ChapterRuns::Groups() {
    std::vector<std::vector<int>> groups;
    int chapter = -1;
    for (int id : StageBot::PlayableStages()) {
        const StageData* stage = StageDataSystem::GetData(id);
        const int of = stage ? stage->chapterID : 0;
        // A group ends whenever the chapter differs from that of the stage before, so stages 1, 1,
        // 2 by chapter give two groups. Stages without data count as chapter 0.
        if (groups.empty() || of != chapter) groups.emplace_back();
        groups.back().push_back(id);
        chapter = of;
    }
    std::vector<int> side = StageBot::SideModeStages();
    if (!side.empty()) groups.push_back(std::move(side));
    return groups;
}

int ChapterRuns::DefaultJobs() {
    // hardware_concurrency may return 0 when the number is unknown; the lower bound of 1 covers
    // that and single-thread machines.
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()) / 2);
}

Json ChapterRuns::Run(const std::string& program, const std::vector<std::string>& flags, int jobs) {
    Json summary = Json::MakeObject();
    std::error_code error;
    // The process ID in the name keeps two runs on one machine out of each other's files.
    fs::path folder = fs::temp_directory_path(error) / ("playtest-stages-" + std::to_string(getpid()));
    fs::create_directories(folder, error);
    // byPid later holds pointers to these elements, so the list is filled before the first child
    // starts and not changed in size afterwards.
    std::deque<Child> children;
    for (std::vector<int>& stages : Groups()) {
        Child& child = children.emplace_back();
        child.stages = std::move(stages);
        const std::string name = std::to_string(child.stages.front());
        child.out = folder / (name + ".out");
        child.err = folder / (name + ".err");
    }
    bool ok = !children.empty();
    int won = 0, played = 0, faults = 0;
    size_t started = 0, printed = 0, running = 0;
    std::map<pid_t, Child*> byPid;
    while (printed < children.size()) {
        while (running < static_cast<size_t>(std::max(1, jobs)) && started < children.size()) {
            Child& child = children[started++];
            if (!Start(program, flags, child)) {
                // A child that never started will not be reported by waitpid, so it is marked done
                // here; otherwise the printing loop would wait for it forever.
                child.done = true;
                child.status = -1;
                continue;
            }
            byPid[child.pid] = &child;
            ++running;
        }
        // Each run's lines are printed once it and every run before it have ended, so the road reads in order.
        while (printed < children.size() && children[printed].done) {
            Child& child = children[printed++];
            const std::vector<std::string> lines = Lines(ReadAll(child.out));
            std::optional<Json> counts = lines.empty() ? std::nullopt : Json::Parse(lines.back());
            // Stops before the last line, which carries the counts. Adding to i instead of
            // subtracting from the size keeps an empty output from wrapping round.
            for (size_t i = 0; i + 1 < lines.size(); ++i) std::printf("%s\n", lines[i].c_str());
            std::fflush(stdout);
            // Three things must hold: exit code 0, a last line that parses, and an ok of true
            // inside it. The counts are added to the totals even if the run is not clean.
            const bool clean = child.status == 0 && counts && (*counts)["ok"].AsBool();
            if (counts) {
                won += static_cast<int>((*counts)["won"].AsInt());
                played += static_cast<int>((*counts)["played"].AsInt());
                faults += static_cast<int>((*counts)["faults"].AsInt());
            }
            if (!clean) ShowErrors(child);
            ok = ok && clean;
        }
        // No child is left to wait for, which happens when the last ones have ended or failed to
        // start.
        if (running == 0) continue;
        int status = 0;
        const pid_t ended = waitpid(-1, &status, 0);
        // Leaving here keeps printed below the number of children, so the summary's ok turns
        // false.
        if (ended < 0) break;
        auto found = byPid.find(ended);
        if (found == byPid.end()) continue;
        found->second->done = true;
        found->second->status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        byPid.erase(found);
        --running;
    }
    fs::remove_all(folder, error);
    summary.Set("ok", ok && printed == children.size());
    summary.Set("won", won);
    summary.Set("played", played);
    summary.Set("faults", faults);
    return summary;
}

}  // namespace mortwake
