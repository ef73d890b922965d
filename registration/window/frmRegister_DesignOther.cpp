// Tabs 2 to 4: employment, insurance and dependents; the member and special-patient information; the
// additional information of the visit.
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "registration/window/DesignHelpers.h"
#include "registration/window/frmRegister.h"

using namespace registration::design;
using ui::CaptionColour;

namespace {

// A frame of a yes/no question: its two options side by side.
QGroupBox* YesNo(QWidget* parent, const QString& frameName, const QString& title, const char* optionName,
                 QRadioButton** options)
{
    QGroupBox* frame = Frame(parent, frameName, title);
    QGridLayout* grid = Grid(frame);
    options[0] = Option(frame, Indexed(optionName, 0), QStringLiteral("Yes"));
    options[1] = Option(frame, Indexed(optionName, 1), QStringLiteral("No"));
    grid->addWidget(options[0], 0, 0);
    grid->addWidget(options[1], 0, 1);
    grid->setColumnStretch(2, 1);
    return frame;
}

// The same with a box for the answer's detail on a row of its own.
QLineEdit* YesNoDetail(QGroupBox* frame, const char* caption, const char* boxName)
{
    auto* grid = static_cast<QGridLayout*>(frame->layout());
    grid->addWidget(Label(frame, QString::fromLatin1(caption)), 1, 0, 1, 2);
    QLineEdit* box = Box(frame, QString::fromLatin1(boxName));
    grid->addWidget(box, 1, 2);
    return box;
}

QLineEdit* LabelledBox(QWidget* frame, QGridLayout* grid, int row, const char* caption, const char* name, int maxLength = 0)
{
    grid->addWidget(Label(frame, QString::fromLatin1(caption)), row, 0);
    QLineEdit* box = Box(frame, QString::fromLatin1(name), maxLength);
    grid->addWidget(box, row, 1);
    return box;
}

QLineEdit* DateBox(QWidget* parent, const QString& name)
{
    QLineEdit* box = Box(parent, name);
    box->setInputMask(QStringLiteral("99/99/9999"));
    box->setFixedWidth(90);
    return box;
}

}  // namespace

QWidget* frmRegister::BuildEmploymentTab()
{
    auto* page = new QWidget;

    fraEmployment = Frame(page, QStringLiteral("fraEmployment"), QString());
    {
        auto* column = new QVBoxLayout(fraEmployment);
        column->setContentsMargins(6, 4, 6, 4);
        fraEmployed = YesNo(fraEmployment, QStringLiteral("fraEmployed"), QStringLiteral("Employed?"), "optEmployed", optEmployed);
        fraLocation = Frame(fraEmployment, QStringLiteral("fraLocation"), QStringLiteral("Location"));
        {
            auto* row = new QHBoxLayout(fraLocation);
            row->setContentsMargins(6, 2, 6, 2);
            optLocation[0] = Option(fraLocation, Indexed("optLocation", 0), QStringLiteral("Local"));
            optLocation[1] = Option(fraLocation, Indexed("optLocation", 1), QStringLiteral("Abroad"));
            row->addWidget(optLocation[0]);
            row->addWidget(optLocation[1]);
            row->addStretch(1);
        }
        fraType = Frame(fraEmployment, QStringLiteral("fraType"), QStringLiteral("Type"));
        {
            auto* row = new QHBoxLayout(fraType);
            row->setContentsMargins(6, 2, 6, 2);
            const char* captions[] = {"Self Employed", "Private", "Government"};
            for (int i = 0; i < 3; ++i) {
                optEmployeeType[i] = Option(fraType, Indexed("optEmployeeType", i), QString::fromLatin1(captions[i]));
                row->addWidget(optEmployeeType[i]);
            }
        }
        auto* position = new QHBoxLayout;
        position->addWidget(Label(fraEmployment, QStringLiteral("Position")));
        txtPosition = Box(fraEmployment, QStringLiteral("txtPosition"));
        position->addWidget(txtPosition, 1);
        fraEmployer = Frame(fraEmployment, QStringLiteral("fraEmployer"), QStringLiteral("Employer"));
        {
            QGridLayout* grid = Grid(fraEmployer);
            txtEmployer = LabelledBox(fraEmployer, grid, 0, "Name", "txtEmployer");
            txtEmployerAddress = LabelledBox(fraEmployer, grid, 1, "Address", "txtEmployerAddress");
            txtEmployerTelNo = LabelledBox(fraEmployer, grid, 2, "Tel. No.", "txtEmployerTelNo");
            txtEmployerFax = LabelledBox(fraEmployer, grid, 3, "Fax No.", "txtEmployerFax");
            txtEmployerEmail = LabelledBox(fraEmployer, grid, 4, "Email", "txtEmployerEmail");
        }
        column->addWidget(fraEmployed);
        column->addWidget(fraLocation);
        column->addWidget(fraType);
        column->addLayout(position);
        column->addWidget(fraEmployer);
        column->addStretch(1);
    }

    fraInsurance = Frame(page, QStringLiteral("fraInsurance"), QString());
    {
        auto* column = new QVBoxLayout(fraInsurance);
        column->setContentsMargins(6, 4, 6, 4);
        fraPhilhealth = Frame(fraInsurance, QStringLiteral("fraPhilhealth"), QStringLiteral("With PhilHealth?"));
        QGridLayout* grid = Grid(fraPhilhealth);
        optPhilhealth[0] = Option(fraPhilhealth, Indexed("optPhilhealth", 0), QStringLiteral("Yes"));
        optPhilhealth[1] = Option(fraPhilhealth, Indexed("optPhilhealth", 1), QStringLiteral("No"));
        auto* answers = new QHBoxLayout;
        answers->addWidget(optPhilhealth[0]);
        answers->addWidget(optPhilhealth[1]);
        answers->addStretch(1);
        grid->addLayout(answers, 0, 0, 1, 4);
        grid->addWidget(Label(fraPhilhealth, QStringLiteral("Patient's PIN")), 1, 0);
        txtPHIC = Box(fraPhilhealth, QStringLiteral("txtPHIC"), 50);
        cmdGetPHIC = SearchButton(fraPhilhealth, QStringLiteral("cmdGetPHIC"));
        grid->addWidget(txtPHIC, 1, 1, 1, 2);
        grid->addWidget(cmdGetPHIC, 1, 3);
        grid->addWidget(Label(fraPhilhealth, QStringLiteral("c/o PHIC No:")), 2, 0);
        txtCareOffPHIC = Box(fraPhilhealth, QStringLiteral("txtCareOffPHIC"), 50);
        grid->addWidget(txtCareOffPHIC, 2, 1, 1, 2);
        // "Self" and "c/o Claimant" answer a question of their own: a box of their own keeps choosing one
        // from unchoosing the PhilHealth answer beside them.
        auto* careOffBox = new QWidget(fraPhilhealth);
        optCareOff[0] = Option(careOffBox, Indexed("optCareOff", 0), QStringLiteral("Self"));
        optCareOff[1] = Option(careOffBox, Indexed("optCareOff", 1), QStringLiteral("c/o Claimant"));
        auto* careOff = new QHBoxLayout(careOffBox);
        careOff->setContentsMargins(0, 0, 0, 0);
        careOff->addWidget(optCareOff[0]);
        careOff->addWidget(optCareOff[1]);
        careOff->addStretch(1);
        grid->addWidget(careOffBox, 3, 1, 1, 3);
        grid->addWidget(Label(fraPhilhealth, QStringLiteral("Membership:")), 4, 0);
        txtMembership = Box(fraPhilhealth, QStringLiteral("txtMembership"));
        txtMembership->setFixedWidth(50);
        cmdMembership = SearchButton(fraPhilhealth, QStringLiteral("cmdMembership"));
        lblMembership = Description(fraPhilhealth, QStringLiteral("lblMembership"));
        grid->addWidget(txtMembership, 4, 1);
        grid->addWidget(cmdMembership, 4, 3);
        grid->addWidget(lblMembership, 5, 1, 1, 3);
        grid->setColumnStretch(2, 1);
        for (QWidget* entry : std::initializer_list<QWidget*>{txtPHIC, txtCareOffPHIC, txtMembership, cmdGetPHIC,
                                                              cmdMembership, optCareOff[0], optCareOff[1]})
            entry->setEnabled(false);
        column->addWidget(fraPhilhealth);
        column->addStretch(1);
    }

    fraHMO = YesNo(page, QStringLiteral("fraHMO"), QStringLiteral("With Health Insurance / HMO?"), "optHMO", optHMO);
    txtHMOInsurance = YesNoDetail(fraHMO, "Name of Health Insurance", "txtHMOInsurance");
    txtHMOInsurance->setEnabled(false);
    fraSC = YesNo(page, QStringLiteral("fraSC"), QStringLiteral("Senior Citizen?"), "optSenior", optSenior);
    optSenior[0]->setEnabled(false);
    optSenior[1]->setEnabled(false);
    fraSCcard = YesNo(page, QStringLiteral("fraSCcard"), QStringLiteral("With Senior Citizen Card?"), "optSCcard", optSCcard);
    txtSCcard = YesNoDetail(fraSCcard, "Senior Citizen card no.", "txtSCcard");
    fraSCcard->setEnabled(false);
    txtSCcard->setEnabled(false);

    fraDependents = Frame(page, QStringLiteral("fraDependents"), QStringLiteral("Dependents"));
    {
        QGridLayout* grid = Grid(fraDependents);
        grid->addWidget(Label(fraDependents, QStringLiteral("Name")), 0, 0);
        txtDependent = Box(fraDependents, QStringLiteral("txtDependent"));
        grid->addWidget(txtDependent, 0, 1);
        grid->addWidget(Label(fraDependents, QStringLiteral("Birth Date")), 0, 2);
        dtpBirthDependent = new QDateEdit(fraDependents);
        dtpBirthDependent->setObjectName(QStringLiteral("dtpBirthDependent"));
        dtpBirthDependent->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
        dtpBirthDependent->setCalendarPopup(true);
        dtpBirthDependent->setMinimumDate(QDate(1900, 1, 1));
        grid->addWidget(dtpBirthDependent, 0, 3);
        cmdAddDependents = Button(fraDependents, QStringLiteral("cmdAddDependents"), QStringLiteral("Add"));
        cmdDeleteDep = Button(fraDependents, QStringLiteral("cmdDeleteDep"), QStringLiteral("Delete All"));
        grid->addWidget(cmdAddDependents, 0, 4);
        grid->addWidget(cmdDeleteDep, 0, 5);
        mshflexDependents = new QTableWidget(fraDependents);
        mshflexDependents->setObjectName(QStringLiteral("mshflexDependents"));
        mshflexDependents->setEditTriggers(QAbstractItemView::NoEditTriggers);
        mshflexDependents->setSelectionBehavior(QAbstractItemView::SelectRows);
        mshflexDependents->verticalHeader()->hide();
        mshflexDependents->horizontalHeader()->hide();  // row 0 is the header row, as the grid keeps it
        mshflexDependents->setFocusPolicy(Qt::ClickFocus);
        grid->addWidget(mshflexDependents, 1, 0, 1, 6);
        grid->setColumnStretch(1, 1);
    }

    auto* benefits = new QVBoxLayout;
    benefits->addWidget(fraHMO);
    benefits->addWidget(fraSC);
    benefits->addWidget(fraSCcard);
    benefits->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addWidget(fraEmployment, 1);
    top->addWidget(fraInsurance, 1);
    top->addLayout(benefits, 1);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(4, 4, 4, 4);
    column->addLayout(top);
    column->addWidget(fraDependents, 1);
    return page;
}

QWidget* frmRegister::BuildMemberTab()
{
    auto* page = new QWidget;

    frmMember[1] = Frame(page, Indexed("frmMember", 1), QStringLiteral("Trauma"));
    {
        QGridLayout* grid = Grid(frmMember[1]);
        const char* captions[] = {"NOI", "TOI", "POI", "DOI"};
        for (int i = 0; i < 4; ++i) {
            grid->addWidget(Label(frmMember[1], QString::fromLatin1(captions[i])), i, 0);
            txtTrauma[i] = Box(frmMember[1], Indexed("txtTrauma", i));
            grid->addWidget(txtTrauma[i], i, 1);
        }
    }
    frmMember[3] = Frame(page, Indexed("frmMember", 3), QStringLiteral("Medico Legal"));
    {
        auto* row = new QHBoxLayout(frmMember[3]);
        optMedicoLegalYes = Option(frmMember[3], QStringLiteral("optMedicoLegalYes"), QStringLiteral("Yes"));
        optMedicoLegalNo = Option(frmMember[3], QStringLiteral("optMedicoLegalNo"), QStringLiteral("No"));
        row->addWidget(optMedicoLegalYes);
        row->addWidget(optMedicoLegalNo);
        row->addStretch(1);
    }
    frmMember[0] = Frame(page, Indexed("frmMember", 0), QStringLiteral("Condition on Arrival"));
    {
        QGridLayout* grid = Grid(frmMember[0]);
        optCondition[0] = Option(frmMember[0], Indexed("optCondition", 0), QStringLiteral("Alert"));
        optCondition[1] = Option(frmMember[0], Indexed("optCondition", 1), QStringLiteral("Unsconscious"));
        grid->addWidget(optCondition[0], 0, 0);
        grid->addWidget(optCondition[1], 0, 1);
        grid->addWidget(Label(frmMember[0], QStringLiteral("Responds to:")), 1, 0, 1, 2);
        chkResponse[0] = Check(frmMember[0], Indexed("chkResponse", 0), QStringLiteral("Verbal Stimuli"));
        chkResponse[1] = Check(frmMember[0], Indexed("chkResponse", 1), QStringLiteral("Painful Stimuli"));
        grid->addWidget(chkResponse[0], 2, 0);
        grid->addWidget(chkResponse[1], 2, 1);
    }
    frmMember[2] = Frame(page, Indexed("frmMember", 2), QStringLiteral("Member Information"));
    {
        QGridLayout* grid = Grid(frmMember[2]);
        txtSeafarer = LabelledBox(frmMember[2], grid, 0, "Seafarer: ", "txtSeafarer");
        txtManningAgency = LabelledBox(frmMember[2], grid, 1, "Manning Agency: ", "txtManningAgency");
        grid->addWidget(Label(frmMember[2], QStringLiteral("Vessel Name:")), 2, 0);
        auto* vessel = new QHBoxLayout;
        txtVesselName = Box(frmMember[2], QStringLiteral("txtVesselName"));
        cmdVessel = SearchButton(frmMember[2], QStringLiteral("cmdVessel"));
        txtVesselCode = LockedBox(frmMember[2], QStringLiteral("txtVesselCode"));
        txtVesselCode->setFixedWidth(60);
        txtVesselCode->hide();
        vessel->addWidget(txtVesselName, 1);
        vessel->addWidget(cmdVessel);
        vessel->addWidget(txtVesselCode);
        grid->addLayout(vessel, 2, 1);
        grid->addWidget(Label(frmMember[2], QStringLiteral("Date Embarked:")), 3, 0);
        dtpEmbarkment = DateBox(frmMember[2], QStringLiteral("dtpEmbarkment"));
        grid->addWidget(dtpEmbarkment, 3, 1, Qt::AlignLeft);
        grid->addWidget(Label(frmMember[2], QStringLiteral("Date Disembarked:")), 4, 0);
        dtpdisEmbarkment = DateBox(frmMember[2], QStringLiteral("dtpdisEmbarkment"));
        grid->addWidget(dtpdisEmbarkment, 4, 1, Qt::AlignLeft);
        lblValidity = Label(frmMember[2], QStringLiteral("Membership validity already lapsed."),
                            QStringLiteral("lblValidity"), CaptionColour::Red);
        lblValidity->hide();
        grid->addWidget(lblValidity, 5, 0, 1, 2);
    }

    auto* special = new QWidget(page);
    {
        QGridLayout* grid = Grid(special);
        grid->addWidget(Label(special, QStringLiteral("Bed No:")), 0, 0);
        txtBedNumber = Box(special, QStringLiteral("txtBedNumber"));
        QFont large = txtBedNumber->font();
        large.setPointSizeF(large.pointSizeF() * 1.6);
        large.setBold(true);
        txtBedNumber->setFont(large);
        grid->addWidget(txtBedNumber, 0, 1, 1, 2);
        const struct {
            QCheckBox** box;
            const char* name;
            const char* caption;
        } checks[] = {
            {&chkHemo, "chkHemo", "Hemo Patient"},        {&chkDOTS, "chkDOTS", "DOTS"},
            {&chkRehab, "chkRehab", "Rehab Patient"},     {&chkChemo, "chkChemo", "Chemo Patient"},
            {&chkDiabet, "chkDiabet", "Diabet"},          {&chkRTherapy, "chkRTherapy", "RadioTherapy Patient"},
            {&chkOMP, "chkOMP", "OMP Patient"},           {&chkCPClearance, "chkCPClearance", "CP Clearance"},
            {&chkHomeCare, "chkHomeCare", "Home Care Patient"}, {&chkPEME, "chkPEME", "PEME Patient"},
            {&chkRepat, "chkRepat", "Repatriated"},
        };
        int i = 0;
        for (const auto& check : checks) {
            *check.box = Check(special, QString::fromLatin1(check.name), QString::fromLatin1(check.caption));
            grid->addWidget(*check.box, 1 + i / 2, i % 2);
            ++i;
        }
        lblExpirePeriod = Label(special, QStringLiteral("Expiration Period"), QStringLiteral("lblExpirePeriod"));
        dtpExpiration = new QDateEdit(special);
        dtpExpiration->setObjectName(QStringLiteral("dtpExpiration"));
        dtpExpiration->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
        dtpExpiration->setCalendarPopup(true);
        grid->addWidget(lblExpirePeriod, 8, 0);
        grid->addWidget(dtpExpiration, 8, 1);
        lblExpirePeriod->hide();
        dtpExpiration->hide();
        grid->setRowStretch(9, 1);
    }

    auto* left = new QVBoxLayout;
    left->addWidget(frmMember[1]);
    left->addWidget(frmMember[3]);
    left->addWidget(frmMember[0]);
    left->addStretch(1);
    auto* middle = new QVBoxLayout;
    middle->addWidget(frmMember[2]);
    middle->addStretch(1);
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(4, 4, 4, 4);
    row->addLayout(left, 1);
    row->addLayout(middle, 1);
    row->addWidget(special, 1);
    return page;
}

QWidget* frmRegister::BuildAdditionalTab()
{
    auto* page = new QWidget;
    frmMember[4] = YesNo(page, Indexed("frmMember", 4), QStringLiteral("Medico Legal"), "optAddMedLegal", optAddMedLegal);
    frmMember[5] = Frame(page, Indexed("frmMember", 5), QStringLiteral("Case"));
    {
        QGridLayout* grid = Grid(frmMember[5]);
        optCase[0] = Option(frmMember[5], Indexed("optCase", 0), QStringLiteral("Urgent/Emergency"));
        optCase[1] = Option(frmMember[5], Indexed("optCase", 1), QStringLiteral("Non-Urgent/Non-emergency"));
        grid->addWidget(optCase[0], 0, 0, 1, 2);
        grid->addWidget(optCase[1], 1, 0, 1, 2);
        grid->addWidget(Label(frmMember[5], QStringLiteral("Level of Urgency:")), 2, 0);
        txtLvlUrgency = Box(frmMember[5], QStringLiteral("txtLvlUrgency"));
        txtLvlUrgency->setEnabled(false);
        grid->addWidget(txtLvlUrgency, 2, 1);
    }
    frmMember[6] = Frame(page, Indexed("frmMember", 6), QStringLiteral("Condition on Arrival"));
    {
        QGridLayout* grid = Grid(frmMember[6]);
        const char* captions[] = {"Good", "Fair", "Poor", "Shock", "Hemorrhagic", "DOA"};
        for (int i = 0; i < 6; ++i) {
            optArrivalCondition[i] = Option(frmMember[6], Indexed("optArrivalCondition", i), QString::fromLatin1(captions[i]));
            grid->addWidget(optArrivalCondition[i], i % 3, i / 3);
        }
    }
    fraPWD = YesNo(page, QStringLiteral("fraPWD"), QStringLiteral("PWD?"), "optPWD", optPWD);
    fraPWDCard = YesNo(page, QStringLiteral("fraPWDCard"), QStringLiteral("With PWD Card?"), "optPWDCard", optPWDCard);
    txtPWDCard = YesNoDetail(fraPWDCard, "PWD card no.", "txtPWDCard");
    fraPWDCard->setEnabled(false);
    txtPWDCard->setEnabled(false);
    auto dateAndTime = [&](int index, const char* title, QDateEdit*& date, const char* dateName, QTimeEdit*& time,
                           const char* timeName) {
        frmMember[index] = Frame(page, Indexed("frmMember", index), QString::fromLatin1(title));
        auto* row = new QHBoxLayout(frmMember[index]);
        row->setContentsMargins(6, 2, 6, 2);
        row->addWidget(Label(frmMember[index], QStringLiteral("Date:")));
        date = new QDateEdit(frmMember[index]);
        date->setObjectName(QString::fromLatin1(dateName));
        date->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
        date->setCalendarPopup(true);
        row->addWidget(date);
        row->addWidget(Label(frmMember[index], QStringLiteral("Time:")));
        time = new QTimeEdit(frmMember[index]);
        time->setObjectName(QString::fromLatin1(timeName));
        time->setDisplayFormat(QStringLiteral("hh:mm AP"));
        row->addWidget(time);
        row->addStretch(1);
    };
    dateAndTime(7, "Date/Time of Arrival", dtpDOA, "dtpDOA", dtpTOA, "dtpTOA");
    dateAndTime(8, "Date/Time Seen", dtpDateSeen, "dtpDateSeen", dtpTimeSeen, "dtpTimeSeen");
    frmMember[9] = YesNo(page, Indexed("frmMember", 9), QStringLiteral("Vehicular Accident"), "optVehicular", optVehicular);
    Frame2 = Frame(page, QStringLiteral("Frame2"), QStringLiteral("Meds:"), CaptionColour::Black);
    {
        auto* column = new QVBoxLayout(Frame2);
        column->setContentsMargins(6, 4, 6, 4);
        txtERRegMeds = new QPlainTextEdit(Frame2);
        txtERRegMeds->setObjectName(QStringLiteral("txtERRegMeds"));
        txtERRegMeds->setTabChangesFocus(true);
        column->addWidget(txtERRegMeds);
    }

    auto* left = new QVBoxLayout;
    left->addWidget(frmMember[4]);
    left->addWidget(frmMember[5]);
    left->addWidget(frmMember[6]);
    left->addStretch(1);
    auto* middle = new QVBoxLayout;
    middle->addWidget(fraPWD);
    middle->addWidget(fraPWDCard);
    middle->addWidget(frmMember[7]);
    middle->addWidget(frmMember[8]);
    middle->addWidget(frmMember[9]);
    middle->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(Frame2);
    right->addStretch(1);
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(4, 4, 4, 4);
    row->addLayout(left, 1);
    row->addLayout(middle, 1);
    row->addLayout(right, 1);
    return page;
}
