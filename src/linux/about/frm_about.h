#pragma once

#include <QDialog>
#include <QString>

#include "core/about/module1_calls.h"
#include "core/about/registry.h"
#include "core/forms/about_commands.h"
#include "linux/about/file_test.h"
#include "linux/about/local_machine_hive.h"
#include "linux/about/program_starter.h"
#include "linux/shell/module1.h"
#include "linux/toolkit/widget_form_view.h"

class QPushButton;

namespace quillmere::linux_edition {

// The About dialog: title, version, author and credit, the publisher's web
// link and the System Info button, placed from the core's design and doing
// what the core's commands say. Each object is one loading of the dialog;
// closing it ends that loading, so show a new one each time.
class frmAbout : public QDialog {
    Q_OBJECT

public:
    explicit frmAbout(QWidget* owner = nullptr, Registry& registry = ProductRegistry(),
                      ProgramStarter& starter = ProductProgramStarter(), const FileTest& files = ProductFileTest(),
                      Module1::Calls& calls = Module1::ProductCalls());

    // Starts the system-information tool, or tells the user that it cannot.
    void StartSysInfo();

    // Reads one registry value as text; see quillmere::GetKeyValue. Texts
    // are in the local 8-bit encoding.
    bool GetKeyValue(HKEY KeyRoot, const QString& KeyName, const QString& SubKeyRef, QString& KeyVal);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    toolkit::WidgetFormView view_;
    AboutCommands commands_;
    QPushButton* cancelButton_ = nullptr;
};

}  // namespace quillmere::linux_edition
