// The "Dependents" frame: adding a dependent, emptying the list, and the stored list of a patient.
#include <QDateEdit>
#include <QLineEdit>
#include <QTableWidget>

#include "platform/ui/MsgBox.h"
#include "registration/data/RegistrationData.h"
#include "registration/window/frmRegister.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/shared/database/ServerClockHelpers.h"

void frmRegister::cmdAddDependents_Click()
{
    if (txtDependent->text().trimmed().isEmpty()) {
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("Please provide dependent's name."));
        txtDependent->setFocus();
        return;
    }
    if (!modGlobals::Trap([] { modGlobals::RefreshServerDate(); }))
        return;
    const QDate today = session::App().session.ServerNow.date();
    const QDate birthDate = dtpBirthDependent->date();
    // A dependent is born at least a whole day before today.
    if (birthDate.daysTo(today) < 1) {
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("Please provide a valid birth date."));
        dtpBirthDependent->setFocus();
        return;
    }
    QTableWidget& grid = *mshflexDependents;
    int row = 1;
    const QTableWidgetItem* first = grid.item(1, 1);
    if (first && !first->text().isEmpty()) {
        row = grid.rowCount();
        grid.insertRow(row);
    }
    grid.setItem(row, 1, new QTableWidgetItem(txtDependent->text()));
    grid.setItem(row, 2, new QTableWidgetItem(birthDate.toString(QStringLiteral("MM/dd/yyyy"))));
    txtDependent->clear();
    dtpBirthDependent->setMaximumDate(today);
    dtpBirthDependent->setDate(today);
}

void frmRegister::cmdDeleteDep_Click()
{
    InitDependentsGrid();
}

void frmRegister::LoadDependents()
{
    // The grid's layout afresh, the picker left as it is.
    const QDate picked = dtpBirthDependent->date();
    const QDate latest = dtpBirthDependent->maximumDate();
    InitDependentsGrid();
    dtpBirthDependent->setMaximumDate(latest);
    dtpBirthDependent->setDate(picked);

    // Until the stored list has been read, the empty grid is not "no dependents": the part stays unread.
    Unread.Read(kDependentsPart, [&] {
        const QList<QStringList> rows = registration::data::MasterDependents(txtHospital[0]->text());
        QTableWidget& grid = *mshflexDependents;
        if (rows.isEmpty())
            return;
        int columns = 3;
        for (const QStringList& row : rows)
            columns = std::max(columns, int(row.size()) + 1);
        grid.setColumnCount(columns);
        grid.setRowCount(int(rows.size()) + 1);
        for (int r = 0; r < rows.size(); ++r) {
            for (int c = 0; c < rows[r].size(); ++c)
                grid.setItem(r + 1, c + 1, new QTableWidgetItem(rows[r][c]));
        }
    });
}
