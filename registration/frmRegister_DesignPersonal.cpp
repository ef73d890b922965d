// Tab 0 "Personal Information": the basic data, the person to notify, the parents, the spouse, and the
// informant or the person who brought the patient.
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "registration/DesignHelpers.h"
#include "registration/frmRegister.h"

using namespace registration::design;
using ui::CaptionColour;

namespace {

// A label of the array lblpersonal, placed in the grid, and the box beside it spanning `span` columns.
struct PersonalGrid {
    QWidget* frame;
    QGridLayout* grid;
    QMap<int, QLabel*>& labels;

    QLineEdit* Row(int row, int column, int labelIndex, const char* caption, const char* boxName, int span = 1,
                   CaptionColour colour = CaptionColour::Default)
    {
        QLabel* label = Label(frame, QString::fromLatin1(caption), Indexed("lblpersonal", labelIndex), colour);
        labels.insert(labelIndex, label);
        grid->addWidget(label, row, column);
        QLineEdit* box = Box(frame, QString::fromLatin1(boxName));
        grid->addWidget(box, row, column + 1, 1, span);
        label->setBuddy(box);
        return box;
    }
};

}  // namespace

QWidget* frmRegister::BuildPersonalTab()
{
    auto* page = new QWidget;

    fraPersonal = Frame(page, QStringLiteral("fraPersonal"), QStringLiteral("Basic Info"));
    {
        PersonalGrid g{fraPersonal, Grid(fraPersonal), lblpersonal};
        auto codeRow = [&](int row, int labelIndex, const char* caption, const char* boxName, const char* descName,
                           QLineEdit*& box, QLabel*& description) {
            box = g.Row(row, 0, labelIndex, caption, boxName, 1, CaptionColour::Red);
            box->setFixedWidth(70);
            description = Description(fraPersonal, QString::fromLatin1(descName));
            g.grid->addWidget(description, row, 2, 1, 3);
        };
        txtBirthPlace = g.Row(0, 0, 0, "Birthplace", "txtBirthPlace", 4);
        codeRow(1, 1, "Civil Status", "txtCivil", "lblCivil", txtCivil, lblCivil);
        codeRow(2, 2, "Nationality", "txtNationality", "lblNationality", txtNationality, lblNationality);
        codeRow(3, 3, "Religion", "txtReligion", "lblReligion", txtReligion, lblReligion);
        txtTelNo = g.Row(4, 0, 4, "Tel. No.", "txtTelNo", 4, CaptionColour::Black);
        txtMobile = g.Row(5, 0, 5, "Mobile No.", "txtMobile", 4, CaptionColour::Black);
        txtEmail = g.Row(6, 0, 6, "Email", "txtEmail", 4);
        txtOccupation = g.Row(7, 0, 7, "Occupation", "txtOccupation", 4);
        txtHousehold = g.Row(8, 0, 8, "No. of Household", "txtHousehold");
        txtHousehold->setFixedWidth(70);
        txtStreet = g.Row(9, 0, 9, "St./House #", "txtStreet", 4);
        txtBarangay = g.Row(10, 0, 10, "Barangay", "txtBarangay", 4);
        codeRow(11, 11, "Town / Prov.", "txtTown", "lblTown", txtTown, lblTown);
        txtEducAttainment = g.Row(12, 0, 12, "Educational Attainment", "txtEducAttainment", 4);
        g.grid->setColumnStretch(2, 1);
        g.grid->setColumnStretch(4, 1);
    }

    fraNotify = Frame(page, QStringLiteral("fraNotify"), QStringLiteral("Whom to notify in case of emergency?"));
    {
        PersonalGrid g{fraNotify, Grid(fraNotify), lblpersonal};
        txtEmergencyName = g.Row(0, 0, 13, "Name", "txtEmergencyName");
        txtEmergencyAddress = g.Row(1, 0, 14, "Address", "txtEmergencyAddress");
        txtEmergencyTelNo = g.Row(2, 0, 37, "Tel. No.", "txtEmergencyTelNo");
        txtEmergencyReltoPx = g.Row(3, 0, 15, "Rel. to Px", "txtEmergencyReltoPx");
    }
    fraMother = Frame(page, QStringLiteral("fraMother"), QStringLiteral("Mother"));
    {
        PersonalGrid g{fraMother, Grid(fraMother), lblpersonal};
        txtMother = g.Row(0, 0, 30, "Name", "txtMother");
        txtMotherAddress = g.Row(1, 0, 31, "Address", "txtMotherAddress");
        txtMotherTelNo = g.Row(2, 0, 32, "Tel. No.", "txtMotherTelNo");
    }
    fraFather = Frame(page, QStringLiteral("fraFather"), QStringLiteral("Father"));
    {
        PersonalGrid g{fraFather, Grid(fraFather), lblpersonal};
        txtFather = g.Row(0, 0, 16, "Name", "txtFather");
        txtFatherAddress = g.Row(1, 0, 17, "Address", "txtFatherAddress");
        txtFatherTelNo = g.Row(2, 0, 18, "Tel. No.", "txtFatherTelNo");
    }
    fraSpouse = Frame(page, QStringLiteral("fraSpouse"), QStringLiteral("Spouse"));
    {
        PersonalGrid g{fraSpouse, Grid(fraSpouse), lblpersonal};
        txtSpousename = g.Row(0, 0, 19, "Name", "txtSpousename");
        txtSpouseAddress = g.Row(1, 0, 20, "Address", "txtSpouseAddress");
        txtSpouseTelNo = g.Row(2, 0, 21, "Tel. No.", "txtSpouseTelNo");
        txtSpouseEmail = g.Row(3, 0, 22, "Email", "txtSpouseEmail");
        txtSpouseEmployer = g.Row(4, 0, 23, "Emp. Name", "txtSpouseEmployer");
        txtSpouseEmployerAddress = g.Row(5, 0, 24, "Address", "txtSpouseEmployerAddress");
        txtSpouseEmployerTelNo = g.Row(6, 0, 25, "Tel. No.", "txtSpouseEmployerTelNo");
        txtSpouseEmployerFax = g.Row(7, 0, 26, "Fax", "txtSpouseEmployerFax");
    }
    fraInformant = Frame(page, QStringLiteral("fraInformant"), QStringLiteral("Informant"));
    {
        PersonalGrid g{fraInformant, Grid(fraInformant), lblpersonal};
        txtInformantName = g.Row(0, 0, 27, "Name", "txtInformantName");
        txtInformantAddress = g.Row(1, 0, 28, "Address", "txtInformantAddress");
        txtInformantContact = g.Row(2, 0, 29, "Tel. No.", "txtInformantContact");
        txtInformantRelation = g.Row(3, 0, 33, "Rel. to Px", "txtInformantRelation");
        chkSamePatient = Check(fraInformant, QStringLiteral("chkSamePatient"), QStringLiteral("Informant is Patient"));
        g.grid->addWidget(chkSamePatient, 4, 1);
    }
    // Shown in the informant's place when "Relatives" brought the patient.
    fraBroughtByInfo = Frame(page, QStringLiteral("fraBroughtByInfo"), QStringLiteral("Brought By"));
    {
        PersonalGrid g{fraBroughtByInfo, Grid(fraBroughtByInfo), lblpersonal};
        txtBroughtByName = g.Row(0, 0, 34, "Name", "txtBroughtByName");
        txtBroughtByRelation = g.Row(1, 0, 35, "Rel. to Px", "txtBroughtByRelation");
        txtBroughtByTel = g.Row(2, 0, 36, "Tel. No.", "txtBroughtByTel");
        txtBroughtByAddress = g.Row(3, 0, 38, "Address", "txtBroughtByAddress");
        fraBroughtByInfo->hide();
    }

    auto* middle = new QVBoxLayout;
    middle->addWidget(fraNotify);
    middle->addWidget(fraMother);
    middle->addWidget(fraFather);
    middle->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(fraSpouse);
    right->addWidget(fraInformant);
    right->addWidget(fraBroughtByInfo);
    right->addStretch(1);
    auto* left = new QVBoxLayout;
    left->addWidget(fraPersonal);
    left->addStretch(1);
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(4, 4, 4, 4);
    row->addLayout(left, 4);
    row->addLayout(middle, 3);
    row->addLayout(right, 3);
    return page;
}
