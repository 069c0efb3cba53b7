/*
 * Opens a program file as a data image and reads resources from it by name and type. IconGroup
 * parses a group-icon resource: a 6-byte header with the entry count at offset 4, then 14-byte
 * entries. From each entry it takes width, bit count and resource id. FirstIconGroup enumerates
 * the group-icon names and parses the first.
 */
#include "windows/program_resources.h"

namespace quillmere::testing {
namespace {

BOOL CALLBACK KeepFirstName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR kept) {
    auto* first = reinterpret_cast<std::wstring*>(kept);
    // A number is kept as "#n", as resource functions read a name.
    *first = IS_INTRESOURCE(name) ? L"#" + std::to_wstring(reinterpret_cast<ULONG_PTR>(name)) : std::wstring(name);
    // Returning FALSE stops the enumeration after the first name.
    return FALSE;
}

}  // namespace

ProgramResources::ProgramResources(const std::wstring& file)
        : module_(LoadLibraryExW(file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {}

ProgramResources::~ProgramResources() {
    if (module_) FreeLibrary(module_);
}

std::string ProgramResources::Bytes(LPCWSTR name, LPCWSTR type) const {
    HRSRC found = FindResourceW(module_, name, type);
    // A missing resource gives an empty string, which IconGroup's size check turns into no
    // entries.
    if (!found) return {};
    const void* data = LockResource(LoadResource(module_, found));
    return data ? std::string(static_cast<const char*>(data), SizeofResource(module_, found)) : std::string();
}

std::vector<IconGroupEntry> ProgramResources::IconGroup(LPCWSTR name) const {
    const std::string group = Bytes(name, MAKEINTRESOURCEW(14));  // RT_GROUP_ICON
    std::vector<IconGroupEntry> entries;
    if (group.size() < 6) return entries;
    const auto* data = reinterpret_cast<const unsigned char*>(group.data());
    const int count = LittleEndian16(data + 4);
    // The loop stops at the count or where the bytes run out, so a short resource gives fewer
    // entries.
    for (int entry = 0; entry < count && 6 + 14 * (entry + 1) <= static_cast<int>(group.size()); ++entry) {
        const unsigned char* at = data + 6 + 14 * entry;
        // A width byte of 0 means 256 pixels. The bit count is at offset 6 and the resource id at
        // offset 12.
        entries.push_back({at[0] == 0 ? 256 : at[0], LittleEndian16(at + 6), LittleEndian16(at + 12)});
    }
    return entries;
}

std::vector<IconGroupEntry> ProgramResources::FirstIconGroup() const {
    std::wstring first;
    EnumResourceNamesW(module_, MAKEINTRESOURCEW(14), KeepFirstName, reinterpret_cast<LONG_PTR>(&first));
    return first.empty() ? std::vector<IconGroupEntry>() : IconGroup(first.c_str());
}

}  // namespace quillmere::testing
