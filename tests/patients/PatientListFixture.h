#pragma once
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QTableView>
#include <memory>

#include "patients/list/PatientListCommands.h"
#include "patients/list/frmSearch.h"
#include "session/shared/MenuCommands.h"
#include "session/mainwindow/mdiERMenu.h"
#include "session/settings/HospitalSettings.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "tests/support/ErTest.h"
#include "tests/support/PickKeyForTests.h"

// The Patient List, loaded and shown on the screen as the menu command shows it.
inline frmSearch& ShownPatientList()
{
    frmSearch& list = frmSearch::Instance(PickKeyForTests());
    if (!list.isVisible())
        list.show();
    return list;
}

// The row of the visit in the shown Patient List; 0 when it is not listed.
inline int ListRowOf(const QString& idNum)
{
    frmSearch& list = ShownPatientList();
    for (int row = 1; row < list.Rows(); ++row)
        if (list.TextMatrix(row, 2) == idNum)
            return row;
    return 0;
}

// The Patient List over a test hospital, with a main window whose menus and toolbar the list enables.
class PatientListTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        menu_ = std::make_unique<session::mdiERMenu>();
    }

    void TearDown() override
    {
        session::FormInstance<frmSearch>::Unload();
        menu_.reset();
        ErTest::TearDown();
    }

    // The list, loaded and shown on the screen as the menu command shows it.
    frmSearch& List() { return ShownPatientList(); }

    session::mdiERMenu& Menu() { return *menu_; }
    session::CurrentPatientValues& Current() { return session::App().patient.CurrentPatient(PickKeyForTests()); }

    // The values of a grid column, row 1 down.
    QStringList Column(int column)
    {
        QStringList values;
        for (int row = 1; row < List().Rows(); ++row)
            values << List().TextMatrix(row, column);
        return values;
    }

    // The nursing settings row, then every setting and switch reloaded.
    void SetNursing(const QVariantMap& values)
    {
        InsertRow(QStringLiteral("STATION..tbNursing_Settings"), values);
        LoadHospitalSettings();
    }

    bool MenuEnabled(const char* control) { return Menu().Menu(QLatin1String(control))->isEnabled(); }
    bool MenuVisible(const char* control) { return Menu().Menu(QLatin1String(control))->isVisible(); }
    bool ResultButtonShown() { return Menu().ToolButton(QStringLiteral("Result"))->isVisible(); }
    bool LinksEnabled()
    {
        for (QLabel* link : List().lblProcedures)
            if (!link->isEnabled())
                return false;
        return true;
    }

private:
    std::unique_ptr<session::mdiERMenu> menu_;
};

// The user's hand on the grid: presses, clicks and keys arrive as the toolkit delivers them.
namespace grid_input {

inline QPoint CellCentre(QTableView& grid, int row)
{
    return grid.visualRect(grid.model()->index(row - 1, 1)).center();
}

inline void Press(QTableView& grid, int row, Qt::MouseButton button = Qt::LeftButton)
{
    const QPoint at = CellCentre(grid, row);
    QMouseEvent press(QEvent::MouseButtonPress, at, grid.viewport()->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, grid.viewport()->mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &release);
}

inline void DoubleClick(QTableView& grid, int row)
{
    Press(grid, row);
    const QPoint at = CellCentre(grid, row);
    QMouseEvent twice(QEvent::MouseButtonDblClick, at, grid.viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &twice);
    QMouseEvent release(QEvent::MouseButtonRelease, at, grid.viewport()->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &release);
}

// A click on the row of the visit in the shown Patient List, as the nurse picks a patient; the row
// clicked, 0 when the list has none of the visit.
inline int PickVisit(const QString& idNum)
{
    const int row = ListRowOf(idNum);
    if (row == 0)
        ADD_FAILURE() << idNum.toStdString() << " is not on the Patient List";
    else
        Press(*ShownPatientList().mshflexList, row);
    return row;
}

inline void Key(QWidget& widget, int key, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(&widget, &release);
}

}  // namespace grid_input
