#include "results/alerts/frmForLabRelease.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTableWidget>

#include "results/alerts/ResultAlertsData.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "platform/ui/GridHelpers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/WindowHelpers.h"

namespace {

enum Column { Tag = 0, HospNum = 1, IdNum = 2, LabId = 4, PassedOn = 9 };
const QString kTagged = QStringLiteral("X");

const results::LabListDesign kDesign{
    "frmForLabRelease",
    "Laboratory Result Release",
    "1",
    {10, {" ", "Hosp. No.", "Adm. No.", "Patient Name", "LabID", "LabExam", "Room No.", "", "", " "},
     {350, 1100, 1100, 3000, 1500, 3000, 2500, 0, 0, 0}},
    0xC0C0FF,
    "RESULT NOT YET RECEIVED",
    "There are no new patients as of this moment. \n\nThis window will be closed.",
    true};

bool HasDataRows(const QTableWidget& grid)
{
    return grid.rowCount() > 0 && !modGlobals::CellText(grid, 0, HospNum).isEmpty();
}

}  // namespace

frmForLabRelease::frmForLabRelease() : LabResultListWindow(kDesign)
{
    cmdSelectAll = modGlobals::CommandButton(QStringLiteral("Select All"), QStringLiteral("cmdSelectAll"), fraLegend);
    AddButton(cmdSelectAll);
    connect(cmdSelectAll, &QPushButton::clicked, this, &frmForLabRelease::cmdSelectAll_Click);
    connect(cmdAcknowledge, &QPushButton::clicked, this, &frmForLabRelease::cmdAcknowledge_Click);
    connect(grdNewPx, &QTableWidget::cellDoubleClicked, this, &frmForLabRelease::grdNewPx_DblClick);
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
    results::alert_grids::LayOut(*grdNewPx, kDesign.layout);
}

void frmForLabRelease::grdNewPx_DblClick()
{
    const int row = grdNewPx->currentRow();
    if (row < 0 || !HasDataRows(*grdNewPx))
        return;
    const QString tag = modGlobals::CellText(*grdNewPx, row, Tag);
    if (tag == kTagged)
        results::alert_grids::SetCell(*grdNewPx, row, Tag, QString());
    else if (tag.isEmpty())
        results::alert_grids::SetCell(*grdNewPx, row, Tag, kTagged);
}

void frmForLabRelease::cmdSelectAll_Click()
{
    if (!HasDataRows(*grdNewPx))
        return;
    const bool select = cmdSelectAll->text() == QLatin1String("Select All");
    for (int row = 0; row < grdNewPx->rowCount(); ++row)
        results::alert_grids::SetCell(*grdNewPx, row, Tag, select ? kTagged : QString());
    cmdSelectAll->setText(select ? QStringLiteral("Unselect All") : QStringLiteral("Select All"));
}

QList<int> frmForLabRelease::TaggedRows() const
{
    QList<int> rows;
    for (int row = 0; row < grdNewPx->rowCount(); ++row)
        if (modGlobals::CellText(*grdNewPx, row, Tag) == kTagged)
            rows.append(row);
    return rows;
}

void frmForLabRelease::cmdAcknowledge_Click()
{
    const QList<int> tagged = TaggedRows();
    if (tagged.isEmpty()) {
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("Please select atleast one Exam."));
        return;
    }
    frmTransaction_UserValidation::Instance().Show();
    const QString user = session::App().dialogs.ValidatedEmployeeCode;
    if (user.isEmpty())
        return;
    QList<results::alerts_data::Acknowledgement> rows;
    for (int row : tagged) {
        const auto cell = [&](int column) { return modGlobals::CellText(*grdNewPx, row, column); };
        rows.append({cell(IdNum), cell(HospNum), cell(LabId), cell(PassedOn)});
    }
    const QString station = session::App().session.StationCode;
    // Every tagged row with its log line, or none: a failure says so and keeps the tags for another try.
    if (!modGlobals::Trap([&] { results::alerts_data::AcknowledgeLabResults(session::Db(), rows, user, station); }))
        return;
    ui::Notify(ui::Icon::Information, QStringLiteral("Notification"),
               QStringLiteral("Results received  by ") + station + QStringLiteral(" station ."));
    Refresh();
}
