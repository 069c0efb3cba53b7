/*
 * Drives the About dialog through the view, registry, program starter, file test and window calls
 * it is given. It holds each by reference, so each must outlive it. The window forwards its load
 * and its clicks here.
 */
#include "core/forms/about_commands.h"

#include "core/about/about_texts.h"
#include "core/about/key_value.h"
#include "core/about/sys_info_launch.h"
#include "quillmere/build_info.h"

namespace quillmere {

AboutCommands::AboutCommands(FormView& view, Registry& registry, ProgramStarter& starter, const FileTest& files,
                             Module1::Calls& calls)
        : view_(view), registry_(registry), starter_(starter), files_(files), calls_(calls) {}

void AboutCommands::Form_Load() {
    view_.SetText(AboutNames::frmAbout, AboutCaption(build_info::kTitle));
    view_.SetText(AboutNames::lblVersion, VersionLine(build_info::kMajor, build_info::kMinor, build_info::kRevision));
    view_.SetText(AboutNames::lblTitle, build_info::kTitle);
    view_.SetText(AboutNames::lblDescription, AboutDescription());
}

void AboutCommands::cmdSysInfo_Click() { StartSysInfo(); }

void AboutCommands::Label1_Click() {
    // The owner is whatever FindWindowA returns for these strings, and the shell call is made with
    // it either way.
    const Module1::HWND owner = calls_.FindWindowA("OPUSAPP", "0");
    calls_.ShellExecuteA(owner, "open", WebSiteUrl().c_str(), "", "C:\\", Module1::kSwShowNormal);
}

void AboutCommands::StartSysInfo() {
    // A failed launch shows the fixed unavailable text in an OK-only box.
    if (!LaunchSysInfo(registry_, starter_, files_))
        view_.ShowMessageBox(kSysInfoUnavailable, kMessageBoxOkOnly, build_info::kTitle);
}

bool AboutCommands::GetKeyValue(HKEY KeyRoot, const std::string& KeyName, const std::string& SubKeyRef,
                                std::string& KeyVal) {
    // Uses the registry this dialog was built with.
    return quillmere::GetKeyValue(registry_, KeyRoot, KeyName, SubKeyRef, KeyVal);
}

}  // namespace quillmere
