#include "requests/forms/frmReprintLabFormBRLO.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "components/login/CurrentUser.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/MsgBox.h"
#include "requests/forms/LabListWindow.h"
#include "requests/forms/LabFormRebuild.h"
#include "requests/forms/LabRequestForm.h"
#include "requests/forms/ReprintData.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/shared/lists/GridBinding.h"

namespace {

using frmReprintLabFormBRLOForm = session::FormInstance<frmReprintLabFormBRLO>;

constexpr int kBRLOChargeSlipColumn = 3;

QString BRLOCell(const QTableWidget& grid, int row, int column)
{
    const QTableWidgetItem* item = row < 0 ? nullptr : grid.item(row, column);
    return item ? item->text() : QString();
}

}  // namespace

frmReprintLabFormBRLO::frmReprintLabFormBRLO()
{
    setObjectName(QStringLiteral("frmReprintLabFormBRLO"));
    setWindowTitle(QStringLiteral("List of Posted Laboratory Exams"));
    mshflexLabList = requests::LayOutLabListWindow(*this, cmdOption, [this](int index) { cmdOption_Click(index); });
    ui::OnEscape(*this, *cmdOption[1]);
    connect(mshflexLabList, &QTableWidget::cellClicked, this, [this] { mshflexLabList_Click(); });
}

frmReprintLabFormBRLO& frmReprintLabFormBRLO::Instance()
{
    return ::frmReprintLabFormBRLOForm::Get();
}

void frmReprintLabFormBRLO::Show(const requests::ChartFormPatient& patient, const QString& attendingDoctor)
{
    frmReprintLabFormBRLO& form = Instance();
    form.Patient = patient;
    form.AttendingDoctor = attendingDoctor;
    if (!form.Form_Load()) {
        ::frmReprintLabFormBRLOForm::Unload();
        return;
    }
    ::frmReprintLabFormBRLOForm::ShowModal([](frmReprintLabFormBRLO&) {});
}

bool frmReprintLabFormBRLO::Form_Load()
{
    modGlobals::ClearGrid(*mshflexLabList, 1, {});
    mshflexLabList->setColumnCount(13);
    modGlobals::SetColumnWidthsInTwips(*mshflexLabList, {0, 800, 3000, 800, 2500, 800, 800, 800, 800, 800, 800, 2500, 800});
    mshflexLabList->setColumnHidden(0, true);
    bool rows = false;
    const bool loaded = modGlobals::Trap([&] {
        const db::Recordset posted =
            requests::data::LaboratoryExamPosted(Patient.header.txtID, session::App().session.StationCode, QString());
        modGlobals::BindGrid(*mshflexLabList, posted, 1, 1);
        rows = !posted.IsEmpty();
    });
    mshflexLabList->setEnabled(rows);
    // Nothing is picked until the nurse clicks a row: Reprint waits for that.
    cmdOption[0]->setEnabled(false);
    return loaded;
}

void frmReprintLabFormBRLO::mshflexLabList_Click()
{
    cmdOption[0]->setEnabled(!BRLOCell(*mshflexLabList, mshflexLabList->currentRow(), kBRLOChargeSlipColumn).trimmed().isEmpty());
}

void frmReprintLabFormBRLO::cmdOption_Click(int index)
{
    if (index == 1) {
        reject();
        return;
    }
    if (mshflexLabList->selectedItems().isEmpty() ||
        BRLOCell(*mshflexLabList, mshflexLabList->currentRow(), kBRLOChargeSlipColumn).trimmed().isEmpty()) {
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("No laboratory exams was selected."));
        return;
    }
    if (!modGlobals::Trap([this] { ReprintLabRequestForm(); }))
        reject();
}

void frmReprintLabFormBRLO::ReprintLabRequestForm()
{
    const session::ProgramState& app = session::App();
    const QString chargeSlip = BRLOCell(*mshflexLabList, mshflexLabList->currentRow(), kBRLOChargeSlipColumn).trimmed();
    const QString owner = app.session.CurrentUser ? app.session.CurrentUser->EmployeeCode() : QString();
    const requests::RebuiltForm rebuilt =
        requests::RebuildLabForm(requests::data::LaboratoryExamPosted(Patient.header.txtID, app.session.StationCode, chargeSlip),
                                 requests::PostedExamColumns(), owner, Patient.accountNumber, Patient.header.stay.AttendingDoctorCode,
                                 requests::PriorityMode::Stored);
    if (!rebuilt.found)
        return;
    requests::LabFormValues form = requests::ChartPatientFormValues(Patient, rebuilt);
    form.referenceNum = chargeSlip;
    form.priority = requests::LabPriority(rebuilt.firstType);
    form.doctorName = AttendingDoctor;
    form.patientKind = Patient.inPatient ? QStringLiteral("In-Patient") : QStringLiteral("Out-Patient");
    form.user = owner;
    form.section = rebuilt.lastSection;
    requests::PrintLabForm(QStringLiteral("LabRequestForm_Reprint.RPT"), requests::LabRequestFormReprintValues(form),
                           QStringLiteral("REPRINT LABORATORY REQUEST FORM"), requests::LabFormOutput::DirectPrint);
}
