/*
 * These slots check Form1's design-time geometry, captions, fonts, palette roles and focus rules
 * against fixed expected values. initTestCase creates one Form1 in form_ and shows it; every slot
 * after that reads the same window, and cleanupTestCase destroys it. Twips turns design
 * coordinates into pixels, which is valid only on the 96-dpi screen that initTestCase requires.
 * Control looks up a named child of the shared window and stops the run if that child is missing.
 * Most checks are data-driven, one row per control.
 */
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "linux/main/form1.h"
#include "linux/toolkit/picture_box.h"

using quillmere::linux_edition::Form1;

// QFETCH of a QPalette::ColorRole column needs the enum registered as a metatype.
Q_DECLARE_METATYPE(QPalette::ColorRole)

// The window as designed, on a 96-dpi screen: 15 twips to the pixel.
class TestForm1Layout : public QObject {
    Q_OBJECT

private:
    // Every slot shares this one window, so a slot that changes a control's state has to put it
    // back, as inputs does with clear.
    std::unique_ptr<Form1> form_;

    // Each value is divided by 15 with integer division, so it truncates. For example, Twips(1200,
    // 2760, 1095, 375) gives QRect(80, 184, 73, 25).
    static QRect Twips(int left, int top, int width, int height) {
        return QRect(left / 15, top / 15, width / 15, height / 15);
    }
    QWidget* Control(const QString& name) const {
        QWidget* control = form_->findChild<QWidget*>(name);
        // A missing control aborts the whole run instead of failing one check, because every
        // caller dereferences the returned pointer straight away.
        if (!control) qFatal("Form1 has no control %s", qPrintable(name));
        return control;
    }

private slots:
    void initTestCase() {
        form_ = std::make_unique<Form1>();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        // Both the twip conversion and the pixel corners in symbolLabels assume 96 dpi. A failure
        // here skips every other slot.
        QCOMPARE(form_->logicalDpiX(), 96);
    }
    void cleanupTestCase() { form_.reset(); }

    void windowHasAFixedDialogFrame() {
        // Equal minimum and maximum sizes mean the window cannot be resized.
        QCOMPARE(form_->size(), QSize(623, 430));
        QCOMPARE(form_->minimumSize(), form_->maximumSize());
        const Qt::WindowFlags flags = form_->windowFlags();
        // Masking keeps only the window-type bits, so Dialog must be the window's type itself, not
        // just a set of bits that Dialog shares with Window.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!form_->windowIcon().isNull());
    }

    void controlsAtTheirDesignPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::newRow("txtD1") << "txtD1" << Twips(1200, 2760, 1095, 375);
        QTest::newRow("txtD2") << "txtD2" << Twips(1200, 3360, 1095, 375);
        QTest::newRow("txtL") << "txtL" << Twips(1200, 3960, 1095, 375);
        QTest::newRow("Command1") << "Command1" << Twips(2880, 3360, 2055, 375);
        QTest::newRow("lblSi") << "lblSi" << Twips(3480, 2760, 1215, 375);
        QTest::newRow("lblTheta") << "lblTheta" << Twips(6120, 4560, 1215, 375);
        QTest::newRow("lblr1") << "lblr1" << Twips(6120, 5160, 1215, 375);
        QTest::newRow("lblr2") << "lblr2" << Twips(6120, 5760, 1215, 375);
        QTest::newRow("Command2") << "Command2" << Twips(7920, 5160, 855, 375);
        QTest::newRow("cmdPrint") << "cmdPrint" << Twips(2880, 3960, 2055, 375);
        QTest::newRow("Label8") << "Label8" << Twips(480, 4800, 4695, 1455);
        QTest::newRow("Command3") << "Command3" << Twips(7920, 4560, 855, 375);
        // For picture boxes the expected rectangle includes the border drawn around the bitmap.
        QTest::newRow("Picture1: bitmap and border") << "Picture1" << Twips(840, 240, 3780, 1935);
        QTest::newRow("Picture2: bitmap and border") << "Picture2" << Twips(5640, 240, 3405, 4095);
    }
    void controlsAtTheirDesignPlaces() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QCOMPARE(Control(name)->geometry(), place);
    }

    // Labels sized to their text start at their design corner and end before
    // the control to their right.
    void symbolLabels_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QPoint>("corner");
        QTest::addColumn<QString>("rightNeighbour");
        QTest::addColumn<double>("points");
        // The corners are given in pixels. Label2's top, 184, matches txtD1's top of 2760 twips
        // divided by 15.
        QTest::newRow("Label2") << "Label2"
                                << "D1" << QPoint(40, 184) << "txtD1" << 13.5;
        QTest::newRow("Label3") << "Label3"
                                << "D2" << QPoint(40, 224) << "txtD2" << 13.5;
        QTest::newRow("Label4") << "Label4"
                                << "L" << QPoint(56, 264) << "txtL" << 13.5;
        QTest::newRow("Label5: phi") << "Label5"
                                     << "\u03C6" << QPoint(200, 184) << "lblSi" << 14.25;
        QTest::newRow("Label6: theta") << "Label6"
                                       << "\u03B8" << QPoint(376, 304) << "lblTheta" << 14.25;
        QTest::newRow("Label7") << "Label7"
                                << "r1" << QPoint(376, 344) << "lblr1" << 13.5;
        QTest::newRow("Label12") << "Label12"
                                 << "r2" << QPoint(376, 384) << "lblr2" << 13.5;
    }
    void symbolLabels() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QPoint, corner);
        QFETCH(QString, rightNeighbour);
        QFETCH(double, points);
        auto* label = qobject_cast<QLabel*>(Control(name));
        QCOMPARE(label->text(), caption);
        QCOMPARE(label->pos(), corner);
        // QRect::right() is the last pixel column, so this allows the label to touch its neighbour
        // but not overlap it.
        QVERIFY(label->geometry().right() < Control(rightNeighbour)->geometry().left());
        QCOMPARE(label->font().pointSizeF(), points);
        // The caption's glyph is in the font that shows it, not a box.
        QVERIFY(QFontMetrics(label->font()).inFontUcs4(caption.toUcs4().front()));
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    }

    void noControlsOverlap() {
        const QList<QWidget*> controls = form_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        // The window must have exactly 21 direct children, so adding or removing a control changes
        // this count. Each pair is tested in both orders, and the failure message names both
        // controls.
        QCOMPARE(controls.size(), 21);
        for (QWidget* a : controls)
            for (QWidget* b : controls)
                if (a != b)
                    QVERIFY2(!a->geometry().intersects(b->geometry()),
                             qPrintable(a->objectName() + " " + b->objectName()));
    }

    void resultFields_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPalette::ColorRole>("background");
        QTest::addColumn<QString>("accessibleName");
        // lblSi alone is expected on the button colour; the other three result fields use the Base
        // role.
        QTest::newRow("lblSi on the button face") << "lblSi" << QPalette::Button << "\u03C6";
        QTest::newRow("lblTheta on the window colour") << "lblTheta" << QPalette::Base << "\u03B8";
        QTest::newRow("lblr1 on the window colour") << "lblr1" << QPalette::Base << "r1";
        QTest::newRow("lblr2 on the window colour") << "lblr2" << QPalette::Base << "r2";
    }
    void resultFields() {
        QFETCH(QString, name);
        QFETCH(QPalette::ColorRole, background);
        QFETCH(QString, accessibleName);
        auto* label = qobject_cast<QLabel*>(Control(name));
        QCOMPARE(label->backgroundRole(), background);
        QVERIFY(label->autoFillBackground());
        QCOMPARE(label->frameShape(), QFrame::Box);
        QCOMPARE(label->lineWidth(), 1);
        QCOMPARE(label->font().pointSizeF(), 12.0);
        QCOMPARE(label->accessibleName(), accessibleName);
        QCOMPARE(label->textInteractionFlags(), Qt::NoTextInteraction);
        // What the picture shows: the middle of the field in its colour.
        const QImage shown = label->grab().toImage();
        // The centre pixel of the grabbed label must equal the palette colour of its role, which
        // shows the background is actually filled.
        QCOMPARE(shown.pixelColor(shown.rect().center()), label->palette().color(background));
    }

    void inputs_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("accessibleName");
        QTest::newRow("txtD1") << "txtD1"
                               << "D1";
        QTest::newRow("txtD2") << "txtD2"
                               << "D2";
        QTest::newRow("txtL") << "txtL"
                              << "L";
    }
    void inputs() {
        QFETCH(QString, name);
        QFETCH(QString, accessibleName);
        auto* box = qobject_cast<QLineEdit*>(Control(name));
        QVERIFY(box);
        QCOMPARE(box->accessibleName(), accessibleName);
        QCOMPARE(box->font().pointSizeF(), 12.0);
        QCOMPARE(box->text(), QString());
        // No length limit: a text longer than QLineEdit's usual 32767 stays whole.
        const QString longText(40000, QLatin1Char('7'));
        box->setText(longText);
        QCOMPARE(box->text(), longText);
        box->clear();
    }

    void buttons_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QKeySequence>("accessKey");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("Command1") << "Command1"
                                  << "&Calculate" << QKeySequence("Alt+C") << true;
        QTest::newRow("Command2") << "Command2"
                                  << "&Quit" << QKeySequence("Alt+Q") << true;
        QTest::newRow("cmdPrint") << "cmdPrint"
                                  << "&Print" << QKeySequence("Alt+P") << false;
        QTest::newRow("Command3") << "Command3"
                                  << "&About" << QKeySequence("Alt+A") << true;
    }
    void buttons() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QKeySequence, accessKey);
        QFETCH(bool, enabled);
        auto* button = qobject_cast<QPushButton*>(Control(name));
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->shortcut(), accessKey);
        QCOMPARE(button->isEnabled(), enabled);
        // With neither default nor autoDefault set, pressing Enter in a text box triggers no
        // button.
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
        QCOMPARE(button->font().pointSizeF(), 8.25);
    }

    void noteWrapsInBold() {
        auto* note = qobject_cast<QLabel*>(Control("Label8"));
        QVERIFY(note->wordWrap());
        QVERIFY(note->font().bold());
        QCOMPARE(note->font().pointSizeF(), 9.75);
        // The longest note, with its size sentence, fits the fixed size.
        const QString longest = note->text() + " Approximate transition size is 1000.0\"W X 1000.0\"H (plus tab).";
        const QRect needed =
            QFontMetrics(note->font()).boundingRect(QRect(0, 0, note->width(), 10000), Qt::TextWordWrap, longest);
        QVERIFY(needed.height() <= note->height());
    }

    void picturesAreTabStops() {
        for (const char* name : {"Picture1", "Picture2"}) {
            auto* picture = form_->findChild<quillmere::linux_edition::toolkit::PictureBox*>(name);
            QVERIFY(picture);
            // StrongFocus lets each picture box take focus both by Tab and by click.
            QCOMPARE(picture->focusPolicy(), Qt::StrongFocus);
        }
    }
};

QTEST_MAIN(TestForm1Layout)
#include "tst_form1_layout.moc"
