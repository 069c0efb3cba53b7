// Writes the setup script's include of the program's own setup texts, as
// the core words them: setup_texts_include OUTPUT.nsh

#include <cstdio>
#include <fstream>

#include "core/setup/setup_texts.h"
#include "quillmere/build_info.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: setup_texts_include OUTPUT.nsh\n", stderr);
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << quillmere::SetupScriptDefines(quillmere::build_info::kTitle);
    out.close();
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
