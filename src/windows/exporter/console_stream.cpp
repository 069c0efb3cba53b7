/*
 * Writes stream text to a Windows handle, holding about 4096 bytes before each write. A console
 * gets UTF-16 through WriteConsoleW, and a UTF-8 character cut off at the buffer's end is held
 * back for the next flush. Other handles, such as files and pipes, get the raw bytes through
 * WriteFile. overflow, xsputn and sync all go through Flush, and the destructor flushes whatever
 * is still held.
 */
#include "windows/exporter/console_stream.h"

#include "windows/toolkit/wide_text.h"

namespace quillmere::windows_edition {
namespace {

// What a buffer holds before it writes.
constexpr std::size_t kHeldBytes = 4096;

}  // namespace

std::size_t CutCharacterLength(const std::string& utf8) {
    // Back over the continuation bytes (10xxxxxx) to the byte that starts
    // the last character, and whether all its bytes are there.
    const std::size_t size = utf8.size();
    for (std::size_t back = 1; back <= 4 && back <= size; ++back) {
        const auto byte = static_cast<unsigned char>(utf8[size - back]);
        if ((byte & 0xC0) == 0x80) continue;
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        // Example: a buffer ending E2 82 has back reach 2 at E2; the length is 3, which is more
        // than 2, so 2 bytes are held back. A complete or single-byte tail returns 0.
        return length > back ? back : 0;
    }
    return 0;
}

HandleTextBuffer::HandleTextBuffer(HANDLE handle) : handle_(handle) {
    DWORD mode = 0;
    // GetConsoleMode succeeds only on a console handle, and that result picks the wide path in
    // Flush.
    console_ = handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode);
}

HandleTextBuffer::~HandleTextBuffer() { Flush(); }

HandleTextBuffer::int_type HandleTextBuffer::overflow(int_type c) {
    // EOF only asks for a flush.
    if (traits_type::eq_int_type(c, traits_type::eof())) return sync() == 0 ? traits_type::not_eof(c) : c;
    held_ += traits_type::to_char_type(c);
    // Once past the threshold, each character triggers a flush; a failed flush returns eof so the
    // stream sets its error state.
    if (held_.size() >= kHeldBytes && !Flush()) return traits_type::eof();
    return c;
}

std::streamsize HandleTextBuffer::xsputn(const char* text, std::streamsize count) {
    held_.append(text, static_cast<std::size_t>(count));
    // A failed flush returns 0 to the stream, as though nothing was written.
    if (held_.size() >= kHeldBytes && !Flush()) return 0;
    return count;
}

int HandleTextBuffer::sync() { return Flush() ? 0 : -1; }

bool HandleTextBuffer::Flush() {
    if (held_.empty()) return true;
    if (handle_ == nullptr || handle_ == INVALID_HANDLE_VALUE) return false;
    if (!console_) {
        std::string_view bytes = held_;
        while (!bytes.empty()) {
            DWORD written = 0;
            // A zero-byte write counts as a failure, so the loop cannot spin without progress.
            if (!WriteFile(handle_, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) || written == 0)
                return false;
            bytes.remove_prefix(written);
        }
        held_.clear();
        return true;
    }
    const std::size_t cut = CutCharacterLength(held_);
    const std::wstring wide = Widen(std::string_view(held_).substr(0, held_.size() - cut));
    std::wstring_view rest = wide;
    while (!rest.empty()) {
        DWORD written = 0;
        if (!WriteConsoleW(handle_, rest.data(), static_cast<DWORD>(rest.size()), &written, nullptr) || written == 0)
            return false;
        rest.remove_prefix(written);
    }
    // Only the converted bytes are dropped; the cut tail stays in held_ for later text to
    // complete.
    held_.erase(0, held_.size() - cut);
    return true;
}

}  // namespace quillmere::windows_edition
