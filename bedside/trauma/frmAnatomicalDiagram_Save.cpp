// The trauma diagram's writes, closing and printing.
#include <QDir>
#include <QFile>
#include <stdexcept>
#include <utility>

#include "bedside/trauma/DiagramCanvas.h"
#include "bedside/trauma/DiagramSave.h"
#include "bedside/trauma/TraumaData.h"
#include "bedside/trauma/frmAnatomicalDiagram.h"
#include "bedside/trauma/frmIncident.h"
#include "bedside/SaveSteps.h"
#include <tuple>
#include "components/login/CurrentUser.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/MsgBox.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/reports/Reports.h"
#include "session/shared/database/ServerClockHelpers.h"

using bedside::trauma::DiagramCanvas;
using bedside::trauma::DiagramChanges;
using bedside::trauma::Kept;
using bedside::trauma::ViewChange;

namespace {

void Notify(const QString& text)
{
    ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), text);
}

}  // namespace

bool frmAnatomicalDiagram::WriteViews(bool deletes, bool stores)
{
    bedside::trauma::DiagramDrawing& d = *Drawing;
    DiagramChanges changes;
    changes.idNum = SetIDNum;
    changes.hospNum = SetHospNum;
    changes.oneView = OneView();
    const auto change = [&](bool cleared, bool drawn, const DiagramCanvas& canvas) {
        const ViewStart start = starts_.value(&canvas);
        if (deletes && cleared)
            return ViewChange{ViewChange::Kind::Delete, {}, start.stored, start.shown};
        if (stores && drawn)
            return ViewChange{ViewChange::Kind::Store, bedside::trauma::EncodeView(canvas.Surface()), start.stored, start.shown};
        return ViewChange{};
    };
    changes.front = change(d.FrontViewCleared, d.FrontViewDrawn, *Picture1);
    changes.side = change(d.SideViewCleared, d.SideViewDrawn, *Picture2);
    if (changes.front.kind == ViewChange::Kind::Keep && changes.side.kind == ViewChange::Kind::Keep)
        return true;
    const QString frontView = changes.oneView ? QString() : bedside::trauma::kFrontView;
    if ((changes.front.kind != ViewChange::Kind::Keep && unread_.IsUnread(ViewPart(frontView))) ||
        (changes.side.kind != ViewChange::Kind::Keep && unread_.IsUnread(ViewPart(bedside::trauma::kSideView)))) {
        unread_.ShowRefusal();
        return false;
    }
    bedside::trauma::SavedViews saved;
    const bool written = bedside::RunSave([&] {
        modGlobals::RefreshServerDate();
        changes.now = session::App().session.ServerNow;
        changes.user = session::App().session.CurrentUser->EmployeeCode();
        saved = bedside::trauma::SaveDiagram(session::Db(), changes);
    });
    Kept().SaveSucceeded = written;
    if (!written)
        return false;
    Kept().HasChanges = false;
    // Each view now starts from what it stored, with the marks another workstation stored before it.
    for (const auto& [kind, stored, canvas] : {std::tuple{changes.front.kind, saved.front, Picture1}, std::tuple{changes.side.kind, saved.side, Picture2}}) {
        if (stored)
            canvas->SetPicture(bedside::trauma::DecodeView(*stored));
        if (kind != ViewChange::Kind::Keep)
            NoteStart(*canvas, stored);
    }
    for (int i = 0; i < saved.stored; ++i)
        Notify(QStringLiteral("Trauma Diagram Updated."));
    return true;
}

void frmAnatomicalDiagram::cmdSave_Click()
{
    bedside::trauma::DiagramDrawing& d = *Drawing;
    if (!d.TextEntryInProgress() && !Kept().HasChanges && !d.FrontViewDrawn && !d.SideViewDrawn) {
        Notify(QStringLiteral("Please make some changes before hitting 'Save & Button'."));
        return;
    }
    // The text being typed belongs to its view's picture.
    d.FinishTextEntry();
    frmIncident::Open(SetIDNum);
    if (!WriteViews(true, true))
        return;
    d.FrontViewDrawn = d.SideViewDrawn = false;
    Kept().SaveSucceeded = false;
    close();
}

void frmAnatomicalDiagram::cmdExit_Click()
{
    if (!Kept().HasChanges) {
        close();
        return;
    }
    const ui::Button answer = ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNoCancel, QStringLiteral("Confirmation"),
                                         QStringLiteral("Do you want to save the changes before closing the application?"));
    bedside::trauma::DiagramDrawing& d = *Drawing;
    if (answer == ui::Button::No) {
        d.FrontViewCleared = d.SideViewCleared = false;
        Kept().HasChanges = false;
        close();
    } else if (answer == ui::Button::Yes) {
        const bool onlyClears = !d.FrontViewDrawn && !d.SideViewDrawn && !d.TextEntryInProgress();
        if (!onlyClears) {
            cmdSave_Click();  // closes once everything is written, stays open when a write failed
            return;
        }
        // Only cleared views: their pictures are deleted, then the save finds nothing left to store.
        if (!WriteViews(true, false))
            return;
        cmdSave_Click();
        close();
    }
}

void frmAnatomicalDiagram::cmdSavePrintClose_Click()
{
    {
        ui::Hourglass busy;
        Drawing->FinishTextEntry();
        // A failed store keeps the window open with its marks, as Save & Close does: reloading the
        // stored pictures to print them would wipe what was drawn.
        if (!WriteViews(true, true))
            return;
        Drawing->FrontViewDrawn = Drawing->SideViewDrawn = false;
        // What is printed is what is stored: each view shows its stored picture again.
        if (OneView()) {
            LoadOnePictureFromDBOnly_VQ(*Picture1);
        } else {
            LoadOnePictureFromDBOnly(*Picture1, bedside::trauma::kFrontView);
            LoadOnePictureFromDBOnly(*Picture2, bedside::trauma::kSideView);
        }
    }
    if (OneView())
        cmdPrintFrontBack_Click();
    else
        PrintDiagramViews();
    close();
}

void frmAnatomicalDiagram::cmdPrintFrontBack_Click()
{
    Kept().SaveFrontBeforePrint = true;
    if (Drawing->FrontViewCleared) {
        Notify(HeadMode() ? QStringLiteral("Head view doesn't exist.") : QStringLiteral("Front or Back view doesn't exist."));
        return;
    }
    PrintView(true);
}

void frmAnatomicalDiagram::cmdPrintSide_Click()
{
    Kept().SaveSideBeforePrint = true;
    if (Drawing->SideViewCleared) {
        Notify(HeadMode() ? QStringLiteral("Front and back views don't exist.") : QStringLiteral("Side View doesn't exist."));
        return;
    }
    PrintView(false);
}

bool frmAnatomicalDiagram::StoreView(bool front)
{
    bedside::trauma::DiagramDrawing& d = *Drawing;
    // The view is stored as it stands, drawn on or not: an untouched outline becomes its stored picture.
    const bool frontDrawn = std::exchange(d.FrontViewDrawn, front);
    const bool sideDrawn = std::exchange(d.SideViewDrawn, !front);
    const bool written = WriteViews(false, true);
    d.FrontViewDrawn = frontDrawn;
    d.SideViewDrawn = sideDrawn;
    // Only this view was stored: marks or a clear on the other view are still unsaved, and Exit must ask.
    if (written && (front ? sideDrawn || d.SideViewCleared : frontDrawn || d.FrontViewCleared))
        Kept().HasChanges = true;
    return written;
}

std::optional<bool> frmAnatomicalDiagram::ViewStored(bool front)
{
    bool exists = false;
    if (!modGlobals::Trap([&] {
            exists = bedside::trauma::data::PictureExists(session::Db(), SetIDNum, front ? bedside::trauma::kFrontView : bedside::trauma::kSideView);
        }))
        return std::nullopt;
    return exists;
}

void frmAnatomicalDiagram::PrintView(bool front)
{
    session::ReportValues& reports = session::App().reports;
    const QString view = front ? bedside::trauma::kFrontView : bedside::trauma::kSideView;
    if (front ? Kept().SaveFrontBeforePrint : Kept().SaveSideBeforePrint) {
        ui::Hourglass busy;
        StoreView(front);
        if (OneView())
            LoadOnePictureFromDBOnly_VQ(*Picture1);
        else
            LoadOnePictureFromDBOnly(front ? *Picture1 : *Picture2, view);
    }
    const std::optional<bool> stored = ViewStored(front);
    if (!stored)
        return;
    if (!*stored) {
        Notify(front ? QStringLiteral("Front or Back View doesn't exist.") : QStringLiteral("Side View doesn't exist."));
        reports.PrintTraumaPicture = false;
        return;
    }
    modGlobals::Trap([&] {
        // The stored picture, not the strokes drawn since, is handed to the report as a bitmap file.
        const std::optional<QByteArray> bytes = bedside::trauma::data::StoredPicture(session::Db(), SetIDNum, view);
        QFile::remove(reports.TraumaPictureFile);
        const QImage picture = bedside::trauma::DecodeView(bytes.value_or(QByteArray()));
        if (picture.isNull() || !picture.save(reports.TraumaPictureFile, "BMP"))
            throw std::runtime_error(QStringLiteral("The trauma diagram could not be written to %1.").arg(reports.TraumaPictureFile).toStdString());
        reports.PrintTraumaPicture = true;
        modGlobals::OpenCrystalReport(QDir(modGlobals::ReportsFolder()).filePath(QStringLiteral("Trauma.rpt")), {SetIDNum});
        modGlobals::ShowReportViewer(false, QStringLiteral("Trauma Diagram"), false, true, 125);
    });
    reports.PrintTraumaPicture = false;
}

void frmAnatomicalDiagram::PrintDiagramViews()
{
    const std::optional<bool> front = ViewStored(true);
    if (!front)
        return;
    if (*front) {
        PrintView(true);
        const std::optional<bool> side = ViewStored(false);
        if (!side || !*side)
            return;
        if (ui::MsgBox(ui::Icon::None, ui::Buttons::OkCancel, QStringLiteral("Anatomical Diagram Printing"),
                       QStringLiteral("Click OK to print next page. Click CANCEL to cancel printing.")) != ui::Button::Ok)
            return;
        PrintView(false);
        return;
    }
    const std::optional<bool> side = ViewStored(false);
    if (side && *side)
        PrintView(false);
}
