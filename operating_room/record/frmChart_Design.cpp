#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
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

#include "operating_room/record/frmChart.h"
#include "platform/ui/CaptionColour.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/Named.h"
#include "platform/ui/WindowHelpers.h"

namespace operating_room {

using ui::Named;

namespace {

QString ArrayName(const char* name, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index); }

// A name label beside a code box: white, framed, as wide as it may be.
QLabel* NameLabel(QWidget* parent, int index)
{
    auto* label = Named(new QLabel(parent), ArrayName("lblInfo", index));
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::white);
    label->setPalette(palette);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumWidth(180);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return label;
}

QLineEdit* CodeBox(QWidget* parent, const QString& name)
{
    auto* box = Named(new QLineEdit(parent), name);
    box->setMaximumWidth(90);
    return box;
}

QDateEdit* DatePicker(QWidget* parent, const QString& name)
{
    auto* picker = Named(new QDateEdit(parent), name);
    picker->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    picker->setCalendarPopup(true);
    return picker;
}

QTimeEdit* TimePicker(QWidget* parent, const QString& name)
{
    auto* picker = Named(new QTimeEdit(parent), name);
    picker->setDisplayFormat(QStringLiteral("hh:mm:ss AP"));
    return picker;
}

QRadioButton* Option(QWidget* parent, const char* name, int index, const QString& caption)
{
    return Named(new QRadioButton(caption, parent), ArrayName(name, index));
}

// A frame of two options "Complete" and "Incomplete".
QGroupBox* CountFrame(QWidget* parent, const QString& caption, const char* name, std::array<QRadioButton*, 2>& options)
{
    auto* frame = new QGroupBox(caption, parent);
    auto* row = new QHBoxLayout(frame);
    options[0] = Option(frame, name, 0, QStringLiteral("Complete"));
    options[1] = Option(frame, name, 1, QStringLiteral("Incomplete"));
    row->addWidget(options[0]);
    row->addWidget(options[1]);
    row->addStretch(1);
    return frame;
}

QPlainTextEdit* NoteBox(QWidget* parent, const QString& name)
{
    return Named(new QPlainTextEdit(parent), name);
}

}  // namespace

void frmChart::Design()
{
    setObjectName(QStringLiteral("frmChart"));
    setWindowTitle(QStringLiteral("Operation Procedures Entry"));

    // Patient Info
    fraPatientInfo = Named(new QGroupBox(QStringLiteral("Patient Info"), this), QStringLiteral("fraPatientInfo"));
    auto* header = new QGridLayout(fraPatientInfo);
    const auto headerBox = [&](const QString& name, const QString& caption, int row, int column, int span = 1) {
        auto* box = Named(new QLineEdit(fraPatientInfo), name);
        box->setReadOnly(true);
        header->addWidget(new QLabel(caption, fraPatientInfo), row, column);
        header->addWidget(box, row, column + 1, 1, span);
        return box;
    };
    txtPatient = headerBox(QStringLiteral("txtPatient"), QStringLiteral("Patient Name:"), 0, 0, 3);
    txtId = headerBox(QStringLiteral("txtId"), QStringLiteral("Admission #"), 0, 4);
    txtPno = headerBox(QStringLiteral("txtPno"), QStringLiteral("Hospital #"), 0, 6);
    txtSex = headerBox(QStringLiteral("txtSex"), QStringLiteral("Sex"), 1, 0);
    txtDob = headerBox(QStringLiteral("txtDob"), QStringLiteral("Birthdate"), 1, 2);
    txtAge = headerBox(QStringLiteral("txtAge"), QStringLiteral("Age"), 1, 4);
    txtRoom = headerBox(QStringLiteral("txtRoom"), QStringLiteral("Room #"), 1, 6);
    txtDateAdmitted = headerBox(QStringLiteral("txtDateAdmitted"), QStringLiteral("Adm. Date"), 2, 0, 3);
    txtDateDischarged = headerBox(QStringLiteral("txtDateDischarged"), QStringLiteral("Dcr. Date"), 2, 4, 3);
    txtDiagnosis = headerBox(QStringLiteral("txtDiagnosis"), QStringLiteral("Admitting Diagnosis"), 3, 0, 7);
    txtDoctor1 = headerBox(QStringLiteral("txtDoctor1"), QStringLiteral("Admitting Dr.:"), 4, 0);
    txtDoctor2 = headerBox(QStringLiteral("txtDoctor2"), QStringLiteral("Attending Dr. 1:"), 4, 2, 2);
    txtDoctor3 = headerBox(QStringLiteral("txtDoctor3"), QStringLiteral("Attending Dr. 2:"), 4, 5, 2);

    SSTab2 = Named(new QTabWidget(this), QStringLiteral("SSTab2"));

    // Tab 0: Operation Details
    auto* details = new QWidget(SSTab2);
    const auto codeRows = [&](QGroupBox* frame) {
        auto* grid = new QGridLayout(frame);
        grid->setColumnStretch(2, 1);
        return grid;
    };
    const auto codeRow = [&](QGridLayout* grid, QWidget* frame, int row, const QString& caption, QLineEdit* box, int label) {
        grid->addWidget(new QLabel(caption, frame), row, 0);
        grid->addWidget(box, row, 1);
        if (label >= 0) {
            lblInfo[std::size_t(label)] = NameLabel(frame, label);
            grid->addWidget(lblInfo[std::size_t(label)], row, 2);
        }
    };
    const auto freeRow = [&](QGridLayout* grid, QWidget* frame, int row, const QString& caption, const QString& name) {
        auto* box = Named(new QLineEdit(frame), name);
        grid->addWidget(new QLabel(caption, frame), row, 0);
        grid->addWidget(box, row, 1, 1, 2);
        return box;
    };

    fraSurgeons = Named(new QGroupBox(QStringLiteral("Surgeons"), details), QStringLiteral("fraSurgeons"));
    auto* surgeons = codeRows(fraSurgeons);
    const QString surgeonCaptions[3] = {QStringLiteral("Surgeon    :"), QStringLiteral("1st Asst. :"), QStringLiteral("2nd Asst. :")};
    for (int i = 0; i < 3; ++i) {
        txtSurgeon[std::size_t(i)] = CodeBox(fraSurgeons, ArrayName("txtSurgeon", i));
        codeRow(surgeons, fraSurgeons, i, surgeonCaptions[i], txtSurgeon[std::size_t(i)], i);
    }
    txtOtherSurgeons = freeRow(surgeons, fraSurgeons, 3, QStringLiteral("Others"), QStringLiteral("txtOtherSurgeons"));

    fraAnesthesiologists = Named(new QGroupBox(QStringLiteral("Anesthesiologists"), details), QStringLiteral("fraAnesthesiologists"));
    auto* anesthesiologists = codeRows(fraAnesthesiologists);
    txtAnesthesiologist = CodeBox(fraAnesthesiologists, QStringLiteral("txtAnesthesiologist"));
    codeRow(anesthesiologists, fraAnesthesiologists, 0, QStringLiteral("Anesthesiologist :"), txtAnesthesiologist, 7);
    for (int i = 0; i < 2; ++i) {
        txtAnesth[std::size_t(i)] = CodeBox(fraAnesthesiologists, ArrayName("txtAnesth", i));
        codeRow(anesthesiologists, fraAnesthesiologists, i + 1, i == 0 ? QStringLiteral("1st Asst. :") : QStringLiteral("2nd Asst. :"),
                txtAnesth[std::size_t(i)], i == 0 ? 10 : 12);
    }
    txtAnesthesia = Named(new QLineEdit(fraAnesthesiologists), QStringLiteral("txtAnesthesia"));
    lblAnesthesiaType = Named(new QLabel(QStringLiteral("Anesthesia Type"), fraAnesthesiologists), QStringLiteral("lblAnesthesiaType"));
    anesthesiologists->addWidget(lblAnesthesiaType, 3, 0);
    anesthesiologists->addWidget(txtAnesthesia, 3, 1, 1, 2);

    fraScrubNurses = Named(new QGroupBox(QStringLiteral("Scrub Nurses"), details), QStringLiteral("fraScrubNurses"));
    auto* scrub = codeRows(fraScrubNurses);
    for (int i = 0; i < 2; ++i) {
        txtSNurse[std::size_t(i)] = CodeBox(fraScrubNurses, ArrayName("txtSNurse", i));
        codeRow(scrub, fraScrubNurses, i, i == 0 ? QStringLiteral("S. Nurse 1:") : QStringLiteral("S. Nurse 2:"), txtSNurse[std::size_t(i)],
                3 + i);
    }
    txtSOthers = freeRow(scrub, fraScrubNurses, 2, QStringLiteral("Others"), QStringLiteral("txtSOthers"));

    fraCirculatingNurses = Named(new QGroupBox(QStringLiteral("Circulating Nurses"), details), QStringLiteral("fraCirculatingNurses"));
    auto* circulating = codeRows(fraCirculatingNurses);
    for (int i = 0; i < 2; ++i) {
        txtCNurse[std::size_t(i)] = CodeBox(fraCirculatingNurses, ArrayName("txtCNurse", i));
        codeRow(circulating, fraCirculatingNurses, i, i == 0 ? QStringLiteral("C. Nurse 1:") : QStringLiteral("C. Nurse 2:"),
                txtCNurse[std::size_t(i)], 5 + i);
    }
    txtCOthers = freeRow(circulating, fraCirculatingNurses, 2, QStringLiteral("Others"), QStringLiteral("txtCOthers"));

    fraProcedureRoom = Named(new QGroupBox(QStringLiteral("Procedure/Room"), details), QStringLiteral("fraProcedureRoom"));
    auto* procedure = codeRows(fraProcedureRoom);
    txtOPerformed = CodeBox(fraProcedureRoom, QStringLiteral("txtOPerformed"));
    lblProcedure = Named(new QLabel(QStringLiteral("Procedure"), fraProcedureRoom), QStringLiteral("lblProcedure"));
    lblInfo[9] = NameLabel(fraProcedureRoom, 9);
    procedure->addWidget(lblProcedure, 0, 0);
    procedure->addWidget(txtOPerformed, 0, 1);
    procedure->addWidget(lblInfo[9], 0, 2);
    lblRoom = Named(new QLabel(QStringLiteral("OR Rm#. :"), fraProcedureRoom), QStringLiteral("lblRoom"));
    cboORRoom = Named(new QComboBox(fraProcedureRoom), QStringLiteral("cboORRoom"));
    cboORRoom->setEditable(true);
    cboORRoom->setInsertPolicy(QComboBox::NoInsert);
    procedure->addWidget(lblRoom, 1, 0);
    procedure->addWidget(cboORRoom, 1, 1, 1, 2);
    lblCategory = Named(new QLabel(QStringLiteral("Category"), fraProcedureRoom), QStringLiteral("lblCategory"));
    cboCategory = Named(new QComboBox(fraProcedureRoom), QStringLiteral("cboCategory"));
    cboCategory->setEditable(true);
    cboCategory->setInsertPolicy(QComboBox::NoInsert);
    procedure->addWidget(lblCategory, 2, 0);
    procedure->addWidget(cboCategory, 2, 1, 1, 2);
    lblNurse = Named(new QLabel(QStringLiteral("Nurse"), fraProcedureRoom), QStringLiteral("lblNurse"));
    txtSNurse[2] = CodeBox(fraProcedureRoom, ArrayName("txtSNurse", 2));
    lblInfo[13] = NameLabel(fraProcedureRoom, 13);
    procedure->addWidget(lblNurse, 3, 0);
    procedure->addWidget(txtSNurse[2], 3, 1);
    procedure->addWidget(lblInfo[13], 3, 2);
    lblSponge = Named(new QLabel(QStringLiteral("Sponge Count :"), fraProcedureRoom), QStringLiteral("lblSponge"));
    auto* sponge = new QHBoxLayout;
    optSponge[0] = Option(fraProcedureRoom, "optSponge", 0, QStringLiteral("Yes"));
    optSponge[1] = Option(fraProcedureRoom, "optSponge", 1, QStringLiteral("No"));
    sponge->addWidget(optSponge[0]);
    sponge->addWidget(optSponge[1]);
    sponge->addStretch(1);
    procedure->addWidget(lblSponge, 4, 0);
    procedure->addLayout(sponge, 4, 1, 1, 2);

    fraAROD = Named(new QGroupBox(QStringLiteral("AROD"), details), QStringLiteral("fraAROD"));
    auto* arod = new QHBoxLayout(fraAROD);
    txtAROD = CodeBox(fraAROD, QStringLiteral("txtAROD"));
    cmdAROD = Named(new QPushButton(QStringLiteral("..."), fraAROD), QStringLiteral("cmdAROD"));
    cmdAROD->setAutoDefault(false);
    cmdAROD->setMaximumWidth(30);
    lblInfo[8] = NameLabel(fraAROD, 8);
    arod->addWidget(txtAROD);
    arod->addWidget(cmdAROD);
    arod->addWidget(lblInfo[8], 1);

    fraRemarks = Named(new QGroupBox(QStringLiteral("Remarks"), details), QStringLiteral("fraRemarks"));
    txtRemarks = Named(new QLineEdit(fraRemarks), QStringLiteral("txtRemarks"));
    (new QVBoxLayout(fraRemarks))->addWidget(txtRemarks);
    txtProphylaxis = Named(new QLineEdit(details), QStringLiteral("txtProphylaxis"));

    // Date/Time of Operation: a date and a time a row.
    fraDateTime = Named(new QGroupBox(QStringLiteral("Date/Time of Operation"), details), QStringLiteral("fraDateTime"));
    auto* times = new QGridLayout(fraDateTime);
    struct PickerRow {
        QDateEdit*& date;
        const char* dateName;
        const char* dateCaption;
        QTimeEdit*& time;
        const char* timeName;
        const char* timeCaption;
    };
    PickerRow rows[] = {
        {dtpOp, "dtpOp", "Date In:", dtpTimeIn, "dtpTimeIn", "Time In:"},
        {dtpAnesDate, "dtpAnesDate", "Anesthesia Date:", dtpAnesTime, "dtpAnesTime", "Anesthesia Time:"},
        {dtpCutDate, "dtpCutDate", "Cutting Date:", dtpCuttingTime, "dtpCuttingTime", "Cutting Time:"},
        {dtpCloseDate, "dtpCloseDate", "Closing Date:", dtpClosingTime, "dtpClosingTime", "Closing Time:"},
        {dtpAnesDoneDate, "dtpAnesDoneDate", "Anes. Done Date:", dtpAnesDone, "dtpAnesDone", "Anes. Done Time:"},
        {dtpOut, "dtpOut", "Date Out :", dtpTimeOut, "dtpTimeOut", "Time Out:"},
    };
    int row = 0;
    for (PickerRow& picker : rows) {
        picker.date = DatePicker(fraDateTime, QLatin1String(picker.dateName));
        picker.time = TimePicker(fraDateTime, QLatin1String(picker.timeName));
        auto* dateLabel = new QLabel(QLatin1String(picker.dateCaption), fraDateTime);
        auto* timeLabel = new QLabel(QLatin1String(picker.timeCaption), fraDateTime);
        if (picker.date == dtpAnesDoneDate) {
            lblAnesDoneDate = Named(dateLabel, QStringLiteral("lblAnesDoneDate"));
            lblAnesDoneTime = Named(timeLabel, QStringLiteral("lblAnesDoneTime"));
        }
        times->addWidget(dateLabel, row, 0);
        times->addWidget(picker.date, row, 1);
        times->addWidget(timeLabel, row, 2);
        times->addWidget(picker.time, row, 3);
        ++row;
    }
    dtpOperation[0] = DatePicker(fraDateTime, ArrayName("dtpOperation", 0));
    dtpOperation[3] = TimePicker(fraDateTime, ArrayName("dtpOperation", 3));
    dtpOperation[0]->hide();
    dtpOperation[3]->hide();
    // The row of the anesthesia's end is hidden until a switch shows it.
    for (QWidget* control : std::initializer_list<QWidget*>{dtpAnesDoneDate, dtpAnesDone, lblAnesDoneDate, lblAnesDoneTime})
        control->hide();

    auto* detailsLayout = new QGridLayout(details);
    detailsLayout->addWidget(fraSurgeons, 0, 0);
    detailsLayout->addWidget(fraAnesthesiologists, 1, 0);
    detailsLayout->addWidget(fraScrubNurses, 2, 0);
    detailsLayout->addWidget(fraCirculatingNurses, 3, 0);
    detailsLayout->addWidget(fraProcedureRoom, 0, 1, 2, 1);
    detailsLayout->addWidget(fraDateTime, 2, 1, 2, 1);
    detailsLayout->addWidget(fraAROD, 4, 0);
    detailsLayout->addWidget(fraRemarks, 4, 1);
    auto* prophylaxis = new QHBoxLayout;
    prophylaxis->addWidget(new QLabel(QStringLiteral("Antiobiotic Prophylaxis Given"), details));
    prophylaxis->addWidget(txtProphylaxis, 1);
    detailsLayout->addLayout(prophylaxis, 5, 0, 1, 2);
    SSTab2->addTab(details, QStringLiteral("Operation Details"));

    // Tab 1: Others
    auto* others = new QWidget(SSTab2);
    auto* othersLayout = new QVBoxLayout(others);
    auto* rvs = new QGridLayout;
    lblPhicCode = Named(new QLabel(QStringLiteral("RVS Code (PHIC)"), others), QStringLiteral("lblPhicCode"));
    lblRVSDescription = Named(new QLabel(QStringLiteral("RVS Description"), others), QStringLiteral("lblRVSDescription"));
    lblRVSPoints = Named(new QLabel(QStringLiteral("RVS Points"), others), QStringLiteral("lblRVSPoints"));
    txtPhicCode = CodeBox(others, QStringLiteral("txtPhicCode"));
    txtRVSDescription = Named(new QLineEdit(others), QStringLiteral("txtRVSDescription"));
    lblInfo[15] = NameLabel(others, 15);
    lblInfo[15]->setMinimumWidth(80);
    rvs->addWidget(lblPhicCode, 0, 0);
    rvs->addWidget(txtPhicCode, 0, 1);
    rvs->addWidget(lblRVSPoints, 0, 2);
    rvs->addWidget(lblInfo[15], 0, 3);
    rvs->addWidget(lblRVSDescription, 1, 0);
    rvs->addWidget(txtRVSDescription, 1, 1, 1, 3);
    rvs->setColumnStretch(3, 1);
    othersLayout->addLayout(rvs);
    SSTab1 = Named(new QTabWidget(others), QStringLiteral("SSTab1"));
    const char* const noteCaptions[10] = {"Prep-Operative Diagnosis", "Post-Operative Diagnosis", "Prep-Operative Condition",
                                          "Post-Operative Condition", "Meds./ I. V.", "Drains", "Pathological Findings",
                                          "Operation Techniques", "Operative Findings", "Operation Done (Specific Description)"};
    for (int i = 0; i < 10; ++i) {
        txtEntry[std::size_t(i)] = NoteBox(SSTab1, ArrayName("txtEntry", i));
        SSTab1->addTab(txtEntry[std::size_t(i)], QLatin1String(noteCaptions[i]));
    }
    othersLayout->addWidget(SSTab1, 1);
    SSTab2->addTab(others, QStringLiteral("Others"));

    // Tab 2: Complete/Incomplete
    auto* counts = new QWidget(SSTab2);
    auto* countsLayout = new QVBoxLayout(counts);
    countsLayout->addWidget(CountFrame(counts, QStringLiteral("Sponge Count"), "optSpongeCount", optSpongeCount));
    countsLayout->addWidget(CountFrame(counts, QStringLiteral("Instruments"), "optInstruments", optInstruments));
    countsLayout->addWidget(CountFrame(counts, QStringLiteral("Sutures/Blade"), "optSutures", optSutures));
    countsLayout->addStretch(1);
    SSTab2->addTab(counts, QStringLiteral("Complete/Incomplete"));

    // Tab 3: Anesthesia Record Entry
    auto* anesthesia = new QWidget(SSTab2);
    SSTab3 = Named(new QTabWidget(anesthesia), QStringLiteral("SSTab3"));
    (new QVBoxLayout(anesthesia))->addWidget(SSTab3);
    auto* otherInfo = new QWidget(SSTab3);
    auto* info = new QGridLayout(otherInfo);
    const auto infoBox = [&](const QString& name, const QString& caption, int r, int c) {
        auto* box = Named(new QLineEdit(otherInfo), name);
        info->addWidget(new QLabel(caption, otherInfo), r, c);
        info->addWidget(box, r, c + 1);
        return box;
    };
    txtProposed = infoBox(QStringLiteral("txtProposed"), QStringLiteral("Operation Proposed:"), 0, 0);
    txtFoodIntake = infoBox(QStringLiteral("txtFoodIntake"), QStringLiteral("Food Intake:"), 1, 0);
    dtpTimeStart = TimePicker(otherInfo, QStringLiteral("dtpTimeStart"));
    dtpTimeEnd = TimePicker(otherInfo, QStringLiteral("dtpTimeEnd"));
    info->addWidget(new QLabel(QStringLiteral("Time Started:"), otherInfo), 2, 0);
    info->addWidget(dtpTimeStart, 2, 1);
    info->addWidget(new QLabel(QStringLiteral("Time Ended:"), otherInfo), 3, 0);
    info->addWidget(dtpTimeEnd, 3, 1);
    txtFluids = infoBox(QStringLiteral("txtFluids"), QStringLiteral("Total Fluids:"), 4, 0);
    txtBloodLoss = infoBox(QStringLiteral("txtBloodLoss"), QStringLiteral("Est. Blood Loss:"), 5, 0);
    txtBloodProd = infoBox(QStringLiteral("txtBloodProd"), QStringLiteral("Blood/Products:"), 6, 0);
    txtORNo = infoBox(QStringLiteral("txtORNo"), QStringLiteral("OR #:"), 7, 0);
    const auto vitalsFrame = [&](const QString& caption, int first, const QStringList& rowCaptions) {
        auto* frame = new QGroupBox(caption, otherInfo);
        auto* form = new QFormLayout(frame);
        for (int i = 0; i < rowCaptions.size(); ++i) {
            txtPreop[std::size_t(first + i)] = Named(new QLineEdit(frame), ArrayName("txtPreop", first + i));
            form->addRow(rowCaptions[i], txtPreop[std::size_t(first + i)]);
        }
        return frame;
    };
    auto* preop = vitalsFrame(QStringLiteral("Pre Operative"), 0,
                              {QStringLiteral("Blood Pressure:"), QStringLiteral("Temperature:"), QStringLiteral("Pulse Rate:"),
                               QStringLiteral("Respiratory Rate:")});
    auto* postop = vitalsFrame(QStringLiteral("Post Operative"), 4,
                               {QStringLiteral("Respiratory Rate:"), QStringLiteral("Pulse Rate:"), QStringLiteral("O2 Saturation:"),
                                QStringLiteral("Blood Pressure:")});
    auto* postForm = static_cast<QFormLayout*>(postop->layout());
    txtStatus = Named(new QLineEdit(postop), QStringLiteral("txtStatus"));
    postForm->addRow(QStringLiteral("Status:"), txtStatus);
    auto* transfer = new QWidget(postop);
    auto* transferRow = new QHBoxLayout(transfer);
    transferRow->setContentsMargins(0, 0, 0, 0);
    const QString transferCaptions[3] = {QStringLiteral("RR"), QStringLiteral("WARD"), QStringLiteral("ICU")};
    for (int i = 0; i < 3; ++i) {
        optTO[std::size_t(i)] = Option(transfer, "optTO", i, transferCaptions[i]);
        transferRow->addWidget(optTO[std::size_t(i)]);
    }
    postForm->addRow(QStringLiteral("TO:"), transfer);
    info->addWidget(preop, 0, 2, 4, 2);
    info->addWidget(postop, 4, 2, 5, 2);
    info->setRowStretch(9, 1);
    SSTab3->addTab(otherInfo, QStringLiteral("Other Info"));
    txtSystemReview = NoteBox(SSTab3, QStringLiteral("txtSystemReview"));
    SSTab3->addTab(txtSystemReview, QStringLiteral("System Review,PERT, PE"));
    txtPremedication = NoteBox(SSTab3, QStringLiteral("txtPremedication"));
    SSTab3->addTab(txtPremedication, QStringLiteral("Premedication - Dose, Route, Time && Effects"));
    txtInductions = NoteBox(SSTab3, QStringLiteral("txtInductions"));
    SSTab3->addTab(txtInductions, QStringLiteral("Inductions"));
    txtMaintenance = NoteBox(SSTab3, QStringLiteral("txtMaintenance"));
    SSTab3->addTab(txtMaintenance, QStringLiteral("Maintenance"));
    SSTab2->addTab(anesthesia, QStringLiteral("Anesthesia Record Entry"));

    // The buttons stand to the right of the tabs; Close apart at the bottom.
    cmdOption[0] = modGlobals::CommandButton(QStringLiteral("&Save"), ArrayName("cmdOption", 0), this);
    cmdOption[1] = modGlobals::CommandButton(QStringLiteral("&Close"), ArrayName("cmdOption", 1), this);
    // Esc is Close, its question included: only a confirmed Close leaves the operation unsaved.
    ui::OnEscape(*this, *cmdOption[1]);
    cmdOption[2] = modGlobals::CommandButton(QStringLiteral("&Print"), ArrayName("cmdOption", 2), this);
    cmdOption[3] = modGlobals::CommandButton(QStringLiteral("&Anesthesia Record"), ArrayName("cmdOption", 3), this);
    cmdReset = modGlobals::CommandButton(QStringLiteral("&Reset"), QStringLiteral("cmdReset"), this);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOption[2]);
    buttons->addWidget(cmdOption[0]);
    buttons->addWidget(cmdReset);
    buttons->addWidget(cmdOption[3]);
    buttons->addStretch(1);
    buttons->addWidget(cmdOption[1]);

    auto* body = new QHBoxLayout;
    body->addWidget(SSTab2, 1);
    body->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraPatientInfo);
    layout->addLayout(body, 1);

    // Required groups are red as the window is made; "Nurse" is dark blue.
    for (QWidget* required : std::initializer_list<QWidget*>{fraSurgeons, fraAnesthesiologists, fraScrubNurses, fraCirculatingNurses, fraDateTime,
                                                           lblProcedure, lblRoom, lblAnesthesiaType, lblPhicCode, lblRVSDescription,
                                                           lblRVSPoints})
        ui::SetCaptionColour(*required, ui::CaptionColour::Red);
    for (QWidget* optional : std::initializer_list<QWidget*>{lblCategory, lblSponge, fraProcedureRoom})
        ui::SetCaptionColour(*optional, ui::CaptionColour::Black);
    ui::SetCaptionColour(*lblNurse, ui::CaptionColour::Navy);
    resize(1120, 760);
}

QWidget* frmChart::CaptionWidget(const QString& caption) const
{
    const QHash<QString, QWidget*> widgets = {
        {captions::Surgeons, fraSurgeons},
        {captions::Anesthesiologists, fraAnesthesiologists},
        {captions::ScrubNurses, fraScrubNurses},
        {captions::CirculatingNurses, fraCirculatingNurses},
        {captions::DateTime, fraDateTime},
        {captions::Procedure, lblProcedure},
        {captions::Room, lblRoom},
        {captions::AnesthesiaType, lblAnesthesiaType},
        {captions::RVSCode, lblPhicCode},
        {captions::RVSDescription, lblRVSDescription},
        {captions::RVSPoints, lblRVSPoints},
        {captions::Category, lblCategory},
    };
    return widgets.value(caption);
}

}  // namespace operating_room
