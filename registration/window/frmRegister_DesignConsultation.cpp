// Tab 1 "Consultation Information": vital signs, arrival, referral, type of admission, doctors, services,
// chief complaints, the classification frames that share one place, and the hospital plan.
#include <QComboBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QStyle>
#include <QVBoxLayout>

#include "registration/window/DesignHelpers.h"
#include "registration/window/frmRegister.h"

using namespace registration::design;
using ui::CaptionColour;

namespace {

// Five numbered rows of code box, "..." button and description: doctors, services, chief complaints.
struct CodeRows {
    QLineEdit** codes;
    QPushButton** buttons;
    QWidget** descriptions;
};

void LayOutCodeRows(QGroupBox* frame, QGridLayout* grid, QLabel* const* numbers, const CodeRows& rows)
{
    for (int row = 0; row < 5; ++row) {
        grid->addWidget(numbers[row], row, 0);
        rows.codes[row]->setFixedWidth(64);
        grid->addWidget(rows.codes[row], row, 1);
        grid->addWidget(rows.buttons[row], row, 2);
        grid->addWidget(rows.descriptions[row], row, 3);
    }
    grid->setColumnStretch(3, 1);
    (void)frame;
}

}  // namespace

QWidget* frmRegister::BuildConsultationTab()
{
    auto* page = new QWidget;

    QWidget* vital = BuildVitalSigns();
    vital->setParent(page);

    fraBroughtBy = Frame(page, QStringLiteral("fraBroughtBy"), QStringLiteral("Brought By"), CaptionColour::Red);
    {
        QGridLayout* grid = Grid(fraBroughtBy);
        const char* captions[] = {"Self", "Relatives", "Police", "Ambulance", "Others", "Ambul. (Uncoord)"};
        for (int i = 0; i < 6; ++i) {
            optBrought[i] = Option(fraBroughtBy, Indexed("optBrought", i), QString::fromLatin1(captions[i]));
            grid->addWidget(optBrought[i], i % 3, i / 3);
        }
        optBrought[5]->hide();
    }

    fraHowADM = Frame(page, QStringLiteral("fraHowADM"), QStringLiteral("How Admitted"), CaptionColour::Red);
    {
        QGridLayout* grid = Grid(fraHowADM);
        const char* captions[] = {"Ambulatory", "Armborne", "Wheelchair", "Stretcher"};
        for (int i = 0; i < 4; ++i) {
            optHowADM[i] = Option(fraHowADM, Indexed("optHowADM", i), QString::fromLatin1(captions[i]));
            grid->addWidget(optHowADM[i], i % 2, i / 2);
        }
    }
    chkRenal = Check(page, QStringLiteral("chkRenal"), QStringLiteral("Renal Patient"));

    fraReferred = Frame(page, QStringLiteral("fraReferred"), QStringLiteral("Referred from (Hospital Name)"),
                        CaptionColour::Black);
    {
        auto* row = new QHBoxLayout(fraReferred);
        row->setContentsMargins(6, 4, 6, 4);
        txtReferred = Box(fraReferred, QStringLiteral("txtReferred"));
        cmdSearchReferral = SearchButton(fraReferred, QStringLiteral("cmdSearchReferral"));
        cmdSearchReferral->hide();
        row->addWidget(txtReferred, 1);
        row->addWidget(cmdSearchReferral);
    }

    fraTypeAdmission = Frame(page, QStringLiteral("fraTypeAdmission"), QStringLiteral("Type Of Admission"));
    {
        auto* row = new QHBoxLayout(fraTypeAdmission);
        row->setContentsMargins(6, 4, 6, 4);
        txtAdmissionType[0] = Box(fraTypeAdmission, Indexed("txtAdmissionType", 0));
        txtAdmissionType[0]->setFixedWidth(64);
        cmdSearchAdmissionType = SearchButton(fraTypeAdmission, QStringLiteral("cmdSearchAdmissionType"));
        txtAdmissionType[1] = Box(fraTypeAdmission, Indexed("txtAdmissionType", 1));
        row->addWidget(txtAdmissionType[0]);
        row->addWidget(cmdSearchAdmissionType);
        row->addWidget(txtAdmissionType[1], 1);
    }

    // The social-service classification, in the place of the type of admission where it is used.
    pctClass = Frame(page, QStringLiteral("pctClass"), QString());
    {
        QGridLayout* grid = Grid(pctClass);
        lblPatientClassification = Label(pctClass, QStringLiteral("Patient Classification"),
                                         QStringLiteral("lblPatientClassification"), CaptionColour::Red);
        grid->addWidget(lblPatientClassification, 0, 0);
        optClass[4] = Option(pctClass, Indexed("optClass", 4), QStringLiteral("Pay"));
        optClass[3] = Option(pctClass, Indexed("optClass", 3), QStringLiteral("Service"));
        grid->addWidget(optClass[4], 0, 1);
        grid->addWidget(optClass[3], 0, 2);
        lblMSSNum[0] = Label(pctClass, QStringLiteral("MSS No.:"), Indexed("lblMSSNum", 0));
        lblMSSNum[1] = Label(pctClass, QStringLiteral("MSS Expiry:"), Indexed("lblMSSNum", 1));
        grid->addWidget(lblMSSNum[0], 1, 0);
        grid->addWidget(lblMSSNum[1], 1, 1, 1, 2);
        lblMSSNum[0]->hide();
        lblMSSNum[1]->hide();
        pctClass->hide();
    }

    fraDoctors = Frame(page, QStringLiteral("fraDoctors"), QStringLiteral("Doctors"), CaptionColour::Red);
    {
        // The row numbers' own indexes: "1." and "2." are 0 and 4, "3." to "5." are 1 to 3.
        const int numberIndex[] = {0, 4, 1, 2, 3};
        QLabel* numbers[5];
        QWidget* names[5];
        for (int row = 0; row < 5; ++row) {
            lblDoctor[numberIndex[row]] = numbers[row] =
                Label(fraDoctors, QStringLiteral("%1.").arg(row + 1), Indexed("lblDoctor", numberIndex[row]));
            txtDoctor[row] = Box(fraDoctors, Indexed("txtDoctor", row));
            cmdSearchDoctor[row] = SearchButton(fraDoctors, Indexed("cmdSearchDoctor", row));
            txtDoctor[row + 5] = LockedBox(fraDoctors, Indexed("txtDoctor", row + 5));
            names[row] = txtDoctor[row + 5];
        }
        LayOutCodeRows(fraDoctors, Grid(fraDoctors), numbers, {txtDoctor, cmdSearchDoctor, names});
    }

    fraService[0] = Frame(page, QStringLiteral("fraService(0)"), QStringLiteral("Services"), CaptionColour::Red);
    {
        QLabel* numbers[5];
        QWidget* descriptions[5];
        for (int row = 0; row < 5; ++row) {
            numbers[row] = Label(fraService[0], QStringLiteral("%1.").arg(row + 1));
            txtService[row] = Box(fraService[0], Indexed("txtService", row));
            cmdSearchService[row] = SearchButton(fraService[0], Indexed("cmdSearchService", row));
            descriptions[row] = lblServiceDesc[row] = Description(fraService[0], Indexed("lblServiceDesc", row));
        }
        LayOutCodeRows(fraService[0], Grid(fraService[0]), numbers, {txtService, cmdSearchService, descriptions});
    }

    fraChiefComplaints = Frame(page, QStringLiteral("fraChiefComplaints"), QStringLiteral("Chief Complaints"),
                               CaptionColour::Red);
    {
        QLabel* numbers[5];
        QWidget* descriptions[5];
        for (int row = 0; row < 5; ++row) {
            numbers[row] = Label(fraChiefComplaints, QStringLiteral("%1.").arg(row + 1));
            txtChiefID[row] = Box(fraChiefComplaints, Indexed("txtChiefID", row));
            cmdChiefIDSearch[row] = SearchButton(fraChiefComplaints, Indexed("cmdChiefIDSearch", row));
            descriptions[row] = lblChiefID[row] = Description(fraChiefComplaints, Indexed("lblChiefID", row));
        }
        QGridLayout* grid = Grid(fraChiefComplaints);
        LayOutCodeRows(fraChiefComplaints, grid, numbers, {txtChiefID, cmdChiefIDSearch, descriptions});
        txtChief = new QPlainTextEdit(fraChiefComplaints);
        txtChief->setObjectName(QStringLiteral("txtChief"));
        txtChief->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        txtChief->setTabChangesFocus(true);
        txtChief->setFixedHeight(48);
        grid->addWidget(txtChief, 5, 0, 1, 4);
    }

    // Four frames share one place; the set-up decides which of them show.
    fraERClassification = Frame(page, QStringLiteral("fraERClassification"), QStringLiteral("ER Classification"));
    {
        auto* column = new QVBoxLayout(fraERClassification);
        column->setContentsMargins(6, 4, 6, 4);
        column->setSpacing(2);
        optClass[0] = Option(fraERClassification, Indexed("optClass", 0), QStringLiteral("Walk-In/Cash"));
        optClass[2] = Option(fraERClassification, Indexed("optClass", 2),
                             QStringLiteral("Company/Insurance/ Employee Accts./HMO"));
        optClass[1] = Option(fraERClassification, Indexed("optClass", 1), QStringLiteral("Private"));
        column->addWidget(optClass[0]);
        column->addWidget(optClass[2]);
        column->addWidget(optClass[1]);
        optClass[0]->setChecked(true);
        optClass[1]->setEnabled(false);
        optClass[1]->hide();
    }
    fraPxCategory = Frame(page, QStringLiteral("fraPxCategory"), QStringLiteral("Patient Category"), CaptionColour::Red);
    {
        QGridLayout* grid = Grid(fraPxCategory);
        cboClass = new QComboBox(fraPxCategory);
        cboClass->setObjectName(QStringLiteral("cboClass"));
        cboType = new QComboBox(fraPxCategory);
        cboType->setObjectName(QStringLiteral("cboType"));
        grid->addWidget(Label(fraPxCategory, QStringLiteral("Patient Class:")), 0, 0);
        grid->addWidget(cboClass, 0, 1);
        grid->addWidget(Label(fraPxCategory, QStringLiteral("Patient Type:")), 1, 0);
        grid->addWidget(cboType, 1, 1);
        grid->setColumnStretch(1, 1);
        fraPxCategory->hide();
    }
    frAdmDiagnosis = Frame(page, QStringLiteral("frAdmDiagnosis"), QStringLiteral("Admitting Diagnosis"), CaptionColour::Red);
    {
        auto* row = new QHBoxLayout(frAdmDiagnosis);
        row->setContentsMargins(6, 4, 6, 4);
        txtAdmDiagnosis = Box(frAdmDiagnosis, QStringLiteral("txtAdmDiagnosis"));
        row->addWidget(txtAdmDiagnosis);
    }
    frWorkingDiagnosis = Frame(page, QStringLiteral("frWorkingDiagnosis"), QStringLiteral("Working Diagnosis"),
                               CaptionColour::Red);
    {
        auto* row = new QHBoxLayout(frWorkingDiagnosis);
        row->setContentsMargins(6, 4, 6, 4);
        txtWorkingDiagnosis = Box(frWorkingDiagnosis, QStringLiteral("txtWorkingDiagnosis"));
        row->addWidget(txtWorkingDiagnosis);
        frWorkingDiagnosis->hide();
    }

    fraHospPlan = Frame(page, QStringLiteral("fraHospPlan"), QStringLiteral("Hospital Plan"), CaptionColour::Red);
    {
        QGridLayout* grid = Grid(fraHospPlan);
        optAccountType[1] = Option(fraHospPlan, Indexed("optAccountType", 1), QStringLiteral("Personal"));
        optAccountType[0] = Option(fraHospPlan, Indexed("optAccountType", 0), QStringLiteral("Company"));
        optAccountType[1]->setChecked(true);
        auto* accountTypes = new QHBoxLayout;
        accountTypes->addWidget(optAccountType[1]);
        accountTypes->addWidget(optAccountType[0]);
        accountTypes->addStretch(1);
        grid->addLayout(accountTypes, 0, 0, 1, 4);
        auto addLabel = [&](int index, const char* caption, int row, int column) {
            lblConsultation[index] = Label(fraHospPlan, QString::fromLatin1(caption), Indexed("lblConsultation", index));
            grid->addWidget(lblConsultation[index], row, column);
        };
        addLabel(9, "Acct. No.", 1, 0);
        txtAccount = Box(fraHospPlan, QStringLiteral("txtAccount"));
        txtAccount->setFixedWidth(80);
        txtAccount->setEnabled(false);
        grid->addWidget(txtAccount, 1, 1);
        lblAccount = Description(fraHospPlan, QStringLiteral("lblAccount"));
        grid->addWidget(lblAccount, 1, 2, 1, 2);
        addLabel(8, "LOA Number", 2, 0);
        txtLOANum = Box(fraHospPlan, QStringLiteral("txtLOANum"));
        txtLOANum->setEnabled(false);
        grid->addWidget(txtLOANum, 2, 1);
        addLabel(11, "Approval No.", 2, 2);
        txtApprovalNo = Box(fraHospPlan, QStringLiteral("txtApprovalNo"), 100);
        txtApprovalNo->setEnabled(false);
        grid->addWidget(txtApprovalNo, 2, 3);
        lblConsultation[11]->hide();
        txtApprovalNo->hide();
        lblActionSlip = Label(fraHospPlan, QStringLiteral("Action Slip Number:"), QStringLiteral("lblActionSlip"));
        txtActionSlipNo = Box(fraHospPlan, QStringLiteral("txtActionSlipNo"));
        grid->addWidget(lblActionSlip, 3, 0, 1, 2);
        grid->addWidget(txtActionSlipNo, 3, 2, 1, 2);
        lblActionSlip->hide();
        txtActionSlipNo->hide();
        chkHouseCase = Check(fraHospPlan, QStringLiteral("chkHouseCase"), QStringLiteral("House Case"));
        chkTesnova = Check(fraHospPlan, QStringLiteral("chkTesnova"), QStringLiteral("Tesnova Patient"));
        ui::SetCaptionColour(*chkHouseCase, CaptionColour::Red);
        ui::SetCaptionColour(*chkTesnova, CaptionColour::Red);
        cmdAccredited = Button(fraHospPlan, QStringLiteral("cmdAccredited"), QString());
        cmdAccredited->setIcon(style()->standardIcon(QStyle::SP_FileDialogListView));
        cmdAccredited->setToolTip(QStringLiteral("Accredited Doctors"));
        auto* extras = new QHBoxLayout;
        extras->addWidget(chkHouseCase);
        extras->addWidget(chkTesnova);
        extras->addStretch(1);
        extras->addWidget(cmdAccredited);
        grid->addLayout(extras, 4, 0, 1, 4);
        chkHouseCase->hide();
        chkTesnova->hide();
        cmdAccredited->hide();
        grid->setColumnStretch(3, 1);
    }

    // Top row: vital signs, and how the patient came. Below: three columns.
    auto* arrival = new QVBoxLayout;
    arrival->addWidget(fraBroughtBy);
    arrival->addWidget(fraHowADM);
    arrival->addWidget(chkRenal);
    arrival->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addWidget(vital);
    top->addLayout(arrival);
    top->addStretch(1);

    auto* first = new QVBoxLayout;
    first->addWidget(fraReferred);
    first->addWidget(fraTypeAdmission);
    first->addWidget(pctClass);
    first->addWidget(fraERClassification);
    first->addWidget(fraPxCategory);
    first->addWidget(frAdmDiagnosis);
    first->addWidget(frWorkingDiagnosis);
    first->addWidget(fraHospPlan);
    first->addStretch(1);
    auto* second = new QVBoxLayout;
    second->addWidget(fraDoctors);
    second->addWidget(fraService[0]);
    second->addStretch(1);
    auto* third = new QVBoxLayout;
    third->addWidget(fraChiefComplaints);
    third->addStretch(1);
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(first, 1);
    bottom->addLayout(second, 1);
    bottom->addLayout(third, 1);

    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(4, 4, 4, 4);
    column->addLayout(top);
    column->addLayout(bottom, 1);
    return page;
}
