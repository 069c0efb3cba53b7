// A stand-in for a system-information tool. It proves that it ran by
// writing the file named by QUILLMERE_PROBE_MARKER with the number of
// arguments it got; while the file named by QUILLMERE_PROBE_HOLD exists it
// stays running (ten seconds at most), and on leaving it writes the marker
// name followed by ".done".
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

void WriteWhole(const std::string& name, const std::string& text) {
    const std::string part = name + ".part";
    {
        std::ofstream out(part);
        out << text;
    }
    std::rename(part.c_str(), name.c_str());
}

}  // namespace

int main(int argc, char** /*argv*/) {
    const char* marker = std::getenv("QUILLMERE_PROBE_MARKER");
    if (marker == nullptr) return 1;
    WriteWhole(marker, "arguments: " + std::to_string(argc - 1) + "\n");

    if (const char* hold = std::getenv("QUILLMERE_PROBE_HOLD")) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::filesystem::exists(hold) && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    WriteWhole(std::string(marker) + ".done", "done\n");
    return 0;
}
