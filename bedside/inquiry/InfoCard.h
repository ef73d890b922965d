#pragma once
#include <QString>
#include <array>

// The personal information card's values: one function of the Patient List's row and the stay the row
// loaded, so the card is tested without its window.
namespace bedside {

// The Patient List's columns 1 to 4 of the row.
struct ListRowValues {
    QString hospNum;
    QString idNum;
    QString patientName;
    QString admissionDate;  // as the list shows it
};

// The loaded stay's room (an admission's) and account.
struct StayValues {
    QString room;
    QString accountNumber;
    QString company;
};

struct InfoCard {
    QString banner;
    // "Hospital No.", "Admission No.", "Admission Date ", "Room No.", "Account/Company".
    std::array<QString, 5> values;
};

// The room is an admission's on an in-patient list, "ER/OPD" on a visit's; the account is "PERSONAL" when
// the list's hospital number is the account's number, else the company.
InfoCard PersonalInfoCard(const ListRowValues& row, bool inPatientList, const StayValues& stay);

// "mm/dd/yyyy hh:mm:ss AM/PM" of a date as the list shows it; an empty text stays empty, a text that is no
// date stays as it is.
QString CardDateTime(const QString& listText);

}  // namespace bedside
