#pragma once

// A Windows program file opened for its resources only: raw resources and
// the entries of its icon groups, as Explorer and LoadImage read them.

#include <windows.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace quillmere::testing {

// An entry of an icon group resource (GRPICONDIRENTRY).
struct IconGroupEntry {
    int Side;
    int BitsPerPixel;
    int ResourceId;
};

inline std::uint16_t LittleEndian16(const unsigned char* at) { return static_cast<std::uint16_t>(at[0] | at[1] << 8); }
inline std::uint32_t LittleEndian32(const unsigned char* at) {
    return LittleEndian16(at) | static_cast<std::uint32_t>(LittleEndian16(at + 2)) << 16;
}

// Side and bits per pixel of each image of a group.
inline std::vector<std::pair<int, int>> SidesAndDepths(const std::vector<IconGroupEntry>& group) {
    std::vector<std::pair<int, int>> found;
    for (const IconGroupEntry& entry : group) found.emplace_back(entry.Side, entry.BitsPerPixel);
    return found;
}

// The rocket icon's images: 16 and 48 pixels in true colour, the 16-colour
// 32-pixel rocket, 256 pixels.
inline const std::vector<std::pair<int, int>> kRocketIconImages{{16, 32}, {32, 4}, {48, 32}, {256, 32}};

class ProgramResources {
public:
    explicit ProgramResources(const std::wstring& file);
    ~ProgramResources();
    ProgramResources(const ProgramResources&) = delete;
    ProgramResources& operator=(const ProgramResources&) = delete;

    bool Loaded() const { return module_ != nullptr; }
    std::string Bytes(LPCWSTR name, LPCWSTR type) const;
    std::vector<IconGroupEntry> IconGroup(LPCWSTR name) const;
    // The group that Explorer shows as the file's icon: the first one.
    std::vector<IconGroupEntry> FirstIconGroup() const;

private:
    HMODULE module_ = nullptr;
};

}  // namespace quillmere::testing
