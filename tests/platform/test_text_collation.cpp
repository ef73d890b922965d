// Texts compare, group, sort and are told apart without regard to letter case or trailing blanks, as on the
// hospital's server: a column's own text and a text a statement works out from it alike.
#include <QFile>

#include "platform/reports/Renderer.h"
#include "platform/reports/Template.h"
#include "tests/support/ErTest.h"

namespace {

class TextCollationTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        Db().Execute(QStringLiteral("CREATE TABLE STATION..tbCaseProbe (Id INT, Name VARCHAR(40), Born DATETIME)"));
        int id = 0;
        for (const char* name : {"METRO MANILA", "Metro Manila", "metro manila  ", "Cebu", "CEBU", "Davao", "", "Pasig"})
            Db().Execute(QStringLiteral("INSERT INTO STATION..tbCaseProbe VALUES (?, ?, ?)"),
                         {++id, QString::fromLatin1(name), QDateTime(QDate(2026, 12, id), QTime(8, 0))});
    }
    QStringList Column(const QString& sql, const QVariantList& params = {})
    {
        QStringList values;
        for (db::Recordset rs = Db().Open(sql, params); !rs.Eof(); rs.MoveNext())
            values << rs.Text(0).trimmed().toUpper() + QLatin1Char('=') + rs.Text(1);
        return values;
    }
};

// Each statement answers "name=value" rows, the name in upper case (which of a group's spellings the
// server shows is its own choice).
TEST_F(TextCollationTest, GroupingDistinctSortingAndComparingIgnoreLetterCase)
{
    const struct {
        const char* what;
        const char* sql;
        QVariantList params;
        QStringList rows;
    } cases[] = {
        {"GROUP BY a column", "SELECT Name, COUNT(*) FROM STATION..tbCaseProbe WHERE Name <> '' GROUP BY Name ORDER BY Name", {},
         {"CEBU=2", "DAVAO=1", "METRO MANILA=3", "PASIG=1"}},
        {"GROUP BY a worked-out text",
         "SELECT ISNULL(NULLIF(Name, ''), '(NONE)'), COUNT(*) FROM STATION..tbCaseProbe GROUP BY ISNULL(NULLIF(Name, ''), '(NONE)') ORDER BY 1",
         {}, {"(NONE)=1", "CEBU=2", "DAVAO=1", "METRO MANILA=3", "PASIG=1"}},
        {"GROUP BY a trimmed text", "SELECT LTRIM(RTRIM(Name)), COUNT(*) FROM STATION..tbCaseProbe WHERE Name <> '' GROUP BY LTRIM(RTRIM(Name)) ORDER BY 1",
         {}, {"CEBU=2", "DAVAO=1", "METRO MANILA=3", "PASIG=1"}},
        {"GROUP BY a CASE", "SELECT CASE WHEN Id < 4 THEN Name ELSE 'OTHER' END, COUNT(*) FROM STATION..tbCaseProbe "
         "GROUP BY CASE WHEN Id < 4 THEN Name ELSE 'OTHER' END ORDER BY 1", {}, {"METRO MANILA=3", "OTHER=5"}},
        {"GROUP BY a joined text", "SELECT Name + '/', COUNT(*) FROM STATION..tbCaseProbe WHERE Name <> '' GROUP BY Name + '/' ORDER BY 1", {},
         {"CEBU/=2", "DAVAO/=1", "METRO MANILA  /=1", "METRO MANILA/=2", "PASIG/=1"}},
        {"DISTINCT of a worked-out text", "SELECT DISTINCT LEFT(Name, 4), 1 FROM STATION..tbCaseProbe WHERE Name <> '' ORDER BY 1", {},
         {"CEBU=1", "DAVA=1", "METR=1", "PASI=1"}},
        {"DISTINCT of ISNULL", "SELECT DISTINCT ISNULL(Name, ''), 1 FROM STATION..tbCaseProbe WHERE Name LIKE 'm%'", {}, {"METRO MANILA=1"}},
        {"COUNT(DISTINCT)", "SELECT 'N', COUNT(DISTINCT ISNULL(Name, '')) FROM STATION..tbCaseProbe", {}, {"N=5"}},
        {"= on a worked-out text", "SELECT 'N', COUNT(*) FROM STATION..tbCaseProbe WHERE ISNULL(Name, '') = ?", {"metro MANILA"}, {"N=3"}},
        {"<> on a worked-out text", "SELECT 'N', COUNT(*) FROM STATION..tbCaseProbe WHERE LTRIM(Name) <> 'cebu'", {}, {"N=6"}},
        {"IN on a worked-out text", "SELECT 'N', COUNT(*) FROM STATION..tbCaseProbe WHERE RTRIM(Name) IN ('cebu', 'DAVAO')", {}, {"N=3"}},
        {"= on a column", "SELECT 'N', COUNT(*) FROM STATION..tbCaseProbe WHERE Name = ?", {"Metro manila"}, {"N=3"}},
        {"LIKE", "SELECT 'N', COUNT(*) FROM STATION..tbCaseProbe WHERE ISNULL(Name, '') LIKE ?", {"%MANILA%"}, {"N=3"}},
        {"ORDER BY a worked-out text", "SELECT ISNULL(Name, ''), Id FROM STATION..tbCaseProbe WHERE Id IN (3, 8) ORDER BY ISNULL(Name, '')", {},
         {"METRO MANILA=3", "PASIG=8"}},
        // A date column keeps comparing as dates, whatever form the date is written in.
        {"a date column", "SELECT 'N', COUNT(*) FROM STATION..tbCaseProbe WHERE Born >= ?", {"12/05/2026"}, {"N=4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Column(QString::fromLatin1(c.sql), c.params).join(" | ").toStdString(), c.rows.join(" | ").toStdString());
    }
}

// A worked-out text without an alias is named by its expression as before: the collation it is given to
// group and compare as the server does is not part of its name (a list grid shows the name as its heading).
TEST_F(TextCollationTest, AWorkedOutTextKeepsItsNameWithoutTheCollation)
{
    for (const char* sql : {"SELECT LTRIM(Name) FROM STATION..tbCaseProbe", "UPDATE STATION..tbCaseProbe SET Id = Id WHERE Id < 0; SELECT LTRIM(Name) FROM STATION..tbCaseProbe"}) {
        SCOPED_TRACE(sql);
        const QString name = Db().Open(QString::fromLatin1(sql)).FieldName(0);
        EXPECT_FALSE(name.contains(QStringLiteral("COLLATE"), Qt::CaseInsensitive)) << name.toStdString();
        EXPECT_TRUE(name.contains(QStringLiteral("trim"), Qt::CaseInsensitive)) << name.toStdString();
    }
}

// The ER's Summary of Demography counts one province however its letters were typed at registration.
TEST_F(TextCollationTest, TheDemographySummaryCountsAProvinceOnceWhateverItsLetterCase)
{
    const QDateTime arrived(QDate(2026, 12, 13), QTime(10, 0));
    for (const char* province : {"METRO MANILA", "METRO MANILA", "Metro Manila", "Cebu"}) {
        const QString hospNum = build::AddPatient(Db(), {.more = {{"Province", QString::fromLatin1(province)}}});
        build::AddErVisit(Db(), {.visit = {.HospNum = hospNum, .AdmDate = arrived}});
    }
    QFile file(QStringLiteral(ER_SOURCE_DIR "/Reports/SummaryOfDemography.RPT"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const reports::Template definition = reports::ParseTemplate(QString::fromUtf8(file.readAll()), file.fileName());
    reports::RenderInput input;
    input.values = {QStringLiteral("12/13/2026"), QStringLiteral("12/13/2026")};
    const reports::Layout layout = reports::Render(definition, input, Db());
    QStringList provinces;
    for (const reports::LayoutItem& item : layout.items)
        if (item.kind == reports::LayoutItem::Kind::Row && item.table == 1)
            provinces << item.cells.value(0).text.toUpper() + QLatin1Char('=') + item.cells.value(1).text;
    EXPECT_EQ(provinces.join(" | ").toStdString(), "CEBU=1 | METRO MANILA=3");
}

}  // namespace
