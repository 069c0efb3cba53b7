// Both windows at several logical resolutions: no two controls overlap, every
// control lies inside its window, and both diagrams are shown whole.
//
// QT_FONT_DPI takes effect only when it is set before the application is
// made, so each resolution is checked in a process of its own: the table's
// rows run this program again with QT_FONT_DPI and kCheckAtDpi set, and that
// run checks the windows of its one resolution.

#include <QApplication>
#include <QProcess>
#include <QTest>

#include <memory>

#include "linux/about/frm_about.h"
#include "linux/main/form1.h"
#include "linux/toolkit/picture_box.h"

using namespace quillmere;
using namespace quillmere::linux_edition;

namespace {

constexpr const char* kCheckAtDpi = "QUILLMERE_CHECK_WINDOWS_AT_DPI";

QString Describe(const QWidget* control) {
    const QRect r = control->geometry();
    return QStringLiteral("%1 at %2,%3 %4x%5")
        .arg(control->objectName())
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

// The controls of a window: its direct children that show.
QList<QWidget*> Controls(const QWidget& window) {
    QList<QWidget*> controls;
    for (QWidget* child : window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (child->isVisible()) controls.append(child);
    return controls;
}

}  // namespace

// The checks of one resolution, in the process started for it.
class WindowsAtThisDpi : public QObject {
    Q_OBJECT

private:
    static void VerifyNoOverlapInside(const QWidget& window, qsizetype controlCount) {
        const QList<QWidget*> controls = Controls(window);
        QCOMPARE(controls.size(), controlCount);
        for (qsizetype i = 0; i < controls.size(); ++i) {
            QVERIFY2(window.rect().contains(controls[i]->geometry()),
                     qPrintable(Describe(controls[i]) + QStringLiteral(" leaves the window")));
            for (qsizetype j = i + 1; j < controls.size(); ++j)
                QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
                         qPrintable(Describe(controls[i]) + QStringLiteral(" overlaps ") + Describe(controls[j])));
        }
    }

private slots:
    void initTestCase() { qInfo("logical dpi asked for: %s", qgetenv(kCheckAtDpi).constData()); }

    // The resolution asked for is the one the window is shown at: as a
    // logical dpi, or as 96 dpi with a larger device pixel ratio.
    void screenHasTheAskedResolution() {
        Form1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(qRound(form.logicalDpiX() * form.devicePixelRatioF()), qEnvironmentVariableIntValue(kCheckAtDpi));
    }

    void mainWindow() {
        Form1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // At 96 dpi and below the window is as designed.
        if (form.logicalDpiX() <= 96) QCOMPARE(form.size(), QSize(623, 430));
        VerifyNoOverlapInside(form, 21);
        for (const char* name : {"Picture1", "Picture2"}) {
            const auto* diagram = form.findChild<toolkit::PictureBox*>(QString::fromLatin1(name));
            QVERIFY(diagram);
            QCOMPARE(diagram->size(), diagram->sizeHint());
        }
    }

    void aboutDialog() {
        frmAbout about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        if (about.logicalDpiX() <= 96) QCOMPARE(about.size(), QSize(382, 237));
        VerifyNoOverlapInside(about, 9);
        const auto* icon = about.findChild<toolkit::PictureBox*>(QStringLiteral("picIcon"));
        QVERIFY(icon);
        QCOMPARE(icon->size(), icon->sizeHint());
    }
};

// The table of resolutions, each run in a process of its own.
class TestWindowResolutions : public QObject {
    Q_OBJECT

private slots:
    void windowsAtLogicalDpi_data() {
        QTest::addColumn<int>("dpi");
        QTest::newRow("72 dpi, a quarter below the design") << 72;
        QTest::newRow("84 dpi, a little below the design") << 84;
        QTest::newRow("96 dpi, the design") << 96;
        QTest::newRow("120 dpi, a quarter above") << 120;
        QTest::newRow("144 dpi, a half above") << 144;
    }
    void windowsAtLogicalDpi() {
        QFETCH(int, dpi);
        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_FONT_DPI"), QString::number(dpi));
        environment.insert(QString::fromLatin1(kCheckAtDpi), QString::number(dpi));
        run.setProcessEnvironment(environment);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY2(run.waitForFinished(60000), "the run at this resolution did not end");
        const QString output = QString::fromLocal8Bit(run.readAll());
        QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, qPrintable(output));
    }
};

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsSet(kCheckAtDpi)) {
        QApplication application(argc, argv);
        WindowsAtThisDpi checks;
        return QTest::qExec(&checks, argc, argv);
    }
    QCoreApplication application(argc, argv);
    TestWindowResolutions table;
    return QTest::qExec(&table, argc, argv);
}

#include "tst_windows_at_dpi.moc"
