// Dates as the embedded server reads, compares and prints them: every form a statement may write.
#include <time.h>

#include "platform/db/Dates.h"
#include "platform/db/DbError.h"
#include "tests/support/ErTest.h"

namespace {

class DateFormsTest : public ErTest {
protected:
    // A DATETIME column holding the moments given, in the store's form, ids from 1.
    void FillDates(const QString& table, std::initializer_list<const char*> values, const char* type = "DATETIME")
    {
        Db().Execute(QStringLiteral("CREATE TABLE %1 (Id INTEGER, D %2)").arg(table, QLatin1String(type)));
        int id = 0;
        for (const char* value : values)
            Db().Execute(QStringLiteral("INSERT INTO %1 VALUES (?, ?)").arg(table), {++id, QString::fromUtf8(value)});
    }

    int Count(const QString& sql, const QVariantList& params) { return Db().Open(sql, params).Int(0); }
};

TEST_F(DateFormsTest, EachFormReadsAndComparesAsTheServerDoes)
{
    FillDates(QStringLiteral("PATIENT_DATA..tbDates"), {"2026-11-30 23:59:59", "2026-12-01 00:00:00", "2026-12-01 08:15:00",
                                                       "2026-12-01 12:00:00", "2026-12-01 20:15:00", "2026-12-02 00:00:00"});
    struct Case {
        const char* text;
        const char* asDate;  // CONVERT(DATETIME, text); "" when the server reads no date in it
        int earlier;         // stored moments before it (a text that is no date sorts after every date)
        int equal;           // stored moments equal to it
    };
    const Case cases[] = {
        // The store's form and the ISO forms
        {"2026-12-01 08:15:00", "2026-12-01 08:15:00", 2, 1},
        {"2026-12-01 08:15:00.250", "2026-12-01 08:15:00", 3, 0},
        {"2026-12-01T08:15:00", "2026-12-01 08:15:00", 2, 1},
        {"2026-12-01T08:15:00.250", "2026-12-01 08:15:00", 3, 0},
        {"2026-12-01 08:15", "2026-12-01 08:15:00", 2, 1},
        {"2026-12-01", "2026-12-01 00:00:00", 1, 1},
        {"2026/12/01 08:15:00", "2026-12-01 08:15:00", 2, 1},
        {"2026/12/01", "2026-12-01 00:00:00", 1, 1},
        {"9999-12-31 23:59:59", "9999-12-31 23:59:59", 6, 0},
        {"2026-12-01 08:15:00  ", "2026-12-01 08:15:00", 2, 1},
        {"2026-12-01 08:15:00.250 ", "2026-12-01 08:15:00", 3, 0},
        // A text of digits alone meets a date column as a number, which sorts before any text.
        {"20261201", "2026-12-01 00:00:00", 0, 0},
        {"20261301", "", 0, 0},
        {"202612011", "", 0, 0},
        {"2026120", "", 0, 0},
        // The workstation's forms: month first, then an optional time of 12 or 24 hours
        {"12/1/2026 8:15:00 AM", "2026-12-01 08:15:00", 2, 1},
        {"12/1/2026 8:15:00 PM", "2026-12-01 20:15:00", 4, 1},
        {"12/1/2026 8:15 AM", "2026-12-01 08:15:00", 2, 1},
        {"12/1/2026 08:15 AM", "2026-12-01 08:15:00", 2, 1},
        {"12/01/2026 08:15 PM", "2026-12-01 20:15:00", 4, 1},
        {"12/1/2026 12:00 AM", "2026-12-01 00:00:00", 1, 1},
        {"12/1/2026 12:00 PM", "2026-12-01 12:00:00", 3, 1},
        {"12/1/2026 0:15 AM", "2026-12-01 00:15:00", 2, 0},
        {"12/1/2026 8:15 pm", "2026-12-01 20:15:00", 4, 1},
        {"12/1/2026 8:15:00 am", "2026-12-01 08:15:00", 2, 1},
        {"12/1/2026 8:15 AM ", "2026-12-01 08:15:00", 2, 1},
        {"12/31/2026 11:59:59 PM", "2026-12-31 23:59:59", 6, 0},
        {"1/1/2026 12:00:00 AM", "2026-01-01 00:00:00", 0, 0},
        {"12/1/2026 8:15:00", "2026-12-01 08:15:00", 2, 1},
        {"12/1/2026 20:15:00", "2026-12-01 20:15:00", 4, 1},
        {"12/1/2026 20:15", "2026-12-01 20:15:00", 4, 1},
        {"12/1/2026 23:59:59", "2026-12-01 23:59:59", 5, 0},
        {"12/01/2026", "2026-12-01 00:00:00", 1, 1},
        {"12/1/2026", "2026-12-01 00:00:00", 1, 1},
        {"  12/1/2026  ", "2026-12-01 00:00:00", 1, 1},
        {" 12/1/2026", "2026-12-01 00:00:00", 1, 1},
        {"1/5/2026", "2026-01-05 00:00:00", 0, 0},
        {"01/05/2026", "2026-01-05 00:00:00", 0, 0},
        {"1/05/2026", "2026-01-05 00:00:00", 0, 0},
        {"2/29/2028", "2028-02-29 00:00:00", 6, 0},
        {"1/1/0999", "0999-01-01 00:00:00", 0, 0},
        {"12-1-2026", "2026-12-01 00:00:00", 1, 1},
        {"12-01-2026", "2026-12-01 00:00:00", 1, 1},
        {"12.1.2026", "2026-12-01 00:00:00", 1, 1},
        {"12.01.2026", "2026-12-01 00:00:00", 1, 1},
        // The form the server prints by default, blanks of any width, the month's name in any case
        {"Dec  1 2026  8:15AM", "2026-12-01 08:15:00", 2, 1},
        {"Dec 1 2026 8:15PM", "2026-12-01 20:15:00", 4, 1},
        {"Dec  1 2026 12:00:05PM", "2026-12-01 12:00:05", 4, 0},
        {"Dec 1 2026 8:15:00PM", "2026-12-01 20:15:00", 4, 1},
        {"Dec 1 2026 12:00AM", "2026-12-01 00:00:00", 1, 1},
        {"Dec 1 2026 8:15am", "2026-12-01 08:15:00", 2, 1},
        {"Dec 01 2026 08:15AM", "2026-12-01 08:15:00", 2, 1},
        {"Dec 1 2026 08:15:00AM", "2026-12-01 08:15:00", 2, 1},
        {"Dec 1 2026 \t 8:15AM", "2026-12-01 08:15:00", 2, 1},
        {"Dec\t1 2026", "2026-12-01 00:00:00", 1, 1},
        {"Dec 1 2026", "2026-12-01 00:00:00", 1, 1},
        {"dec 1 2026", "2026-12-01 00:00:00", 1, 1},
        {"DEC 1 2026", "2026-12-01 00:00:00", 1, 1},
        {"Jan 5 2026 12:30PM", "2026-01-05 12:30:00", 0, 0},
        {"Jun 30 2026 11:59:59PM", "2026-06-30 23:59:59", 0, 0},
        // Texts that are no date: wrong widths, blanks or separators, days and hours out of range
        {"2026-12-1", "", 6, 0},
        {"2026-1-5", "", 6, 0},
        {"2026-012-01", "", 6, 0},
        {"2026/12/1", "", 6, 0},
        {"2026-12-01 8:15:00", "", 6, 0},
        {"2026-12-01T08:15", "", 6, 0},
        {"2026/12/01 08:15", "", 6, 0},
        {"2026-12-01 08:15:00.5", "", 6, 0},
        {"2026-12-01 08:15:00.25", "", 6, 0},
        {"2026-12-01 08:15:00.2500", "", 6, 0},
        {"2026/12/01 08:15:00.250", "", 6, 0},
        {"2026-12-01\t08:15:00", "", 6, 0},
        {"2026-12-01 08:15:00Z", "", 6, 0},
        {"+2026-12-01", "", 6, 0},
        {"10000-01-01", "", 6, 0},
        {"2026-02-30", "", 6, 0},
        // Shaped as the store's form, so compared byte by byte with the stored moments
        {"2026-12-01 24:00:00", "", 5, 0},
        {"2026-12-01 08:15:60", "", 3, 0},
        // Month first, but no date
        {"2/30/2026", "", 6, 0},
        {"2/29/2026", "", 6, 0},
        {"13/1/2026", "", 6, 0},
        {"0/1/2026", "", 6, 0},
        {"1/1/0000", "", 6, 0},
        {"12/1/26", "", 6, 0},
        {"12/1/226", "", 6, 0},
        {"12/1/10000", "", 6, 0},
        {"12/1/+2026", "", 6, 0},
        {"000012/1/2026", "", 6, 0},
        {"12/001/2026", "", 6, 0},
        {"12/ 1/2026", "", 6, 0},
        {"12 / 1 / 2026", "", 6, 0},
        {"12/1/2026  8:15 AM", "", 6, 0},
        {"12/1/2026\t8:15", "", 6, 0},
        {"12/1/2026 8:15PM", "", 6, 0},
        {"12/1/2026 8:15:00AM", "", 6, 0},
        {"12/1/2026 13:15 PM", "", 6, 0},
        {"12/1/2026 24:00", "", 6, 0},
        {"12/1/2026 8:5", "", 6, 0},
        {"12/1/2026 8:15:5", "", 6, 0},
        {"12/1/2026 8:15:00.250", "", 6, 0},
        {"12/1/2026 8:15:00 P", "", 6, 0},
        {"12/1/2026 8:15 a", "", 6, 0},
        {"12/1/2026 8:15 AMX", "", 6, 0},
        {"12/1/2026 8:15:00 A.M.", "", 6, 0},
        {"12-1-2026 8:15", "", 6, 0},
        {"12.1.2026 8:15", "", 6, 0},
        {"12/1/2026 garbage", "", 6, 0},
        {"Dec 1 2026 8:15 PM", "", 6, 0},
        {"Dec 1 2026 20:15", "", 6, 0},
        {"Dec 1, 2026", "", 6, 0},
        {"December 1 2026", "", 6, 0},
        {"Sept 1 2026", "", 6, 0},
        {"Dec 32 2026", "", 6, 0},
        {"Feb 29 2026", "", 6, 0},
        {"garbage", "", 6, 0},
        {"", "", 6, 0},
        {" ", "", 6, 0},
    };
    const QString countEarlier = QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbDates WHERE D < ?");
    const QString countEqual = QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbDates WHERE D = ?");
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const QString asDate = QString::fromUtf8(c.asDate);
        SCOPED_TRACE(c.text);
        QString read;
        try {
            read = Db().Open(QStringLiteral("SELECT CONVERT(DATETIME, ?)"), {text}).Text(0);
        } catch (const db::DbError& e) {
            EXPECT_TRUE(e.ServerText().contains(QLatin1String("Conversion failed"))) << e.what();
        }
        EXPECT_EQ(read, asDate);
        EXPECT_EQ(Count(QStringLiteral("SELECT ISDATE(?)"), {text}), asDate.isEmpty() ? 0 : 1);
        // A text that is no date passes through CONVERT's date style unchanged.
        const QString style101 = asDate.isEmpty() ? text
                                                  : asDate.mid(5, 2) + u'/' + asDate.mid(8, 2) + u'/' + asDate.left(4);
        EXPECT_EQ(Db().Open(QStringLiteral("SELECT CONVERT(VARCHAR(30), ?, 101)"), {text}).Text(0), style101);
        EXPECT_EQ(Count(countEarlier, {text}), c.earlier);
        EXPECT_EQ(Count(countEqual, {text}), c.equal);
    }
}

TEST_F(DateFormsTest, ConvertPrintsEveryStyleOfTheServer)
{
    FillDates(QStringLiteral("PATIENT_DATA..tbDates"), {"2026-12-01 08:05:09", "2026-12-10 22:15:00", "2026-01-05 00:00:00",
                                                       "2026-06-30 12:30:45", "2026-12-01T08:05:09.250", "0999-03-04 05:06:07"},
              "DATETIME2");  // the type whose days begin before 1753
    struct Case {
        int style;
        const char* printed[6];  // for each stored moment in order
    };
    const Case cases[] = {
        {0, {"Dec  1 2026  8:05AM", "Dec 10 2026 10:15PM", "Jan  5 2026 12:00AM", "Jun 30 2026 12:30PM", "Dec  1 2026  8:05AM", "Mar  4 0999  5:06AM"}},
        {1, {"12/01/26", "12/10/26", "01/05/26", "06/30/26", "12/01/26", "03/04/99"}},
        {2, {"26.12.01", "26.12.10", "26.01.05", "26.06.30", "26.12.01", "99.03.04"}},
        {3, {"01/12/26", "10/12/26", "05/01/26", "30/06/26", "01/12/26", "04/03/99"}},
        {4, {"01.12.26", "10.12.26", "05.01.26", "30.06.26", "01.12.26", "04.03.99"}},
        {5, {"01-12-26", "10-12-26", "05-01-26", "30-06-26", "01-12-26", "04-03-99"}},
        {6, {"01 Dec 26", "10 Dec 26", "05 Jan 26", "30 Jun 26", "01 Dec 26", "04 Mar 99"}},
        {7, {"Dec 01, 26", "Dec 10, 26", "Jan 05, 26", "Jun 30, 26", "Dec 01, 26", "Mar 04, 99"}},
        {8, {"08:05:09", "22:15:00", "00:00:00", "12:30:45", "08:05:09", "05:06:07"}},
        {9, {"Dec  1 2026  8:05:09:000AM", "Dec 10 2026 10:15:00:000PM", "Jan  5 2026 12:00:00:000AM", "Jun 30 2026 12:30:45:000PM", "Dec  1 2026  8:05:09:250AM", "Mar  4 0999  5:06:07:000AM"}},
        {10, {"12-01-26", "12-10-26", "01-05-26", "06-30-26", "12-01-26", "03-04-99"}},
        {11, {"26/12/01", "26/12/10", "26/01/05", "26/06/30", "26/12/01", "99/03/04"}},
        {12, {"261201", "261210", "260105", "260630", "261201", "990304"}},
        {13, {"01 Dec 2026 08:05:09:000", "10 Dec 2026 22:15:00:000", "05 Jan 2026 00:00:00:000", "30 Jun 2026 12:30:45:000", "01 Dec 2026 08:05:09:250", "04 Mar 0999 05:06:07:000"}},
        {14, {"08:05:09:000", "22:15:00:000", "00:00:00:000", "12:30:45:000", "08:05:09:250", "05:06:07:000"}},
        {20, {"2026-12-01 08:05:09", "2026-12-10 22:15:00", "2026-01-05 00:00:00", "2026-06-30 12:30:45", "2026-12-01 08:05:09", "0999-03-04 05:06:07"}},
        {21, {"2026-12-01 08:05:09.000", "2026-12-10 22:15:00.000", "2026-01-05 00:00:00.000", "2026-06-30 12:30:45.000", "2026-12-01 08:05:09.250", "0999-03-04 05:06:07.000"}},
        {22, {"12/01/26 08:05:09 AM", "12/10/26 10:15:00 PM", "01/05/26 12:00:00 AM", "06/30/26 12:30:45 PM", "12/01/26 08:05:09 AM", "03/04/99 05:06:07 AM"}},
        {23, {"2026-12-01", "2026-12-10", "2026-01-05", "2026-06-30", "2026-12-01", "0999-03-04"}},
        {100, {"Dec  1 2026  8:05AM", "Dec 10 2026 10:15PM", "Jan  5 2026 12:00AM", "Jun 30 2026 12:30PM", "Dec  1 2026  8:05AM", "Mar  4 0999  5:06AM"}},
        {101, {"12/01/2026", "12/10/2026", "01/05/2026", "06/30/2026", "12/01/2026", "03/04/0999"}},
        {102, {"2026.12.01", "2026.12.10", "2026.01.05", "2026.06.30", "2026.12.01", "0999.03.04"}},
        {103, {"01/12/2026", "10/12/2026", "05/01/2026", "30/06/2026", "01/12/2026", "04/03/0999"}},
        {104, {"01.12.2026", "10.12.2026", "05.01.2026", "30.06.2026", "01.12.2026", "04.03.0999"}},
        {105, {"01-12-2026", "10-12-2026", "05-01-2026", "30-06-2026", "01-12-2026", "04-03-0999"}},
        {106, {"01 Dec 2026", "10 Dec 2026", "05 Jan 2026", "30 Jun 2026", "01 Dec 2026", "04 Mar 0999"}},
        {107, {"Dec 01, 2026", "Dec 10, 2026", "Jan 05, 2026", "Jun 30, 2026", "Dec 01, 2026", "Mar 04, 0999"}},
        {108, {"08:05:09", "22:15:00", "00:00:00", "12:30:45", "08:05:09", "05:06:07"}},
        {109, {"Dec  1 2026  8:05:09:000AM", "Dec 10 2026 10:15:00:000PM", "Jan  5 2026 12:00:00:000AM", "Jun 30 2026 12:30:45:000PM", "Dec  1 2026  8:05:09:250AM", "Mar  4 0999  5:06:07:000AM"}},
        {110, {"12-01-2026", "12-10-2026", "01-05-2026", "06-30-2026", "12-01-2026", "03-04-0999"}},
        {111, {"2026/12/01", "2026/12/10", "2026/01/05", "2026/06/30", "2026/12/01", "0999/03/04"}},
        {112, {"20261201", "20261210", "20260105", "20260630", "20261201", "09990304"}},
        {113, {"01 Dec 2026 08:05:09:000", "10 Dec 2026 22:15:00:000", "05 Jan 2026 00:00:00:000", "30 Jun 2026 12:30:45:000", "01 Dec 2026 08:05:09:250", "04 Mar 0999 05:06:07:000"}},
        {114, {"08:05:09:000", "22:15:00:000", "00:00:00:000", "12:30:45:000", "08:05:09:250", "05:06:07:000"}},
        {120, {"2026-12-01 08:05:09", "2026-12-10 22:15:00", "2026-01-05 00:00:00", "2026-06-30 12:30:45", "2026-12-01 08:05:09", "0999-03-04 05:06:07"}},
        {121, {"2026-12-01 08:05:09.000", "2026-12-10 22:15:00.000", "2026-01-05 00:00:00.000", "2026-06-30 12:30:45.000", "2026-12-01 08:05:09.250", "0999-03-04 05:06:07.000"}},
        {126, {"2026-12-01T08:05:09.000", "2026-12-10T22:15:00.000", "2026-01-05T00:00:00.000", "2026-06-30T12:30:45.000", "2026-12-01T08:05:09.250", "0999-03-04T05:06:07.000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        db::Recordset rs = Db().Open(
            QStringLiteral("SELECT CONVERT(VARCHAR(40), D, %1) AS Printed FROM PATIENT_DATA..tbDates ORDER BY Id").arg(c.style));
        for (const char* printed : c.printed) {
            ASSERT_FALSE(rs.Eof());
            EXPECT_EQ(rs.Text(QStringLiteral("Printed")), QString::fromUtf8(printed));
            rs.MoveNext();
        }
    }
    // The type's length cuts the printed text; NULL stays NULL.
    EXPECT_EQ(Db().Open(QStringLiteral("SELECT CONVERT(VARCHAR(10), D, 120) FROM PATIENT_DATA..tbDates WHERE Id = 2")).Text(0),
              "2026-12-10");
    EXPECT_EQ(Db().Open(QStringLiteral("SELECT CONVERT(CHAR(6), D, 100) FROM PATIENT_DATA..tbDates WHERE Id = 2")).Text(0),
              "Dec 10");
    EXPECT_TRUE(Db().Open(QStringLiteral("SELECT CONVERT(VARCHAR(10), NULL, 101) AS Printed")).IsNull(QStringLiteral("Printed")));
}

TEST_F(DateFormsTest, AColumnOfMixedFormsSortsDatesByMomentThenOtherTextsAsText)
{
    FillDates(QStringLiteral("PATIENT_DATA..tbMixed"),
              {"12/1/2026 8:15 PM", "2026-12-01 08:15:00", "garbage", "Dec  1 2026  8:15AM", "12/01/2026",
               "2026-12-01T08:15:00.250", "Apple", "2026-12-01 24:00:00", "20261201", "1/5/2026", "2026-11-30 23:59:59",
               "apple  ", "12.1.2026", "12/1/2026 12:00 PM", "2026/12/01 08:15:00", "", "2026-12-01 08:15"},
              // Texts that are no dates cannot be written to a DATETIME column any more. A column of a type the
              // server lacks keeps the store's affinity of a DATETIME one and compares as dates, but is not
              // checked: it holds them as a file written before that check may.
              "UNCHECKED COLLATE TSQLDATE");
    const QStringList sorted = {
        "20261201", "1/5/2026", "2026-11-30 23:59:59", "12/01/2026", "12.1.2026", "2026-12-01 08:15:00",
        "Dec  1 2026  8:15AM", "2026/12/01 08:15:00", "2026-12-01 08:15", "2026-12-01T08:15:00.250",
        "12/1/2026 12:00 PM", "12/1/2026 8:15 PM", "", "2026-12-01 24:00:00", "Apple", "apple  ", "garbage"};
    QStringList read;
    for (db::Recordset rs = Db().Open(QStringLiteral("SELECT D FROM PATIENT_DATA..tbMixed ORDER BY D, Id")); !rs.Eof(); rs.MoveNext())
        read.append(rs.Text(0));
    EXPECT_EQ(read, sorted);

    const struct {
        const char* text;
        int equal;
    } equals[] = {{"2026-12-01 08:15:00", 4}, {"Dec  1 2026  8:15AM", 4}, {"12.1.2026", 2}, {"APPLE", 2},
                  {"12/1/2026 8:15 PM", 1},   {"garbage", 1},             {"", 1},          {"2026-12-01 24:00:00", 1}};
    for (const auto& e : equals) {
        SCOPED_TRACE(e.text);
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbMixed WHERE D = ?"), {QString::fromUtf8(e.text)}),
                  e.equal);
    }
}

// The workstation's time zone for one test: a zone with daylight saving, given by its rule so that no
// zone file is needed; the zone the test started in comes back at its end.
class DaylightSavingZone {
public:
    explicit DaylightSavingZone(const char* rule) : had_(qEnvironmentVariableIsSet("TZ")), before_(qgetenv("TZ"))
    {
        qputenv("TZ", rule);
        tzset();
    }
    ~DaylightSavingZone()
    {
        if (had_)
            qputenv("TZ", before_);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    bool had_;
    QByteArray before_;
};

TEST_F(DateFormsTest, DatesCompareAndCountByTheWallClockWhateverTheWorkstationsDaylightSaving)
{
    // Clocks of this zone skip from 2:00 to 3:00 on 8 March 2026 and go back from 2:00 to 1:00 on 1 November.
    DaylightSavingZone zone("EST5EDT,M3.2.0,M11.1.0");
    FillDates(QStringLiteral("PATIENT_DATA..tbDates"),
              {"2026-03-08 01:30:00", "2026-03-08 02:30:00", "2026-03-08 03:15:00", "2026-11-01 01:30:00"});
    const struct {
        const char* sql;
        const char* expected;
    } cases[] = {
        {"SELECT COUNT(*) FROM PATIENT_DATA..tbDates WHERE D < '3/8/2026 3:00 AM'", "2"},
        {"SELECT COUNT(*) FROM PATIENT_DATA..tbDates WHERE D BETWEEN '3/8/2026 2:00 AM' AND '3/8/2026 2:59 AM'", "1"},
        {"SELECT COUNT(*) FROM PATIENT_DATA..tbDates WHERE D = '3/8/2026 2:30 AM'", "1"},
        {"SELECT COUNT(*) FROM PATIENT_DATA..tbDates WHERE D = '11/1/2026 1:30 AM'", "1"},
        {"SELECT DATEADD(hour, 1, D) FROM PATIENT_DATA..tbDates WHERE Id = 1", "2026-03-08 02:30:00"},
        {"SELECT DATEADD(minute, 30, '11/1/2026 1:30 AM')", "2026-11-01 02:00:00"},
        {"SELECT DATEDIFF(minute, '3/8/2026 1:30 AM', '3/8/2026 3:15 AM')", "105"},
        {"SELECT CONVERT(DATETIME, '3/8/2026 2:30 AM')", "2026-03-08 02:30:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(Db().Open(QString::fromUtf8(c.sql)).Text(0).toStdString(), c.expected);
    }
    // Read back through the recordset, a stored moment keeps its wall clock where the zone has one.
    db::Recordset rs = Db().Open(QStringLiteral("SELECT D FROM PATIENT_DATA..tbDates WHERE Id = 4"));
    EXPECT_EQ(rs.Date(QStringLiteral("D")).time(), QTime(1, 30));
    {
        // Clocks of this zone skip from midnight to 1:00 on 18 October 2026: a day bound alone is still its midnight.
        DaylightSavingZone skipsMidnight("BRT3BRST,M10.3.0/0,M2.3.0/0");
        Db().Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbDates VALUES (5, ?)"), {QDate(2026, 10, 18)});
        EXPECT_EQ(Db().Open(QStringLiteral("SELECT D FROM PATIENT_DATA..tbDates WHERE Id = 5")).Text(0).toStdString(),
                  "2026-10-18 00:00:00");
    }
}

TEST(MonthFirstText, DaysShowAsTheDateFormatWouldShowThem)
{
    // Single digits padded, the first and last days of the year, leap day, years of fewer digits, the
    // largest year of four digits, and the days the short form leaves to the format (none, five digits).
    const QDate days[] = {QDate(2026, 1, 5),  QDate(1980, 12, 15), QDate(2024, 2, 29), QDate(1900, 1, 1),
                          QDate(999, 7, 4),   QDate(1, 1, 1),      QDate(9999, 12, 31), QDate(10000, 1, 1),
                          QDate(-44, 3, 15),  QDate()};
    for (const QDate& day : days)
        EXPECT_EQ(db::dates::MonthFirstText(day), day.toString(QStringLiteral("MM/dd/yyyy"))) << day.toJulianDay();
    EXPECT_EQ(db::dates::MonthFirstText(QDate()), QString());
}

}  // namespace
