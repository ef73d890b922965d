// The report engine on its own: template reading, values by position, layout from the database,
// and what reaches PDF, Excel and rich-text files.
#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtEndian>
#include <cstring>

#include "platform/reports/DatePattern.h"
#include "platform/reports/Pages.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportError.h"
#include "platform/reports/Template.h"
#include "tests/support/ErTest.h"

namespace {

using reports::LayoutItem;

QString ShippedTemplate(const QString& name)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Reports/") + name;
}

class ReportEngineTest : public ErTest {
protected:
    QString WriteTemplate(const QString& name, const QString& text)
    {
        const QString path = folder_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        return path;
    }

    std::shared_ptr<reports::Report> OpenText(const QString& text)
    {
        return reports::Report::Open(WriteTemplate(QStringLiteral("Fixture.RPT"), text), Db());
    }

    void Log(const QDateTime& when, const QString& user, const QString& remarks, const QString& station = QStringLiteral("ER"))
    {
        InsertRow(QStringLiteral("STATION..tbStationLogs"), {{"Idnum", "1234B"},
                                                             {"Transdate", when},
                                                             {"Remarks", remarks},
                                                             {"UserID", user},
                                                             {"Hostname", "ER-PC1"},
                                                             {"StationID", station}});
    }

    // Three lines on the test day by two users, one on the day before and one of another station.
    std::shared_ptr<reports::Report> SampleWithLogs()
    {
        const QDate day = FixedNow().date();
        Log(QDateTime(day, QTime(8, 5)), "NURSE2", "Registered patient DELA CRUZ");
        Log(QDateTime(day, QTime(7, 30)), "NURSE1", "Log-in");
        Log(QDateTime(day, QTime(9, 15)), "NURSE1", "Printed ER data sheet");
        Log(QDateTime(day.addDays(-1), QTime(9, 0)), "NURSE1", "Yesterday's line");
        Log(QDateTime(day, QTime(9, 0)), "NURSE1", "Other station's line", "OPD");
        auto report = reports::Report::Open(ShippedTemplate(QStringLiteral("StationLog.RPT")), Db());
        report->SetReportTexts(QStringLiteral("SAINT JUDE GENERAL HOSPITAL"), QStringLiteral("12 Rizal Avenue, Quezon City"));
        report->SetParameterValues({QStringLiteral("12/14/2026"), QStringLiteral("ER"), QStringLiteral("ERTEST")});
        return report;
    }

    static QStringList Texts(const reports::Layout& layout, LayoutItem::Kind kind)
    {
        QStringList texts;
        for (const LayoutItem& item : layout.items) {
            if (item.kind != kind)
                continue;
            if (item.cells.isEmpty()) {
                texts.append(item.text);
            } else {
                QStringList cells;
                for (const reports::LayoutCell& cell : item.cells)
                    cells.append(cell.text);
                texts.append(cells.join(u'|'));
            }
        }
        return texts;
    }

    QTemporaryDir folder_;
};

TEST_F(ReportEngineTest, MalformedTemplatesAreRefusedNamingTheLineAndTheFault)
{
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"PARAM Day money", "line 1: unknown parameter type money"},
        {"PARAM \"\" text", "line 1:  is not a parameter name"},
        {"PARAM Day text\nPARAM day date", "line 2: parameter day is declared twice"},
        {"QUERY q\n  SELECT 1 WHERE 1 = @Missing\nEND", "line 2: query q uses @Missing, which is no parameter field"},
        {"QUERY q\nSELECT 1", "line 1: QUERY q has no END"},
        {"HEADER\n  LINE {?Nope}\nEND", "line 1: {?Nope} is no parameter field"},
        {"HEADER\n  LINE {Name\nEND", "line 2: a { is not closed"},
        {"PARAM Day text\nTEXT\n  LINE {?Day} {Name}\nEND", "line 2: {Name} needs a query"},
        {"DETAIL rows\n  COLUMN Name \"Name\"\nEND", "line 1: no QUERY rows"},
        {"QUERY q\nSELECT 1 AS A\nEND\nDETAIL q\nEND", "line 4: DETAIL q has no COLUMN"},
        {"QUERY q\nSELECT 1 AS A\nEND\nDETAIL q\n  COLUMN A \"A\"\n  TOTAL SUM B\nEND", "line 6: TOTAL B needs a COLUMN"},
        {"QUERY q\nSELECT 1 AS A\nEND\nDETAIL q\n  COLUMN A \"A\" wide\nEND", "line 5: unknown COLUMN option wide"},
        {"SUBREPORT Notes\n  TEXT\n    LINE x\n  END", "line 1: SUBREPORT Notes has no END SUBREPORT"},
        {"SUBREPORT Notes\n  HEADER\n  END\nEND SUBREPORT", "line 2: a subreport has no header"},
        {"QUERY q\nSELECT 1 AS A\nEND\nDETAIL q\n  COLUMN A \"A\"\n  REPORTTOTAL SOMETIMES\nEND",
         "line 6: REPORTTOTAL is ALWAYS or UNLESSONEGROUP"},
        {"PRINT everything", "line 1: unknown statement PRINT"},
    };
    for (const auto& c : cases) {
        try {
            reports::ParseTemplate(QString::fromUtf8(c.text), QStringLiteral("Bad.RPT"));
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const reports::ReportError& error) {
            EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QString::fromUtf8(c.message)))
                << error.what() << "\n  expected: " << c.message;
            EXPECT_TRUE(QString::fromUtf8(error.what()).startsWith(QStringLiteral("Invalid report template Bad.RPT")));
        }
    }
}

TEST_F(ReportEngineTest, ParametersInQueriesAreBoundOutsideLiteralsAndComments)
{
    const reports::Template parsed = reports::ParseTemplate(QStringLiteral(
        "PARAM Code text\n"
        "PARAM Day date\n"
        "QUERY q\n"
        "  # a template comment, not sent\n"
        "  SELECT '@Code' AS Literal, @@IDENTITY AS Id -- @Nope in a comment\n"
        "  WHERE Code = @code AND Day = @Day OR Code = @Code\n"
        "END\n"), QStringLiteral("Bind.RPT"));
    const reports::Query& query = parsed.main.queries[0];
    EXPECT_EQ(query.sql, "SELECT '@Code' AS Literal, @@IDENTITY AS Id -- @Nope in a comment\n"
                         "  WHERE Code = ? AND Day = ? OR Code = ?");
    EXPECT_EQ(query.parameters, (QList<int>{0, 1, 0}));
}

TEST_F(ReportEngineTest, ValuesGoToParameterFieldsByPositionExtrasIgnoredMissingOnesEmpty)
{
    auto report = OpenText(QStringLiteral(
        "PARAM First text\nPARAM Second number\nPARAM Third text\n"
        "QUERY q\n  SELECT CASE WHEN @Third IS NULL THEN 'none' ELSE @Third END AS ThirdSeen\nEND\n"
        "TEXT q\n  LINE 1={?First} 2={?Second:0.00} 3={?Third} sql sees {ThirdSeen}\nEND\n"));
    const struct {
        QVariantList given;
        QVariantList held;
        QString line;
    } cases[] = {
        {{"A", 7}, {"A", 7, QVariant()}, "1=A 2=7.00 3= sql sees none"},
        {{"A", 7, "C", "D"}, {"A", 7, "C"}, "1=A 2=7.00 3=C sql sees C"},
    };
    for (const auto& c : cases) {
        report->SetParameterValues(c.given);
        EXPECT_EQ(report->ParameterValues(), c.held);
        EXPECT_EQ(Texts(report->Rendered(), LayoutItem::Kind::Line), QStringList{c.line});
    }
}

TEST_F(ReportEngineTest, StationLogOfADayIsGroupedByUserWithCounts)
{
    auto report = SampleWithLogs();
    const reports::Layout& layout = report->Rendered();
    EXPECT_EQ(Texts(layout, LayoutItem::Kind::HospitalName), QStringList{"SAINT JUDE GENERAL HOSPITAL"});
    EXPECT_EQ(Texts(layout, LayoutItem::Kind::Title), QStringList{"STATION LOG"});
    EXPECT_EQ(Texts(layout, LayoutItem::Kind::GroupHeading), (QStringList{"User: NURSE1", "User: NURSE2"}));
    EXPECT_EQ(Texts(layout, LayoutItem::Kind::Row), (QStringList{
                                                        "07:30:00 AM|ER-PC1|1234B|Log-in",
                                                        "09:15:00 AM|ER-PC1|1234B|Printed ER data sheet",
                                                        "08:05:00 AM|ER-PC1|1234B|Registered patient DELA CRUZ",
                                                    }));
    // One count per user, then the day's.
    EXPECT_EQ(Texts(layout, LayoutItem::Kind::Total), (QStringList{"|||Lines: 2", "|||Lines: 1", "|||Lines: 3"}));
    ASSERT_EQ(layout.groups.size(), 2);
    EXPECT_EQ(layout.groups[1].text, "User: NURSE2");
    reports::PageLayout& pages = report->Pages();
    pages.LayOutAll();
    int page[2] = {-1, -1};
    qreal y[2] = {0, 0};
    ASSERT_TRUE(pages.FindAnchor(layout.groups[0].anchor, &page[0], &y[0]));
    ASSERT_TRUE(pages.FindAnchor(layout.groups[1].anchor, &page[1], &y[1]));
    EXPECT_EQ(page[0], 0);
    EXPECT_EQ(page[1], 0);
    EXPECT_GT(y[0], 0);
    EXPECT_GT(y[1], y[0]);
    EXPECT_TRUE(report->Document().toPlainText().contains(QStringLiteral("Printed by: ERTEST")));
}

// The report's own totals follow the groups' in every grouped template, also after a single outermost
// group; a template that asks (REPORTTOTAL UNLESSONEGROUP) leaves them out there, where they would only
// repeat the group's, and keeps them after two groups and with no rows.
TEST_F(ReportEngineTest, TheReportsTotalsAreLeftOutAfterTheOnlyGroupWhereTheTemplateAsks)
{
    const QString text = QStringLiteral(
        "QUERY q\n  SELECT UserID, Remarks FROM STATION..tbStationLogs ORDER BY UserID, LogID\nEND\n"
        "DETAIL q\n  GROUP UserID \"User: {UserID}\"\n  COLUMN UserID \"User\" 10\n  COLUMN Remarks \"Remarks\" 60\n"
        "  TOTAL COUNT Remarks \"Lines:\"\n%1END\n");
    const struct {
        const char* choice;
        QStringList users;
        QStringList totals;
    } cases[] = {
        {"", {}, {"|Lines: 0"}},
        {"", {"NURSE1", "NURSE1"}, {"|Lines: 2", "|Lines: 2"}},
        {"", {"NURSE1", "NURSE2", "NURSE2"}, {"|Lines: 1", "|Lines: 2", "|Lines: 3"}},
        {"  reporttotal always\n", {"NURSE1", "NURSE1"}, {"|Lines: 2", "|Lines: 2"}},
        {"  REPORTTOTAL UNLESSONEGROUP\n", {}, {"|Lines: 0"}},
        {"  REPORTTOTAL UNLESSONEGROUP\n", {"NURSE1", "NURSE1"}, {"|Lines: 2"}},
        {"  REPORTTOTAL UNLESSONEGROUP\n", {"NURSE1", "NURSE2", "NURSE2"}, {"|Lines: 1", "|Lines: 2", "|Lines: 3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.choice) + c.users.join(u',').toStdString());
        Db().Execute(QStringLiteral("DELETE FROM STATION..tbStationLogs"));
        for (const QString& user : c.users)
            Log(FixedNow(), user, QStringLiteral("Log-in"));
        EXPECT_EQ(Texts(OpenText(text.arg(QLatin1String(c.choice)))->Rendered(), LayoutItem::Kind::Total), c.totals);
    }

    // A shipped grouped report run on one user's day: the day's count under the user's, on the page too.
    Db().Execute(QStringLiteral("DELETE FROM STATION..tbStationLogs"));
    Log(QDateTime(FixedNow().date(), QTime(7, 30)), "NURSE1", "Log-in");
    Log(QDateTime(FixedNow().date(), QTime(9, 15)), "NURSE1", "Printed ER data sheet");
    auto report = reports::Report::Open(ShippedTemplate(QStringLiteral("StationLog.RPT")), Db());
    report->SetParameterValues({FixedNow().date().toString(QStringLiteral("MM/dd/yyyy")), QStringLiteral("ER"), QStringLiteral("ERTEST")});
    EXPECT_EQ(Texts(report->Rendered(), LayoutItem::Kind::Total), (QStringList{"|||Lines: 2", "|||Lines: 2"}));
    const QString pdf = folder_.filePath(QStringLiteral("StationLog.pdf"));
    report->WritePdf(pdf);
    EXPECT_EQ(PdfText(pdf).count(QStringLiteral("Lines: 2")), 2);
}

// Each column prints by its own format on every row: grouped and plain numbers, a date, a blank text
// under a number format; numbers stay numbers for the exports; a field the rows lack is named when read.
TEST_F(ReportEngineTest, DetailColumnsPrintByTheirFormatsRowAfterRow)
{
    auto report = OpenText(QStringLiteral(
        "QUERY q\n  SELECT LogID, LogID * 1234.5 AS Amount, '' AS Blank, Transdate, Remarks FROM STATION..tbStationLogs ORDER BY LogID\nEND\n"
        "DETAIL q\n  COLUMN LogID \"No.\" 4\n  COLUMN Amount:#,##0.00 \"Amount\" 10\n  COLUMN Amount:0.0 \"Plain\" 10\n"
        "  COLUMN Blank:0.00 \"Blank\" 6\n  COLUMN Transdate:MM/dd/yyyy \"Date\" 10\n  COLUMN Remarks \"Remarks\" 20\nEND\n"));
    Log(FixedNow(), "NURSE1", "First");
    Log(FixedNow().addDays(-40), "NURSE2", "Second");
    const reports::Layout& layout = report->Rendered();
    EXPECT_EQ(Texts(layout, LayoutItem::Kind::Row), (QStringList{"1|1,234.50|1234.5||12/14/2026|First", "2|2,469.00|2469.0||11/04/2026|Second"}));
    for (const LayoutItem& item : layout.items) {
        if (item.kind != LayoutItem::Kind::Row)
            continue;
        EXPECT_TRUE(item.cells[0].number.isValid() && item.cells[1].number.isValid() && item.cells[2].number.isValid());
        EXPECT_FALSE(item.cells[3].number.isValid() || item.cells[4].number.isValid() || item.cells[5].number.isValid());
    }

    auto missing = OpenText(QStringLiteral("QUERY q\n  SELECT LogID FROM STATION..tbStationLogs\nEND\nDETAIL q\n  COLUMN Nope \"Nope\" 4\nEND\n"));
    try {
        missing->Rendered();
        ADD_FAILURE() << "a missing field printed";
    } catch (const std::exception& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QStringLiteral("Nope"))) << error.what();
    }
}

// A column's date pattern, read once for the column, writes every moment as Qt writes it with the same
// pattern: the hour on either side of noon and midnight, one- and two-digit fields, and the patterns it
// leaves to Qt (names, quoted text, milliseconds, a lone A).
TEST(ReportDatePattern, WritesWhatQtWritesForEveryPatternAndHour)
{
    const QStringList patterns{"MM/dd/yyyy hh:mm AP", "MM/dd/yyyy h:mm:ss ap", "M/d/yy H:m:s", "dd-MM-yyyy HH:mm", "yyyyMMdd hhmmss",
                               "h AP", "hh:mm", "MMM d, yyyy", "dddd", "'at' hh:mm", "hh:mm:ss.zzz", "h:mm A", "yyy", "hhh"};
    const QList<QDateTime> moments{QDateTime(QDate(2026, 1, 5), QTime(0, 0)),      QDateTime(QDate(2026, 12, 31), QTime(0, 5, 9)),
                                   QDateTime(QDate(2026, 3, 9), QTime(11, 59, 59)), QDateTime(QDate(2026, 10, 10), QTime(12, 0)),
                                   QDateTime(QDate(2026, 7, 4), QTime(12, 30, 1)),  QDateTime(QDate(2005, 2, 28), QTime(13, 7, 45, 120)),
                                   QDateTime(QDate(999, 6, 15), QTime(23, 59, 59)), QDateTime(QDate(2026, 11, 1), QTime(9, 30))};
    for (const QString& pattern : patterns) {
        const reports::DatePattern compiled(pattern);
        for (const QDateTime& moment : moments)
            EXPECT_EQ(compiled.Write(moment), moment.toString(pattern)) << qPrintable(pattern) << " " << qPrintable(moment.toString(Qt::ISODate));
    }
}

// A labelled count under a narrow column stays on one line (it takes the empty cells before it), while an
// unlabelled sum keeps its own column.
TEST_F(ReportEngineTest, LabelledTotalsUnderNarrowColumnsDoNotWrap)
{
    auto report = OpenText(QStringLiteral(
        "QUERY q\n  SELECT UserID, Hostname, LogID, Remarks FROM STATION..tbStationLogs ORDER BY LogID\nEND\n"
        "DETAIL q\n  COLUMN UserID \"User\" 10\n  COLUMN Hostname \"PC\" 7\n  COLUMN LogID \"No.\" 4\n"
        "  COLUMN Remarks \"Remarks\" 60\n  TOTAL COUNT Hostname \"Patients:\"\n  TOTAL SUM LogID\nEND\n"));
    Log(FixedNow(), "NURSE1", "First");
    Log(FixedNow(), "NURSE2", "Second");
    QTextDocument& document = report->Document();
    ASSERT_GT(document.pageCount(), 0);  // lays the document out
    QStringList totals;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.text().startsWith(QStringLiteral("Patients:"))) {
            EXPECT_EQ(block.layout()->lineCount(), 1) << block.text().toStdString();
            totals << block.text();
        } else if (block.text() == QStringLiteral("3")) {
            totals << block.text();  // 1 + 2, in the No. column's own cell
        }
    }
    EXPECT_EQ(totals, (QStringList{"Patients: 2", "3"}));

    // The pages as painted: each total on one line of its own.
    reports::PageLayout& pages = report->Pages();
    pages.LayOutAll();
    QStringList painted;
    for (const reports::PageBox& box : pages.Pages()[0].boxes)
        if (box.text.startsWith(QStringLiteral("Patients:")) || box.text == QLatin1String("3"))
            painted << box.text;
    EXPECT_EQ(painted, (QStringList{"Patients: 2", "3"}));
}

TEST_F(ReportEngineTest, PdfOfTheSampleHoldsTheHospitalAndTheValues)
{
    auto report = SampleWithLogs();
    const QString pdf = folder_.filePath(QStringLiteral("log.pdf"));
    report->WritePdf(pdf);
    const QString text = PdfText(pdf);
    for (const char* expected : {"SAINT JUDE GENERAL HOSPITAL", "12 Rizal Avenue, Quezon City", "STATION LOG",
                                 "Station: ER", "Date: 12/14/2026", "User: NURSE1", "Printed ER data sheet",
                                 "Lines: 3", "Printed by: ERTEST"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << " missing from:\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Yesterday's line")));
    EXPECT_FALSE(text.contains(QStringLiteral("Other station's line")));
}

TEST_F(ReportEngineTest, SubreportValuesAreItsOwnByPosition)
{
    auto report = OpenText(QStringLiteral(
        "PARAM Patient text\n"
        "HEADER\n  LINE Patient {?Patient}\nEND\n"
        "SUBREPORT Doctors\n  PARAM Attending text\n  PARAM Resident text\n"
        "  TEXT\n    LINE Attending {?Attending}, resident {?Resident}\n  END\nEND SUBREPORT\n"));
    report->SetParameterValues({"JUANA"});
    report->SetSubreportValues(QStringLiteral("doctors"), {"DR. REYES"});
    EXPECT_EQ(report->SubreportValues(QStringLiteral("Doctors")), (QVariantList{"DR. REYES", QVariant()}));
    EXPECT_EQ(report->ParameterValues(), QVariantList{"JUANA"});
    EXPECT_EQ(Texts(report->Rendered(), LayoutItem::Kind::Line),
              (QStringList{"Patient JUANA", "Attending DR. REYES, resident "}));
    EXPECT_THROW(report->SetSubreportValues(QStringLiteral("Nurses"), {"X"}), reports::ReportError);
}

TEST_F(ReportEngineTest, TemplateIsFoundByTheCallersPathInAnyLetterCaseAndAMissingOneFails)
{
    const QString path = QCoreApplication::applicationDirPath().replace(u'/', u'\\') + QStringLiteral("\\Reports\\stationlog.rpt");
    auto report = reports::Report::Open(path, Db());
    EXPECT_EQ(report->Definition().main.parameters.size(), 3);
    EXPECT_EQ(report->Name(), "stationlog.rpt");
    try {
        reports::Report::Open(ShippedTemplate(QStringLiteral("NoSuchReport.RPT")), Db());
        ADD_FAILURE() << "opened a missing template";
    } catch (const reports::ReportError& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).startsWith(QStringLiteral("Report file not found: ")));
    }
    // Saved by a Windows editor, with a byte-order mark before the first line.
    EXPECT_EQ(OpenText(QStringLiteral("\uFEFFPARAM Day text\n"))->Definition().main.parameters.size(), 1);

    reports::PlacedPicture picture;
    picture.section = 4;  // the sample has three sections
    EXPECT_THROW(report->PlacePicture(picture), reports::ReportError);
}

// --- The spreadsheet: read back through the compound file and the BIFF records, as a spreadsheet would.

quint32 U32(const QByteArray& data, qsizetype at)
{
    return qFromLittleEndian<quint32>(data.constData() + at);
}

quint16 U16(const QByteArray& data, qsizetype at)
{
    return qFromLittleEndian<quint16>(data.constData() + at);
}

// The cells of the workbook's first sheet, "row,column" -> text (numbers as %g).
QMap<QString, QString> ReadWorkbook(const QByteArray& file)
{
    QMap<QString, QString> cells;
    if (file.size() < 1024 || U32(file, 0) != 0xE011CFD0u || U32(file, 4) != 0xE11AB1A1u)
        return cells;
    auto sector = [&](quint32 id) { return file.mid(512 + qsizetype(id) * 512, 512); };
    QList<quint32> fat;
    for (quint32 i = 0; i < U32(file, 0x2C); ++i) {
        const QByteArray fatSector = sector(U32(file, 0x4C + 4 * i));
        for (int e = 0; e < 128; ++e)
            fat.append(U32(fatSector, e * 4));
    }
    const QByteArray directory = sector(U32(file, 0x30));
    quint32 start = 0, size = 0;
    for (int e = 0; e < 4; ++e) {
        const QByteArray entry = directory.mid(e * 128, 128);
        if (QString::fromUtf16(reinterpret_cast<const char16_t*>(entry.constData()), U16(entry, 64) / 2 - 1) == u"Workbook") {
            start = U32(entry, 116);
            size = U32(entry, 120);
        }
    }
    QByteArray stream;
    for (quint32 s = start; s < quint32(fat.size()) && stream.size() < qsizetype(size); s = fat[s])
        stream += sector(s);
    stream.truncate(size);

    QStringList strings;
    QByteArray sst;  // SST with its CONTINUE records, kept apart to read the strings across them
    QList<qsizetype> continues;
    for (qsizetype at = 0; at + 4 <= stream.size();) {
        const quint16 type = U16(stream, at), length = U16(stream, at + 2);
        const QByteArray body = stream.mid(at + 4, length);
        if (type == 0x00FC) {
            sst = body;
        } else if (type == 0x003C && !sst.isEmpty() && strings.isEmpty()) {
            continues.append(sst.size());
            sst += body;
        } else if (type == 0x00FF) {
            // Strings are UTF-16 with a flags byte that starts again after each record boundary.
            qsizetype p = 8;
            for (quint32 i = 0; i < U32(sst, 4); ++i) {
                const int count = U16(sst, p);
                p += 3;
                QString text;
                while (text.size() < count) {
                    if (continues.contains(p) && text.size() > 0)
                        ++p;
                    text += QChar(U16(sst, p));
                    p += 2;
                }
                strings.append(text);
            }
        } else if (type == 0x00FD) {
            cells[QStringLiteral("%1,%2").arg(U16(body, 0)).arg(U16(body, 2))] = strings.value(U32(body, 6));
        } else if (type == 0x0203) {
            double number;
            const quint64 bits = qFromLittleEndian<quint64>(body.constData() + 6);
            std::memcpy(&number, &bits, sizeof number);
            cells[QStringLiteral("%1,%2").arg(U16(body, 0)).arg(U16(body, 2))] = QString::number(number);
        }
        at += 4 + length;
    }
    return cells;
}

TEST_F(ReportEngineTest, SpreadsheetExportHoldsTheReportsLinesAndCells)
{
    auto report = SampleWithLogs();
    const QString path = folder_.filePath(QStringLiteral("log.xls"));
    report->ExportSpreadsheet(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QMap<QString, QString> cells = ReadWorkbook(file.readAll());
    EXPECT_EQ(cells.value("0,0"), "SAINT JUDE GENERAL HOSPITAL");
    EXPECT_EQ(cells.value("2,0"), "STATION LOG");
    EXPECT_EQ(cells.value("4,0"), "Time");
    EXPECT_EQ(cells.value("4,3"), "Remarks");
    EXPECT_EQ(cells.value("5,0"), "User: NURSE1");
    EXPECT_EQ(cells.value("6,3"), "Log-in");
    EXPECT_EQ(cells.value("7,0"), "09:15:00 AM");
    EXPECT_EQ(cells.value("8,3"), "Lines: 2");
}

TEST_F(ReportEngineTest, LongTextsSpanSeveralStringRecordsAndNumbersStayNumbers)
{
    auto report = OpenText(QStringLiteral(
        "QUERY q\n  SELECT Remarks, LogID FROM STATION..tbStationLogs ORDER BY LogID\nEND\n"
        "DETAIL q\n  COLUMN Remarks \"Remarks\"\n  COLUMN LogID \"No.\"\n  TOTAL SUM LogID\nEND\n"));
    // Enough distinct long texts (with a letter beyond Latin-1) to overflow one 8224-byte record.
    QStringList remarks;
    for (int i = 0; i < 12; ++i) {
        remarks.append(QStringLiteral("%1 ").arg(i) + QString(700, QChar(u'a' + i)) + QStringLiteral(" Ñ→"));
        InsertRow(QStringLiteral("STATION..tbStationLogs"), {{"Remarks", remarks.last()}});
    }
    const QString path = folder_.filePath(QStringLiteral("long.xls"));
    report->ExportSpreadsheet(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QMap<QString, QString> cells = ReadWorkbook(file.readAll());
    for (int i = 0; i < remarks.size(); ++i) {
        EXPECT_EQ(cells.value(QStringLiteral("%1,0").arg(i + 1)), remarks[i]) << "row " << i + 1;
        EXPECT_EQ(cells.value(QStringLiteral("%1,1").arg(i + 1)), QString::number(i + 1));
    }
    EXPECT_EQ(cells.value(QStringLiteral("13,1")), "78");  // 1 + 2 + ... + 12
}

TEST_F(ReportEngineTest, RichTextExportEscapesTextAndKeepsTableCellsInOrder)
{
    auto report = OpenText(QStringLiteral(
        "PARAM Note text\n"
        "QUERY q\n  SELECT Remarks, UserID FROM STATION..tbStationLogs ORDER BY LogID\nEND\n"
        "HEADER\n  LINE Note: {?Note}\nEND\n"
        "DETAIL q\n  COLUMN Remarks \"Remarks\" 30\n  COLUMN UserID \"User\" 10 right\nEND\n"));
    report->SetReportTexts(QStringLiteral("SAINT JUDE"), QStringLiteral("Rizal Ave."));
    report->SetParameterValues({QStringLiteral("braces {x} and \\back")});
    InsertRow(QStringLiteral("STATION..tbStationLogs"), {{"Remarks", "Niño's chart"}, {"UserID", "NURSE1"}});
    const QString path = folder_.filePath(QStringLiteral("log.rtf"));
    report->ExportRichText(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray rtf = file.readAll();
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    EXPECT_EQ(rtf.count('{') - rtf.count("\\{"), rtf.count('}') - rtf.count("\\}"));
    EXPECT_TRUE(rtf.contains("Note: braces \\{x\\} and \\\\back"));
    EXPECT_TRUE(rtf.contains("Ni\\u241?o's chart\\cell"));
    EXPECT_LT(rtf.indexOf("Ni\\u241?o's chart"), rtf.indexOf("\\qr NURSE1\\cell"));
    EXPECT_TRUE(rtf.contains("\\cellx8100\\cellx10800"));  // 30:10 of the page between the margins
}

}  // namespace
