#pragma once
// What the patient look-up tests share: persons and visits, typing into a window, signing in again in the
// user validation window, and watching the session's transaction while message boxes wait.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <QWidget>

#include "patients/lookups/LinkedWindows.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/shared/lists/GridBinding.h"
#include "tests/support/ErTest.h"
#include "tests/support/Keys.h"

class PatientsTest : public ErTest {
protected:
    // The grid's column as a list, one text per row.
    static QStringList Column(const QTableWidget& grid, int column)
    {
        QStringList texts;
        for (int row = 0; row < grid.rowCount(); ++row)
            texts << modGlobals::CellText(grid, row, column);
        return texts;
    }

    static int RowOf(const QTableWidget& grid, int column, const QString& text)
    {
        return int(Column(grid, column).indexOf(text));
    }

    // Records, for every message box, the session's transaction level while the box waits.
    void WatchTransactionsUnderBoxes()
    {
        Ui().WatchBoxes([this](const ui::BoxRecord& box) { levelsUnderBoxes_ << Db().TransactionLevel(); (void)box; });
    }
    const QList<int>& LevelsUnderBoxes() const { return levelsUnderBoxes_; }

    QString Text(const QString& sql, const QVariantList& params = {}) { return Db().Open(sql, params).Text(0); }
    int Number(const QString& sql, const QVariantList& params = {}) { return Db().Open(sql, params).Int(0); }

private:
    QList<int> levelsUnderBoxes_;
};
