#include "er_record/discharge/frmClearPatient.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "components/login/CurrentUser.h"
#include "er_record/discharge/DischargeData.h"
#include "er_record/discharge/NoticeClearance.h"
#include "er_record/record/ReadOnlyBox.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/Modal.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/WindowHelpers.h"
#include "session/checks/ValueConversions.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "platform/ui/EscapeKey.h"

namespace er_record {

namespace {

QPlainTextEdit* RemarksArea(QWidget* parent, const char* name, int lines)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setFixedHeight(box->fontMetrics().lineSpacing() * lines + 12);
    return box;
}

QFormLayout* Form(QGroupBox* frame)
{
    auto* form = new QFormLayout(frame);
    form->setLabelAlignment(Qt::AlignLeft);
    return form;
}

}  // namespace

frmClearPatient::frmClearPatient()
{
    setObjectName(QStringLiteral("frmClearPatient"));
    setWindowTitle(QStringLiteral("Clear Patient for Discharge"));
    lblHeading = new QLabel(QStringLiteral("Clear Patient for Discharge"), this);
    QFont heading = lblHeading->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.4);
    lblHeading->setFont(heading);

    fraName = new QGroupBox(QStringLiteral("Patient's Name"), this);
    txtSname = ReadOnlyBox(fraName, "txtSname");
    txtFname = ReadOnlyBox(fraName, "txtFname");
    txtMname = ReadOnlyBox(fraName, "txtMname");
    QFormLayout* name = Form(fraName);
    name->addRow(QStringLiteral("Last Name "), txtSname);
    name->addRow(QStringLiteral("First Name  "), txtFname);
    name->addRow(QStringLiteral("Middle Name "), txtMname);

    fraHospital = new QGroupBox(QStringLiteral("Hospital Information"), this);
    txtHospNo = ReadOnlyBox(fraHospital, "txtHospNo");
    txtAdmNo = ReadOnlyBox(fraHospital, "txtAdmNo");
    txtAdmDate = ReadOnlyBox(fraHospital, "txtAdmDate");
    txtRoomNo = ReadOnlyBox(fraHospital, "txtRoomNo");
    txtDoctor = ReadOnlyBox(fraHospital, "txtDoctor");
    QFormLayout* hospital = Form(fraHospital);
    hospital->addRow(QStringLiteral("Hospital No."), txtHospNo);
    hospital->addRow(QStringLiteral("Admission No."), txtAdmNo);
    hospital->addRow(QStringLiteral("Admission Date"), txtAdmDate);
    hospital->addRow(QStringLiteral("Room No."), txtRoomNo);
    hospital->addRow(QStringLiteral("Attending Doctor"), txtDoctor);

    fraNotice = new QGroupBox(QStringLiteral("Notice Information"), this);
    txtNoticeDate = ReadOnlyBox(fraNotice, "txtNoticeDate");
    txtOrderDate = ReadOnlyBox(fraNotice, "txtOrderDate");
    txtDischargeNurse = ReadOnlyBox(fraNotice, "txtDischargeNurse");
    txtRemarks = RemarksArea(fraNotice, "txtRemarks", 3);
    txtRemarks->setReadOnly(true);
    QFormLayout* notice = Form(fraNotice);
    notice->addRow(QStringLiteral("Notice Date/Time "), txtNoticeDate);
    notice->addRow(QStringLiteral("Order Date/Time "), txtOrderDate);
    notice->addRow(QStringLiteral("Discharge Nurse"), txtDischargeNurse);
    notice->addRow(QStringLiteral("Remarks"), txtRemarks);

    fraClearing = new QGroupBox(QStringLiteral("Clearing Information"), this);
    txtClearDate = ReadOnlyBox(fraClearing, "txtClearDate");
    txtClearedBy = ReadOnlyBox(fraClearing, "txtClearedBy");
    txtClearRemarks = RemarksArea(fraClearing, "txtClearRemarks", 2);
    QFormLayout* clearing = Form(fraClearing);
    clearing->addRow(QStringLiteral("Date Cleared"), txtClearDate);
    clearing->addRow(QStringLiteral("Cleared by"), txtClearedBy);
    clearing->addRow(QStringLiteral("Remarks"), txtClearRemarks);

    cmdSave = modGlobals::CommandButton(QStringLiteral("&Save"), QStringLiteral("cmdSave"), this);
    cmdIgnore = modGlobals::CommandButton(QStringLiteral("&Close"), QStringLiteral("cmdIgnore"), this);

    auto* frames = new QGridLayout;
    frames->addWidget(fraName, 0, 0);
    frames->addWidget(fraHospital, 1, 0);
    frames->addWidget(fraNotice, 0, 1);
    frames->addWidget(fraClearing, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblHeading);
    layout->addLayout(frames);
    layout->addLayout(modGlobals::ButtonRow({cmdSave, cmdIgnore}));
    resize(820, 420);

    // No apostrophe can be typed in any of the window's boxes.
    modGlobals::KeyPreview(*this, [](QWidget&, int& keyAscii) {
        if (keyAscii == 39)
            keyAscii = 0;
    });
    connect(txtClearRemarks, &QPlainTextEdit::textChanged, this, [this] { LimitClearRemarks(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdIgnore, &QPushButton::clicked, this, [this] { cmdIgnore_Click(); });
    ui::AskBeforeDroppingTypedWork(*this, QStringLiteral("Are you sure you want to leave Clear Patient for Discharge?"));
}

frmClearPatient& frmClearPatient::Instance() { return session::FormInstance<frmClearPatient>::Get(); }
bool frmClearPatient::Loaded() { return session::FormInstance<frmClearPatient>::Loaded(); }
void frmClearPatient::Unload() { session::FormInstance<frmClearPatient>::Unload(); }

void frmClearPatient::Show(const QString& idNum)
{
    session::FormInstance<frmClearPatient>::ShowModal([&idNum](frmClearPatient& form) {
        form.IdNum = idNum;
        form.Form_Load();
    });
}

void frmClearPatient::LimitClearRemarks()
{
    const QString text = txtClearRemarks->toPlainText();
    if (text.size() <= kRemarksLength)
        return;
    txtClearRemarks->setPlainText(text.left(kRemarksLength));
    txtClearRemarks->moveCursor(QTextCursor::End);
}

void frmClearPatient::Form_Load()
{
    db::Recordset notice;
    // A server that cannot answer leaves the boxes empty; the window opens as for a notice not found.
    if (!modGlobals::Trap([&] { notice = data::DischargeNoticePatient(session::Db(), IdNum); }) || notice.Eof())
        return;
    using modGlobals::checks::RegionalDateTime;
    txtSname->setText(notice.Text(QStringLiteral("LastName")));
    txtFname->setText(notice.Text(QStringLiteral("FirstName")));
    txtMname->setText(notice.Text(QStringLiteral("MiddleName")));
    txtHospNo->setText(notice.Text(QStringLiteral("HospNum")));
    txtAdmNo->setText(notice.Text(QStringLiteral("IdNum")));
    txtAdmDate->setText(RegionalDateTime(notice.Value(QStringLiteral("AdmDate"))));
    txtRoomNo->setText(notice.Text(QStringLiteral("RoomID")));
    txtDoctor->setText(notice.Text(QStringLiteral("Doctor")));
    txtNoticeDate->setText(RegionalDateTime(notice.Value(QStringLiteral("Noticedate"))));
    txtOrderDate->setText(RegionalDateTime(notice.Value(QStringLiteral("OrderedDate"))));
    txtDischargeNurse->setText(notice.Text(QStringLiteral("DischargeNurse")));
    txtRemarks->setPlainText(notice.Text(QStringLiteral("Remarks")));
    if (notice.IsNull(QStringLiteral("UserID"))) {
        const Quorix_User::clsCurrentuser& user = *session::App().session.CurrentUser;
        txtClearedBy->setText(u'(' + user.EmployeeCode() + QStringLiteral(") ") + user.EmployeeName());
    } else {
        txtClearedBy->setText(notice.Text(QStringLiteral("UserID")));
    }
    if (notice.IsNull(QStringLiteral("ClearDate"))) {
        txtClearDate->setText(QStringLiteral("For clearing"));
        return;
    }
    txtClearDate->setText(RegionalDateTime(notice.Value(QStringLiteral("ClearDate"))));
    txtClearRemarks->setPlainText(notice.Text(QStringLiteral("ClearRemarks")));
    txtClearRemarks->setReadOnly(true);
    cmdSave->setEnabled(false);
}

void frmClearPatient::cmdSave_Click()
{
    if (!modGlobals::SavedBoxesFit(ClearanceBoxes(txtClearRemarks->toPlainText())))
        return;
    const QString user = frmTransaction_UserValidation::Ask().EmployeeCode;
    if (user.isEmpty())
        return;
    std::optional<ClearanceOutcome> outcome;
    {
        ui::Hourglass busy;
        // The clearance is committed, or rolled back, before any box shows; an error keeps the window.
        modGlobals::Trap([&] {
            outcome = ClearPatientForDischarge(session::Db(), {txtAdmNo->text(), user, txtClearRemarks->toPlainText()});
        });
    }
    if (!outcome)
        return;
    switch (*outcome) {
    case ClearanceOutcome::Cleared:
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("Patient has been cleared for discharge."));
        accept();
        break;
    case ClearanceOutcome::AlreadyCleared:
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), kAlreadyCleared);
        break;
    case ClearanceOutcome::NoNotice:
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("No records found."));
        break;
    }
}

void frmClearPatient::cmdIgnore_Click() { reject(); }

}  // namespace er_record
