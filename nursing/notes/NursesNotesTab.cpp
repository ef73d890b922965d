#include "nursing/notes/NursesNotesTab.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include "chart/window/frmFinal.h"
#include "components/login/CurrentUser.h"
#include "nursing/notes/NotesRules.h"
#include "session/shared/database/VisitGuard.h"
#include "nursing/shared/ListGrid.h"
#include "nursing/shared/NursingTexts.h"
#include "nursing/shared/ShiftList.h"
#include "platform/db/Dates.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TypedSinceLoad.h"
#include "session/reports/Reports.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/shared/database/ServerClockHelpers.h"
#include "session/settings/clsParameters.h"

namespace nursing::notes {

namespace {

session::ProgramState& NotesApp()
{
    return session::App();
}

const QList<int> kNoteWidths = {1, 1700, 1000, 2500, 1000, 0};
constexpr int kNameColumn = 3;
constexpr int kTransNumColumn = 5;

void InformNotes(const QString& text)
{
    ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), text);
}

void AddMissing(QComboBox& box, const QString& name)
{
    if (box.findText(name) < 0)
        box.addItem(name);
}

}  // namespace

NursesNotesTab::NursesNotesTab(chart::frmFinal& chart) : chart_(chart)
{
    setObjectName(QStringLiteral("NursesNotesTab"));
    CreateControls();
    ConnectControls();
    SetUpGrid();
    // As the chart opens no past note is open for editing, and Save and Edit follow the Save rule.
    EnableNoteEditing(false);
    ApplySaveRule();
    cmdSaveNotes[1]->setEnabled(cmdSaveNotes[0]->isEnabled());
}

void NursesNotesTab::ApplySaveRule()
{
    const bool allowed = chart_.InPatientMode() ? !session::Switches().InpatientViewOnly() : session::Switches().EREditNotes();
    cmdSaveNotes[0]->setEnabled(allowed);
}

void NursesNotesTab::InstallNoteKeyFilters()
{
    if (noteKeyFilters_)
        return;
    noteKeyFilters_ = true;
    const auto backquote = [](int& key) {
        if (key == '\'')
            key = '`';
    };
    modGlobals::OnKeyPress(*txtNotesEntry, backquote);
    modGlobals::OnKeyPress(*txtPrevNotes, backquote);
}

bool NursesNotesTab::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtNotesEntry->viewport()) {
        if (event->type() == QEvent::MouseButtonPress)
            txtNotesEntry_Click();
        else if (event->type() == QEvent::MouseButtonDblClick)
            txtNotesEntry_DblClick();
    }
    return QWidget::eventFilter(watched, event);
}

void NursesNotesTab::LoadShifts()
{
    ShiftsFromTable = false;
    try {
        const QStringList shifts = ReadActiveShifts();
        if (shifts.isEmpty()) {
            LoadDefaultShifts();
            return;
        }
        ShiftsFromTable = true;
        for (QComboBox* box : cboShift) {
            box->clear();
            box->addItems(shifts);
            box->setCurrentText(shifts.first());
        }
    } catch (const std::exception&) {
        LoadDefaultShifts();
    }
}

void NursesNotesTab::LoadDefaultShifts()
{
    for (const QString& name : DefaultShiftsOfSite(NotesApp().site.SiteCode))
        for (QComboBox* box : cboShift)
            AddMissing(*box, name);
}

void NursesNotesTab::SetUpGrid(const db::Recordset& notes)
{
    // The procedure's fields by position: date and time, shift, entered by, user ID, number.
    QList<session::RecordListModel::Column> columns = {{QString(), QString()}, {"Date / Time", QString(), &ListDateTime}, {"Day Shift", QString()},
                                              {"Entered By", QString()}, {"User ID", QString()}, {QString(), QString()}};
    for (int field = 0; field < 5 && field < notes.FieldCount(); ++field)
        columns[field + 1].field = notes.FieldName(field);
    if (!list_) {
        list_ = new session::RecordListModel(columns, mshflexPrevNotes);
        mshflexPrevNotes->setModel(list_);
    }
    list_->Bind(columns, notes, notes.IsEmpty() ? 1 : 0);
    SetDesignWidths(*mshflexPrevNotes, kNoteWidths);
}

void NursesNotesTab::LoadNotes()
{
    InstallNoteKeyFilters();
    modGlobals::RefreshServerDate();
    const QDateTime now = NotesApp().session.ServerNow;
    // The chart has said already that its header could not be read: its empty date is no admission date.
    const QDateTime admitted = chart_.HeaderUnread() ? QDateTime() : db::dates::Parse(chart_.PatientHeaderValues().txtDateAdmitted);
    dtpNotes[0]->setMinimumDate(admitted.isValid() ? admitted.date() : now.date());
    dtpNotes[0]->setMaximumDate(now.date());
    dtpNotes[0]->setDate(now.date());
    dtpNotes[1]->setTime(now.time());
    cmdSaveNotes[1]->setEnabled(false);
    if (!ShiftsFromTable)
        cboShift[0]->setCurrentText(ShiftOfHour(now.time().hour()));

    SetUpGrid();
    const db::Recordset notes = ReadNotes(chart_.ChartIdNum());
    mshflexPrevNotes->setEnabled(!notes.IsEmpty());
    SetUpGrid(notes);
    ShowCellsWhole(*mshflexPrevNotes);
    txtNotesEntry->setFocus();
    ui::MarkLoaded(*tabNotes->widget(0));
    ui::MarkLoaded(*tabNotes->widget(1));
}

bool NursesNotesTab::HoldsTypedWork()
{
    return !txtPrevNotes->isReadOnly() || ui::TypedSinceLoad(*tabNotes->widget(0)) || ui::TypedSinceLoad(*tabNotes->widget(1));
}

void NursesNotesTab::TabChosen_Shifts()
{
    keptOnReturn_ = HoldsTypedWork();
    if (!keptOnReturn_)
        LoadShifts();
}

void NursesNotesTab::TabChosen_Notes()
{
    if (!keptOnReturn_) {
        LoadNotes();
        return;
    }
    // The note typed, or the past note being edited, stays as it is, with its date, time and shift; the
    // list shows what is stored now.
    modGlobals::Trap([this] {
        const db::Recordset notes = ReadNotes(chart_.ChartIdNum());
        mshflexPrevNotes->setEnabled(!notes.IsEmpty());
        SetUpGrid(notes);
        ShowCellsWhole(*mshflexPrevNotes);
    });
}

void NursesNotesTab::EnableNoteEditing(bool enabled)
{
    for (QWidget* control : std::initializer_list<QWidget*>{dtpNotes[2], dtpNotes[3], cboShift[1], cmdSaveNotes[2], cmdSaveNotes[1]})
        control->setEnabled(enabled);
    txtPrevNotes->setReadOnly(!enabled);
}

bool NursesNotesTab::AskNotesProblem()
{
    bool answered = false;
    modGlobals::Trap([&] {
        const QString sofar = lblInfo[5]->text();
        const QString answer = ui::InputBox(this, sofar, QStringLiteral("Nurse's Note Problem"), sofar);
        NotesProblem = answer;
        if (answer.trimmed().isEmpty()) {
            InformNotes(QStringLiteral("Please enter 'Nurse's Notes Problem' to continue."));
            return;
        }
        answered = true;
        if (answer == lblInfo[5]->text())
            return;
        lblInfo[5]->setText(QLatin1Char(' ') + answer);
        QFont bold = lblInfo[5]->font();
        bold.setBold(true);
        lblInfo[5]->setFont(bold);
        lblInfo[5]->show();
        lblInfo[6]->show();
    });
    return answered;
}

void NursesNotesTab::ClearNotesProblemText()
{
    NotesProblem.clear();
    lblInfo[5]->clear();
    lblInfo[5]->hide();
    lblInfo[6]->hide();
}

void NursesNotesTab::txtNotesEntry_Change()
{
    ApplySaveRule();
}

void NursesNotesTab::txtNotesEntry_Click()
{
    if (session::Switches().EREnterNursesNotesProblem() && lblInfo[5]->text().isEmpty() && !AskNotesProblem())
        cmdSaveNotes[0]->setEnabled(false);
}

void NursesNotesTab::txtNotesEntry_DblClick()
{
    if (session::Switches().EREnterNursesNotesProblem() && !AskNotesProblem())
        cmdSaveNotes[0]->setEnabled(false);
}

void NursesNotesTab::cmdSaveNotes_Click(int index)
{
    const session::ProgramState& app = NotesApp();
    switch (index) {
    case 0: {
        if (txtNotesEntry->toPlainText().isEmpty()) {
            InformNotes(QStringLiteral("No data to save?"));
            cmdSaveNotes[0]->setEnabled(false);
            return;
        }
        const QString problem = session::Switches().EREnterNursesNotesProblem() ? Backquoted(NotesProblem) : QString();
        if (!modGlobals::SavedBoxesFit(NoteBoxes(Backquoted(txtNotesEntry->toPlainText()), problem)))
            return;
        const QString author = SignedUser(QStringLiteral("Are you sure you want to save this note?"), true);
        if (author.isEmpty())
            return;
        const bool saved = modGlobals::TrapVisitRefusal([&] {
            modGlobals::RefreshServerDate();
            cmdSaveNotes[0]->setEnabled(false);
            NewNote note;
            note.idNum = chart_.ChartIdNum();
            note.taken = DateTimeText(dtpNotes[0]->date(), dtpNotes[1]->time());
            note.notes = Backquoted(txtNotesEntry->toPlainText());
            note.shift = cboShift[0]->currentText();
            note.author = author;
            note.station = app.session.StationCode;
            note.withProblem = session::Switches().EREnterNursesNotesProblem();
            note.problem = Backquoted(NotesProblem);
            SaveNote(session::Db(), note);
        });
        if (!saved) {
            // Refused or failed: the note typed stays, to be saved again.
            cmdSaveNotes[0]->setEnabled(true);
            return;
        }
        dtpNotes[0]->setDate(app.session.ServerNow.date());
        txtNotesEntry->clear();
        ClearNotesProblemText();
        modGlobals::Trap([this] { LoadNotes(); });
        return;
    }
    case 1: {
        if (unread_.Refuses())
            return;
        const QString editor = SignedUser(QStringLiteral("Are you sure you want to edit this note?"), true);
        if (editor.isEmpty())
            return;
        modGlobals::Trap([&] {
            if (!IsOwnNote(session::Db(), shown_.transNum, editor)) {
                RefuseNotAuthor(QStringLiteral("edit"));
                return;
            }
            editor_ = editor;
            EnableNoteEditing(true);
            cmdSaveNotes[1]->setEnabled(false);
        });
        return;
    }
    default: {
        modGlobals::TrapVisitRefusal([&] {
            const NoteChange change{cboShift[1]->currentText(), DateTimeText(dtpNotes[2]->date(), dtpNotes[3]->time()),
                                    Backquoted(txtPrevNotes->toPlainText())};
            if (!modGlobals::SavedBoxesFit(NoteBoxes(change.notes, {})))
                return;
            // The note shown and edited, wherever the list's cursor has moved meanwhile.
            switch (UpdateNote(session::Db(), shown_, change, editor_)) {
            case WriteOutcome::NotAuthor:
                RefuseNotAuthor(QStringLiteral("edit"));
                return;
            case WriteOutcome::Done:
                EnableNoteEditing(false);
                InformNotes(QStringLiteral("Nurses notes successfully updated."));
                ShowNote(shown_.transNum, shownAuthor_);
                break;
            default:
                EnableNoteEditing(false);
                TellChangedElsewhere();
                break;
            }
            LoadNotes();
        });
        return;
    }
    }
}

void NursesNotesTab::RefuseNotAuthor(const QString& action)
{
    ui::Notify(ui::Icon::Critical, QStringLiteral("Notification"),
               QStringLiteral("You are not allowed to %1 this notes entered by: ").arg(action) + shownAuthor_);
    cmdSaveNotes[1]->setEnabled(false);
}

bool NursesNotesTab::GridIsEmpty() const
{
    return list_->DataRows() == 0;
}

QString NursesNotesTab::CurrentCell(int column) const
{
    return list_->Text(mshflexPrevNotes->currentIndex().row(), column);
}

void NursesNotesTab::mshflexPrevNotes_Click()
{
    EnableNoteEditing(false);
    // A chart that may not be written offers no Edit either.
    cmdSaveNotes[1]->setEnabled(session::Switches().EREditNotes() && !chart_.ViewOnly());
    if (GridIsEmpty())
        return;
    modGlobals::Trap([this] { ShowNote(CurrentCell(kTransNumColumn).trimmed(), CurrentCell(kNameColumn).trimmed()); });
}

void NursesNotesTab::ShowNote(const QString& transNum, const QString& author)
{
    lblInfo[13]->setText(QLatin1Char(' ') + author);
    shownAuthor_ = author;
    shown_ = {};
    unread_.Clear();
    db::Recordset note;
    if (!unread_.Read(QStringLiteral("Past Notes"), [&] { note = ReadNote(transNum); })) {
        txtPrevNotes->clear();
        NotesOptions[0]->setEnabled(false);
        return;
    }
    if (note.Eof()) {
        NotesOptions[0]->setEnabled(false);
        return;
    }
    const QDateTime taken = db::dates::Parse(note.Text(0));
    dtpNotes[2]->setDate(taken.date());
    dtpNotes[3]->setTime(taken.time());
    cboShift[1]->setCurrentText(note.Text(1));
    txtPrevNotes->setPlainText(note.Text(2));
    lblInfo[10]->setText(QLatin1Char(' ') + note.Text(3));
    NotesOptions[0]->setEnabled(true);
    shown_ = {transNum, note.Text(0), note.Text(1), note.Text(2), chart_.ChartIdNum().trimmed()};
    ui::MarkLoaded(*tabNotes->widget(1));
}

void NursesNotesTab::NotesOptions_Click(int index)
{
    const session::ProgramState& app = NotesApp();
    modGlobals::Trap([&] {
        const QString idNum = chart_.ChartIdNum().trimmed();
        if (index == 0) {
            modGlobals::OpenCrystalReport(modGlobals::ReportsFolder() + QStringLiteral("/NursesNotes.rpt"),
                                          {idNum, shown_.transNum.toLongLong(), app.site.HospitalAddress});
        } else if (index == 1) {
            modGlobals::OpenCrystalReport(modGlobals::ReportsFolder() + QStringLiteral("/NursesNotes_PrintAll.rpt"),
                                          {idNum, app.session.CurrentUser->EmployeeName()});
        } else {
            // The note shown beside the list, whichever row the cursor is on.
            const QString transNum = shown_.transNum;
            if (transNum.isEmpty()) {
                InformNotes(QStringLiteral("Sorry, no data to delete."));
                return;
            }
            if (ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"),
                           QStringLiteral("Are you sure you want to delete this note?")) != ui::Button::Yes)
                return;
            const QString user = ValidatedUser();
            if (user.isEmpty())
                return;
            WriteOutcome outcome = WriteOutcome::Done;
            if (!modGlobals::TrapVisitRefusal([&] {
                    outcome = DeleteNote(session::Db(), transNum, chart_.ChartIdNum(), user, app.session.StationCode, shown_.notes);
                }))
                return;
            if (outcome == WriteOutcome::NotAuthor) {
                RefuseNotAuthor(QStringLiteral("delete"));
                return;
            }
            shown_ = {};
            NotesOptions[0]->setEnabled(false);
            EnableNoteEditing(false);
            txtPrevNotes->clear();
            LoadNotes();
            return;
        }
        modGlobals::ShowReportViewer(false, QStringLiteral("Nurses Notes"), false, false, 125);
    });
}

}  // namespace nursing::notes
