/*
 * Runs a program to completion with its stdout on a pipe, collects the text and turns it into
 * figures and steps. The environment handed over carries a fresh exec instant, so the child can
 * time itself from its own start. Failures come back in the result, with ran left false.
 */
#include "TimedChild.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <sstream>
#include <string_view>

#include "Measures.h"

extern char** environ;

namespace budgets {

namespace {
ChildFigures failed(std::string why) {
    ChildFigures result;
    result.failure = std::move(why);
    return result;
}

ChildFigures parse(const std::string& output) {
    ChildFigures result;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string name;
        double value = 0.0;
        // Lines that don't open with a word and a number are skipped, so other output does no
        // harm. "step 12.5 main entered" gives the step "main entered" at 12.5.
        if (!(fields >> name >> value)) continue;
        if (name == "step") {
            std::string what;
            std::getline(fields >> std::ws, what);
            result.steps.emplace_back(what, value);
        } else {
            result.figures[name] = value;
        }
    }
    return result;
}
}  // namespace

ChildFigures runTimedChild(const std::vector<std::string>& argv) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return failed("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    // This program's own environment with the child's exec instant in place of its own.
    const std::string note = execInstantNote();
    // The name keeps its "=", so a variable whose name merely begins the same way is not dropped.
    const std::string noteName = note.substr(0, note.find('=') + 1);
    std::vector<char*> environment;
    for (char** v = environ; *v; ++v)
        if (std::string_view(*v).rfind(noteName, 0) != 0) environment.push_back(*v);
    environment.push_back(const_cast<char*>(note.c_str()));
    environment.push_back(nullptr);
    pid_t child = 0;
    const auto started = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&child, args[0], &actions, nullptr, args.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must go before the read loop, or the loop would never see end of
    // file.
    close(pipeEnds[1]);
    std::string output;
    char buffer[4096];
    // Drained before waitpid: a child blocked on a full pipe would never exit.
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, static_cast<size_t>(n));
    close(pipeEnds[0]);
    if (spawned != 0) return failed("cannot run " + argv[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ChildFigures result = parse(output);
    result.seconds = secondsSince(started);
    // Figures parsed from a failed child are kept; the status reported is the raw wait status, so
    // on Linux exit code 1 shows as 256.
    result.ran = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!result.ran) result.failure = argv[0] + " failed (status " + std::to_string(status) + ")";
    return result;
}

}  // namespace budgets
