#include <gtest/gtest.h>

#include <QTableWidget>

#include "chart/ordering/CatalogueSources.h"
#include "session/orders/CatalogueLine.h"
#include "session/orders/CatalogueListModel.h"
#include "session/checks/ProfileChecks.h"
#include "session/orders/DepartmentLists.h"
#include "session/orders/OrderBasket.h"
#include "tests/chart/ChartFixture.h"

namespace {

struct LineCase {
    const char* name;
    const char* description;
    const char* tag;      // "LB" for the laboratory
    const char* section;  // laboratory only
    const char* code;
    int length;           // of the line
    const char* shownName;
    const char* section3;  // what the section reads back
};

// What goes into a line comes back out of it, at the places every reader takes it from.
TEST(CatalogueLine, EveryLineGivesBackItsNameDepartmentSectionAndCode)
{
    const LineCase cases[] = {
        {"laboratory", "COMPLETE BLOOD COUNT", "LB", "HE", "12", 59, "Complete blood count", "HE"},
        {"short code", "CHEST PA", "XR", "", "7", 57, "Chest pa", ""},
        {"four-character code", "WHOLE ABDOMEN", "US", "", "U001", 57, "Whole abdomen", ""},
        {"five-character code, whole", "SERUM MAGNESIUM", "LB", "CHE", "L0701", 60, "Serum magnesium", "CHE"},
        {"long name cut to 45", "A VERY LONG EXAMINATION NAME THAT GOES ON AND ON PAST FORTY FIVE", "CT", "", "C1", 57,
         "A very long examination name that goes on and", ""},
        {"leading blank keeps a small letter", " echo", "HS", "", "H1", 57, "echo", ""},
        {"one-letter section padded", "BLOOD TYPING", "LB", "H", "L030", 59, "Blood typing", "H"},
        {"long section cut to three", "TROPONIN I", "LB", "MICRO", "L060", 59, "Troponin i", "MIC"},
        {"name beyond ASCII cased in full", "\xC9" "CHOGRAPHIE R\xC9" "NALE", "US", "", "U2", 57, "\xC9" "chographie r\xE9" "nale", ""},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        const bool lab = QLatin1String(c.tag) == QLatin1String("LB");
        const QString line = lab ? orders::LaboratoryLine(QLatin1String(c.description), QLatin1String(c.section), QLatin1String(c.code))
                                 : orders::ExamLine(QLatin1String(c.description), QLatin1String(c.tag), QLatin1String(c.code));
        EXPECT_EQ(line.size(), c.length);
        EXPECT_EQ(line.mid(50, 2), QLatin1String(c.tag));  // the department always starts at position 51
        const orders::ExamLineParts parts = orders::ParseExamLine(line);
        EXPECT_EQ(parts.name, QLatin1String(c.shownName));
        EXPECT_EQ(parts.department, QLatin1String(c.tag));
        EXPECT_EQ(parts.section, QLatin1String(c.section3));
        EXPECT_EQ(parts.code, QLatin1String(c.code));
    }
    const QString department = orders::DepartmentLine(QStringLiteral(" CT Scan "), QStringLiteral("CT "));
    EXPECT_EQ(department, QStringLiteral("CT Scan") + QString(100, ' ') + QStringLiteral("CT"));
    EXPECT_EQ(orders::DepartmentOfLine(department), QStringLiteral("CT"));
    EXPECT_EQ(orders::ItemNameOfDepartmentLine(department), QStringLiteral("CT Scan"));
}

TEST(CatalogueLine, OnlyActiveCommonRowsAreListedAndTheListKeepsThemInOrder)
{
    const chart::CatalogueSource& laboratory = chart::CatalogueSources().front();
    db::Recordset rows({"Status", "Description", "Code", "sectioncode", "Common"},
                       {{"A", "URINALYSIS", "L020", "CM", "Y"},
                        {"A", "HEMATOCRIT", "L004", "HE", "N"},
                        {"a", "SODIUM", "L013", "CH", "Y"},
                        {QVariant(), "POTASSIUM", "L014", "CH", "Y"},
                        {"A", "CHLORIDE", "L015", "CH", QVariant()},
                        {"A", QVariant(), "L099", "CH", "Y"},
                        {"A", "BLOOD TYPING", "L030", "BB", "Y"}});
    orders::CatalogueListModel list;
    list.SetLines(chart::CatalogueLines(laboratory, rows));
    ASSERT_EQ(list.Count(), 3);
    EXPECT_TRUE(list.Line(0).startsWith(QStringLiteral("  ")));  // the laboratory's missing name is a blank
    EXPECT_TRUE(list.Line(1).startsWith(QStringLiteral("Blood typing")));
    EXPECT_TRUE(list.Line(2).startsWith(QStringLiteral("Urinalysis")));

    // A picker's catalogue asks no Common mark; one without a name has no line.
    const chart::CatalogueSource& ct = chart::CatalogueSources()[5];
    db::Recordset ctRows({"Status", "Description", "Code"}, {{"A", "CT BRAIN", "C1"}, {"I", "CT CHEST", "C2"}, {"A", QVariant(), "C3"}});
    EXPECT_EQ(chart::CatalogueLines(ct, ctRows).size(), 1u);
}

// The lists' order is Qt's case-blind order, equal texts by their exact order: the same for plain
// names, marks that sit between the capitals and the small letters, prefixes and names beyond ASCII.
TEST(CatalogueList, KeepsQtsCaseBlindOrder)
{
    const QStringList texts = {"Cbc", "CBC", "cbc", "Cb", "C_b", "C[b", "Ca", "CBC ", "", " cbc", "C\u00E9b", "C\u00C9B", "Ceb",
                               "C\u00DFa", "Cssa", "Z", "z9"};
    for (const QString& a : texts)
        for (const QString& b : texts) {
            const int order = QString::compare(a, b, Qt::CaseInsensitive);
            EXPECT_EQ(orders::LineBefore(a, b), order != 0 ? order < 0 : a < b) << a.toStdString() << " | " << b.toStdString();
        }
}

// Unticking by text finds the line where it now stands, however many lines came in before it.
TEST(CatalogueList, AnOrderUnticksItsOwnLineAfterTheListChanged)
{
    orders::CatalogueListModel list;
    const QString sodium = orders::LaboratoryLine(QStringLiteral("SODIUM"), QStringLiteral("CH"), QStringLiteral("L013"));
    const QString urinalysis = orders::LaboratoryLine(QStringLiteral("URINALYSIS"), QStringLiteral("CM"), QStringLiteral("L020"));
    list.SetLines({urinalysis, sodium});
    const int picked = list.Find(urinalysis);
    list.SetTicked(picked, true);
    list.SetTicked(list.Find(sodium), true);
    list.AddLine(orders::LaboratoryLine(QStringLiteral("CREATININE"), QStringLiteral("CH"), QStringLiteral("L012")));
    ASSERT_NE(list.Find(urinalysis), picked);  // the place the order remembered is stale now

    EXPECT_TRUE(list.Untick(urinalysis));
    EXPECT_FALSE(list.IsTicked(list.Find(urinalysis)));
    EXPECT_TRUE(list.IsTicked(list.Find(sodium)));
    EXPECT_FALSE(list.Untick(QStringLiteral("not in the list")));
}

TEST(OrderBasket, KeepsOneBlankRowWhenEmptyAndNumbersItsColumnsAsTheReadersDo)
{
    orders::OrderBasketModel basket;
    EXPECT_TRUE(basket.IsEmpty());
    EXPECT_EQ(basket.columnCount(), 21);
    EXPECT_EQ(basket.headerData(orders::kBasketDialysis, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("DIALYSIS"));
    orders::OrderRow row;
    row.Dept = QStringLiteral("LB");
    row.Code = QStringLiteral("L001");
    row.IncludePreviousSample = QStringLiteral("1");
    EXPECT_EQ(basket.Add(row), 0);  // into the blank row
    row.Code = QStringLiteral("L002");
    EXPECT_EQ(basket.Add(row), 1);
    EXPECT_EQ(basket.Text(1, orders::kBasketCode), QStringLiteral("L002"));
    EXPECT_EQ(basket.Text(1, orders::kBasketIncludePreviousSample), QStringLiteral("1"));
    basket.Remove(0);
    basket.Remove(0);
    EXPECT_TRUE(basket.IsEmpty());
    EXPECT_EQ(basket.Count(), 1);
}

// Members of a profile ordered after them leave the basket and their list lines are unticked.
TEST_F(ChartTest, ProfileMembersLeaveTheBasketAndTheirLinesAreUnticked)
{
    InsertRow(QStringLiteral("BUILD_FILE..tbCoLabExam"), {{"LabExamID", "L013"}, {"LabExam", "SODIUM"}, {"LabSectionID", "CH"}});
    InsertRow(QStringLiteral("BUILD_FILE..tbCoLabExam"), {{"LabExamID", "L014"}, {"LabExam", "POTASSIUM"}, {"LabSectionID", "CH"}});
    InsertRow(QStringLiteral("BUILD_FILE..tbCoLabExam"), {{"LabExamID", "P001"}, {"LabExam", "ELECTROLYTES"}, {"LabSectionID", "CH"}});
    for (const char* code : {"L013", "L014", "P001"})
        InsertRow(QStringLiteral("STATION..tbNurse_CommonExams"), {{"RevenueID", "LB"}, {"ExamID", code}, {"Common", "Y"}});
    InsertRow(QStringLiteral("BUILD_FILE..tbCoLabProfile"), {{"ProfileID", "P001"}, {"LabExamID", "L013"}});
    const QString hospNum = build::AddPatient(Db());
    chart::frmFinal& chart = Open(hospNum, build::AddErVisit(Db(), {.visit = {.HospNum = hospNum}}));
    orders::CatalogueListModel& lab = chart.LaboratoryList();
    ASSERT_EQ(lab.Count(), 3);

    // The basket as the laboratory list fills it: sodium and potassium ticked, then the profile.
    for (const QString& code : {QStringLiteral("L013"), QStringLiteral("L014")}) {
        for (int i = 0; i < lab.Count(); ++i) {
            const orders::ExamLineParts parts = orders::ParseExamLine(lab.Line(i));
            if (parts.code != code)
                continue;
            lab.SetTicked(i, true);
            orders::OrderRow row;
            row.Dept = parts.department;
            row.Code = parts.code;
            row.List = QStringLiteral("lstListLaboratory");
            row.String = lab.Line(i);
            row.Index = QString::number(i);
            chart.Basket().Add(row);
        }
    }
    modGlobals::GetExamProfileList(QStringLiteral("P001"), *chart.mshflexProfileList);
    chart.RemoveProfileExamsFromBasket();

    ASSERT_EQ(chart.Basket().Count(), 1);
    EXPECT_EQ(chart.Basket().Row(0).Code, QStringLiteral("L014"));
    for (int i = 0; i < lab.Count(); ++i)
        EXPECT_EQ(lab.IsTicked(i), orders::ParseExamLine(lab.Line(i)).code == QLatin1String("L014")) << lab.Line(i).toStdString();
}

}  // namespace
