// The exporter run whole, as a user runs it, against a bare Qt program that
// writes the same page with QPdfWriter: one sheet, "quillmere-pattern 1 2 2
// --paper letter -o page.pdf". Each run spawns the program and takes the wall
// time from the spawn to its end and its peak resident memory, as the kernel
// counts it for the child (wait4). The two programs take turns, run by run,
// so that a change in the machine's load falls on both alike; the figures
// are the medians of each, and their ratios (target <= 0.25x each).
//
//   bench_exporter_process            9 runs of each
//   bench_exporter_process --runs=3   3 runs of each, as CTest does
//
// Exit status 0 whatever the ratios, 1 when a program did not write its
// page, 2 on a wrong command line.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

extern char** environ;

namespace {

constexpr int kDefaultRuns = 9;
constexpr double kTarget = 0.25;

struct RunFigures {
    double Seconds = 0;
    long PeakRssKb = 0;
};

// Both programs on the offscreen platform, whatever the session has.
std::vector<std::string> Environment() {
    std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen"};
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        if (entry.rfind("QT_QPA_PLATFORM=", 0) != 0) env.push_back(entry);
    }
    return env;
}

bool IsPdf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    char head[5] = {};
    return in.read(head, sizeof head) && std::string(head, sizeof head) == "%PDF-";
}

// Runs the program to its end with its output thrown away and its errors
// kept in the file; false unless it exits 0 having written the page. The
// kernel counts in a spawned child's peak the memory of the driver it
// shared until its exec, so the driver holds little of its own.
bool RunOnce(std::vector<std::string> arguments, const std::filesystem::path& page, const std::filesystem::path& errors,
             RunFigures& figures) {
    std::error_code ignored;
    std::filesystem::remove(page, ignored);
    std::vector<std::string> env = Environment();
    std::vector<char*> envp;
    for (std::string& entry : env) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return false;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return false;
    figures.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    figures.PeakRssKb = usage.ru_maxrss;  // kilobytes on Linux
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && IsPdf(page);
}

template <typename T>
double Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? double(values[middle]) : (double(values[middle - 1]) + double(values[middle])) / 2;
}

struct Medians {
    double Seconds = 0;
    double PeakRssKb = 0;
};

Medians MediansOf(const std::vector<RunFigures>& runs) {
    std::vector<double> seconds;
    std::vector<long> peaks;
    for (const RunFigures& run : runs) {
        seconds.push_back(run.Seconds);
        peaks.push_back(run.PeakRssKb);
    }
    return {Median(seconds), Median(peaks)};
}

void PrintRatio(const char* what, double ours, double base, const char* unit) {
    const double ratio = ours / base;
    std::printf("  %-22s quillmere-pattern / bare Qt PDF = %.2fx (%.1f %s / %.1f %s; target <= %.2fx) %s\n", what,
                ratio, ours, unit, base, unit, kTarget, ratio <= kTarget ? "PASS" : "over target");
}

void PrintErrors(const char* program, const std::filesystem::path& errors) {
    std::ifstream in(errors);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::fprintf(stderr, "%s did not write its page%s%s", program, text.empty() ? "\n" : ":\n", text.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    int runs = kDefaultRuns;
    for (int i = 1; i < argc; ++i) {
        const std::string argument(argv[i]);
        if (argument.rfind("--runs=", 0) == 0 && (runs = std::atoi(argument.c_str() + 7)) > 0) continue;
        std::fprintf(stderr, "usage: %s [--runs=N]\n", argv[0]);
        return 2;
    }

    // A folder of its own for the pages, gone at the end.
    std::string folderName = (std::filesystem::temp_directory_path() / "quillmere-bench-XXXXXX").string();
    if (!mkdtemp(folderName.data())) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::filesystem::path folder(folderName);
    const std::filesystem::path exporterPage = folder / "exporter.pdf";
    const std::filesystem::path bareQtPage = folder / "bare-qt.pdf";
    const std::filesystem::path errors = folder / "errors.txt";
    const std::vector<std::string> exporter = {EXPORTER_PROGRAM, "1",      "2",  "2",
                                               "--paper",        "letter", "-o", exporterPage.string()};
    const std::vector<std::string> bareQt = {BARE_QT_PDF_PROGRAM, bareQtPage.string()};

    std::vector<RunFigures> exporterRuns, bareQtRuns;
    int status = 0;
    std::printf("%-6s %28s %28s\n", "run", "quillmere-pattern", "bare Qt PDF");
    for (int run = 0; run < runs && status == 0; ++run) {
        RunFigures a, b;
        if (!RunOnce(exporter, exporterPage, errors, a)) {
            PrintErrors("quillmere-pattern", errors);
            status = 1;
        } else if (!RunOnce(bareQt, bareQtPage, errors, b)) {
            PrintErrors("the bare Qt program", errors);
            status = 1;
        } else {
            exporterRuns.push_back(a);
            bareQtRuns.push_back(b);
            std::printf("%-6d %12.1f ms %8.1f MiB %12.1f ms %8.1f MiB\n", run + 1, a.Seconds * 1e3,
                        double(a.PeakRssKb) / 1024, b.Seconds * 1e3, double(b.PeakRssKb) / 1024);
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    if (status != 0) return status;

    const Medians ours = MediansOf(exporterRuns);
    const Medians base = MediansOf(bareQtRuns);
    std::printf("\nAgainst the baseline of the same run, medians of %d runs each, in turn:\n", runs);
    PrintRatio("wall time:", ours.Seconds * 1e3, base.Seconds * 1e3, "ms");
    PrintRatio("peak resident memory:", ours.PeakRssKb / 1024, base.PeakRssKb / 1024, "MiB");
    return 0;
}
