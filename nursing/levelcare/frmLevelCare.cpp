#include "nursing/levelcare/frmLevelCare.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "nursing/levelcare/LevelOfCareData.h"
#include "nursing/shared/ListGrid.h"
#include "nursing/shared/NursingTexts.h"
#include "nursing/shared/ShiftList.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/OptionButtons.h"
#include "session/checks/CatalogueLookups.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/shared/lists/GridBinding.h"
#include "session/shared/TextHelpers.h"
#include "session/core/ProgramState.h"
#include "session/shared/database/ServerClockHelpers.h"
#include "session/shared/database/VisitGuard.h"
#include "platform/db/Dates.h"
#include "platform/ui/EscapeKey.h"

namespace nursing::levelcare {

namespace {

const QList<int> kLevelWidths = {300, 1000, 1000, 1000, 1000, 1800};
const QStringList kLevelHeadings = {QString(), "Date", "Shift", "Level", "Nurse", "Transdate"};
const QString kShownDateForm = QStringLiteral("MM/dd/yyyy");

void InformLevelCare(const QString& title, const QString& text)
{
    ui::Notify(ui::Icon::Information, title, text);
}

void TellAlreadyEntered()
{
    InformLevelCare(QStringLiteral("Notification"), QStringLiteral("Level of care for this date and shift was previously entered.\n\n"
                                                          "Please refer to history and use the Edit function to make changes."));
}

}  // namespace

frmLevelCare::frmLevelCare()
{
    CreateControls();
    ConnectControls();
    SetUpLevelOfCareGrid();
    // The program's Exit asks Close's question first; once agreed, the shutdown's close asks nothing again.
    ui::OnExitQuestion(*this, [this] { return Close_Click(); }, [this] { closing_ = true; });
}

frmLevelCare& frmLevelCare::Instance()
{
    return session::FormInstance<frmLevelCare>::Get();
}

bool frmLevelCare::Loaded()
{
    return session::FormInstance<frmLevelCare>::Loaded();
}

bool frmLevelCare::EditOpen() const
{
    return frmNewEntry->title().toUpper() == QLatin1String("EDIT ENTRY");
}

QString frmLevelCare::Cell(int row, int column) const
{
    return modGlobals::CellText(*grdLOC, row, column);
}

void frmLevelCare::Form_Load()
{
    modGlobals::Trap([this] {
        modGlobals::RefreshServerDate();
        dtpTransdate->setDate(session::App().session.ServerNow.date());
    });
    LoadShifts();
    LoadLevelOfCare();
}

void frmLevelCare::LoadShifts()
{
    try {
        const QStringList shifts = ReadActiveShifts();
        if (shifts.isEmpty())
            return;
        cboShift->clear();
        cboShift->addItems(shifts);
        cboShift->setCurrentIndex(0);
    } catch (const std::exception&) {
        // The list stays as it was; a shift can still be picked from it.
    }
}

void frmLevelCare::SetUpLevelOfCareGrid()
{
    modGlobals::ClearGrid(*grdLOC, 1, kLevelHeadings);
    grdLOC->setColumnCount(int(kLevelHeadings.size()));
    grdLOC->setHorizontalHeaderLabels(kLevelHeadings);
    modGlobals::SetColumnWidthsInTwips(*grdLOC, kLevelWidths);
}

void frmLevelCare::LoadLevelOfCare()
{
    modGlobals::Trap([this] {
        SetUpLevelOfCareGrid();
        db::Recordset history = ReadLevelOfCare(idNum_);
        grdLOC->setRowCount(std::max(1, history.RecordCount()));
        for (int row = 0; !history.Eof(); history.MoveNext(), ++row) {
            for (int field = 0; field < 4; ++field)
                grdLOC->setItem(row, field + 1, new QTableWidgetItem(history.Text(field)));
            grdLOC->setItem(row, 5, new QTableWidgetItem(ListDateTime(history.Text(4))));
        }
        ColourLevelCells();
        ShowCellsWhole(*grdLOC);
    });
}

void frmLevelCare::ColourLevelCells()
{
    for (int row = 0; row < grdLOC->rowCount(); ++row) {
        const QString level = Cell(row, 3).trimmed();
        if (level.isEmpty())
            continue;
        auto* cell = grdLOC->item(row, 0);
        if (!cell) {
            cell = new QTableWidgetItem;
            grdLOC->setItem(row, 0, cell);
        }
        cell->setBackground(LevelColour(level.toInt() - 1));
    }
}

void frmLevelCare::ClearLevelOptions()
{
    for (QRadioButton* option : optLevel)
        ui::Unchoose(*option);
}

QString frmLevelCare::LevelCode() const
{
    for (int i = 0; i < 4; ++i)
        if (optLevel[std::size_t(i)]->isChecked())
            return QString::number(i + 1);
    return {};
}

bool frmLevelCare::LevelOfCareEntryExists(const QDate& date, const QString& shift)
{
    const QString wanted = date.toString(kShownDateForm);
    for (int row = 0; row < grdLOC->rowCount(); ++row) {
        const QDateTime listed = db::dates::Parse(Cell(row, 1));
        if (listed.isValid() && listed.date().toString(kShownDateForm) == wanted && Cell(row, 2).compare(shift, Qt::CaseInsensitive) == 0) {
            TellAlreadyEntered();
            return true;
        }
    }
    return false;
}

void frmLevelCare::optLevel_Click(int index)
{
    LevelClickLog += QStringLiteral(";Click Level ") + QString::number(index + 1);
}

void frmLevelCare::StartNewEntry()
{
    frmNewEntry->setTitle(QStringLiteral("New Entry"));
    cmdEdit->setText(QStringLiteral("&Edit"));
    for (QWidget* control : std::initializer_list<QWidget*>{grdLOC, cboShift, dtpTransdate, cmdDelete})
        control->setEnabled(true);
    ClearLevelOptions();
    LevelClickLog.clear();
}

void frmLevelCare::cmdSave_Click()
{
    const bool edit = EditOpen();
    const QString level = LevelCode();
    if (level.isEmpty()) {
        InformLevelCare(QStringLiteral("Incomplete Data"), QStringLiteral("Please choose level of care."));
        return;
    }
    // A new entry belongs to a shift whenever there is one to pick; with no active shift on file the box
    // offers none and cannot be typed into, so the entry is saved without one.
    bool shiftOffered = false;
    for (int i = 0; i < cboShift->count(); ++i)
        shiftOffered = shiftOffered || !cboShift->itemText(i).trimmed().isEmpty();
    if (!edit && shiftOffered && cboShift->currentText().trimmed().isEmpty()) {
        InformLevelCare(QStringLiteral("Incomplete Data"), QStringLiteral("Please choose nurse shift."));
        return;
    }
    if (!edit && LevelOfCareEntryExists(dtpTransdate->date(), cboShift->currentText()))
        return;
    const QString user = ValidatedUser();
    if (user.isEmpty())
        return;
    const session::ProgramState& app = session::App();
    modGlobals::TrapVisitRefusal([&] {
        LevelOfCareEntry entry;
        entry.idNum = idNum_;
        entry.date = dtpTransdate->date();
        entry.shift = modGlobals::TextValue(cboShift->currentText());  // no shift is stored as '', not NULL
        entry.level = level;
        entry.nurse = user;
        entry.roomId = roomId_;
        entry.stationId = edit ? QString() : modGlobals::GetStationOfRoom(roomId_);
        entry.clickLog = LevelClickLog;
        entry.station = app.session.StationCode;
        entry.edit = edit;
        entry.loadedLevel = edit && grdLOC->currentRow() >= 0 ? Cell(grdLOC->currentRow(), 3) : QString();
        switch (SaveLevelOfCare(session::Db(), entry)) {
        case WriteOutcome::Done:
            InformLevelCare(QStringLiteral("Notification"), QStringLiteral("Level of care of updated."));
            StartNewEntry();
            LoadLevelOfCare();
            return;
        case WriteOutcome::Duplicate:
            TellAlreadyEntered();
            break;
        default:
            TellChangedElsewhere();
            break;
        }
        LoadLevelOfCare();
    });
}

void frmLevelCare::cmdEdit_Click()
{
    if (EditOpen()) {
        StartNewEntry();
        modGlobals::Trap([this] {
            modGlobals::RefreshServerDate();
            dtpTransdate->setDate(session::App().session.ServerNow.date());
        });
        return;
    }
    const int row = grdLOC->currentRow();
    if (row < 0 || Cell(row, 1).trimmed().isEmpty())
        return;
    frmNewEntry->setTitle(QStringLiteral("Edit Entry"));
    cmdEdit->setText(QStringLiteral("Cancel"));
    grdLOC->setEnabled(false);
    dtpTransdate->setDate(db::dates::Parse(Cell(row, 1)).date());
    if (cboShift->findText(Cell(row, 2)) < 0)
        cboShift->addItem(Cell(row, 2));
    cboShift->setCurrentText(Cell(row, 2));
    dtpTransdate->setEnabled(false);
    cboShift->setEnabled(false);
    // The edit is an entry of its own: only its clicks go to its log line.
    LevelClickLog.clear();
    const int level = Cell(row, 3).trimmed().toInt();
    if (level >= 1 && level <= 4)
        ui::SetChosen(*optLevel[std::size_t(level - 1)], true);
    cmdDelete->setEnabled(false);
}

void frmLevelCare::cmdDelete_Click()
{
    const int row = grdLOC->currentRow();
    if (row < 0 || Cell(row, 1).trimmed().isEmpty())
        return;
    const QString date = Cell(row, 1);
    const QString shift = Cell(row, 2);
    if (ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"),
                   QStringLiteral("Are you sure to delete record for ") + date + QLatin1Char(' ') + shift + QLatin1Char('?')) !=
        ui::Button::Yes)
        return;
    const QString user = ValidatedUser();
    if (user.isEmpty())
        return;
    const session::ProgramState& app = session::App();
    modGlobals::TrapVisitRefusal([&] {
        if (DeleteLevelOfCare(session::Db(), idNum_, date, shift, user, app.session.StationCode) ==
            WriteOutcome::Done)
            InformLevelCare(QStringLiteral("Notification"), QStringLiteral("Record successfully deleted."));
        LoadLevelOfCare();
    });
}

bool frmLevelCare::Close_Click()
{
    // An open edit, or a level picked for a new entry and not yet saved (a save clears the pick), is
    // work that Close would drop.
    if (!EditOpen() && LevelCode().isEmpty())
        return true;
    return ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"),
                      QStringLiteral("Unsaved changes will be lost.\n\nWould you like to close this window?")) == ui::Button::Yes;
}

void frmLevelCare::closeEvent(QCloseEvent* event)
{
    if (!closing_ && !Close_Click()) {
        event->ignore();
        return;
    }
    closing_ = true;
    event->accept();
    session::FormInstance<frmLevelCare>::UnloadLater();
}

}  // namespace nursing::levelcare
