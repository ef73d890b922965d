// Laboratory profiles on an order: the member grid, the warnings, and taking members off the order list
// (a plain grid and list here, as the chart and the request window hand them over).
#include <QListWidget>
#include <QTableWidget>

#include "session/checks/ProfileChecks.h"
#include "tests/session/checks/CheckFixture.h"

using namespace modGlobals;

namespace {

constexpr int kChartCodeColumn = 2;
constexpr int kEntryCodeColumn = 1;

QString Cell(const QTableWidget& grid, int row, int column)
{
    const QTableWidgetItem* item = grid.item(row, column);
    return item ? item->text() : QString();
}

// The rows of a grid, each its columns from 1 on joined by "|".
QStringList Rows(const QTableWidget& grid, int lastColumn)
{
    QStringList rows;
    for (int row = 0; row < grid.rowCount(); ++row) {
        QStringList cells;
        for (int column = 1; column <= lastColumn; ++column)
            cells.append(Cell(grid, row, column));
        rows.append(cells.join(u'|'));
    }
    return rows;
}

// A grid with one row per entry, each entry's columns from 1 on; an empty list gives the empty grid.
void Fill(QTableWidget& grid, int columns, const QList<QStringList>& rows)
{
    grid.setColumnCount(columns);
    grid.setRowCount(rows.isEmpty() ? 1 : int(rows.size()));
    for (int row = 0; row < rows.size(); ++row)
        for (int column = 0; column < rows[row].size(); ++column)
            grid.setItem(row, column + 1, new QTableWidgetItem(rows[row][column]));
}

class ProfileTest : public CheckTest {
protected:
    void SetUp() override
    {
        CheckTest::SetUp();
        for (const auto& [code, name] : {std::pair{"L011", "BLOOD UREA NITROGEN"}, std::pair{"L012", "CREATININE"},
                                         std::pair{"L013", "SODIUM"}, std::pair{"L014", "POTASSIUM"},
                                         std::pair{"P001", "ELECTROLYTES"}, std::pair{"P002", "RENAL FUNCTION PANEL"}})
            AddLabExam(code, name);
        for (const auto& [profile, member] : {std::pair{"P001", "L013"}, std::pair{"P001", "L014"}, std::pair{"P002", "L011"},
                                              std::pair{"P002", "L012"}})
            InsertRow(QStringLiteral("BUILD_FILE..tbCoLabProfile"), {{"ProfileID", profile}, {"LabExamID", member}});
        Fill(members, 5, {});
    }

    QTableWidget members;
};

TEST_F(ProfileTest, MembersOfEveryProfileLookedUpCollectInTheGrid)
{
    EXPECT_FALSE(GetExamProfileList(QStringLiteral("L013"), members));
    EXPECT_EQ(Rows(members, 4), QStringList{"|||"});

    EXPECT_TRUE(GetExamProfileList(QStringLiteral(" P001 "), members));
    EXPECT_TRUE(GetExamProfileList(QStringLiteral("P002"), members));
    EXPECT_EQ(Rows(members, 4), (QStringList{"L013|SODIUM|P001|ELECTROLYTES", "L014|POTASSIUM|P001|ELECTROLYTES",
                                             "L011|BLOOD UREA NITROGEN|P002|RENAL FUNCTION PANEL",
                                             "L012|CREATININE|P002|RENAL FUNCTION PANEL"}));
}

TEST_F(ProfileTest, AMemberMissingFromTheCatalogueHasNoName)
{
    InsertRow(QStringLiteral("BUILD_FILE..tbCoLabProfile"), {{"ProfileID", "P001"}, {"LabExamID", "L099"}});
    GetExamProfileList(QStringLiteral("P001"), members);
    EXPECT_EQ(Rows(members, 4).last(), "L099||P001|ELECTROLYTES");
}

TEST_F(ProfileTest, WarningsNameTheMemberAndItsProfile)
{
    GetExamProfileList(QStringLiteral("P001"), members);
    QTableWidget order;
    Fill(order, 12, {{"LB", "L011 "}, {"LB", " L014"}});
    Ui().Answer(ui::Button::Ok);
    EXPECT_TRUE(WarnExamInOrderedProfile(members, order, kChartCodeColumn));
    Ui().Answer(ui::Button::Ok);
    EXPECT_TRUE(WarnExamInProfile(QStringLiteral("L013"), members));
    // The exam code is compared as the caller gives it.
    EXPECT_FALSE(WarnExamInProfile(QStringLiteral("L013 "), members));
    EXPECT_FALSE(WarnExamInProfile(QStringLiteral("L011"), members));

    ASSERT_EQ(Ui().Boxes().size(), 2);
    EXPECT_EQ(Ui().Boxes()[0].text, "The Exam POTASSIUM in the ORDER LIST is included in this Profile(ELECTROLYTES)");
    EXPECT_EQ(Ui().Boxes()[1].text, "This Exam SODIUM is included in this Profile(ELECTROLYTES)");
    for (const ui::BoxRecord& box : Ui().Boxes()) {
        EXPECT_EQ(box.icon, ui::Icon::Warning);
        EXPECT_EQ(box.title, "Notification");
    }
}

TEST_F(ProfileTest, MembersComeOffTheOrderAndTheOnlyExamLeftIsBlanked)
{
    GetExamProfileList(QStringLiteral("P002"), members);
    struct Case {
        const char* what;
        QList<QStringList> order;
        QStringList left;
    };
    const Case cases[] = {
        {"two of three are members", {{"L011"}, {"L020"}, {"L012"}}, {"L020"}},
        {"the only exam is a member", {{"L012"}}, {""}},
        {"all are members", {{"L011"}, {"L012"}}, {""}},
        {"none is a member", {{"L020"}, {"L030"}}, {"L020", "L030"}},
        {"an empty order", {}, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTableWidget order;
        Fill(order, 3, c.order);
        RemoveProfileExamsFromOrder(members, order, kEntryCodeColumn);
        EXPECT_EQ(Rows(order, 1), c.left);
    }
}

TEST_F(ProfileTest, AMemberPickedFromTheChartsListGoesBackToTheEndOfTheList)
{
    GetExamProfileList(QStringLiteral("P002"), members);
    QListWidget laboratory;
    laboratory.addItems({"BLOOD UREA NITROGEN (PICKED)      L011", "CBC                      L001",
                         "URINALYSIS               L020"});
    QTableWidget order;
    Fill(order, 12,
         {{"LB", "L011", "", "", "", "", "", "", "", "BLOOD UREA NITROGEN      L011", "0"},
          {"LB", "L001", "", "", "", "", "", "", "", "CBC                      L001", ""}});
    RemoveProfileExamsFromOrder(members, order, kChartCodeColumn, &laboratory);

    EXPECT_EQ(Rows(order, 2), QStringList{"LB|L001"});
    QStringList entries;
    for (int i = 0; i < laboratory.count(); ++i)
        entries.append(laboratory.item(i)->text());
    EXPECT_EQ(entries, (QStringList{"CBC                      L001", "URINALYSIS               L020",
                                    "BLOOD UREA NITROGEN      L011"}));
}

TEST_F(ProfileTest, TheOnlyExamBlankedEmptiesEveryColumn)
{
    GetExamProfileList(QStringLiteral("P002"), members);
    QTableWidget order;
    Fill(order, 12, {{"LB", "L012", "1", "250", "CHEM", "N", "", "", "", "CREATININE              L012", ""}});
    RemoveProfileExamsFromOrder(members, order, kChartCodeColumn);
    EXPECT_EQ(Rows(order, 11), QStringList{"||||||||||"});
}

}  // namespace
