#pragma once
#include <QObject>
#include <functional>

class QFrame;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

// The station's user search that the rights, build file and user logs windows share: the ID box (also the
// search text), its search button, the name box, and the pick grid in its frame, hidden until a search.
// Enter in the ID box or the button searches; a double-click (or Enter) on a grid row picks that user. An ID
// typed over the picked one empties the name box.
namespace menu_reports::admin {

class StationUserSearch : public QObject {
public:
    // Makes the controls on the window; the window lays them out. The pick grid answers Enter as a pick
    // only where the window asks for it.
    StationUserSearch(QWidget& window, bool enterPicks);

    // Lays the grid out afresh and lists the users the typed text finds: with rows the grid is enabled
    // and focused in the enabled frame; without, both stay disabled and empty, with no message. A
    // database error shows the standard error box.
    void Search();
    // Copies the grid's current row (code, name) into the boxes and hides the frame; nothing for an
    // empty grid. Then runs the window's own step.
    void Pick();

    std::function<void()> onPicked = [] {};

    QLineEdit* txtEmployeeID = nullptr;
    QPushButton* cmdSearch = nullptr;
    QLineEdit* txtEmployee = nullptr;
    QFrame* fmeUsers = nullptr;
    QTableWidget* grdUsers = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool enterPicks_;
};

}  // namespace menu_reports::admin
