// A report's pages: laid out a few at a time behind the viewer (first page shown at once, a progress bar,
// Cancel), and laid out once for the screen, a PDF and a print.
#include <QCoreApplication>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

#include "platform/reports/Pages.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportView.h"
#include "tests/support/ErTest.h"

namespace {

// Each row's remark wraps to many lines in its narrow column, so a hundred rows fill dozens of pages.
const char* const kLongLog =
    "QUERY q\n  SELECT UserID, Remarks FROM STATION..tbStationLogs ORDER BY LogID\nEND\n"
    "HEADER\n  TITLE LONG LOG\nEND\n"
    "DETAIL q\n  GROUP UserID \"User: {UserID}\"\n  COLUMN UserID \"User\" 30\n  COLUMN Remarks \"Remarks\" 10\n"
    "  TOTAL COUNT Remarks \"Lines:\"\nEND\n";

class ReportPagesTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        QFile file(folder_.filePath(QStringLiteral("LongLog.RPT")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kLongLog);
        file.close();
        const QString words = QStringLiteral("word ").repeated(120);
        for (int i = 0; i < 100; ++i)
            InsertRow(QStringLiteral("STATION..tbStationLogs"),
                      {{"UserID", QStringLiteral("NURSE%1").arg(1 + i / 25)}, {"Remarks", QStringLiteral("Remark %1 ").arg(i) + words}});
    }

    std::shared_ptr<reports::Report> Open()
    {
        auto report = reports::Report::Open(folder_.filePath(QStringLiteral("LongLog.RPT")), Db());
        report->SetReportTexts(QStringLiteral("SAINT JUDE GENERAL HOSPITAL"), QStringLiteral("12 Rizal Avenue, Quezon City"));
        return report;
    }

    // Turns of the event loop until the viewer has laid out more than it had; a bound keeps a fault from hanging.
    static void UntilMorePages(reports::ReportView& view)
    {
        const int before = view.PageCount();
        for (int turn = 0; turn < 1000 && view.PageCount() == before && view.LayingOut(); ++turn)
            QCoreApplication::processEvents();
    }

    static void UntilLaidOut(reports::ReportView& view)
    {
        for (int turn = 0; turn < 1000 && view.LayingOut(); ++turn)
            QCoreApplication::processEvents();
    }

    QTemporaryDir folder_;
};

TEST_F(ReportPagesTest, ViewerShowsTheFirstPageThenTheRestFollowUnderAProgressBar)
{
    const int total = Open()->PageCount();
    ASSERT_GT(total, 25) << "the fixture must outlast several turns of the layout";

    reports::ReportView view;
    view.resize(900, 700);
    view.show();
    view.SetReportSource(Open());
    view.ViewReport();
    EXPECT_EQ(view.PageCount(), 1);
    EXPECT_EQ(view.CurrentPage(), 1);
    EXPECT_TRUE(view.LayingOut());
    EXPECT_TRUE(view.LayoutProgress()->isVisible());

    UntilMorePages(view);
    EXPECT_GT(view.PageCount(), 1);
    EXPECT_LT(view.PageCount(), total);
    EXPECT_GT(view.LayoutProgress()->value(), 0);
    EXPECT_LT(view.LayoutProgress()->value(), 100);

    UntilLaidOut(view);
    EXPECT_EQ(view.PageCount(), total);
    EXPECT_FALSE(view.LayoutProgress()->isVisible());
    view.ShowPage(total);
    EXPECT_EQ(view.CurrentPage(), total);
}

TEST_F(ReportPagesTest, CancelStopsTheLayoutAndLeavesTheViewerUsable)
{
    auto report = Open();
    reports::ReportView view;
    view.resize(900, 700);
    view.show();
    view.SetReportSource(report);
    view.ViewReport();
    UntilMorePages(view);
    view.CancelButton()->click();
    const int shown = view.PageCount();
    EXPECT_FALSE(view.LayingOut());
    EXPECT_FALSE(view.LayoutProgress()->isVisible());
    for (int turn = 0; turn < 20; ++turn)
        QCoreApplication::processEvents();
    EXPECT_EQ(view.PageCount(), shown) << "no page laid out after Cancel";

    // The pages shown still zoom and turn.
    view.Zoom(50);
    EXPECT_EQ(view.ZoomPercent(), 50);
    view.ShowPage(shown - 2);
    EXPECT_EQ(view.CurrentPage(), shown - 2);
    // A group past the pages shown is laid out up to when it is asked for.
    const reports::GroupNode& last = report->Rendered().groups.last();
    ASSERT_EQ(last.text, "User: NURSE4");
    EXPECT_TRUE(view.ShowGroup(last.anchor));
    int page = 0;
    qreal y = 0;
    ASSERT_TRUE(report->Pages().FindAnchor(last.anchor, &page, &y));
    EXPECT_GE(page, shown) << "the group lies past the pages shown at Cancel";
    EXPECT_EQ(view.PageCount(), int(report->Pages().Pages().size()));
    EXPECT_GT(view.CurrentPage(), 1);
    // Counting the pages (as a print does) lays the rest out: the same pages as a fresh report's.
    EXPECT_EQ(report->PageCount(), Open()->PageCount());
}

TEST_F(ReportPagesTest, PdfAndPrintAfterShowingReuseTheShownLayout)
{
    auto report = Open();
    {
        reports::ReportView view;
        view.SetReportSource(report);
        view.ViewReport();
        UntilLaidOut(view);
    }
    const QString pdf = folder_.filePath(QStringLiteral("shown.pdf"));
    report->WritePdf(pdf);
    report->Print();

    auto fresh = Open();
    const QString freshPdf = folder_.filePath(QStringLiteral("fresh.pdf"));
    fresh->WritePdf(freshPdf);

    ASSERT_EQ(Reports().Openings().size(), 2);
    const reports::Opening& shown = Reports().Openings()[0];
    EXPECT_EQ(shown.layouts, 1) << "the screen, the PDF and the print share one layout";
    EXPECT_EQ(shown.outcome, reports::Opening::Outcome::Printed);
    const QString expected = PdfText(freshPdf);
    EXPECT_EQ(expected.count(u'\f'), fresh->PageCount());
    EXPECT_TRUE(expected.contains(QStringLiteral("User: NURSE4")));
    EXPECT_EQ(PdfText(pdf), expected);
    EXPECT_EQ(PdfText(shown.printedPdf), expected);

    // New values are a new report: laid out again.
    report->SetParameterValues({});
    report->PageCount();
    EXPECT_EQ(Reports().Openings()[0].layouts, 2);
}

// The headings of a table start every page it runs onto, and a long cell wraps inside its own column.
TEST_F(ReportPagesTest, TableHeadingsRepeatOnEveryPageAndLongCellsWrapInTheirColumn)
{
    auto report = Open();
    reports::PageLayout& pages = report->Pages();
    pages.LayOutAll();
    ASSERT_GT(pages.Pages().size(), 2);
    qreal remarksLeft = -1;
    for (qsizetype p = 0; p < pages.Pages().size(); ++p) {
        const QList<reports::PageBox>& boxes = pages.Pages()[p].boxes;
        // Page 1 opens with the hospital and the title; every page's table starts with its headings.
        qsizetype first = 0;
        while (first < boxes.size() && boxes[first].text != QLatin1String("User"))
            ++first;
        ASSERT_LT(first + 1, boxes.size()) << "page " << p + 1;
        EXPECT_EQ(boxes[first + 1].text, "Remarks") << "page " << p + 1;
        EXPECT_EQ(boxes[first].rect.top(), boxes[first + 1].rect.top());
        if (p == 0)
            remarksLeft = boxes[first + 1].rect.left();
        for (const reports::PageBox& box : boxes) {
            if (box.kind == reports::PageBox::Kind::Text && box.text.startsWith(QStringLiteral("word"))) {
                EXPECT_EQ(box.rect.left(), remarksLeft);
                EXPECT_LE(box.rect.right(), reports::PageSize().width());
            }
        }
    }
}

// A report of one row whose remark is the given text, under that many lines of heading; laid out whole.
class OneRowReport {
public:
    OneRowReport(db::Connection& db, const QString& remark, int headingLines)
    {
        QString text = QStringLiteral("QUERY q\n  SELECT UserID, Notes AS Remarks FROM STATION..tbNurseNotes\nEND\nHEADER\n  TITLE ONE NOTE\n");
        for (int line = 1; line <= headingLines; ++line)
            text += QStringLiteral("  LINE Heading line %1\n").arg(line);
        text += QStringLiteral("END\nDETAIL q\n  COLUMN UserID \"User\" 70\n  COLUMN Remarks \"Remarks\" 30\nEND\n");
        QFile file(folder_.filePath(QStringLiteral("OneRow.RPT")));
        if (file.open(QIODevice::WriteOnly))
            file.write(text.toUtf8());
        file.close();
        build::InsertRow(db, QStringLiteral("STATION..tbNurseNotes"), {{"UserID", QStringLiteral("NURSE1")}, {"Notes", remark}});
        report_ = reports::Report::Open(folder_.filePath(QStringLiteral("OneRow.RPT")), db);
        report_->Pages().LayOutAll();
    }

    const QList<reports::Page>& Pages() { return report_->Pages().Pages(); }
    reports::Report& Report() { return *report_; }

private:
    QTemporaryDir folder_;
    std::shared_ptr<reports::Report> report_;
};

// The text boxes of a page under the table's headings, top to bottom; empty when the page has no headings.
QList<reports::PageBox> UnderTheHeadings(const reports::Page& page)
{
    QList<reports::PageBox> under;
    qreal headings = -1;
    for (const reports::PageBox& box : page.boxes) {
        if (box.kind != reports::PageBox::Kind::Text)
            continue;
        if (box.text == QLatin1String("Remarks") && headings < 0) {
            headings = box.rect.bottom();
        } else if (headings >= 0 && box.rect.top() >= headings) {
            under << box;
        }
    }
    return under;
}

// A remark longer than a page is carried on from page to page under the headings: every word on paper once,
// in order, none past a page's foot, its first words on the page that starts the table.
TEST_F(ReportPagesTest, ACellLongerThanAPageCarriesOnToTheNextPages)
{
    QStringList words;
    for (int i = 1; i <= 900; ++i)
        words << QStringLiteral("w%1").arg(i, 4, 10, QLatin1Char('0'));
    OneRowReport report(Db(), words.join(u' '), 3);
    ASSERT_GE(report.Pages().size(), 3) << "the fixture must run over more than one page";
    QStringList printed;
    for (qsizetype p = 0; p < report.Pages().size(); ++p) {
        const QList<reports::PageBox> under = UnderTheHeadings(report.Pages()[p]);
        EXPECT_FALSE(under.isEmpty()) << "page " << p + 1 << " has no headings or nothing under them";
        for (const reports::PageBox& box : under) {
            EXPECT_LE(box.rect.bottom(), reports::PageSize().height() - 48) << "page " << p + 1 << ": " << box.text.toStdString();
            if (box.text != QLatin1String("NURSE1"))
                printed << box.text.split(u' ', Qt::SkipEmptyParts);
        }
    }
    EXPECT_EQ(printed, words);
    EXPECT_EQ(report.Report().PageCount(), report.Pages().size());
}

// However far down the page the table starts, its headings never stand alone at a page's foot: they go to
// the next page with the first lines of the row under them.
TEST_F(ReportPagesTest, TableHeadingsAreNeverLeftAloneAtAPagesFoot)
{
    const QString remark = QStringLiteral("a remark of a few words that wraps onto two lines of its column ").repeated(3);
    for (int headingLines = 60; headingLines <= 76; ++headingLines) {
        SCOPED_TRACE(headingLines);
        OneRowReport report(Db(), remark, headingLines);
        for (qsizetype p = 0; p < report.Pages().size(); ++p) {
            const reports::Page& page = report.Pages()[p];
            const bool headings = std::any_of(page.boxes.cbegin(), page.boxes.cend(),
                                              [](const reports::PageBox& box) { return box.text == QLatin1String("Remarks"); });
            if (headings) {
                EXPECT_FALSE(UnderTheHeadings(page).isEmpty()) << "page " << p + 1 << " of " << report.Pages().size();
            }
        }
        Db().Execute(QStringLiteral("DELETE FROM STATION..tbNurseNotes"));
    }
}

}  // namespace
