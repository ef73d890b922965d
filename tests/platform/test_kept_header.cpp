// A header that keeps its drawing looks exactly as a plain one, and draws anew only when what it shows
// changed; a list bound again with the same headings shows the kept drawing.
#include <QApplication>
#include <QFont>
#include <QStandardItemModel>
#include <QTableView>
#include <functional>

#include "platform/ui/KeptHeaderView.h"
#include "tests/support/ErTest.h"

namespace {

class Headings : public QStandardItemModel {
public:
    Headings() : QStandardItemModel(4, 4)
    {
        setHorizontalHeaderLabels({QStringLiteral("Hospital #"), QStringLiteral("Name"), QStringLiteral("Date"), QStringLiteral("Billed")});
    }
    // A list bound again: the rows go and come, the headings stay.
    void BindAgain()
    {
        beginResetModel();
        endResetModel();
    }
};

struct HeaderChange {
    const char* what;
    std::function<void(QTableView&)> apply;  // to both tables, each through its own header
    bool sameModel = false;                  // a change of the shared model, made once
};

// The window painted, and the header's drawing to keep made after the painting.
void Settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

QImage Picture(QTableView& table)
{
    return table.horizontalHeader()->grab().toImage();
}

TEST(KeptHeaderView, LooksAsAPlainHeaderAndDrawsAnewOnlyWhenSomethingChanged)
{
    Headings model;
    QWidget window;
    QTableView keptTable(&window), plainTable(&window);
    ui::KeepHeaderDrawing(keptTable);
    keptTable.horizontalHeader()->setHighlightSections(false);
    plainTable.horizontalHeader()->setHighlightSections(false);
    for (QTableView* table : {&keptTable, &plainTable}) {
        table->setModel(&model);
        table->setGeometry(table == &keptTable ? 0 : 320, 0, 300, 160);
    }
    window.resize(640, 200);
    window.show();
    Settle();
    auto& kept = static_cast<ui::KeptHeaderView&>(*keptTable.horizontalHeader());
    ASSERT_EQ(&kept, dynamic_cast<ui::KeptHeaderView*>(keptTable.horizontalHeader()));
    EXPECT_TRUE(kept.sectionsClickable()) << "set as the table's own header";
    EXPECT_EQ(Picture(keptTable), Picture(plainTable)) << "first drawing";
    int drawings = kept.Drawings();
    EXPECT_EQ(Picture(keptTable), Picture(plainTable)) << "nothing changed";
    model.BindAgain();
    Settle();
    EXPECT_EQ(Picture(keptTable), Picture(plainTable)) << "bound again";
    EXPECT_EQ(kept.Drawings(), drawings) << "a painting with nothing changed draws the header anew";

    QFont bold = window.font();
    bold.setBold(true);
    QPalette other = window.palette();
    other.setColor(QPalette::Button, Qt::yellow);
    const HeaderChange changes[] = {
        {"heading", [&](QTableView&) { model.setHeaderData(1, Qt::Horizontal, QStringLiteral("Patient Name")); }, true},
        {"heading's alignment", [&](QTableView&) { model.setHeaderData(2, Qt::Horizontal, int(Qt::AlignRight | Qt::AlignVCenter), Qt::TextAlignmentRole); }, true},
        {"heading's font", [&](QTableView&) { model.setHeaderData(0, Qt::Horizontal, bold, Qt::FontRole); }, true},
        {"heading's colour", [&](QTableView&) { model.setHeaderData(3, Qt::Horizontal, QColor(Qt::blue), Qt::ForegroundRole); }, true},
        {"a column fewer", [&](QTableView&) { model.setColumnCount(3); }, true},
        {"width", [](QTableView& table) { table.setColumnWidth(0, 140); }},
        {"scrolled", [](QTableView& table) { table.horizontalHeader()->setOffset(30); }},
        {"hidden column", [](QTableView& table) { table.setColumnHidden(1, true); }},
        {"moved column", [](QTableView& table) { table.horizontalHeader()->moveSection(0, 2); }},
        {"sort indicator", [](QTableView& table) {
             table.horizontalHeader()->setSortIndicatorShown(true);
             table.horizontalHeader()->setSortIndicator(0, Qt::DescendingOrder);
         }},
        {"default alignment", [](QTableView& table) { table.horizontalHeader()->setDefaultAlignment(Qt::AlignRight); }},
        {"size", [](QTableView& table) { table.resize(260, 160); }},
        {"enabled", [](QTableView& table) { table.setEnabled(false); }},
        {"palette", [&](QTableView& table) { table.horizontalHeader()->setPalette(other); }},
    };
    for (const HeaderChange& change : changes) {
        if (change.sameModel) {
            change.apply(keptTable);
        } else {
            change.apply(keptTable);
            change.apply(plainTable);
        }
        Settle();
        EXPECT_EQ(Picture(keptTable), Picture(plainTable)) << change.what;
        EXPECT_EQ(kept.Drawings(), drawings + 1) << change.what;
        drawings = kept.Drawings();
    }

    // With the pointer over it the header draws itself (a section may be lit); once it leaves, the header
    // at rest is drawn anew, not shown as it was before.
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    kept.viewport()->setAttribute(Qt::WA_UnderMouse, true);
    QApplication::sendEvent(kept.viewport(), &enter);
    kept.update();
    Settle();
    EXPECT_EQ(kept.Drawings(), drawings);
    kept.viewport()->setAttribute(Qt::WA_UnderMouse, false);
    QApplication::sendEvent(kept.viewport(), &leave);
    kept.viewport()->update();
    Settle();
    EXPECT_EQ(Picture(keptTable), Picture(plainTable)) << "after the pointer left";
    EXPECT_EQ(kept.Drawings(), drawings + 1);
}

}  // namespace
