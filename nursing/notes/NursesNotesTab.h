#pragma once
#include <QString>
#include <QWidget>
#include <array>

#include "nursing/notes/NotesData.h"
#include "session/core/UnreadParts.h"
#include "session/shared/lists/RecordListModel.h"

class QComboBox;
class QDateTimeEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace chart {
class frmFinal;
}

namespace nursing::notes {

// The chart's nurses' notes tab: a notebook with "Notes Entry", where a new note is written, and "Past
// Notes", where the stay's notes are listed, shown, edited and deleted by their author, and printed.
class NursesNotesTab : public QWidget {
    Q_OBJECT
public:
    explicit NursesNotesTab(chart::frmFinal& chart);

    // Fills both shift boxes from the station's shifts, or keeps the defaults.
    void LoadShifts();
    void LoadDefaultShifts();
    // Resets the entry page and reloads the list.
    void LoadNotes();
    // The tab chosen again: the shifts and the notes are loaded as LoadShifts and LoadNotes do, unless a note
    // is typed or a past note is being edited, which stay as they are while the list alone is read again.
    void TabChosen_Shifts();
    void TabChosen_Notes();
    // A note typed since the entry page was reset, or a past note being edited or changed since shown.
    bool HoldsTypedWork();
    void EnableNoteEditing(bool enabled);
    bool AskNotesProblem();
    // The chart's exit forgets the problem line of a note not saved.
    void ClearNotesProblemText();

    void cmdSaveNotes_Click(int index);
    void mshflexPrevNotes_Click();
    void NotesOptions_Click(int index);
    void txtNotesEntry_Change();
    void txtNotesEntry_Click();
    void txtNotesEntry_DblClick();

    bool ShiftsFromTable = false;
    QString NotesProblem;

    QTabWidget* tabNotes = nullptr;
    std::array<QDateTimeEdit*, 4> dtpNotes{};
    std::array<QComboBox*, 2> cboShift{};
    QPlainTextEdit* txtNotesEntry = nullptr;
    QPlainTextEdit* txtPrevNotes = nullptr;
    std::array<QLabel*, 14> lblInfo{};  // (5) (6) (7) (10) (12) (13)
    std::array<QPushButton*, 3> cmdSaveNotes{};
    QTableView* mshflexPrevNotes = nullptr;
    std::array<QPushButton*, 3> NotesOptions{};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();  // NursesNotesTab_Design.cpp
    void ConnectControls();
    // Binds the list to the notes (none: the headings over one empty row).
    void SetUpGrid(const db::Recordset& notes = {});
    void ApplySaveRule();
    // Apostrophes typed into the note boxes become backquotes; installed after the chart's own key preview,
    // which drops apostrophes everywhere else, so that it runs first.
    void InstallNoteKeyFilters();
    bool GridIsEmpty() const;
    QString CurrentCell(int column) const;
    void RefuseNotAuthor(const QString& action);
    // Shows the stored note beside the list; Edit, Update, Delete and Print Selection then act on it.
    void ShowNote(const QString& transNum, const QString& author);

    chart::frmFinal& chart_;
    session::RecordListModel* list_ = nullptr;
    bool noteKeyFilters_ = false;
    ShownNote shown_;
    // The past note clicked could not be read: the boxes do not show it, and Edit refuses.
    session::UnreadParts unread_;
    QString shownAuthor_;  // the shown note's entered-by name, as the list gave it
    bool keptOnReturn_ = false;
    QString editor_;  // the user validated at Edit, who alone may store the change
};

}  // namespace nursing::notes
