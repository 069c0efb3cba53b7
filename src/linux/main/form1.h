#pragma once

// The main window: the inputs D1, D2 and L, the results phi, theta, r1 and
// r2, the note, the two diagrams and the four buttons. Each button's click
// runs one private slot named after the button.

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quillmere {
namespace toolkit {
class PictureBox;
}

class Form1 : public QWidget {
    Q_OBJECT

public:
    Form1();

    // The sector angle of the last successful Calculate, in radians; 0 until
    // then.
    float Theta() const { return theta_; }

private slots:
    void Command1_Click();  // Calculate
    void Command2_Click();  // Quit
    void Command3_Click();  // About
    void cmdPrint_Click();  // Print

private:
    void CreateControls();
    void ResetResults();

    toolkit::PictureBox* Picture1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* txtD1 = nullptr;
    QLineEdit* txtD2 = nullptr;
    QLineEdit* txtL = nullptr;
    QPushButton* Command1 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* lblSi = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* lblTheta = nullptr;
    QLabel* lblr1 = nullptr;
    QLabel* lblr2 = nullptr;
    toolkit::PictureBox* Picture2 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* cmdPrint = nullptr;
    QLabel* Label8 = nullptr;
    QPushButton* Command3 = nullptr;

    float theta_ = 0;
};

}  // namespace quillmere
