// The About dialog of the Windows edition, opened from Form1 with its access
// key as a person would: modal over Form1, its texts from the core, closed by
// OK, Enter or Esc, and System Info's message where the prefix has no
// system-information tool registered.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/about/about_texts.h"
#include "core/about/sys_info_launch.h"
#include "core/forms/about_design.h"
#include "core/row_name.h"
#include "quillmere/build_info.h"
#include "windows/form1_driver.h"

// Outside our namespace: the registry types of <windows.h> share names with
// the core's 32-bit ones.
namespace {

// A registry value of the prefix set for one test and put back after it.
class RegistryValue {
public:
    RegistryValue(::HKEY root, const char* key, const char* name, const std::string& value) : name_(name) {
        RegCreateKeyExA(root, key, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &key_, nullptr);
        char old[1024] = {};
        DWORD size = sizeof old;
        DWORD type = 0;
        had_ = RegQueryValueExA(key_, name, nullptr, &type, reinterpret_cast<BYTE*>(old), &size) == ERROR_SUCCESS;
        if (had_) old_.assign(old, size ? size - 1 : 0);
        RegSetValueExA(key_, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                       static_cast<DWORD>(value.size() + 1));
    }
    ~RegistryValue() {
        if (had_) {
            RegSetValueExA(key_, name_, 0, REG_SZ, reinterpret_cast<const BYTE*>(old_.c_str()),
                           static_cast<DWORD>(old_.size() + 1));
        } else {
            RegDeleteValueA(key_, name_);
        }
        RegCloseKey(key_);
    }

private:
    ::HKEY key_ = nullptr;
    const char* name_;
    bool had_ = false;
    std::string old_;
};

::HKEY LocalMachineRoot() { return HKEY_LOCAL_MACHINE; }

}  // namespace

namespace quillmere::testing {
namespace {

class WinAbout : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(form_.Started()) << "Form1 did not come up";
        form_.PressAlt('A');
        about_ = form_.AwaitWindow(L"QuillmereAbout", 10000);
        ASSERT_NE(about_, nullptr) << "Alt+A opened no About dialog";
    }
    HWND Control(std::string_view name) const { return ChildOf(about_, AboutDesign(), name); }
    std::string NameOf(HWND control) const {
        for (const ControlDesign& design : AboutDesign().Controls)
            if (design.Kind != ControlKind::Line && Control(design.Name.Text()) == control)
                return std::string(design.Name.Text());
        return {};
    }
    // The focus of the program's thread.
    HWND Focus() const {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        GetGUIThreadInfo(GetWindowThreadProcessId(about_, nullptr), &info);
        return info.hwndFocus;
    }

    Form1Driver form_;
    HWND about_ = nullptr;
};

TEST_F(WinAbout, OpensModalOverForm1WithTheCoreTexts) {
    EXPECT_EQ(GetWindow(about_, GW_OWNER), form_.Window());
    // Owned and not asking for one: no taskbar button of its own.
    EXPECT_FALSE(GetWindowLongPtrW(about_, GWL_EXSTYLE) & WS_EX_APPWINDOW);
    EXPECT_FALSE(IsWindowEnabled(form_.Window()));
    EXPECT_EQ(form_.Text(about_), AboutCaption(build_info::kTitle));
    EXPECT_EQ(form_.Text(Control("lblTitle")), build_info::kTitle);
    EXPECT_EQ(form_.Text(Control("lblVersion")),
              VersionLine(build_info::kMajor, build_info::kMinor, build_info::kRevision));
    EXPECT_EQ(form_.Text(Control("lblDescription")), AboutDescription());
    EXPECT_EQ(form_.Text(Control("Label1")), kWebSiteHost);
    EXPECT_TRUE(WaitFor([&] { return Focus() == Control("cmdOK"); }));
    RECT client{};
    GetClientRect(about_, &client);
    EXPECT_EQ(client.right, 5730 / 15);
    EXPECT_EQ(client.bottom, 3555 / 15);
}

// Centred on Form1, to a dot of rounding.
TEST_F(WinAbout, CentredOnForm1) {
    RECT over{}, about{};
    GetWindowRect(form_.Window(), &over);
    GetWindowRect(about_, &about);
    EXPECT_NEAR((about.left + about.right) / 2.0, (over.left + over.right) / 2.0, 1.0);
    EXPECT_NEAR((about.top + about.bottom) / 2.0, (over.top + over.bottom) / 2.0, 1.0);
}

struct AboutPlaceRow {
    std::string name;
    std::string control;
    int left, top, width, height;  // twips; a width of 0 follows the text
};

void PrintTo(const AboutPlaceRow& row, std::ostream* out) { *out << row.name; }

class WinAboutPlace : public WinAbout, public ::testing::WithParamInterface<AboutPlaceRow> {};

// At 96 dpi each control stands at its twips / 15 in the client area. The
// labels sized to their text keep their designed top; the link is centred
// on its designed box.
TEST_P(WinAboutPlace, AtItsDesignPlace) {
    const AboutPlaceRow& row = GetParam();
    RECT place{};
    GetWindowRect(Control(row.control), &place);
    MapWindowPoints(HWND_DESKTOP, about_, reinterpret_cast<POINT*>(&place), 2);
    EXPECT_EQ(place.top, row.top / 15);
    if (row.width > 0) {
        EXPECT_EQ(place.left, row.left / 15);
        EXPECT_EQ(place.right - place.left, row.width / 15);
        EXPECT_EQ(place.bottom - place.top, row.height / 15);
    } else {
        EXPECT_NEAR((place.left + place.right) / 2.0, (row.left + 2175 / 2.0) / 15, 1.0);
    }
}

INSTANTIATE_TEST_SUITE_P(At96Dpi, WinAboutPlace,
                         ::testing::Values(AboutPlaceRow{"cmdOK", "cmdOK", 1080, 3000, 1260, 345},
                                           AboutPlaceRow{"cmdSysInfo", "cmdSysInfo", 3600, 3000, 1245, 345},
                                           AboutPlaceRow{"lblTitle", "lblTitle", 1050, 240, 3885, 360},
                                           AboutPlaceRow{"lblVersion", "lblVersion", 1050, 720, 3885, 225},
                                           AboutPlaceRow{"lblDescription", "lblDescription", 1050, 1125, 3885, 1050},
                                           AboutPlaceRow{"Label1 centred on its text", "Label1", 1680, 2400, 0, 0},
                                           AboutPlaceRow{"picIcon icon and border", "picIcon", 240, 240, 540, 540}),
                         RowName<AboutPlaceRow>);

struct AboutTabRow {
    std::string name;
    bool backwards;
};

void PrintTo(const AboutTabRow& row, std::ostream* out) { *out << row.name; }

class WinAboutTab : public WinAbout, public ::testing::WithParamInterface<AboutTabRow> {};

// Tab goes from OK to the icon, to System Info and back to OK; the labels
// are never visited. Shift+Tab goes the other way.
TEST_P(WinAboutTab, CyclesInTheDesignOrder) {
    ASSERT_TRUE(WaitFor([&] { return Focus() == Control("cmdOK"); }));
    std::vector<std::string> visited = {"picIcon", "cmdSysInfo", "cmdOK", "picIcon"};
    if (GetParam().backwards) visited = {"cmdSysInfo", "picIcon", "cmdOK", "cmdSysInfo"};
    std::vector<std::string> seen;
    for (std::size_t i = 0; i < visited.size(); ++i) {
        const HWND before = Focus();
        form_.PressKeyOn(about_, VK_TAB, GetParam().backwards);
        WaitFor([&] { return Focus() != before; }, 3000);
        seen.push_back(NameOf(Focus()));
    }
    EXPECT_EQ(seen, visited);
}

INSTANTIATE_TEST_SUITE_P(Rows, WinAboutTab,
                         ::testing::Values(AboutTabRow{"forward", false}, AboutTabRow{"backward", true}),
                         RowName<AboutTabRow>);

struct ClosingRow {
    std::string name;
    WORD key;  // 0: OK clicked
};

void PrintTo(const ClosingRow& row, std::ostream* out) { *out << row.name; }

class WinAboutClosing : public WinAbout, public ::testing::WithParamInterface<ClosingRow> {};

TEST_P(WinAboutClosing, ClosesAndGivesForm1BackItsInput) {
    if (GetParam().key) {
        ASSERT_TRUE(WaitFor([&] { return Focus() == Control("cmdOK"); }));
        form_.PressKeyOn(about_, GetParam().key);
    } else {
        EXPECT_FALSE(form_.Click(Control("cmdOK")).has_value());
    }
    EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(about_) || !IsWindow(about_); }));
    EXPECT_TRUE(WaitFor([&] { return IsWindowEnabled(form_.Window()) != FALSE; }));
}

INSTANTIATE_TEST_SUITE_P(Rows, WinAboutClosing,
                         ::testing::Values(ClosingRow{"OK clicked", 0}, ClosingRow{"Enter", VK_RETURN},
                                           ClosingRow{"Esc", VK_ESCAPE}),
                         RowName<ClosingRow>);

// A fresh prefix names no path of the tool in either key that is read.
TEST_F(WinAbout, SystemInfoWithoutTheToolSaysSo) {
    const std::optional<SeenBox> box = form_.Click(Control("cmdSysInfo"));
    ASSERT_TRUE(box.has_value()) << "no message box";
    EXPECT_EQ(box->Text, kSysInfoUnavailable);
    EXPECT_EQ(box->Title, build_info::kTitle);
    EXPECT_FALSE(box->HasIcon);
    EXPECT_EQ(box->Buttons, 1);
    EXPECT_TRUE(IsWindowVisible(about_));
}

std::string FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string Recorded() {
    std::ifstream in(FromEnvironment("QUILLMERE_RECORD_FILE"));
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The link opens the web site through the shell: the program registered
// for http is started with the address.
TEST_F(WinAbout, TheLinkOpensTheWebSite) {
    std::filesystem::remove(FromEnvironment("QUILLMERE_RECORD_FILE"));
    const RegistryValue browser(LocalMachineRoot(), "Software\\Classes\\http\\shell\\open\\command", nullptr,
                                "\"" + FromEnvironment("QUILLMERE_STAND_IN") + "\" \"%1\"");
    HWND link = Control("Label1");
    ASSERT_NE(link, nullptr);
    form_.ClickWithMouse(link);
    EXPECT_TRUE(WaitFor([] { return Recorded().find(WebSiteUrl()) != std::string::npos; }, 15000)) << Recorded();
}

struct FocusBackRow {
    std::string name;
    bool throughTheLink;  // else System Info's message, closed with OK
};

void PrintTo(const FocusBackRow& row, std::ostream* out) { *out << row.name; }

class WinAboutFocusBack : public WinAbout, public ::testing::WithParamInterface<FocusBackRow> {};

// A dialog gives the focus back to the control that had it when another
// window took the activation: a message box of its own, or the browser
// that the link started. Space then clicks System Info again, Tab goes on
// from it to OK, and Esc closes the dialog at once.
TEST_P(WinAboutFocusBack, KeysGoOnFromSystemInfo) {
    if (GetParam().throughTheLink) {
        std::filesystem::remove(FromEnvironment("QUILLMERE_RECORD_FILE"));
        const RegistryValue browser(LocalMachineRoot(), "Software\\Classes\\http\\shell\\open\\command", nullptr,
                                    "\"" + FromEnvironment("QUILLMERE_STAND_IN") + "\" \"%1\"");
        ASSERT_TRUE(WaitFor([&] { return Focus() == Control("cmdOK"); }));
        form_.PressKeyOn(about_, VK_TAB, /*shift=*/true);
        ASSERT_TRUE(WaitFor([&] { return Focus() == Control("cmdSysInfo"); }, 3000));
        form_.ClickWithMouse(Control("Label1"));
        ASSERT_TRUE(WaitFor([] { return Recorded().find(WebSiteUrl()) != std::string::npos; }, 15000));
        // Back to the dialog, as a person clicks on it.
        form_.PressKeyOn(about_, VK_SHIFT);
    } else {
        ASSERT_TRUE(form_.Click(Control("cmdSysInfo")).has_value()) << "no message box";
    }
    EXPECT_TRUE(WaitFor([&] { return Focus() == Control("cmdSysInfo"); }, 1000)) << NameOf(Focus());
    form_.PressKeyOn(about_, VK_SPACE);
    const std::optional<SeenBox> again = form_.AwaitBox(3000);
    ASSERT_TRUE(again.has_value()) << "Space clicked no System Info";
    EXPECT_EQ(again->Text, kSysInfoUnavailable);
    form_.PressKeyOn(about_, VK_TAB);
    EXPECT_TRUE(WaitFor([&] { return Focus() == Control("cmdOK"); }, 1000)) << NameOf(Focus());
    form_.PressKeyOn(about_, VK_ESCAPE);
    EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(about_) || !IsWindow(about_); }, 1000));
}

INSTANTIATE_TEST_SUITE_P(Rows, WinAboutFocusBack,
                         ::testing::Values(FocusBackRow{"message closed", false}, FocusBackRow{"browser opened", true}),
                         RowName<FocusBackRow>);

// The tool's path, spaces and all, as the registry gives it: started whole.
TEST_F(WinAbout, SystemInfoStartsTheRegisteredTool) {
    std::filesystem::remove(FromEnvironment("QUILLMERE_RECORD_FILE"));
    const std::filesystem::path tool = "C:\\Program Files\\Quillmere Tests\\sys info.exe";
    std::filesystem::create_directories(tool.parent_path());
    std::filesystem::remove(tool);
    std::filesystem::copy_file(FromEnvironment("QUILLMERE_STAND_IN"), tool);
    const RegistryValue path(LocalMachineRoot(), kSysInfoPathKey, kSysInfoPathValue, tool.string());
    EXPECT_FALSE(form_.Click(Control("cmdSysInfo")).has_value());
    EXPECT_TRUE(WaitFor([] { return Recorded().find("sys info.exe") != std::string::npos; }, 15000)) << Recorded();
}

// Without the tool's path, the folder of "Shared Tools Location" with the
// tool's file name: the tool found there is started.
TEST_F(WinAbout, SystemInfoStartsTheToolOfTheSharedToolsLocation) {
    std::filesystem::remove(FromEnvironment("QUILLMERE_RECORD_FILE"));
    const std::filesystem::path folder = "C:\\Program Files\\Quillmere Tests\\Shared Tools";
    std::filesystem::create_directories(folder);
    const std::filesystem::path tool = folder / "MSINFO32.EXE";
    std::filesystem::remove(tool);
    std::filesystem::copy_file(FromEnvironment("QUILLMERE_STAND_IN"), tool);
    const RegistryValue location(LocalMachineRoot(), kSysInfoFolderKey, kSysInfoFolderValue, folder.string());
    EXPECT_FALSE(form_.Click(Control("cmdSysInfo")).has_value());
    EXPECT_TRUE(WaitFor([] { return Recorded().find("MSINFO32.EXE") != std::string::npos; }, 15000)) << Recorded();
}

}  // namespace
}  // namespace quillmere::testing
