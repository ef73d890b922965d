#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "er_record/record/frmUpdateERRecord.h"
#include "platform/ui/Named.h"
#include "platform/ui/EscapeKey.h"

namespace {

using ui::Named;

QString Indexed(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// Frame captions are dark blue; the groups the save requires are painted red when laid out.
QGroupBox* Frame(const QString& name, const QString& title)
{
    auto* frame = Named(new QGroupBox(title), name);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 192));
    frame->setPalette(palette);
    return frame;
}

QLineEdit* Box(const QString& name)
{
    return Named(new QLineEdit, name);
}

// A description that a look-up fills: never typed into.
QLineEdit* DescriptionBox(const QString& name)
{
    QLineEdit* box = Box(name);
    box->setReadOnly(true);
    box->setEnabled(false);
    return box;
}

QPlainTextEdit* RecordTextArea(const QString& name, int lines = 3)
{
    auto* box = Named(new QPlainTextEdit, name);
    box->setTabChangesFocus(true);
    box->setFixedHeight(box->fontMetrics().lineSpacing() * lines + 12);
    return box;
}

QPushButton* Dots(const QString& name)
{
    auto* button = Named(new QPushButton(QStringLiteral("...")), name);
    button->setFixedWidth(28);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QDateEdit* DatePicker(const QString& name)
{
    auto* picker = Named(new QDateEdit, name);
    picker->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    picker->setCalendarPopup(true);
    return picker;
}

QTimeEdit* TimePicker(const QString& name)
{
    auto* picker = Named(new QTimeEdit, name);
    picker->setDisplayFormat(QStringLiteral("hh:mm:ss AP"));
    return picker;
}

// Five code boxes, each with its "..." and its description box (index + 5), one row each.
template <class Buttons>
QGroupBox* CodeRows(const QString& frameName, const QString& title, const char* boxName, const char* buttonName,
                    const char* rowCaption, std::array<QLineEdit*, 10>& boxes, Buttons& buttons)
{
    QGroupBox* frame = Frame(frameName, title);
    auto* grid = new QGridLayout(frame);
    for (int i = 0; i < 5; ++i) {
        boxes[i] = Box(Indexed(boxName, i));
        boxes[i]->setMaximumWidth(90);
        boxes[i + 5] = DescriptionBox(Indexed(boxName, i + 5));
        buttons[i] = Dots(Indexed(buttonName, i));
        if (rowCaption)
            grid->addWidget(new QLabel(QStringLiteral("%1%2").arg(QLatin1String(rowCaption)).arg(i + 1)), i, 0);
        grid->addWidget(boxes[i], i, 1);
        grid->addWidget(buttons[i], i, 2);
        grid->addWidget(boxes[i + 5], i, 3);
    }
    grid->setColumnStretch(3, 1);
    return frame;
}

}  // namespace

void frmUpdateERRecord::CreateControls()
{
    setObjectName(QStringLiteral("frmUpdateERRecord"));
    setWindowTitle(QStringLiteral("Update Emergency Room Record ( Result Entry )"));
    ui::AskBeforeDroppingTypedWork(*this, QStringLiteral("Are you sure you want to leave Update Emergency Room Record?"));
    auto* main = new QVBoxLayout(this);
    main->addWidget(CreateHeader());
    tabERRecord = Named(new QTabWidget, QStringLiteral("tabERRecord"));
    tabERRecord->addTab(CreateDischargeTab(), QStringLiteral("Admitting/Discharge Info"));
    tabERRecord->addTab(CreateOtherTab(), QStringLiteral("Other Information"));
    tabERRecord->addTab(CreateDeathTab(), QStringLiteral("Death Info"));
    tabERRecord->addTab(CreatePrecautionTab(), QStringLiteral("Infection Control"));
    main->addWidget(tabERRecord, 1);
}

QWidget* frmUpdateERRecord::CreateHeader()
{
    auto* header = new QWidget;
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);

    fraName = Frame(QStringLiteral("fraName"), QStringLiteral("Patient Name"));
    auto* names = new QGridLayout(fraName);
    const char* nameCaptions[] = {"Last Name", "First Name", "Middle Name"};
    for (int i = 0; i < 3; ++i) {
        lblPatientName[i] = Named(new QLabel, Indexed("lblPatientName", i));
        lblPatientName[i]->setFrameShape(QFrame::StyledPanel);
        lblPatientName[i]->setMinimumWidth(130);
        names->addWidget(new QLabel(QLatin1String(nameCaptions[i])), 0, i);
        names->addWidget(lblPatientName[i], 1, i);
    }
    row->addWidget(fraName, 3);

    fraHospital = Frame(QStringLiteral("fraHospital"), QString());
    auto* numbers = new QGridLayout(fraHospital);
    lblHospitalNo = Named(new QLabel, QStringLiteral("lblHospitalNo"));
    lblAdmissionNo = Named(new QLabel, QStringLiteral("lblAdmissionNo"));
    lblERNo = Named(new QLabel, QStringLiteral("lblERNo"));
    const std::pair<const char*, QLabel*> numberRows[] = {
        {"Hospital No.", lblHospitalNo}, {"Admission No.", lblAdmissionNo}, {"ER No.", lblERNo}};
    for (int i = 0; i < 3; ++i) {
        numberRows[i].second->setFrameShape(QFrame::StyledPanel);
        numberRows[i].second->setMinimumWidth(90);
        numbers->addWidget(new QLabel(QLatin1String(numberRows[i].first)), 0, i);
        numbers->addWidget(numberRows[i].second, 1, i);
    }
    row->addWidget(fraHospital, 2);

    fraBirth = Frame(QStringLiteral("fraBirth"), QString());
    auto* birth = new QGridLayout(fraBirth);
    for (int i = 0; i < 2; ++i) {
        lblBirthDate[i] = Named(new QLabel, Indexed("lblBirthDate", i));
        lblBirthDate[i]->setFrameShape(QFrame::StyledPanel);
        lblBirthDate[i]->setMinimumWidth(i == 0 ? 80 : 35);
    }
    birth->addWidget(new QLabel(QStringLiteral("Birth Date")), 0, 0);
    birth->addWidget(new QLabel(QStringLiteral("Age")), 0, 1);
    birth->addWidget(lblBirthDate[0], 1, 0);
    birth->addWidget(lblBirthDate[1], 1, 1);
    row->addWidget(fraBirth, 1);

    fraSex = Frame(QStringLiteral("fraSex"), QStringLiteral("Sex"));
    auto* sex = new QVBoxLayout(fraSex);
    optSex[0] = Named(new QRadioButton(QStringLiteral("Male")), Indexed("optSex", 0));
    optSex[1] = Named(new QRadioButton(QStringLiteral("Female")), Indexed("optSex", 1));
    sex->addWidget(optSex[0]);
    sex->addWidget(optSex[1]);
    fraSex->setEnabled(false);
    row->addWidget(fraSex);

    auto* buttons = new QVBoxLayout;
    cmdSave = Named(new QPushButton(QStringLiteral("&Save")), QStringLiteral("cmdSave"));
    cmdExit = Named(new QPushButton(QStringLiteral("&Exit")), QStringLiteral("cmdExit"));
    // Enter belongs to the code boxes' look-ups; it never presses a button of the window.
    for (QPushButton* button : {cmdSave, cmdExit})
        button->setAutoDefault(false);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdExit);
    buttons->addStretch();
    row->addLayout(buttons);
    return header;
}

QWidget* frmUpdateERRecord::CreateDischargeTab()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);

    auto* admission = Frame(QStringLiteral("fraAdmission"), QStringLiteral("Admission Information"));
    auto* adm = new QGridLayout(admission);
    dtpAdmDate = DatePicker(QStringLiteral("dtpAdmDate"));
    dtpAdmTime = TimePicker(QStringLiteral("dtpAdmTime"));
    mskDcrDate = Box(QStringLiteral("mskDcrDate"));
    mskDcrDate->setInputMask(QStringLiteral("99/99/9999; "));
    dtpDcrTime = TimePicker(QStringLiteral("dtpDcrTime"));
    lblDcrDate = Named(new QLabel(QStringLiteral("Dcr. Date")), QStringLiteral("lblDcrDate"));
    lblDcrTime = Named(new QLabel(QStringLiteral("Dcr. Time")), QStringLiteral("lblDcrTime"));
    adm->addWidget(new QLabel(QStringLiteral("Adm. Date")), 0, 0);
    adm->addWidget(dtpAdmDate, 0, 1);
    adm->addWidget(new QLabel(QStringLiteral("Adm. Time")), 0, 2);
    adm->addWidget(dtpAdmTime, 0, 3);
    adm->addWidget(lblDcrDate, 1, 0);
    adm->addWidget(mskDcrDate, 1, 1);
    adm->addWidget(lblDcrTime, 1, 2);
    adm->addWidget(dtpDcrTime, 1, 3);
    auto* type = Frame(QStringLiteral("fraType"), QStringLiteral("Type of Patient"));
    auto* typeRow = new QHBoxLayout(type);
    optType[0] = Named(new QRadioButton(QStringLiteral("Old")), Indexed("optType", 0));
    optType[1] = Named(new QRadioButton(QStringLiteral("New")), Indexed("optType", 1));
    for (QRadioButton* option : optType) {
        option->setEnabled(false);
        typeRow->addWidget(option);
    }
    adm->addWidget(type, 0, 4, 2, 1);
    grid->addWidget(admission, 0, 0);

    grid->addWidget(CodeRows(QStringLiteral("fraServices"), QStringLiteral("Services"), "txtService", "cmdService",
                             "Service ID", txtService, cmdService),
                    1, 0);
    grid->addWidget(CodeRows(QStringLiteral("fraDoctors"), QStringLiteral("Doctors"), "txtDoctor", "cmdSearch", "Doctor ID",
                             txtDoctor, cmdSearch),
                    2, 0);
    grid->addWidget(CreateDispositionPanel(), 0, 1, 3, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    return page;
}

QWidget* frmUpdateERRecord::CreateDispositionPanel()
{
    auto* panel = new QWidget;
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    auto* options = new QHBoxLayout;

    fraPatientType = Frame(QStringLiteral("fraPatientType"), QStringLiteral("Patient Category"));
    auto* categories = new QVBoxLayout(fraPatientType);
    for (int i = 0; i < er_record::kCategories; ++i) {
        optPatient[i] = Named(new QRadioButton, Indexed("optPatient", i));
        categories->addWidget(optPatient[i]);
    }
    categories->addStretch();
    options->addWidget(fraPatientType);

    fraERClassification = Frame(QStringLiteral("fraERClassification"), QStringLiteral("ER Classification"));
    auto* classes = new QGridLayout(fraERClassification);
    for (int i = 0; i < er_record::kERClasses; ++i) {
        optERClass[i] = Named(new QRadioButton, Indexed("optERClass", i));
        classes->addWidget(optERClass[i], i % 5, i / 5);
    }
    options->addWidget(fraERClassification, 1);

    fraERClass = Frame(QStringLiteral("fraERClass"), QStringLiteral("ER Procedure"));
    auto* procedures = new QGridLayout(fraERClass);
    for (int i = 0; i < er_record::kProcedures; ++i) {
        chkERClass[i] = Named(new QCheckBox, Indexed("chkERClass", i));
        procedures->addWidget(chkERClass[i], i % 5, i / 5);
    }
    fraERClass->setVisible(false);
    options->addWidget(fraERClass);
    column->addLayout(options);

    fraCondition = Frame(QStringLiteral("fraCondition"), QStringLiteral("Condition on Discharge"));
    auto* conditions = new QHBoxLayout(fraCondition);
    const char* conditionCaptions[] = {"Stable", "Critical", "Expired"};
    for (int i = 0; i < 3; ++i) {
        optCondition[i] = Named(new QRadioButton(QLatin1String(conditionCaptions[i])), Indexed("optCondition", i));
        conditions->addWidget(optCondition[i]);
    }
    fraCondition->setVisible(false);
    column->addWidget(fraCondition);

    fraReason = Frame(QStringLiteral("fraReason"), QStringLiteral("Reason of Referral"));
    auto* reason = new QVBoxLayout(fraReason);
    txtReasonofReferral = RecordTextArea(QStringLiteral("txtReasonofReferral"), 2);
    reason->addWidget(txtReasonofReferral);
    fraReason->setEnabled(false);
    column->addWidget(fraReason);

    fraReferredTo = Frame(QStringLiteral("fraReferredTo"), QStringLiteral("Referred To / Remarks"));
    auto* referred = new QGridLayout(fraReferredTo);
    txtReferredTo = Box(QStringLiteral("txtReferredTo"));
    cmdSearchReferral = Dots(QStringLiteral("cmdSearchReferral"));
    cmdSearchReferral->setVisible(false);
    dtpDateTransferred = DatePicker(QStringLiteral("dtpDateTransferred"));
    dtpTimeTransferred = TimePicker(QStringLiteral("dtpTimeTransferred"));
    referred->addWidget(txtReferredTo, 0, 0, 1, 3);
    referred->addWidget(cmdSearchReferral, 0, 3);
    referred->addWidget(new QLabel(QStringLiteral("Date Transferred:")), 1, 0);
    referred->addWidget(dtpDateTransferred, 1, 1);
    referred->addWidget(new QLabel(QStringLiteral("Time Transferred:")), 2, 0);
    referred->addWidget(dtpTimeTransferred, 2, 1);
    fraReferredTo->setEnabled(false);
    column->addWidget(fraReferredTo);
    column->addStretch();
    return panel;
}

QWidget* frmUpdateERRecord::CreateOtherTab()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);

    fraHistory = Frame(QStringLiteral("fraHistory"), QStringLiteral("Brief History"));
    txtBriefHistory = RecordTextArea(QStringLiteral("txtBriefHistory"));
    (new QVBoxLayout(fraHistory))->addWidget(txtBriefHistory);
    grid->addWidget(fraHistory, 0, 0);

    fraChief = Frame(QStringLiteral("fraChief"), QStringLiteral("Chief Complaints"));
    auto* chief = new QGridLayout(fraChief);
    for (int i = 0; i < 3; ++i) {
        txtChiefID[i] = Box(Indexed("txtChiefID", i));
        txtChiefID[i]->setMaximumWidth(80);
        cmdChiefIDSearch[i] = Dots(Indexed("cmdChiefIDSearch", i));
        lblChiefID[i] = Named(new QLabel, Indexed("lblChiefID", i));
        chief->addWidget(new QLabel(QStringLiteral("%1.").arg(i + 1)), i, 0);
        chief->addWidget(txtChiefID[i], i, 1);
        chief->addWidget(cmdChiefIDSearch[i], i, 2);
        chief->addWidget(lblChiefID[i], i, 3);
    }
    txtChiefComplaints = RecordTextArea(QStringLiteral("txtChiefComplaints"), 2);
    chief->addWidget(txtChiefComplaints, 3, 0, 1, 4);
    chief->setColumnStretch(3, 1);
    grid->addWidget(fraChief, 1, 0);

    fraRemarks = Frame(QStringLiteral("fraRemarks"), QStringLiteral("Remarks"));
    txtRemarks = RecordTextArea(QStringLiteral("txtRemarks"));
    (new QVBoxLayout(fraRemarks))->addWidget(txtRemarks);
    grid->addWidget(fraRemarks, 2, 0);

    auto* diet = Frame(QStringLiteral("fraDiet"), QStringLiteral("Patient Diet"));
    auto* dietGrid = new QGridLayout(diet);
    txtDietID = Box(QStringLiteral("txtDietID"));
    txtDietID->setMaximumWidth(80);
    cmdSearchDiet = Dots(QStringLiteral("cmdSearchDiet"));
    txtDietName = Box(QStringLiteral("txtDietName"));
    txtDietName->setReadOnly(true);
    txtDietRemarks = Box(QStringLiteral("txtDietRemarks"));
    dietGrid->addWidget(txtDietID, 0, 0);
    dietGrid->addWidget(cmdSearchDiet, 0, 1);
    dietGrid->addWidget(txtDietName, 0, 2);
    dietGrid->addWidget(new QLabel(QStringLiteral("Diet Remarks:")), 1, 0, 1, 2);
    dietGrid->addWidget(txtDietRemarks, 1, 2);
    grid->addWidget(diet, 3, 0);

    grid->addWidget(CodeRows(QStringLiteral("fraICD"), QStringLiteral("ICD 10 Diagnosis Code"), "txtICDCode", "cmdICD",
                             nullptr, txtICDCode, cmdICD),
                    0, 1);
    fraDiagnosis = Frame(QStringLiteral("fraDiagnosis"), QStringLiteral("Diagnosis/Findings"));
    txtFindings = RecordTextArea(QStringLiteral("txtFindings"), 4);
    (new QVBoxLayout(fraDiagnosis))->addWidget(txtFindings);
    grid->addWidget(fraDiagnosis, 1, 1);
    fraMedications = Frame(QStringLiteral("fraMedications"), QStringLiteral("Medications"));
    txtMedications = RecordTextArea(QStringLiteral("txtMedications"), 4);
    (new QVBoxLayout(fraMedications))->addWidget(txtMedications);
    grid->addWidget(fraMedications, 2, 1, 2, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    return page;
}

QWidget* frmUpdateERRecord::CreateDeathTab()
{
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    auto* details = Frame(QStringLiteral("fraDetails"), QStringLiteral("Details"));
    auto* grid = new QGridLayout(details);
    dtpDateExpired = DatePicker(QStringLiteral("dtpDateExpired"));
    dtpTimeExpired = TimePicker(QStringLiteral("dtpTimeExpired"));
    dtpDateReleased = DatePicker(QStringLiteral("dtpDateReleased"));
    dtpTimeReleased = TimePicker(QStringLiteral("dtpTimeReleased"));
    txtFuneral = Box(QStringLiteral("txtFuneral"));
    grid->addWidget(new QLabel(QStringLiteral("Date Expired:")), 0, 0);
    grid->addWidget(dtpDateExpired, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Time Expired:")), 0, 2);
    grid->addWidget(dtpTimeExpired, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Date Released:")), 1, 0);
    grid->addWidget(dtpDateReleased, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Time Released:")), 1, 2);
    grid->addWidget(dtpTimeReleased, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Funeral Parlor:")), 2, 0);
    grid->addWidget(txtFuneral, 2, 1, 1, 3);
    grid->setRowStretch(3, 1);
    row->addWidget(details, 2);

    auto* deathType = Frame(QStringLiteral("fraDeathType"), QStringLiteral("Type of Death"));
    auto* types = new QVBoxLayout(deathType);
    optDeathType[0] = Named(new QRadioButton(QStringLiteral("Dead on Arrival (DOA)")), Indexed("optDeathType", 0));
    optDeathType[1] = Named(new QRadioButton(QStringLiteral("Natural Death")), Indexed("optDeathType", 1));
    types->addWidget(optDeathType[0]);
    types->addWidget(optDeathType[1]);
    types->addStretch();
    row->addWidget(deathType, 1);
    return page;
}

QWidget* frmUpdateERRecord::CreatePrecautionTab()
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    lblPrecautionInfo = Named(new QLabel(QStringLiteral("Please select one precaution control below.")),
                              QStringLiteral("lblPrecautionInfo"));
    column->addWidget(lblPrecautionInfo);
    auto* grid = new QGridLayout;
    for (int i = 0; i < 10; ++i) {
        optPrecaution[i] = Named(new QRadioButton, Indexed("optPrecaution", i));
        optPrecaution[i]->setAutoFillBackground(true);
        optPrecaution[i]->setMinimumHeight(28);
        grid->addWidget(optPrecaution[i], i % 5, i / 5);
    }
    column->addLayout(grid);
    column->addStretch();
    return page;
}
