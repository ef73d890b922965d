#include "results/alerts/frmForLabRelease.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTableView>

#include "results/alerts/LabResultListModel.h"
#include "results/alerts/ResultAlertsData.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/WindowHelpers.h"

namespace {

namespace releasecol {
enum Column { Tag = 0, HospNum = 1, IdNum = 2, PatientName = 3, LabId = 4, LabExam = 5, PassedOn = 9 };
}  // namespace releasecol

const results::LabListDesign kReleaseDesign{
    "frmForLabRelease",
    "Laboratory Result Release",
    "1",
    {10, {" ", "Hosp. No.", "Adm. No.", "Patient Name", "LabID", "LabExam", "Room No.", "", "", " "},
     {350, 1100, 1100, 3000, 1500, 3000, 2500, 0, 0, 0}},
    0xC0C0FF,
    "RESULT NOT YET RECEIVED",
    "There are no new patients as of this moment. \n\nThis window will be closed.",
    true,
    releasecol::Tag};

}  // namespace

frmForLabRelease::frmForLabRelease() : LabResultListWindow(kReleaseDesign)
{
    cmdSelectAll = modGlobals::CommandButton(QStringLiteral("Select All"), QStringLiteral("cmdSelectAll"), fraLegend);
    AddButton(cmdSelectAll);
    connect(cmdSelectAll, &QPushButton::clicked, this, &frmForLabRelease::cmdSelectAll_Click);
    connect(cmdAcknowledge, &QPushButton::clicked, this, &frmForLabRelease::cmdAcknowledge_Click);
    connect(grdNewPx, &QTableView::doubleClicked, this, &frmForLabRelease::grdNewPx_DblClick);
}

frmForLabRelease& frmForLabRelease::Instance()
{
    return session::FormInstance<frmForLabRelease>::Get();
}

bool frmForLabRelease::Loaded()
{
    return session::FormInstance<frmForLabRelease>::Loaded();
}

void frmForLabRelease::Open()
{
    const bool open = Loaded();
    results::ShowLabList(Instance(), open);
}

void frmForLabRelease::SetUpReleaseGrid()
{
    ClearList();
}

void frmForLabRelease::grdNewPx_DblClick()
{
    const int row = grdNewPx->currentIndex().row();
    if (row < 0 || row >= list->DataRows())
        return;
    list->SetTagged(row, !list->Tagged(row));
}

void frmForLabRelease::cmdSelectAll_Click()
{
    if (list->DataRows() == 0)
        return;
    const bool select = cmdSelectAll->text() == QLatin1String("Select All");
    list->TagAll(select);
    cmdSelectAll->setText(select ? QStringLiteral("Unselect All") : QStringLiteral("Select All"));
}

QList<int> frmForLabRelease::TaggedRows() const
{
    return list->TaggedRows();
}

void frmForLabRelease::cmdAcknowledge_Click()
{
    const QList<int> tagged = TaggedRows();
    if (tagged.isEmpty()) {
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("Please select atleast one Exam."));
        return;
    }
    const QString user = frmTransaction_UserValidation::Ask().EmployeeCode;
    if (user.isEmpty())
        return;
    QList<results::alerts_data::Acknowledgement> rows;
    for (int row : tagged) {
        const auto cell = [&](int column) { return list->Text(row, column); };
        rows.append({cell(releasecol::IdNum), cell(releasecol::HospNum), cell(releasecol::LabId), cell(releasecol::PassedOn)});
    }
    const QString station = session::App().session.StationCode;
    // Every tagged row with its log line, or none: a failure says so and keeps the tags for another try.
    QList<results::alerts_data::ReceivedBefore> before;
    if (!modGlobals::Trap([&] { before = results::alerts_data::AcknowledgeLabResults(session::Db(), rows, user, station); }))
        return;
    if (before.size() < rows.size())
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"),
                   QStringLiteral("Results received  by ") + station + QStringLiteral(" station ."));
    // Another station received these first: its receipt stands, and this user is told whose it is.
    if (!before.isEmpty()) {
        QStringList lines;
        for (const auto& received : before) {
            const int row = int(rows.indexOf(received.row));
            const QString exam = list->Text(tagged.value(row), releasecol::LabExam).trimmed();
            lines << (exam.isEmpty() ? received.row.labExamId.trimmed() : exam) + QStringLiteral(" of ") +
                         list->Text(tagged.value(row), releasecol::PatientName).trimmed() + QStringLiteral(" was already received by ") +
                         (received.by.isEmpty() ? QStringLiteral("another station") : received.by) + QStringLiteral(".");
        }
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), lines.join(u'\n'));
    }
    Refresh();
}
