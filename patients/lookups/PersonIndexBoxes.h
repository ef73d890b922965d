#pragma once
#include <QStringList>
#include <array>

class QEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace patients {

struct PersonHeader;

// The person's details at the top of the patient index windows: the hospital number box (a number, or a
// name typed "last, first, middle") with its "..." button, and the read-only boxes its look-up fills.
struct PersonIndexBoxes {
    QLineEdit* txtHospNum = nullptr;
    QPushButton* Command1 = nullptr;  // "..."
    QLineEdit* txtPatientName = nullptr;
    std::array<QLineEdit*, 3> txtAddress{};  // house and street, barangay, town and province
    QLineEdit* txtBirthDate = nullptr;
    QLineEdit* txtAge = nullptr;
    QLineEdit* txtSex = nullptr;
    QLineEdit* txtBloodType = nullptr;
    QLineEdit* txtFileNumber = nullptr;
    // Label1(0) to Label1(9): the captions of the hospital number, name, house and street, birth date, age,
    // sex, barangay, town and province, file number and blood type.
    std::array<QLabel*, 10> Label1{};

    // Makes the boxes in a frame of their own, captioned as given (Label1's order).
    QGroupBox* BuildPersonBoxes(QWidget* parent, const QStringList& captions);
    // The person the look-up found: the number, "LAST, FIRST" (and ", Middle" with a middle name), the
    // address, the birth date (empty without one), the age, and the sex ("F" for anything but "M").
    void ShowPerson(const PersonHeader& person);
};

// Whether the focus leaving the number box went on to another control of the window (by Tab, a click, ...)
// other than its close button: the box is looked up then, and not when the window closes or a message
// box takes the focus.
bool FocusMovedOnWithin(const QWidget& window, const QEvent& focusOut, const QWidget* closeButton);

}  // namespace patients
