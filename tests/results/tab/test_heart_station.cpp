// The Heart Station sub-tab: its list and details, and the reports its View opens by form letter, through
// a package's examinations, and at BRLO by the log book.
#include <QCoreApplication>
#include <QLabel>
#include <QTextDocument>

#include "platform/reports/Report.h"

#include "results/prints/HeartRoutes.h"
#include "tests/results/ResultsFixture.h"

namespace {

using results::FormLetterRoutes;
using results::HeartCaller;
using results::ResultTabPage;

QStringList Templates(const QList<results::ReportRoute>& routes)
{
    QStringList names;
    for (const results::ReportRoute& route : routes)
        names.append(route.templateName);
    return names;
}

// Letter x site x caller: the templates in the order they open and how many values each takes.
TEST(FormLetters, PickTheirTemplatesAndValues)
{
    const struct {
        const char* letter;
        const char* site;
        HeartCaller caller;
        QStringList templates;
        int values;
    } cases[] = {
        {"A", "DEMO", HeartCaller::ViewButton, {"Exam_2DEcho_Adult.rpt"}, 15},
        {"A", "DEMO", HeartCaller::Package, {"Exam_2DEcho_Adult.rpt"}, 11},
        {"B", "DEMO", HeartCaller::ViewButton, {"AbdominalAorta2.rpt"}, 1},
        {"C", "DEMO", HeartCaller::ViewButton, {"Carotid.rpt", "Carotid2.rpt"}, 1},
        {"F", "DEMO", HeartCaller::Package, {"Carotid.rpt", "Carotid2.rpt"}, 1},
        {"D", "DEMO", HeartCaller::ViewButton, {"ArterialLower.rpt", "ArterialLower2.rpt"}, 1},
        {"E", "DEMO", HeartCaller::ViewButton, {"ArterialUpper.rpt", "ArterialUpper2.rpt"}, 1},
        {"G", "DEMO", HeartCaller::ViewButton, {"RenalArtery.rpt"}, 1},
        {"G", "ZELT", HeartCaller::ViewButton, {"RenalArtery1.rpt"}, 1},
        {"G", "ZELT", HeartCaller::Package, {"RenalArtery.rpt"}, 1},
        {"H", "DEMO", HeartCaller::ViewButton, {"Transcranial.rpt"}, 1},
        {"M", "DEMO", HeartCaller::ViewButton, {"Transcranial.rpt"}, 1},
        {"I", "DEMO", HeartCaller::ViewButton, {"ResultECG.rpt"}, 1},
        {"J", "DEMO", HeartCaller::ViewButton, {"Exam_Hemodynamic.rpt"}, 4},
        {"K", "DEMO", HeartCaller::ViewButton, {"VenousUpper.rpt"}, 1},
        {"L", "DEMO", HeartCaller::ViewButton, {"VenousLower.rpt"}, 1},
        {"N", "DEMO", HeartCaller::ViewButton, {}, 0},
        {"a", "DEMO", HeartCaller::ViewButton, {}, 0},
        {"A ", "DEMO", HeartCaller::ViewButton, {}, 0},
    };
    results::HeartPrintValues values;
    for (const auto& c : cases) {
        values.siteCode = QLatin1String(c.site);
        const QList<results::ReportRoute> routes = FormLetterRoutes(QLatin1String(c.letter), "HS-1", c.caller, values);
        EXPECT_EQ(Templates(routes), c.templates) << c.letter << " " << c.site;
        for (const results::ReportRoute& route : routes)
            EXPECT_EQ(route.values.size(), c.values) << c.letter;
    }
}

TEST(FormLetters, EchoAndHemodynamicValuesByPosition)
{
    results::HeartPrintValues v;
    v.patient = "O'NEIL, MARIA";
    v.age = "34";
    v.sex = "F";
    v.room = "ER/OPD";
    v.address = "12 ACACIA ST.";
    v.attendingDoctor = "CRUZ, PEDRO";
    v.cardiologist = "LIM, ANTON";
    v.hospitalAddress = "1 TEST ROAD";
    EXPECT_EQ(FormLetterRoutes("A", "HS-1", HeartCaller::ViewButton, v)[0].values,
              QVariantList({"1 TEST ROAD", "HS-1", "O'NEIL, MARIA", "12 ACACIA ST.", "34", "F", "CRUZ, PEDRO", "", "", "", "", "ER/OPD", "", "",
                            "HS-1"}));
    EXPECT_EQ(FormLetterRoutes("A", "HS-1", HeartCaller::Package, v)[0].values,
              QVariantList({"HS-1", "O'NEIL, MARIA", "12 ACACIA ST.", "34", "F", "ER/OPD", "CRUZ, PEDRO", "", "", "LIM, ANTON", "HS-1"}));
    EXPECT_EQ(FormLetterRoutes("J", "HS-1", HeartCaller::ViewButton, v)[0].values,
              QVariantList({"HS-1", "O'NEIL, MARIA", "CRUZ, PEDRO", "LIM, ANTON"}));
}

TEST(LogBook, PicksByFormTypeAndTreadmillProtocol)
{
    const struct {
        const char* form;
        int treadmill;
        const char* templateName;
    } cases[] = {{"A", 0, "ResultECHO.rpt"},          {"D", 7, "ResultECG.rpt"},
                 {"E", 1, "ResultTreadMill_Bruce.rpt"}, {"E", 2, "ResultTreadMill_ModBruce.rpt"},
                 {"E", 3, "ResultTreadMill_LowPerf.rpt"}, {"E", 4, "ResultTreadMill_Elderly.rpt"},
                 {"E", 5, ""},                          {"F", 0, "ResultDobutamine.rpt"},
                 {"G", 0, "ResultHOLTER.rpt"},          {"H", 0, "ResultVenousLower.rpt"},
                 {"I", 0, "ResultArterialLower.rpt"},   {"K", 0, "ResultCarotid.rpt"},
                 {"L", 0, "ResultStressEcho.rpt"},      {"B", 0, ""},
                 {"J", 0, ""},                          {"", 0, ""}};
    for (const auto& c : cases) {
        const results::ReportRoute route = results::LogBookRoute(QLatin1String(c.form), c.treadmill, "HS-1");
        EXPECT_EQ(route.templateName, c.templateName) << c.form << c.treadmill;
        if (route.Opens()) {
            EXPECT_EQ(route.values, QVariantList({"HS-1"}));
        }
    }
}

class HeartStationTest : public ResultsTest {
protected:
    // Opens the template as the report engine does; false when it is missing or does not read.
    bool TemplateOpens(const QString& name)
    {
        try {
            reports::Report::Open(QCoreApplication::applicationDirPath() + "/Reports/" + name, Db())->PageCount();
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    ResultTabPage& OpenHeartStation()
    {
        ResultTabPage& page = OpenResults();
        page.tabSSTab2->setCurrentIndex(results::kSubHeartStation);
        return page;
    }

    QStringList Opened() const
    {
        QStringList names;
        for (const reports::Opening& opening : const_cast<HeartStationTest*>(this)->Reports().Openings())
            names.append(opening.name + ":" + opening.values.value(0).toString() + (opening.values.size() > 1 ? "+" : ""));
        return names;
    }
};

// Every template the two tables name is shipped and renders, so a misspelt name fails here, not at a View.
TEST_F(HeartStationTest, EveryNamedTemplateIsShipped)
{
    results::HeartPrintValues values;
    QStringList names;
    for (const char* site : {"DEMO", "ZELT"}) {
        values.siteCode = QLatin1String(site);
        for (char letter = 'A'; letter <= 'M'; ++letter)
            for (HeartCaller caller : {HeartCaller::ViewButton, HeartCaller::Package})
                names << Templates(FormLetterRoutes(QString(QChar(letter)), "HS-1", caller, values));
    }
    for (const char* form : {"A", "D", "E", "F", "G", "H", "I", "K", "L"})
        for (int treadmill = 1; treadmill <= 4; ++treadmill)
            names << results::LogBookRoute(QLatin1String(form), treadmill, "HS-1").templateName;
    names.removeDuplicates();
    EXPECT_EQ(names.size(), 26);  // the ECG template serves both tables
    for (const QString& name : names)
        EXPECT_TRUE(TemplateOpens(name)) << name.toStdString();
}

TEST_F(HeartStationTest, ListsTheVisitsExamsAndShowsTheClickedRow)
{
    AddHeartExam("HS-1", "I");
    AddHeartExam("HS-2", QVariant(), {{"CardiologistID", QVariant()}});
    AddHeartExam("HS-3", "A", {{"PackageRequestNum", "HS-2"}});
    ResultTabPage& page = OpenHeartStation();
    EXPECT_TRUE(Ui().Boxes().isEmpty());
    ASSERT_EQ(page.mshflexHeart->columnCount(), 8);
    EXPECT_EQ(Column(*page.mshflexHeart, 1), QStringList({"HS-1", "HS-2"}));
    EXPECT_EQ(Column(*page.mshflexHeart, 5), QStringList({"I", ""}));
    EXPECT_FALSE(page.cmdExitResultE[2]->isEnabled());
    ClickRow(*page.mshflexHeart, 0);
    QStringList details;
    for (int i = 6; i <= 11; ++i)
        details.append(page.lblHeart[std::size_t(i)]->text());
    EXPECT_EQ(details, QStringList({"HS-1", "12/14/2026 8:30:00 AM", "12/14/2026 9:30:00 AM", "EXAM HS-1", "CRUZ, PEDRO", "LIM, ANTON"}));
    EXPECT_TRUE(page.cmdExitResultE[2]->isEnabled());
    page.cmdExitResultE[1]->click();
    EXPECT_EQ(page.lblHeart[6]->text(), "");
    EXPECT_FALSE(page.cmdExitResultE[2]->isEnabled());
}

TEST_F(HeartStationTest, AVisitWithoutExamsShowsADisabledBlankRow)
{
    ResultTabPage& page = OpenHeartStation();
    EXPECT_EQ(Column(*page.mshflexHeart, 1), QStringList({""}));
    EXPECT_FALSE(page.mshflexHeart->isEnabled());
    ClickRow(*page.mshflexHeart, 0);
    EXPECT_FALSE(page.cmdExitResultE[2]->isEnabled());
}

// Outside BRLO: a letter opens its reports, a package its examinations' one by one (an unknown letter
// passed over), and a lower-case letter nothing; each View then waits for the next click.
TEST_F(HeartStationTest, ViewOpensTheReportsOfTheLetterOrOfThePackage)
{
    AddHeartExam("HS-1", "C");
    AddHeartExam("HS-2", QVariant());
    AddHeartExam("HS-3", "B", {{"PackageRequestNum", "HS-2"}});
    AddHeartExam("HS-4", "N", {{"PackageRequestNum", "HS-2"}});
    AddHeartExam("HS-5", "A", {{"PackageRequestNum", "HS-2"}});
    AddHeartExam("HS-6", "i");
    ResultTabPage& page = OpenHeartStation();
    for (int row = 0; row < 3; ++row) {
        ClickRow(*page.mshflexHeart, row);
        page.cmdExitResultE[2]->click();
        EXPECT_FALSE(page.cmdExitResultE[2]->isEnabled()) << row;
    }
    EXPECT_TRUE(Ui().Boxes().isEmpty());
    EXPECT_EQ(Opened(), QStringList({"Carotid.rpt:HS-1", "Carotid2.rpt:HS-1", "AbdominalAorta2.rpt:HS-3", "Exam_2DEcho_Adult.rpt:HS-5+"}));
    const QString echo = Reports().Openings()[3].report->Document().toPlainText();
    EXPECT_TRUE(echo.contains("FINDINGS OF HS-5")) << echo.toStdString();
}

// At BRLO the log book decides, whatever the list's letter: a treadmill test by its protocol, a protocol
// without a template nothing.
TEST_F(HeartStationTest, AtBrloTheLogBookPicksTheReport)
{
    SetSite("BRLO", true);
    AddHeartExam("HS-1", "E", {{"TreadmillType", 2}});
    AddHeartExam("HS-2", "E", {{"TreadmillType", 5}});
    AddHeartExam("HS-3", "B");
    ResultTabPage& page = OpenHeartStation();
    for (int row = 0; row < 3; ++row) {
        ClickRow(*page.mshflexHeart, row);
        page.cmdExitResultE[2]->click();
    }
    EXPECT_TRUE(Ui().Boxes().isEmpty());
    EXPECT_EQ(Opened(), QStringList({"ResultTreadMill_ModBruce.rpt:HS-1"}));
    EXPECT_EQ(Reports().Openings()[0].caption, "Treadmill Exercise Test Provisional Report Form");
}

// A View that fails before its report shows the error and leaves View enabled; the package procedure
// reports its own failure, and View then waits for the next click as after any other View.
TEST_F(HeartStationTest, AFailedViewKeepsTheButtonAFailedPackageDoesNot)
{
    AddHeartExam("HS-1", "I");
    AddHeartExam("HS-2", QVariant());
    AddHeartExam("HS-3", "B", {{"PackageRequestNum", "HS-2"}});
    SetSite("BRLO", true);
    ResultTabPage& page = OpenHeartStation();
    {
        FailingStatements server(Db(), "tbHrtLogBook");
        ClickRow(*page.mshflexHeart, 0);
        ExpectErrorBox();
        page.cmdExitResultE[2]->click();
        ASSERT_EQ(Ui().Boxes().size(), 1);
        EXPECT_TRUE(Ui().Boxes()[0].text.startsWith(FailingStatements::Text()));
        EXPECT_TRUE(page.cmdExitResultE[2]->isEnabled());
    }
    SetSite("DEMO", true);
    {
        FailingStatements server(Db(), "PackageExams");
        ClickRow(*page.mshflexHeart, 1);
        ExpectErrorBox();
        page.cmdExitResultE[2]->click();
        ASSERT_EQ(Ui().Boxes().size(), 2);
        EXPECT_FALSE(page.cmdExitResultE[2]->isEnabled());
    }
    EXPECT_TRUE(Reports().Openings().isEmpty());
}

}  // namespace
