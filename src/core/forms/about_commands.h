#pragma once

// What the About dialog does, over any window that shows its controls: the
// texts it loads, the system-information tool that System Info starts (or
// the message that says it cannot), and the two calls the web link makes.
// The window only forwards its load and the clicks; OK, which closes the
// dialog, is each toolkit's own.

#include <string>

#include "core/about/file_test.h"
#include "core/about/module1_calls.h"
#include "core/about/program_starter.h"
#include "core/about/registry.h"
#include "core/forms/form_view.h"

namespace quillmere {

class AboutCommands {
public:
    AboutCommands(FormView& view, Registry& registry, ProgramStarter& starter, const FileTest& files,
                  Module1::Calls& calls);

    // The caption, "About " and the application title; the version line;
    // the title; the author and credit lines.
    void Form_Load();

    void cmdSysInfo_Click();

    // Opens the web site, owned by Word's main window if there is one; what
    // the shell answers is not looked at.
    void Label1_Click();

    // Starts the system-information tool, or tells the user in a plain box,
    // titled the application title, that it cannot.
    void StartSysInfo();

    // Reads one registry value as text; see quillmere::GetKeyValue.
    bool GetKeyValue(HKEY KeyRoot, const std::string& KeyName, const std::string& SubKeyRef, std::string& KeyVal);

private:
    FormView& view_;
    Registry& registry_;
    ProgramStarter& starter_;
    const FileTest& files_;
    Module1::Calls& calls_;
};

}  // namespace quillmere
