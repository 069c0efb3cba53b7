// Start-up time and peak memory of Quillmere against plain Qt showing a
// window of the same size and widgets. Each iteration spawns the program on
// the offscreen platform and takes the time from the spawn to the first idle
// moment of the event loop after the window is shown, as the program itself
// reports it, with its peak resident memory.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "ratio_reporter.h"

extern char** environ;

namespace {

struct StartReport {
    double seconds = 0;
    long peakRssKb = 0;
    bool ok = false;
};

StartReport SpawnAndWaitForIdle(const char* program) {
    StartReport report;
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return report;

    const long long spawnNs =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen", "QUILLMERE_BENCH_SPAWN_NS=" + std::to_string(spawnNs)};
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        if (entry.rfind("QT_QPA_PLATFORM=", 0) != 0 && entry.rfind("QUILLMERE_BENCH_SPAWN_NS=", 0) != 0)
            env.push_back(entry);
    }
    std::vector<char*> envp;
    for (std::string& entry : env) envp.push_back(entry.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    std::string path(program);
    char* argv[] = {path.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return report;
    }

    std::string output;
    char buffer[256];
    ssize_t n = 0;
    while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0) output.append(buffer, static_cast<std::size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);

    long long idleNs = 0;
    if (std::sscanf(output.c_str(), "idle_ns=%lld peak_rss_kb=%ld", &idleNs, &report.peakRssKb) == 2 &&
        WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        report.seconds = static_cast<double>(idleNs) * 1e-9;
        report.ok = true;
    }
    return report;
}

// The fastest start and the smallest peak memory seen per benchmark: one
// start is short against the disturbances of a shared machine, so the best
// of many is the figure that repeats.
std::map<std::string, double> g_fastestSeconds;
std::map<std::string, long> g_peakRssKb;

template <typename T>
void KeepSmallest(std::map<std::string, T>& map, const std::string& name, T value) {
    auto [it, inserted] = map.emplace(name, value);
    if (!inserted) it->second = std::min(it->second, value);
}

void PrintRatio(const char* what, double ours, double base, const char* unit, double target) {
    std::printf("  %-22s BM_QuillmereStart / BM_PlainQtStart = %.2fx (%.1f %s / %.1f %s; target <= %.2fx)\n", what,
                ours / base, ours, unit, base, unit, target);
}

void MeasureStart(benchmark::State& state, const char* program, const char* name) {
    for (auto _ : state) {
        const StartReport report = SpawnAndWaitForIdle(program);
        if (!report.ok) {
            state.SkipWithError("the program did not report its idle moment");
            return;
        }
        state.SetIterationTime(report.seconds);
        KeepSmallest(g_fastestSeconds, name, report.seconds);
        KeepSmallest(g_peakRssKb, name, report.peakRssKb);
    }
    state.counters["peak_rss_kb"] = static_cast<double>(g_peakRssKb[name]);
}

void BM_QuillmereStart(benchmark::State& state) { MeasureStart(state, QUILLMERE_START_PROGRAM, "BM_QuillmereStart"); }
void BM_PlainQtStart(benchmark::State& state) { MeasureStart(state, PLAIN_QT_START_PROGRAM, "BM_PlainQtStart"); }

BENCHMARK(BM_QuillmereStart)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainQtStart)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> args = quillmere::bench::RatioReporter::WithDefaultRepetitions(argc, argv);
    // Repetitions of the two take turns, so that a change in the machine's
    // load falls on both alike.
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    bool interleaveGiven = false;
    for (const char* arg : args)
        interleaveGiven |= std::string(arg).rfind("--benchmark_enable_random_interleaving", 0) == 0;
    if (!interleaveGiven) args.push_back(interleave);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    benchmark::ConsoleReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const char* ours = "BM_QuillmereStart";
    const char* base = "BM_PlainQtStart";
    // A program that did not start and report fails the run.
    if (!g_fastestSeconds.count(ours) || !g_fastestSeconds.count(base) || g_peakRssKb[base] <= 0) return 1;
    {
        std::printf("\nAgainst the baseline of the same run, best of every start:\n");
        PrintRatio("start to idle window:", g_fastestSeconds[ours] * 1e3, g_fastestSeconds[base] * 1e3, "ms", 1.25);
        PrintRatio("peak resident memory:", static_cast<double>(g_peakRssKb[ours]) / 1024.0,
                   static_cast<double>(g_peakRssKb[base]) / 1024.0, "MiB", 1.15);
    }
    benchmark::Shutdown();
    return 0;
}
