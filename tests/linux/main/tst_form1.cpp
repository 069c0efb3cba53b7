/*
 * Drives the Form1 window as a user would. Each test gets a new, shown and active window from
 * init, types into the D1, D2 and L boxes through the form_driver helpers, and presses Calculate
 * by mouse or by Alt+C. A ModalBoxReader armed before each Calculate click records any message box
 * that opens, so error paths are checked by the box's text, title, icon, button count and parent.
 * Results are read back from the four result labels, the note label, the Print button's enabled
 * state and Form1::Theta. Other tests follow keyboard focus through Tab and Shift+Tab and check
 * which keys start nothing.
 */
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "form_driver.h"
#include "linux/main/form1.h"
#include "modal_box_reader.h"
#include "linux/toolkit/picture_box.h"

using quillmere::Form1Names;
using quillmere::linux_edition::Form1;
using quillmere::testing::ModalBoxReader;

namespace {

// This is the note label's text at rest. A successful Calculate appends one size sentence to it,
// and startsFresh expects the trailing blank as part of its 74 characters.
const QString kNote = QStringLiteral("Note:  Transition prints on the default printer in landscape orientation. ");
// This is the error text for any entry that is empty or not a number within double range.
const QString kNotNumeric = QStringLiteral("Please enter values for all input values (D1, D2, and L)");
const QString kEqual = QStringLiteral("D1 and D2 can not be equal!");

}  // namespace

class TestForm1 : public QObject {
    Q_OBJECT

private:
    // Replaced in init and released in cleanup, so no test sees the window state another test left
    // behind.
    std::unique_ptr<Form1> form_;

    // By a constant, or by a name that a table spells by hand.
    template <typename T, typename Name>
    T* Child(Name name) const {
        return quillmere::testing::ControlOf<T>(*form_, name);
    }
    template <typename Name>
    QLineEdit* Box(Name name) const {
        return Child<QLineEdit>(name);
    }
    template <typename Name>
    QLabel* Label(Name name) const {
        return Child<QLabel>(name);
    }
    template <typename Name>
    QPushButton* Button(Name name) const {
        return Child<QPushButton>(name);
    }

    template <typename Name>
    void Type(Name boxName, const QString& text) const {
        quillmere::testing::TypeInto(Box(boxName), text);
    }
    // Types over whatever each box held, in the order D1, D2, L.
    void Enter(const QString& d1, const QString& d2, const QString& l) const {
        Type(Form1Names::txtD1, d1);
        Type(Form1Names::txtD2, d2);
        Type(Form1Names::txtL, l);
    }
    // No ModalBoxReader is armed here, so callers use this only after entries known to succeed.
    void ClickCalculate() const { QTest::mouseClick(Button(Form1Names::Command1), Qt::LeftButton); }

    // Calculate with the entries, reading and closing any box it opens.
    ModalBoxReader::Seen Calculate(const QString& d1, const QString& d2, const QString& l) const {
        Enter(d1, d2, l);
        ModalBoxReader reader;
        // Arming before the click lets the reader catch a box opened while the click is still
        // being handled. seen() is read after the click returns.
        reader.Arm();
        ClickCalculate();
        return reader.seen();
    }

    QStringList ResultTexts() const {
        // The order matches the results column of calculateShowsResults: phi, theta, r1, r2.
        return {Label(Form1Names::lblSi)->text(), Label(Form1Names::lblTheta)->text(), Label(Form1Names::lblr1)->text(),
                Label(Form1Names::lblr2)->text()};
    }
    // Calculate's warning over the window: one OK button, titled "Error".
    void VerifyErrorBox(const ModalBoxReader::Seen& box, const QString& message) const {
        QVERIFY(box.shown);
        QCOMPARE(box.text, message);
        QCOMPARE(box.title, QStringLiteral("Error"));
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.buttonCount, 1);
        // The box must be parented to the form, not free-standing.
        QCOMPARE(box.parent, form_.get());
    }

    // Checks the state after start-up and after any failed Calculate: four blank results, the bare
    // note and Print disabled.
    void VerifyReset() const {
        QCOMPARE(ResultTexts(), QStringList({"", "", "", ""}));
        QCOMPARE(Label(Form1Names::Label8)->text(), kNote);
        QVERIFY(!Button(Form1Names::cmdPrint)->isEnabled());
    }

    // Presses Tab (or Shift+Tab) once per expected control and records where
    // the focus goes.
    QStringList TabThrough(int presses, bool backwards) const {
        QStringList visited;
        for (int i = 0; i < presses; ++i) {
            // Each press goes to whichever widget has focus at that moment, so focus must be set
            // before the first press. A press that leaves no focus records an empty name.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
            visited << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
        }
        return visited;
    }

private slots:
    void init() {
        form_ = std::make_unique<Form1>();
        form_->show();
        form_->activateWindow();
        // Key clicks and focus checks depend on an active window, so the test stops here if
        // activation does not arrive.
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }
    void cleanup() { form_.reset(); }

    // A new window has empty boxes, reset outputs, Theta at 0 and focus on Picture1 rather than a
    // box. Its labels show the φ and θ symbols.
    void startsFresh() {
        QCOMPARE(form_->windowTitle(), QStringLiteral("Quillmere"));
        for (const char* box : {"txtD1", "txtD2", "txtL"}) QCOMPARE(Box(box)->text(), QString());
        VerifyReset();
        QCOMPARE(Label(Form1Names::Label8)->text().size(), 74);
        QCOMPARE(form_->Theta(), 0.0f);
        QCOMPARE(QApplication::focusWidget(), Child<QWidget>(Form1Names::Picture1));
        QCOMPARE(Label(Form1Names::Label5)->text(), QStringLiteral("\u03C6"));
        QCOMPARE(Label(Form1Names::Label6)->text(), QStringLiteral("\u03B8"));
    }

    void printAccessKeyIsInertWhileDisabled() {
        QSignalSpy printClicks(Button(Form1Names::cmdPrint), &QPushButton::clicked);
        // Alt+P does nothing while Print is disabled.
        QTest::keyClick(form_.get(), Qt::Key_P, Qt::AltModifier);
        QCOMPARE(printClicks.count(), 0);
        // Calculate's access key enables Print, and then Print's clicks.
        Enter("1", "2", "2");
        QTest::keyClick(form_.get(), Qt::Key_C, Qt::AltModifier);
        QVERIFY(Button(Form1Names::cmdPrint)->isEnabled());
        // Enabling Print does not click it, so the count stays 0.
        QCOMPARE(printClicks.count(), 0);
    }

    // Calculate has run when Alt+C returns: a digit typed straight after it
    // reaches the box only after Calculate read the entries.
    void typingStraightAfterTheAccessKey() {
        Enter("1", "2", "2");
        QTest::mouseClick(Box(Form1Names::txtD1), Qt::LeftButton);
        QTest::keyClick(Box(Form1Names::txtD1), Qt::Key_End);
        QTest::keyClick(Box(Form1Names::txtD1), Qt::Key_C, Qt::AltModifier);
        // Alt+C goes to D1 with the caret after its 1. The 9 typed next makes 19, yet the results
        // below still come from D1 = 1.
        QTest::keyClick(Box(Form1Names::txtD1), Qt::Key_9);
        // For D1 = 1, D2 = 2, L = 2, the expected values agree with a slant of √(2² + 0.5²) ≈
        // 2.06. That gives r1 = 2.06 × 1 / (2 − 1), r2 ≈ 4.12, phi = atan(0.5 / 2) ≈ 14.0°, and
        // Theta = π × 2 / 4.12 ≈ 1.5239 rad, about 87.3°.
        QCOMPARE(ResultTexts(), QStringList({"14.0", "87.3", "2.06", "4.12"}));
        QCOMPARE(form_->Theta(), 1.523895f);
        QCOMPARE(Box(Form1Names::txtD1)->text(), QStringLiteral("19"));
        QCOMPARE(Box(Form1Names::txtD2)->text(), QStringLiteral("2"));
    }

    // Each press is one run, however quickly the next follows.
    void twoQuickAccessKeyPressesRunTwice() {
        QSignalSpy calculateClicks(Button(Form1Names::Command1), &QPushButton::clicked);
        Enter("1", "2", "2");
        QTest::keyClick(form_.get(), Qt::Key_C, Qt::AltModifier);
        QTest::keyClick(form_.get(), Qt::Key_C, Qt::AltModifier);
        // Both presses reach the button as clicks; the second is not dropped.
        QCOMPARE(calculateClicks.count(), 2);
        QCOMPARE(ResultTexts(), QStringList({"14.0", "87.3", "2.06", "4.12"}));
        // The second run replaces the size sentence instead of adding another.
        QCOMPARE(Label(Form1Names::Label8)->text().count(QStringLiteral("Approximate transition size")), 1);
    }

    void firstTabPutsCaretIntoD1() {
        // Focus starts on Picture1, so one Tab lands in D1.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Box(Form1Names::txtD1));
        QVERIFY(Box(Form1Names::txtD1)->hasFocus());
    }

    void pictureBoxDrawsNoFocusMark() {
        auto* picture = Child<quillmere::linux_edition::toolkit::PictureBox>("Picture1");
        QVERIFY(picture->hasFocus());
        const QImage focused = picture->grab().toImage();
        QTest::keyClick(picture, Qt::Key_Tab);
        QVERIFY(!picture->hasFocus());
        // Grabs taken while the picture has focus and after Tab has moved focus away must give
        // identical pixels.
        QCOMPARE(picture->grab().toImage(), focused);
    }

    void tabCycle_data() {
        QTest::addColumn<bool>("printEnabled");
        QTest::addColumn<bool>("backwards");
        QTest::addColumn<QStringList>("visited");
        const QStringList withPrint = {"txtD1",    "txtD2",    "txtL",     "Command1", "Picture2",
                                       "Command2", "cmdPrint", "Command3", "Picture1"};
        QStringList withoutPrint = withPrint;
        // Tab skips Print while it is disabled, so Print leaves the cycle.
        withoutPrint.removeAll("cmdPrint");
        // Without Print, this gives Command3, Command2, Picture2, Command1, txtL, txtD2, txtD1,
        // Picture1.
        auto reversed = [](QStringList list) {
            // Backwards from Picture1: the same controls the other way round.
            list.removeLast();
            std::reverse(list.begin(), list.end());
            list << "Picture1";
            return list;
        };
        QTest::newRow("forward, Print disabled") << false << false << withoutPrint;
        QTest::newRow("backward, Print disabled") << false << true << reversed(withoutPrint);
        QTest::newRow("forward, Print enabled") << true << false << withPrint;
        QTest::newRow("backward, Print enabled") << true << true << reversed(withPrint);
    }
    void tabCycle() {
        QFETCH(bool, printEnabled);
        QFETCH(bool, backwards);
        QFETCH(QStringList, visited);
        if (printEnabled) {
            // A successful Calculate is what enables Print here, so it runs before the tabbing
            // starts.
            QCOMPARE(Calculate("1", "2", "2").shown, false);
            QVERIFY(Button(Form1Names::cmdPrint)->isEnabled());
        }
        // Every cycle starts from Picture1, and pressing once per expected name brings focus back
        // to Picture1.
        Child<QWidget>(Form1Names::Picture1)->setFocus();
        QCOMPARE(TabThrough(static_cast<int>(visited.size()), backwards), visited);
    }

    void enterAndEscRunNothing() {
        QSignalSpy calculateClicks(Button(Form1Names::Command1), &QPushButton::clicked);
        Enter("1", "2", "2");
        QTest::keyClick(Box(Form1Names::txtL), Qt::Key_Return);
        QTest::keyClick(Box(Form1Names::txtL), Qt::Key_Enter);
        QTest::keyClick(Box(Form1Names::txtL), Qt::Key_Escape);
        QTest::keyClick(form_.get(), Qt::Key_Escape);
        // processEvents lets anything these keys queued run before the click count is read.
        QCoreApplication::processEvents();
        QCOMPARE(calculateClicks.count(), 0);
        QVERIFY(form_->isVisible());
        VerifyReset();
        QCOMPARE(Box(Form1Names::txtL)->text(), QStringLiteral("2"));
    }

    void typedTextStaysUnchecked() {
        // The boxes take any characters as typed; nothing is rejected or altered on entry.
        Enter("abc", " 1,2 $", "&Hzz");
        QCOMPARE(Box(Form1Names::txtD1)->text(), QStringLiteral("abc"));
        QCOMPARE(Box(Form1Names::txtD2)->text(), QStringLiteral(" 1,2 $"));
        QCOMPARE(Box(Form1Names::txtL)->text(), QStringLiteral("&Hzz"));
    }

    void calculateShowsResults_data() {
        QTest::addColumn<QString>("d1");
        QTest::addColumn<QString>("d2");
        QTest::addColumn<QString>("l");
        QTest::addColumn<QString>("d1After");
        QTest::addColumn<QString>("d2After");
        QTest::addColumn<QStringList>("results");  // phi, theta, r1, r2
        QTest::addColumn<QString>("size");         // the size sentence
        QTest::newRow("1, 2, 2") << "1"
                                 << "2"
                                 << "2"
                                 << "1"
                                 << "2" << QStringList{"14.0", "87.3", "2.06", "4.12"}
                                 << " Approximate transition size is 5.7\"W X 2.6\"H (plus tab).";
        // D1 = 3 and D2 = 1 are swapped, giving D1 = 1, D2 = 3, L = 0.5. The slant is √(0.5² + 1²)
        // ≈ 1.118, so r1 ≈ 1.118 / 2 ≈ 0.56 and r2 ≈ 1.118 × 3 / 2 ≈ 1.68. Then phi = atan(1 /
        // 0.5) ≈ 63.4°, and θ = π × 3 / 1.68 rad ≈ 322.0°.
        QTest::newRow("3, 1, 0.5 swaps the diameters") << "3"
                                                       << "1"
                                                       << "0.5"
                                                       << "1"
                                                       << "3" << QStringList{"63.4", "322.0", "0.56", "1.68"}
                                                       << " Approximate transition size is 3.4\"W X 3.3\"H (plus tab).";
        // A negative L gives the same results as its magnitude, and the box keeps the minus sign.
        QTest::newRow("negative L as its magnitude") << "1"
                                                     << "2"
                                                     << "-2"
                                                     << "1"
                                                     << "2" << QStringList{"14.0", "87.3", "2.06", "4.12"}
                                                     << " Approximate transition size is 5.7\"W X 2.6\"H (plus tab).";
        // Surrounding blanks are accepted, and both boxes keep them as typed when no swap happens.
        QTest::newRow("blanks around the numbers") << " 1 "
                                                   << "2 "
                                                   << " 2"
                                                   << " 1 "
                                                   << "2 " << QStringList{"14.0", "87.3", "2.06", "4.12"}
                                                   << " Approximate transition size is 5.7\"W X 2.6\"H (plus tab).";
    }
    void calculateShowsResults() {
        QFETCH(QString, d1);
        QFETCH(QString, d2);
        QFETCH(QString, l);
        QFETCH(QString, d1After);
        QFETCH(QString, d2After);
        QFETCH(QStringList, results);
        QFETCH(QString, size);
        QCOMPARE(Calculate(d1, d2, l).shown, false);
        QCOMPARE(Box(Form1Names::txtD1)->text(), d1After);
        QCOMPARE(Box(Form1Names::txtD2)->text(), d2After);
        // L's box keeps its text as typed in every row, even when the diameters swap.
        QCOMPARE(Box(Form1Names::txtL)->text(), l);
        QCOMPARE(ResultTexts(), results);
        // The note becomes the resting note followed by the size sentence.
        QCOMPARE(Label(Form1Names::Label8)->text(), kNote + size);
        QVERIFY(Button(Form1Names::cmdPrint)->isEnabled());
    }

    void calculateStoresTheta() {
        Calculate("1", "2", "2");
        QCOMPARE(form_->Theta(), 1.523895f);
    }

    // When D1 > D2, the boxes swap. D1 gets D2's text as typed, and D2 gets D1's value in general
    // form, so 3.50 becomes 3.5 and 1E1 becomes 10.
    void swapRewritesTheBoxes_data() {
        QTest::addColumn<QString>("d1");
        QTest::addColumn<QString>("d2");
        QTest::addColumn<QString>("d1After");
        QTest::addColumn<QString>("d2After");
        QTest::newRow("3.50 and 2: D2 in the general form") << "3.50"
                                                            << "2"
                                                            << "2"
                                                            << "3.5";
        QTest::newRow("1E1 and 2: D2 in the general form") << "1E1"
                                                           << "2"
                                                           << "2"
                                                           << "10";
        QTest::newRow("blanks kept in D1 as typed") << "3"
                                                    << " 2 "
                                                    << " 2 "
                                                    << "3";
        // Diameters already in order leave both texts untouched, trailing zero included.
        QTest::newRow("in order: nothing moves") << "2"
                                                 << "3.50"
                                                 << "2"
                                                 << "3.50";
    }
    void swapRewritesTheBoxes() {
        QFETCH(QString, d1);
        QFETCH(QString, d2);
        QFETCH(QString, d1After);
        QFETCH(QString, d2After);
        // L = 1 keeps the limit checks from interfering with these rows.
        QCOMPARE(Calculate(d1, d2, "1").shown, false);
        QCOMPARE(Box(Form1Names::txtD1)->text(), d1After);
        QCOMPARE(Box(Form1Names::txtD2)->text(), d2After);
    }

    void wrongEntriesGiveAMessage_data() {
        QTest::addColumn<QString>("d1");
        QTest::addColumn<QString>("d2");
        QTest::addColumn<QString>("l");
        QTest::addColumn<QString>("message");
        QTest::newRow("D1 empty") << ""
                                  << "2"
                                  << "2" << kNotNumeric;
        QTest::newRow("D2 empty") << "1"
                                  << ""
                                  << "2" << kNotNumeric;
        QTest::newRow("L empty") << "1"
                                 << "2"
                                 << "" << kNotNumeric;
        // Text after the number, a blank between digits, a grouping comma or a currency sign each
        // counts as not numeric.
        QTest::newRow("letters after the number") << "12abc"
                                                  << "2"
                                                  << "2" << kNotNumeric;
        QTest::newRow("blank between digits") << "1 2"
                                              << "2"
                                              << "2" << kNotNumeric;
        QTest::newRow("grouping comma") << "1,000"
                                        << "1"
                                        << "2" << kNotNumeric;
        QTest::newRow("dollar sign") << "$5"
                                     << "1"
                                     << "2" << kNotNumeric;
        // 1e400 overflows a double and counts as not numeric.
        QTest::newRow("diameters beyond the double range") << "1e400"
                                                           << "2e400"
                                                           << "1" << kNotNumeric;
        // A D1 that fails the number check is not swapped with the smaller D2, as the unchanged
        // boxes show.
        QTest::newRow("D1 beyond the double range: no swap") << "1e400"
                                                             << "1"
                                                             << "1" << kNotNumeric;
        QTest::newRow("L beyond the double range") << "1"
                                                   << "2"
                                                   << "1e400" << kNotNumeric;
        // Equality is by value: 2 and 2.0, or 1E1 and 10, count as equal.
        QTest::newRow("equal diameters") << "2"
                                         << "2.0"
                                         << "1" << kEqual;
        QTest::newRow("equal diameters, other forms") << "1E1"
                                                      << "10"
                                                      << "1" << kEqual;
        // The diameters are equal, yet the empty L is reported. So every entry is checked as a
        // number before the diameters are compared.
        QTest::newRow("equal diameters and an empty L: the number check first") << "2"
                                                                                << "2"
                                                                                << "" << kNotNumeric;
    }
    void wrongEntriesGiveAMessage() {
        QFETCH(QString, d1);
        QFETCH(QString, d2);
        QFETCH(QString, l);
        QFETCH(QString, message);
        VerifyErrorBox(Calculate(d1, d2, l), message);
        VerifyReset();
        // After any error, all three boxes keep exactly what was typed.
        QCOMPARE(Box(Form1Names::txtD1)->text(), d1);
        QCOMPARE(Box(Form1Names::txtD2)->text(), d2);
        QCOMPARE(Box(Form1Names::txtL)->text(), l);
    }

    void limitsGiveAMessage_data() {
        QTest::addColumn<QString>("d1");
        QTest::addColumn<QString>("d2");
        QTest::addColumn<QString>("l");
        QTest::addColumn<QString>("d1After");
        QTest::addColumn<QString>("d2After");
        QTest::addColumn<QString>("message");
        const QString tooShort = QStringLiteral(
            "L is too short for these diameters: the transition would be flat. L must be larger than "
            "|D2 \u2212 D1| / 8192, that is larger than %1. Enter a longer L.");
        const QString tooClose = QStringLiteral(
            "D1 and D2 are too close to each other to make a cone. Enter two diameters that differ more.");
        // 1 / 8192 = 0.0001220703125, which is the bound for D1 = 1 and D2 = 2.
        QTest::newRow("L = 0") << "1"
                               << "2"
                               << "0"
                               << "1"
                               << "2" << tooShort.arg("0.0001220703125");
        // After the swap the difference is 2, giving 2 / 8192 = 0.000244140625, and 0.0002 is
        // below it.
        QTest::newRow("L far below the diameter difference, after a swap") << "3"
                                                                           << "1"
                                                                           << "0.0002"
                                                                           << "1"
                                                                           << "3" << tooShort.arg("0.000244140625");
        // 1.0000000000000002 and 1 pass the equality check. The swap then writes D1's value into
        // D2 in general form as 1, and the too-close message follows.
        QTest::newRow("diameters equal only past the 15th digit: the swap makes them equal") << "1.0000000000000002"
                                                                                             << "1"
                                                                                             << "1"
                                                                                             << "1"
                                                                                             << "1" << tooClose;
        // A difference of 1E39 lies beyond the largest single-precision float, though within
        // double range.
        QTest::newRow("diameters differing beyond the single range")
            << "0"
            << "1E39"
            << "1"
            << "0"
            << "1E39"
            << QStringLiteral(
                   "D1 and D2 differ by too much to compute. Enter diameters that differ by less than "
                   "6E+38.");
        // A very long L with a difference of 1 gives the slender-cone message instead of results.
        QTest::newRow("L beyond the double range of the slope")
            << "1"
            << "2"
            << "1E300"
            << "1"
            << "2"
            << QStringLiteral(
                   "L is too long for these diameters: the cone is too slender to compute. Enter a "
                   "shorter L, or diameters that differ more.");
    }
    void limitsGiveAMessage() {
        QFETCH(QString, d1);
        QFETCH(QString, d2);
        QFETCH(QString, l);
        QFETCH(QString, d1After);
        QFETCH(QString, d2After);
        QFETCH(QString, message);
        VerifyErrorBox(Calculate(d1, d2, l), message);
        VerifyReset();
        // The boxes are compared with the expected texts after the call, so a swap made before a
        // limit check stays visible in the boxes.
        QCOMPARE(Box(Form1Names::txtD1)->text(), d1After);
        QCOMPARE(Box(Form1Names::txtD2)->text(), d2After);
    }

    void twoCalculatesLeaveOneSizeSentence() {
        Calculate("1", "2", "2");
        // A second click with unchanged entries; no reader is needed because these entries
        // succeed.
        ClickCalculate();
        const QString note = Label(Form1Names::Label8)->text();
        QCOMPARE(note.count(QStringLiteral("Approximate transition size")), 1);
        QCOMPARE(note, kNote + " Approximate transition size is 5.7\"W X 2.6\"H (plus tab).");
    }

    void failureAfterSuccessClearsTheResults() {
        Calculate("1", "2", "2");
        QVERIFY(Button(Form1Names::cmdPrint)->isEnabled());
        // An L of x fails the number check after an earlier success.
        const ModalBoxReader::Seen box = Calculate("1", "2", "x");
        QCOMPARE(box.text, kNotNumeric);
        VerifyReset();
        // Theta keeps the last success; Print, its reader, is disabled.
        QCOMPARE(form_->Theta(), 1.523895f);
    }

    void windowPicture() {
        Calculate("1", "2", "2");
        // Pictures go to QUILLMERE_TEST_OUTPUT_DIR when it is set, otherwise to the system temp
        // folder, which mkpath creates if missing.
        const QString folder = qEnvironmentVariable("QUILLMERE_TEST_OUTPUT_DIR", QDir::tempPath());
        QDir().mkpath(folder);
        const QImage picture = form_->grab().toImage();
        // Dividing by the device pixel ratio compares the size in logical pixels, so high-density
        // screens also give 623 × 430.
        QCOMPARE(picture.size() / picture.devicePixelRatio(), QSize(623, 430));
        QVERIFY(picture.save(folder + "/form1-1-2-2.png"));
    }
};

// Creates the application object the widgets need and runs every private slot of TestForm1.
QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
