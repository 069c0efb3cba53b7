// The baseline: the same window built with plain Qt calls and nothing of
// Quillmere. A window of Form1's size with the same kinds and number of
// widgets (12 labels, 3 line edits, 4 push buttons and 2 pictures of the
// diagrams' sizes), the same texts and the same font sizes, so that the
// ratio shows what our code costs rather than what the design asks of Qt.

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include "idle_report.h"

namespace {

QFont Font(double points, bool bold = false) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void AddLabel(QWidget* window, const QString& text, double points, QRect place, bool bold = false) {
    auto* label = new QLabel(text, window);
    label->setFont(Font(points, bold));
    label->setGeometry(place);
    label->setWordWrap(bold);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Baseline"));
    window.setFont(Font(8.25));
    window.setFixedSize(623, 430);

    AddLabel(&window, QStringLiteral("D1"), 13.5, QRect(40, 184, 26, 24));
    AddLabel(&window, QStringLiteral("D2"), 13.5, QRect(40, 224, 26, 24));
    AddLabel(&window, QStringLiteral("L"), 13.5, QRect(56, 264, 12, 24));
    AddLabel(&window, QStringLiteral("\u03C6"), 14.25, QRect(200, 184, 14, 24));
    AddLabel(&window, QStringLiteral("\u03B8"), 14.25, QRect(376, 304, 14, 24));
    AddLabel(&window, QStringLiteral("r1"), 13.5, QRect(376, 344, 20, 24));
    AddLabel(&window, QStringLiteral("r2"), 13.5, QRect(376, 384, 20, 24));
    for (const QRect place :
         {QRect(232, 184, 81, 25), QRect(408, 304, 81, 25), QRect(408, 344, 81, 25), QRect(408, 384, 81, 25)})
        AddLabel(&window, QString(), 12, place);
    AddLabel(&window, QStringLiteral("Note:  Transition prints on the default printer in landscape orientation. "),
             9.75, QRect(32, 320, 313, 97), /*bold=*/true);
    for (int row = 0; row < 3; ++row) {
        auto* box = new QLineEdit(&window);
        box->setFont(Font(12));
        box->setGeometry(80, 184 + 40 * row, 73, 25);
    }
    const QList<QPair<QString, QRect>> buttons = {{"&Calculate", QRect(192, 224, 137, 25)},
                                                  {"&Print", QRect(192, 264, 137, 25)},
                                                  {"&About", QRect(528, 304, 57, 25)},
                                                  {"&Quit", QRect(528, 344, 57, 25)}};
    for (const auto& [caption, place] : buttons) (new QPushButton(caption, &window))->setGeometry(place);
    for (const QRect place : {QRect(56, 16, 252, 129), QRect(376, 16, 227, 273)}) {
        QImage picture(place.size() - QSize(4, 4), QImage::Format_RGB888);
        picture.fill(Qt::white);
        auto* label = new QLabel(&window);
        label->setPixmap(QPixmap::fromImage(picture));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(2);
        label->setGeometry(place);
    }
    window.show();
    quillmere::bench::ReportWhenIdle(&window);
    return app.exec();
}
