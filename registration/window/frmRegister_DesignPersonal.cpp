// Tab 0 "Personal Information": the basic data, the person to notify, the parents, the spouse, and the
// informant or the person who brought the patient.
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "registration/window/DesignHelpers.h"
#include "registration/window/frmRegister.h"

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

struct PersonRow {
    int labelIndex;
    const char* caption;
    const char* name;
    QLineEdit** box;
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

    // The people around the patient: one frame each, one label and box a row.
    const auto people = [&](const char* frameName, const char* title, std::initializer_list<PersonRow> rows) {
        QGroupBox* frame = Frame(page, QString::fromLatin1(frameName), QString::fromLatin1(title));
        PersonalGrid g{frame, Grid(frame), lblpersonal};
        int row = 0;
        for (const PersonRow& r : rows)
            *r.box = g.Row(row++, 0, r.labelIndex, r.caption, r.name);
        return frame;
    };
    fraNotify = people("fraNotify", "Whom to notify in case of emergency?",
                       {{13, "Name", "txtEmergencyName", &txtEmergencyName},
                        {14, "Address", "txtEmergencyAddress", &txtEmergencyAddress},
                        {37, "Tel. No.", "txtEmergencyTelNo", &txtEmergencyTelNo},
                        {15, "Rel. to Px", "txtEmergencyReltoPx", &txtEmergencyReltoPx}});
    fraMother = people("fraMother", "Mother",
                       {{30, "Name", "txtMother", &txtMother},
                        {31, "Address", "txtMotherAddress", &txtMotherAddress},
                        {32, "Tel. No.", "txtMotherTelNo", &txtMotherTelNo}});
    fraFather = people("fraFather", "Father",
                       {{16, "Name", "txtFather", &txtFather},
                        {17, "Address", "txtFatherAddress", &txtFatherAddress},
                        {18, "Tel. No.", "txtFatherTelNo", &txtFatherTelNo}});
    fraSpouse = people("fraSpouse", "Spouse",
                       {{19, "Name", "txtSpousename", &txtSpousename},
                        {20, "Address", "txtSpouseAddress", &txtSpouseAddress},
                        {21, "Tel. No.", "txtSpouseTelNo", &txtSpouseTelNo},
                        {22, "Email", "txtSpouseEmail", &txtSpouseEmail},
                        {23, "Emp. Name", "txtSpouseEmployer", &txtSpouseEmployer},
                        {24, "Address", "txtSpouseEmployerAddress", &txtSpouseEmployerAddress},
                        {25, "Tel. No.", "txtSpouseEmployerTelNo", &txtSpouseEmployerTelNo},
                        {26, "Fax", "txtSpouseEmployerFax", &txtSpouseEmployerFax}});
    fraInformant = people("fraInformant", "Informant",
                          {{27, "Name", "txtInformantName", &txtInformantName},
                           {28, "Address", "txtInformantAddress", &txtInformantAddress},
                           {29, "Tel. No.", "txtInformantContact", &txtInformantContact},
                           {33, "Rel. to Px", "txtInformantRelation", &txtInformantRelation}});
    chkSamePatient = Check(fraInformant, QStringLiteral("chkSamePatient"), QStringLiteral("Informant is Patient"));
    static_cast<QGridLayout*>(fraInformant->layout())->addWidget(chkSamePatient, 4, 1);
    // Shown in the informant's place when "Relatives" brought the patient.
    fraBroughtByInfo = people("fraBroughtByInfo", "Brought By",
                              {{34, "Name", "txtBroughtByName", &txtBroughtByName},
                               {35, "Rel. to Px", "txtBroughtByRelation", &txtBroughtByRelation},
                               {36, "Tel. No.", "txtBroughtByTel", &txtBroughtByTel},
                               {38, "Address", "txtBroughtByAddress", &txtBroughtByAddress}});
    fraBroughtByInfo->hide();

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
