// The OR schedule request entry's controls and their layout; its behaviour is in frmScheduler.cpp.
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "chart/schedule/ScheduleRules.h"
#include "operating_room/scheduler/frmScheduler.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/Named.h"
#include "platform/ui/controls/DayView.h"

namespace operating_room {

using ui::Named;

namespace {

QLineEdit* HeaderBox(const QString& name, QWidget* parent)
{
    auto* box = Named(new QLineEdit(parent), name);
    box->setReadOnly(true);
    return box;
}

// A look-up pair: the code box stays out of sight; the nurse types the name and picks with the button.
QHBoxLayout* LookUpRow(QLineEdit* code, QLineEdit* name, QPushButton* button)
{
    auto* row = new QHBoxLayout;
    code->hide();
    row->addWidget(code);
    row->addWidget(name, 1);
    button->setFixedWidth(28);
    row->addWidget(button);
    return row;
}

}  // namespace

void frmScheduler::Design()
{
    setObjectName(QStringLiteral("frmScheduler"));
    setWindowTitle(QStringLiteral("OR Schedule Request Entry"));
    ui::AskBeforeDroppingTypedWork(*this, QStringLiteral("Are you sure you want to leave OR Schedule Request Entry?"));
    setAttribute(Qt::WA_DeleteOnClose);

    frame3 = Named(new QGroupBox(this), QStringLiteral("frame3"));
    txtPatient = HeaderBox(QStringLiteral("txtPatient"), frame3);
    txtID = HeaderBox(QStringLiteral("txtID"), frame3);
    txtPno = HeaderBox(QStringLiteral("txtPno"), frame3);
    txtRoom = HeaderBox(QStringLiteral("txtRoom"), frame3);
    txtSex = HeaderBox(QStringLiteral("txtSex"), frame3);
    txtStatus = HeaderBox(QStringLiteral("txtStatus"), frame3);
    txtDob = HeaderBox(QStringLiteral("txtDob"), frame3);
    txtAge = HeaderBox(QStringLiteral("txtAge"), frame3);
    txtDateAdmitted = HeaderBox(QStringLiteral("txtDateAdmitted"), frame3);
    txtDateDischarged = HeaderBox(QStringLiteral("txtDateDischarged"), frame3);
    txtDoctor = HeaderBox(QStringLiteral("txtDoctor"), frame3);
    txtDiagnosis = HeaderBox(QStringLiteral("txtDiagnosis"), frame3);
    txtBloodType = HeaderBox(QStringLiteral("txtBloodType"), frame3);
    txtHt = HeaderBox(QStringLiteral("txtHt"), frame3);
    txtWt = HeaderBox(QStringLiteral("txtWt"), frame3);
    txtAdiet = HeaderBox(QStringLiteral("txtAdiet"), frame3);
    txtAccount = HeaderBox(QStringLiteral("txtAccount"), frame3);
    lblPhilhealth[0] = Named(new QLabel(QStringLiteral("PHIC TYPE "), frame3), QStringLiteral("lblPhilhealth(0)"));
    lblPhilhealth[1] = Named(new QLabel(QStringLiteral(" "), frame3), QStringLiteral("lblPhilhealth(1)"));
    QFont strong = lblPhilhealth[1]->font();
    strong.setBold(true);
    lblPhilhealth[1]->setFont(strong);

    auto* header = new QGridLayout(frame3);
    header->setVerticalSpacing(3);
    const auto place = [&](int row, int column, const QString& caption, QWidget* box, int span = 1) {
        header->addWidget(new QLabel(caption, frame3), row, column);
        header->addWidget(box, row, column + 1, 1, span);
    };
    place(0, 0, QStringLiteral("Patient Name"), txtPatient, 3);
    place(0, 4, QStringLiteral("Admission#"), txtID);
    place(0, 6, QStringLiteral("Hospital #"), txtPno);
    place(0, 8, QStringLiteral("Room #"), txtRoom);
    place(1, 0, QStringLiteral("Sex"), txtSex);
    place(1, 2, QStringLiteral("Status"), txtStatus);
    place(1, 4, QStringLiteral("Birthdate"), txtDob);
    place(1, 6, QStringLiteral("Age"), txtAge);
    place(1, 8, QStringLiteral("B.T."), txtBloodType);
    place(2, 0, QStringLiteral("ADM. Date"), txtDateAdmitted, 3);
    place(2, 4, QStringLiteral("DCR. Date"), txtDateDischarged);
    place(2, 6, QStringLiteral("Ht.           cm."), txtHt);
    place(2, 8, QStringLiteral("Wt.          kg."), txtWt);
    place(3, 0, QStringLiteral("Attending Dr."), txtDoctor, 3);
    place(3, 4, QStringLiteral("Adm. Diagnosis"), txtDiagnosis, 3);
    place(3, 8, QStringLiteral("Diet"), txtAdiet);
    place(4, 0, QStringLiteral("Patient Acct."), txtAccount, 5);
    header->addWidget(lblPhilhealth[0], 4, 6);
    header->addWidget(lblPhilhealth[1], 4, 7, 1, 3);
    for (int column : {1, 3, 5, 7, 9})
        header->setColumnStretch(column, 1);

    fraSchedule = Named(new QGroupBox(QStringLiteral("Request for Operation Schedule"), this), QStringLiteral("fraSchedule"));
    const auto lookUpButton = [this](const QString& name) { return Named(new QPushButton(QStringLiteral("..."), fraSchedule), name); };
    for (int i = 0; i < 2; ++i) {
        txtOperation[std::size_t(i)] = Named(new QLineEdit(fraSchedule), QStringLiteral("txtOperation(%1)").arg(i));
        txtAnesthesiologist[std::size_t(i)] = Named(new QLineEdit(fraSchedule), QStringLiteral("txtAnesthesiologist(%1)").arg(i));
    }
    for (int i = 0; i < 8; ++i)
        txtSurgeon[std::size_t(i)] = Named(new QLineEdit(fraSchedule), QStringLiteral("txtSurgeon(%1)").arg(i));
    cmdProcedure = lookUpButton(QStringLiteral("cmdProcedure"));
    for (int i = 0; i < 4; ++i)
        cmdSurgeon[std::size_t(i)] = lookUpButton(QStringLiteral("cmdSurgeon%1").arg(i + 1));
    cmdAnes = lookUpButton(QStringLiteral("cmdAnes"));
    dtpSchedule = Named(new QDateTimeEdit(fraSchedule), QStringLiteral("dtpSchedule(0)"));
    dtpSchedule->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    dtpSchedule->setCalendarPopup(true);
    cboStartTime = Named(new QComboBox(fraSchedule), QStringLiteral("cboStartTime"));
    cboStartTime->setEditable(true);
    cboStartTime->setInsertPolicy(QComboBox::NoInsert);
    cboStartTime->addItems(chart::StartTimeHours() +
                           QStringList{QStringLiteral("On Call AM"), QStringLiteral("On Call PM"), QStringLiteral("Emergency")});
    txtScheduleRemarks = Named(new QPlainTextEdit(fraSchedule), QStringLiteral("txtScheduleRemarks"));
    txtScheduleRemarks->setFixedHeight(70);
    chkClearance = Named(new QCheckBox(QStringLiteral("Clearance Details"), fraSchedule), QStringLiteral("chkClearance"));
    cmdSaveSchedule[0] = Named(new QPushButton(QStringLiteral("Save"), fraSchedule), QStringLiteral("cmdSaveSchedule(0)"));
    cmdClose = Named(new QPushButton(QStringLiteral("Close"), fraSchedule), QStringLiteral("cmdClose"));

    auto* request = new QGridLayout(fraSchedule);
    int row = 0;
    const auto addRow = [&](const QString& caption, auto* content) {
        request->addWidget(new QLabel(caption, fraSchedule), row, 0);
        if constexpr (std::is_base_of_v<QLayout, std::remove_pointer_t<decltype(content)>>)
            request->addLayout(content, row, 1);
        else
            request->addWidget(content, row, 1);
        ++row;
    };
    addRow(QStringLiteral("Procedure:"), LookUpRow(txtOperation[0], txtOperation[1], cmdProcedure));
    addRow(QStringLiteral("Surgeon"), LookUpRow(txtSurgeon[0], txtSurgeon[1], cmdSurgeon[0]));
    for (int pair = 1; pair < 4; ++pair)
        addRow(QStringLiteral("Co - Surgeon"),
               LookUpRow(txtSurgeon[std::size_t(2 * pair)], txtSurgeon[std::size_t(2 * pair + 1)], cmdSurgeon[std::size_t(pair)]));
    addRow(QStringLiteral("Anesthesiologist"), LookUpRow(txtAnesthesiologist[0], txtAnesthesiologist[1], cmdAnes));
    addRow(QStringLiteral("Schedule Date:"), dtpSchedule);
    addRow(QStringLiteral("Starting Time :"), cboStartTime);
    request->addWidget(new QLabel(QStringLiteral("Remarks"), fraSchedule), row, 0, Qt::AlignTop);
    request->addWidget(txtScheduleRemarks, row++, 1);
    request->addWidget(chkClearance, row++, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdSaveSchedule[0]);
    buttons->addWidget(cmdClose);
    request->addLayout(buttons, row++, 0, 1, 2);
    request->setRowStretch(row, 1);

    MonthView1 = Named(new QCalendarWidget(this), QStringLiteral("MonthView1"));
    MonthView1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    MonthView1->setMaximumHeight(190);
    cmdSaveSchedule[3] = Named(new QPushButton(QStringLiteral("List of OR Schedule Requests"), this), QStringLiteral("cmdSaveSchedule(3)"));

    Schedule1 = Named(new ui::DayView, QStringLiteral("Schedule1"));
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(Schedule1);
    scroll->setWidgetResizable(true);

    pictSchedule = Named(new QGroupBox(QStringLiteral("Schedule Details"), this), QStringLiteral("pictSchedule"));
    txtScheduleRoom2 = HeaderBox(QStringLiteral("txtScheduleRoom(2)"), pictSchedule);
    for (int index : {2, 3, 5})
        txtDuration[std::size_t(index)] = HeaderBox(QStringLiteral("txtDuration(%1)").arg(index), pictSchedule);
    txtDetails = Named(new QPlainTextEdit(pictSchedule), QStringLiteral("txtDuration(4)"));
    txtDetails->setReadOnly(true);
    txtDetails->setFixedHeight(54);
    cmdSaveSchedule[2] = Named(new QPushButton(QStringLiteral("Close"), pictSchedule), QStringLiteral("cmdSaveSchedule(2)"));
    auto* details = new QGridLayout(pictSchedule);
    auto* detailsHeading = new QLabel(QStringLiteral("Scheduled Details"), pictSchedule);
    detailsHeading->setFont(strong);
    details->addWidget(detailsHeading, 0, 0, 1, 6);
    details->addWidget(new QLabel(QStringLiteral("Room"), pictSchedule), 1, 0);
    details->addWidget(txtScheduleRoom2, 1, 1);
    details->addWidget(new QLabel(QStringLiteral("Schedule Date"), pictSchedule), 1, 2);
    details->addWidget(txtDuration[5], 1, 3);
    details->addWidget(new QLabel(QStringLiteral("Starting Time"), pictSchedule), 2, 0);
    details->addWidget(txtDuration[2], 2, 1);
    details->addWidget(new QLabel(QStringLiteral("Length/Duration"), pictSchedule), 2, 2);
    details->addWidget(txtDuration[3], 2, 3);
    details->addWidget(new QLabel(QStringLiteral("Details"), pictSchedule), 3, 0, Qt::AlignTop);
    details->addWidget(txtDetails, 3, 1, 1, 3);
    details->addWidget(cmdSaveSchedule[2], 3, 4, Qt::AlignBottom);
    details->setColumnStretch(1, 1);
    details->setColumnStretch(3, 1);
    pictSchedule->hide();

    // The request on the left; the day view takes the rest of the window, as it grows.
    auto* left = new QVBoxLayout;
    left->addWidget(fraSchedule, 1);
    left->addWidget(MonthView1);
    left->addWidget(cmdSaveSchedule[3]);
    fraSchedule->setFixedWidth(420);
    MonthView1->setFixedWidth(420);
    auto* right = new QVBoxLayout;
    right->addWidget(pictSchedule);
    right->addWidget(scroll, 1);
    auto* body = new QHBoxLayout;
    body->addLayout(left);
    body->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame3);
    layout->addLayout(body, 1);
    resize(1180, 780);
}

}  // namespace operating_room
