// The Qt windows' view refuses a name that is not on its window, on the
// real windows: the other window's names, a page control's, and no name.

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "core/forms/control_names.h"
#include "linux/about/frm_about.h"
#include "linux/main/form1.h"
#include "linux/toolkit/designed_controls.h"
#include "linux/toolkit/widget_form_view.h"

using quillmere::AboutNames;
using quillmere::ControlName;
using quillmere::Form1Names;
using quillmere::PageNames;
using quillmere::UnknownControl;
using quillmere::linux_edition::Form1;
using quillmere::linux_edition::frmAbout;
using quillmere::linux_edition::toolkit::DesignedChild;
using quillmere::linux_edition::toolkit::WidgetFormView;

Q_DECLARE_METATYPE(ControlName)

class TestFormViewNames : public QObject {
    Q_OBJECT

private:
    // Every call of the view with that name throws and leaves the window
    // as it was.
    static void ExpectRefused(QWidget& window, ControlName name) {
        WidgetFormView view(&window);
        const QString title = window.windowTitle();
        const qsizetype disabled = Disabled(window);
        QVERIFY_THROWS_EXCEPTION(UnknownControl, view.Text(name));
        QVERIFY_THROWS_EXCEPTION(UnknownControl, view.SetText(name, "typed"));
        QVERIFY_THROWS_EXCEPTION(UnknownControl, view.SetEnabled(name, false));
        QCOMPARE(window.windowTitle(), title);
        QCOMPARE(Disabled(window), disabled);
        for (const QLabel* label : window.findChildren<QLabel*>()) QVERIFY(label->text() != "typed");
    }
    static qsizetype Disabled(const QWidget& window) {
        qsizetype count = 0;
        for (const QWidget* control : window.findChildren<QWidget*>()) count += control->isEnabled() ? 0 : 1;
        return count;
    }

private slots:
    void form1RefusesANameNotOnIt_data() {
        QTest::addColumn<ControlName>("name");
        QTest::newRow("About's lblTitle") << AboutNames::lblTitle;
        QTest::newRow("About's own name") << AboutNames::frmAbout;
        QTest::newRow("the page's scaleShown") << PageNames::scaleShown;
        QTest::newRow("no name") << ControlName{};
    }
    void form1RefusesANameNotOnIt() {
        QFETCH(ControlName, name);
        Form1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        ExpectRefused(form, name);
    }

    void aboutRefusesANameNotOnIt_data() {
        QTest::addColumn<ControlName>("name");
        QTest::newRow("Form1's lblSi") << Form1Names::lblSi;
        QTest::newRow("Form1's own name") << Form1Names::Form1;
        QTest::newRow("no name") << ControlName{};
    }
    void aboutRefusesANameNotOnIt() {
        QFETCH(ControlName, name);
        frmAbout about;
        ExpectRefused(about, name);
    }

    // Every name of the window is taken: the view reads each one.
    void form1TakesEachOfItsNames() {
        Form1 form;
        WidgetFormView view(&form);
        for (const ControlName name : Form1Names::All) {
            try {
                view.Text(name);
            } catch (const UnknownControl& refused) {
                QFAIL(refused.what());
            }
        }
        QCOMPARE(QString::fromStdString(view.Text(Form1Names::Command1)), QString("&Calculate"));
    }

    // The window's wiring finds its buttons and labels the same way: a
    // name of another window, or of a control of another kind, is refused.
    void designedChildRefusesAnotherWindowsNameOrKind() {
        Form1 form;
        QCOMPARE(DesignedChild<QPushButton>(&form, Form1Names::Command1)->text(), QString("&Calculate"));
        QVERIFY_THROWS_EXCEPTION(UnknownControl, DesignedChild(&form, AboutNames::cmdOK));
        QVERIFY_THROWS_EXCEPTION(UnknownControl, DesignedChild<QPushButton>(&form, Form1Names::lblSi));
        QVERIFY_THROWS_EXCEPTION(UnknownControl, DesignedChild<QLabel>(&form, Form1Names::txtD1));
    }
};

QTEST_MAIN(TestFormViewNames)
#include "tst_form_view_names.moc"
