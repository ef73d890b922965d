#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTreeWidget;
class QWidget;

namespace charges {
class PostedChargesModel;
}
namespace itemgrid {
class ItemEntryGrid;
}

// The controls every assessment window shows around its item grid, named as the windows name them: the
// header, the department list, the prompt, the list of assessments entered with its two options, and the
// row of buttons; and the one layout they share.
namespace assessment {

class AssessmentHeader;

struct AssessmentControls {
    QGroupBox* Frame1 = nullptr;
    QTreeWidget* lvwDepartments = nullptr;  // "Code", "Department"
    QLabel* lblDeptCode = nullptr;
    AssessmentHeader* frame3 = nullptr;  // the chart's sixteen header boxes
    QGroupBox* fraMessage = nullptr;
    QGroupBox* fraList = nullptr;
    QTableView* mshflexList = nullptr;
    charges::PostedChargesModel* assessmentList = nullptr;  // the list's rows and tick marks
    QLineEdit* txtMessage = nullptr;
    std::array<QPushButton*, 5> Command1{};  // Save, Ignore All, Close, Refresh, Delete
    std::array<QPushButton*, 2> cmdOption{};  // Reprint, Revoke
    QLabel* lblNote = nullptr;
};

// What sets one window's controls apart.
struct AssessmentCaptions {
    QString title;
    QString listFrame;  // the list's frame
    QString note;       // under the list
    std::array<QString, 2> options;
    int listColumns = 0;
    QStringList listHeadings;
    std::array<QString, 5> buttons{QStringLiteral("&Save"), QStringLiteral("&Ignore All"), QStringLiteral("&Close"),
                                   QStringLiteral("&Refresh"), QStringLiteral("&Delete")};
    // What stands above the grid beside the departments; none: the chart's header (frame3).
    QWidget* top = nullptr;
};

// Makes the controls on the window and lays them out around the grid; answers the button row, where a
// window adds buttons of its own.
QHBoxLayout* BuildAssessmentLayout(QWidget& window, itemgrid::ItemEntryGrid& entry, AssessmentControls& controls,
                                   const AssessmentCaptions& captions);

// Shows the window in the main window's area with its title bar: at the size it laid itself out in, or
// maximized. The area maximizes a window opened while the one in front is maximized, and lets it go back
// to the size it was first placed at when a later window (a slip's preview) comes in front; so a window
// shown normal is made normal at its own size, and a maximized one keeps the whole area as its normal size.
void ShowAssessmentWindow(QWidget& window, bool maximized);

// Enter on the list of assessments entered does what a double click does (revoking the current line),
// as the note under the list tells the user; errors show the standard box.
void OnListEnter(AssessmentControls& controls, std::function<void()> revoke);

}  // namespace assessment
