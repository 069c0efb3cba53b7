#pragma once

#include <QDialog>

#include "linux/about/file_test.h"
#include "linux/about/local_machine_hive.h"
#include "linux/about/program_starter.h"
#include "linux/about/registry.h"

class QLabel;
class QPushButton;

namespace quillmere {

namespace toolkit {
class PictureBox;
}
class LineControl;

// The About dialog: title, version, author and credit, the publisher's web
// link and the System Info button. Each object is one loading of the
// dialog; closing it ends that loading, so show a new one each time.
class frmAbout : public QDialog {
    Q_OBJECT

public:
    explicit frmAbout(QWidget* owner = nullptr, Registry& registry = ProductRegistry(),
                      ProgramStarter& starter = ProductProgramStarter(),
                      const FileTest& files = ProductFileTest());

    // Starts the system-information tool, or tells the user that it cannot.
    void StartSysInfo();

    // Reads one registry value as text; see quillmere::GetKeyValue.
    bool GetKeyValue(HKEY KeyRoot, const QString& KeyName, const QString& SubKeyRef, QString& KeyVal);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Load();
    void cmdOK_Click();
    void cmdSysInfo_Click();
    void Label1_Click();

    Registry& registry_;
    ProgramStarter& starter_;
    const FileTest& files_;

    toolkit::PictureBox* picIcon;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* lblDescription;
    QLabel* Label1;
    LineControl* Line1[2];
    QPushButton* cmdOK;
    QPushButton* cmdSysInfo;
};

}  // namespace quillmere
