#pragma once

// The names of the windows' controls, as their first designer gave them
// (docs/architecture.md says what each one is), and of the controls that
// only the web page has. A name is made here and nowhere else, so that a
// mistyped one does not compile: the design tables, the commands and every
// edition's view take these constants. A view still refuses, by throwing
// UnknownControl, a name that is not on its window, such as one of the
// other window's.

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quillmere {

class ControlName {
public:
    // No control: what a design without a default button names.
    constexpr ControlName() = default;

    constexpr std::string_view Text() const { return text_; }
    constexpr bool operator==(const ControlName&) const = default;

private:
    friend struct Form1Names;
    friend struct AboutNames;
    friend struct PageNames;
    constexpr explicit ControlName(std::string_view text) : text_(text) {}

    std::string_view text_;
};

// The main window and its controls, in the design's tab order.
struct Form1Names {
    static constexpr ControlName Form1{"Form1"};  // the window: its caption
    static constexpr ControlName Picture1{"Picture1"};
    static constexpr ControlName Label2{"Label2"};
    static constexpr ControlName Label3{"Label3"};
    static constexpr ControlName Label4{"Label4"};
    static constexpr ControlName txtD1{"txtD1"};
    static constexpr ControlName txtD2{"txtD2"};
    static constexpr ControlName txtL{"txtL"};
    static constexpr ControlName Command1{"Command1"};  // Calculate
    static constexpr ControlName Label5{"Label5"};
    static constexpr ControlName Label6{"Label6"};
    static constexpr ControlName Label7{"Label7"};
    static constexpr ControlName lblSi{"lblSi"};  // shows phi
    static constexpr ControlName Label12{"Label12"};
    static constexpr ControlName lblTheta{"lblTheta"};
    static constexpr ControlName lblr1{"lblr1"};
    static constexpr ControlName lblr2{"lblr2"};
    static constexpr ControlName Picture2{"Picture2"};
    static constexpr ControlName Command2{"Command2"};  // Quit
    static constexpr ControlName cmdPrint{"cmdPrint"};
    static constexpr ControlName Label8{"Label8"};      // the note
    static constexpr ControlName Command3{"Command3"};  // About

    static constexpr std::array All{Form1,    Picture1, Label2,   Label3,   Label4, txtD1,   txtD2,    txtL,
                                    Command1, Label5,   Label6,   Label7,   lblSi,  Label12, lblTheta, lblr1,
                                    lblr2,    Picture2, Command2, cmdPrint, Label8, Command3};
};

// The About dialog and its controls, in the design's tab order; Line1 is a
// control array of two lines.
struct AboutNames {
    static constexpr ControlName frmAbout{"frmAbout"};  // the dialog: its caption
    static constexpr ControlName cmdOK{"cmdOK"};
    static constexpr ControlName picIcon{"picIcon"};
    static constexpr ControlName cmdSysInfo{"cmdSysInfo"};
    static constexpr ControlName lblDescription{"lblDescription"};
    static constexpr ControlName lblTitle{"lblTitle"};
    static constexpr ControlName lblVersion{"lblVersion"};
    static constexpr ControlName Label1{"Label1"};  // the web link
    static constexpr ControlName Line1{"Line1"};

    static constexpr std::array All{frmAbout, cmdOK,      picIcon, cmdSysInfo, lblDescription,
                                    lblTitle, lblVersion, Label1,  Line1};
};

// The controls that the web page adds beside Form1's, in the page's order.
struct PageNames {
    static constexpr ControlName printHeading{"printHeading"};
    static constexpr ControlName paper{"paper"};
    static constexpr ControlName margin{"margin"};
    static constexpr ControlName savePdf{"savePdf"};
    static constexpr ControlName saveSvg{"saveSvg"};
    static constexpr ControlName saveDxf{"saveDxf"};
    static constexpr ControlName scaleHeading{"scaleHeading"};
    static constexpr ControlName calibrate{"calibrate"};
    static constexpr ControlName measuredAcross{"measuredAcross"};
    static constexpr ControlName measuredDown{"measuredDown"};
    static constexpr ControlName rememberScale{"rememberScale"};
    static constexpr ControlName scaleShown{"scaleShown"};
    static constexpr ControlName forgetScale{"forgetScale"};

    static constexpr std::array All{printHeading,  paper,        margin,     savePdf,        saveSvg,
                                    saveDxf,       scaleHeading, calibrate,  measuredAcross, measuredDown,
                                    rememberScale, scaleShown,   forgetScale};
};

// A name given to a view whose window has no such control: a fault of the
// program, never of the user, so it is not let pass.
class UnknownControl : public std::logic_error {
public:
    UnknownControl(std::string_view window, ControlName control)
            : std::logic_error(std::string(window) + " has no control named \"" + std::string(control.Text()) + "\"") {}
};

}  // namespace quillmere
