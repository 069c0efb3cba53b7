#pragma once

// The core's UTF-8 text to a standard handle as Windows shows it: to a
// console through WriteConsoleW, so that "φ 14.0" and "θ 87.3" show whatever
// the console's code page (which stays as it was); to a file or a pipe as
// the UTF-8 bytes, line feeds as they are.

#include <windows.h>

#include <streambuf>
#include <string>

namespace quillmere::windows_edition {

class HandleTextBuffer final : public std::streambuf {
public:
    explicit HandleTextBuffer(HANDLE handle);
    HandleTextBuffer(const HandleTextBuffer&) = delete;
    HandleTextBuffer& operator=(const HandleTextBuffer&) = delete;
    ~HandleTextBuffer() override;

    bool IsConsole() const { return console_; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

private:
    // Writes what is held; a console takes only whole characters, and the
    // start of one cut by the buffer's end waits for the rest.
    bool Flush();

    HANDLE handle_;
    bool console_ = false;
    std::string held_;
};

// The first bytes of a character that the text ends in before its last
// byte: 0 to 3 of them, to be held until the rest comes.
std::size_t CutCharacterLength(const std::string& utf8);

}  // namespace quillmere::windows_edition
