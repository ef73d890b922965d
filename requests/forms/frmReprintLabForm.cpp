#include "requests/forms/frmReprintLabForm.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/ui/EscapeKey.h"
#include "platform/ui/MsgBox.h"
#include "requests/forms/LabListWindow.h"
#include "requests/forms/LabFormRebuild.h"
#include "requests/forms/LabRequestForm.h"
#include "requests/RequestGlobals.h"
#include "requests/forms/ReprintData.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/shared/lists/GridBinding.h"

ER_PICK_OPENER(LabFormReprint)

namespace {

using frmReprintLabFormForm = session::FormInstance<frmReprintLabForm>;

constexpr int kPrintGroupColumn = 9;
constexpr int kLabChargeSlipColumn = 10;

QString LabFormCell(const QTableWidget& grid, int row, int column)
{
    const QTableWidgetItem* item = row < 0 ? nullptr : grid.item(row, column);
    return item ? item->text() : QString();
}

void SetLabFormCell(QTableWidget& grid, int row, int column, const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    grid.setItem(row, column, item);
}

}  // namespace

void OpenLabRequestFormReprint()
{
    const session::StayValues stay = session::StayOfCurrentPatient(session::openers::LabFormReprint::Key(), false);
    if (stay.IdNum.isEmpty() || stay.HospNum.isEmpty()) {
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("Please select patient."));
        return;
    }
    frmReprintLabForm::Show(stay);
}

frmReprintLabForm::frmReprintLabForm()
{
    setObjectName(QStringLiteral("frmReprintLabForm"));
    mshflexLabList = requests::LayOutLabListWindow(*this, cmdOption, [this](int index) { cmdOption_Click(index); });
    ui::OnEscape(*this, *cmdOption[1]);
    connect(mshflexLabList, &QTableWidget::cellClicked, this, [this] { mshflexLabList_Click(); });
}

frmReprintLabForm& frmReprintLabForm::Instance()
{
    return ::frmReprintLabFormForm::Get();
}

void frmReprintLabForm::Show(const session::StayValues& stay)
{
    ::frmReprintLabFormForm::ShowModal([&](frmReprintLabForm& form) {
        form.Stay = stay;
        form.SetIDNum = stay.IdNum;
        form.PXName = stay.PatientName;
        form.Form_Load();
    });
}

void frmReprintLabForm::FormatLabList()
{
    modGlobals::ClearGrid(*mshflexLabList, 1,
                          {QString(), QStringLiteral("Code"), QStringLiteral("Description"), QStringLiteral("Request Date"),
                           QStringLiteral("Requested By"), QStringLiteral("Section"), QStringLiteral("Type"),
                           QStringLiteral("Specimen"), QString(), QString(), QString(), QStringLiteral("Remarks")});
    mshflexLabList->setColumnCount(12);
    const QList<int> widths{0, 800, 4000, 2000, 2000, 2000, 800, 1000, 0, 0, 0, 2000};
    modGlobals::SetColumnWidthsInTwips(*mshflexLabList, widths);
    for (int column = 0; column < widths.size(); ++column)
        mshflexLabList->setColumnHidden(column, widths[column] == 0);
}

void frmReprintLabForm::Form_Load()
{
    FormatLabList();
    modGlobals::Trap([this] {
        db::Recordset rows = requests::data::LaboratoryRequests(SetIDNum, session::App().session.StationCode, QString());
        mshflexLabList->setEnabled(!rows.Eof());
        int row = 0;
        for (; !rows.Eof(); rows.MoveNext(), ++row) {
            const char* const fields[] = {"Code",    "Description", "Requestdate", "RequestedBy", "Section", "Type",
                                          "Specimen", "RequestNum", "PrintGroup",  "ChargeSlip",  "Remarks"};
            for (int column = 1; column <= 11; ++column) {
                const QString field = QLatin1String(fields[column - 1]);
                SetLabFormCell(*mshflexLabList, row, column,
                        column == 6 ? requests::LabPriority(rows.Text(field)) : rows.Text(field));
            }
            mshflexLabList->setRowCount(row + 2);
        }
    });
    setWindowTitle(QStringLiteral("List of Requested Laboratory Exams - ") + PXName);
    cmdOption[0]->setEnabled(false);
}

void frmReprintLabForm::mshflexLabList_Click()
{
    cmdOption[0]->setEnabled(true);
}

void frmReprintLabForm::cmdOption_Click(int index)
{
    if (index == 1) {
        reject();
        return;
    }
    if (LabFormCell(*mshflexLabList, mshflexLabList->currentRow(), 1).isEmpty()) {
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("No laboratory exams was selected."));
        return;
    }
    const session::Signer signer = frmTransaction_UserValidation::Ask();
    if (signer.EmployeeCode.trimmed().isEmpty())
        return;
    modGlobals::Trap([&] { ReprintLabRequestForm(signer.EmployeeCode); });
}

void frmReprintLabForm::ReprintLabRequestForm(const QString& user)
{
    const session::ProgramState& app = session::App();
    const int current = mshflexLabList->currentRow();
    const QString printGroup = LabFormCell(*mshflexLabList, current, kPrintGroupColumn).trimmed();
    db::Recordset rows = requests::data::LaboratoryRequests(SetIDNum, app.session.StationCode, printGroup);
    // The stay's own doctor and account: those of the first request's rows, not the last dialog's answer.
    const QString doctor = rows.Eof() ? QString() : rows.Text(QStringLiteral("DoctorName"));
    const QString account = rows.Eof() ? QString() : rows.Text(QStringLiteral("AccountNum"));
    const requests::RebuiltForm rebuilt =
        requests::RebuildLabForm(rows, requests::LaboratoryRequestColumns(), user, account,
                                 requests::data::StayAttendingDoctor(SetIDNum, Stay.HospNum), requests::PriorityMode::Stored);
    if (!rebuilt.found)
        return;
    requests::LabFormValues form;
    form.hospNum = Stay.HospNum;
    form.idNum = SetIDNum;
    form.patientName = PXName;
    form.accommodation = requests::data::StayAccommodation(SetIDNum);
    form.referenceNum = LabFormCell(*mshflexLabList, current, kLabChargeSlipColumn).trimmed();
    form.priority = requests::LabPriority(rebuilt.firstType);
    form.transplantLabel = rebuilt.transplantLabel;
    form.dialysisLabel = rebuilt.dialysisLabel;
    form.doctorName = doctor;
    form.patientKind = SetIDNum.trimmed().endsWith(QLatin1Char('B'), Qt::CaseInsensitive) ? QStringLiteral("Out-Patient")
                                                                                            : QStringLiteral("In-Patient");
    form.user = user;
    form.section = rebuilt.lastSection;
    form.reprintMark = QStringLiteral("D");
    requests::PrintLabForm(QStringLiteral("LabRequestForm.RPT"), requests::LabRequestFormValues(form),
                           QStringLiteral("REPRINT LABORATORY REQUEST FORM"), requests::LabFormOutput::ModalViewer);
}
