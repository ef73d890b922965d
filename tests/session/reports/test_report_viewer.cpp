// The report procedures and the two report windows: what is opened with which values, what each
// window shows and exports, direct printing, zoom, site options and the trauma picture hand-over.
#include <QApplication>
#include <QComboBox>
#include <algorithm>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QFrame>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTreeWidget>

#include "platform/reports/Recording.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportView.h"
#include "session/reports/Reports.h"
#include "session/reports/frmReportMedicationsheet.h"
#include "session/reports/frmReportViewer.h"
#include "session/core/ProgramState.h"
#include "session/shared/modGlobals.h"
#include "tests/support/ErTest.h"
#include "tests/support/Keys.h"

namespace {

using Option = reports::ReportView::Option;
using Outcome = reports::Opening::Outcome;

QString FileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

class ReportViewerTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        session::App().site.HospitalName = QStringLiteral("SAINT JUDE GENERAL HOSPITAL");
        session::App().site.HospitalAddress = QStringLiteral("12 Rizal Avenue, Quezon City");
        const QDate day = FixedNow().date();
        Log(QDateTime(day, QTime(7, 30)), "NURSE1", "Log-in", "ER");
        Log(QDateTime(day, QTime(8, 10)), "CLERK2", "Referred to OPD clinic", "OPD");
    }

    void TearDown() override
    {
        for (frmReportViewer* window : OpenViewers())
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ErTest::TearDown();
    }

    void Log(const QDateTime& when, const QString& user, const QString& remarks, const QString& station)
    {
        InsertRow(QStringLiteral("STATION..tbStationLogs"),
                  {{"Transdate", when}, {"Remarks", remarks}, {"UserID", user}, {"Hostname", "ER-PC1"}, {"StationID", station}});
    }

    // As the windows of the program name a template: the program folder, "\Reports\", the file name.
    static QString Sample() { return modGlobals::ReportsFolder() + QStringLiteral("\\StationLog.RPT"); }

    static QList<frmReportViewer*> OpenViewers()
    {
        QList<frmReportViewer*> windows;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<frmReportViewer*>(widget); window && window->isVisible())
                windows.append(window);
        return windows;
    }

    static frmReportViewer* Viewer(const QString& caption)
    {
        for (frmReportViewer* window : OpenViewers())
            if (window->windowTitle() == caption)
                return window;
        return nullptr;
    }

    static QString Shown(ReportWindow& window) { return window.CRViewer1->ReportSource()->Document().toPlainText(); }

    // The user picks this file in the next save dialog.
    void SaveAs(const QString& path)
    {
        Ui().OnModal(QStringLiteral("dlgOpen1"), [path](QDialog& dialog) {
            static_cast<QFileDialog&>(dialog).selectFile(path);
            dialog.accept();
        });
    }

    QTemporaryDir folder_;
};

TEST_F(ReportViewerTest, TemplateWithThreeFieldsOpenedWithTwoAndWithFourValues)
{
    const struct {
        QVariantList given;
        QVariantList held;
        QString printedBy;
    } cases[] = {
        {{"12/14/2026", "ER"}, {"12/14/2026", "ER", QVariant()}, "Printed by: \n"},
        {{"12/14/2026", "ER", "ERTEST", "EXTRA"}, {"12/14/2026", "ER", "ERTEST"}, "Printed by: ERTEST\n"},
    };
    for (const auto& c : cases) {
        modGlobals::OpenCrystalReport(Sample(), c.given);
        modGlobals::ShowReportViewer(false, QStringLiteral("Station Log"), false, false, 125);

        const reports::Opening& opening = Reports().Openings().last();
        EXPECT_EQ(opening.name, "StationLog.RPT");
        EXPECT_EQ(opening.values, c.given);
        EXPECT_EQ(opening.outcome, Outcome::Shown);
        EXPECT_EQ(opening.caption, "Station Log");
        EXPECT_EQ(opening.report->ParameterValues(), c.held);

        frmReportViewer* window = Viewer(QStringLiteral("Station Log"));
        ASSERT_NE(window, nullptr);
        const QString shown = Shown(*window) + u'\n';
        EXPECT_TRUE(shown.contains(QStringLiteral("SAINT JUDE GENERAL HOSPITAL\n12 Rizal Avenue, Quezon City")));
        EXPECT_TRUE(shown.contains(QStringLiteral("Station: ER        Date: 12/14/2026")));
        EXPECT_TRUE(shown.contains(QStringLiteral("Log-in")));
        EXPECT_FALSE(shown.contains(QStringLiteral("Referred to OPD clinic")));
        EXPECT_TRUE(shown.contains(c.printedBy)) << shown.toStdString();
        EXPECT_FALSE(shown.contains(QStringLiteral("EXTRA")));
        window->close();
    }
}

// A report window opens a whole page wide, as far as the screen allows. Inside the main window it may fill it with no title bar of its
// own: Esc closes it, from wherever the keys are in it, and so does its Close button; the medication
// sheet closes the same way.
TEST_F(ReportViewerTest, EveryReportWindowClosesWithEscAndItsCloseButton)
{
    for (const bool byEsc : {true, false}) {
        SCOPED_TRACE(byEsc ? "Esc" : "Close");
        modGlobals::OpenCrystalReport(Sample(), {"12/14/2026", "ER"});
        modGlobals::ShowReportViewer(false, QStringLiteral("Station Log"), false, false, 125);
        frmReportViewer* window = Viewer(QStringLiteral("Station Log"));
        ASSERT_NE(window, nullptr);
        // As wide as the screen allows: a page wider than the screen scrolls in the viewer.
        const int room = QGuiApplication::primaryScreen()->availableGeometry().width();
        const int frame = window->frameGeometry().width() - window->width();
        EXPECT_GE(window->width(), std::min(window->CRViewer1->WidthShowingPage(125), room - frame)) << "a whole page wide, last column too";
        EXPECT_LE(window->frameGeometry().width(), room);
        if (byEsc)
            Press(*window->CRViewer1, Qt::Key_Escape);
        else
            window->cmdClose->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(OpenViewers().isEmpty());
    }

    bool closed = false;
    Ui().OnModal(QStringLiteral("frmReportMedicationsheet"), [&closed](QDialog& dialog) {
        dialog.show();
        static_cast<frmReportMedicationsheet&>(dialog).cmdClose->click();
        closed = !dialog.isVisible();
    });
    modGlobals::OpenCrystalReport(Sample(), {"12/14/2026", "ER"});
    modGlobals::ShowReportViewer(false, QStringLiteral("Medication Sheet"), false, true, 125);
    EXPECT_TRUE(closed);
}

TEST_F(ReportViewerTest, TwoWindowsOpenAtOnceEachExportItsOwnReport)
{
    modGlobals::OpenCrystalReport(Sample(), {"12/14/2026", "ER"});
    modGlobals::ShowReportViewer(false, QStringLiteral("ER log"), false, false, 0);
    modGlobals::OpenCrystalReport(Sample(), {"12/14/2026", "OPD"});
    modGlobals::ShowReportViewer(false, QStringLiteral("OPD log"), false, false, 0);
    ASSERT_EQ(OpenViewers().size(), 2);
    frmReportViewer* er = Viewer(QStringLiteral("ER log"));
    frmReportViewer* opd = Viewer(QStringLiteral("OPD log"));
    ASSERT_TRUE(er && opd);

    SaveAs(folder_.filePath(QStringLiteral("er.rtf")));
    er->imgRTF_Click();
    SaveAs(folder_.filePath(QStringLiteral("opd.rtf")));
    opd->imgRTF_Click();
    const QString erFile = FileText(folder_.filePath(QStringLiteral("er.rtf")));
    const QString opdFile = FileText(folder_.filePath(QStringLiteral("opd.rtf")));
    EXPECT_TRUE(erFile.contains(QStringLiteral("Log-in")));
    EXPECT_FALSE(erFile.contains(QStringLiteral("Referred to OPD clinic")));
    EXPECT_TRUE(opdFile.contains(QStringLiteral("Referred to OPD clinic")));
    EXPECT_FALSE(opdFile.contains(QStringLiteral("Log-in")));

    // Closing the first leaves the second, which is still the current report, working.
    er->close();
    EXPECT_EQ(OpenViewers(), QList<frmReportViewer*>{opd});
    EXPECT_EQ(session::App().reports.CurrentReport, opd->OwnReport());
    SaveAs(folder_.filePath(QStringLiteral("opd.xls")));
    opd->imgExcel_Click();
    EXPECT_GT(QFileInfo(folder_.filePath(QStringLiteral("opd.xls"))).size(), 4096);
    EXPECT_TRUE(Shown(*opd).contains(QStringLiteral("Referred to OPD clinic")));

    opd->close();
    EXPECT_EQ(session::App().reports.CurrentReport, nullptr);
}

TEST_F(ReportViewerTest, DirectPrintOpensNoWindowAndLeavesNoCurrentReport)
{
    modGlobals::OpenCrystalReport(Sample(), {"12/14/2026", "ER", "ERTEST"});
    modGlobals::ShowReportViewer(false, QStringLiteral("Station Log"), true, false, 125);

    EXPECT_TRUE(OpenViewers().isEmpty());
    EXPECT_EQ(session::App().reports.CurrentReport, nullptr);
    const reports::Opening& opening = Reports().Openings().last();
    EXPECT_EQ(opening.outcome, Outcome::Printed);
    const QString printed = PdfText(opening.printedPdf);
    EXPECT_TRUE(printed.contains(QStringLiteral("SAINT JUDE GENERAL HOSPITAL")));
    EXPECT_TRUE(printed.contains(QStringLiteral("Log-in")));
    EXPECT_TRUE(printed.contains(QStringLiteral("Printed by: ERTEST")));
}

TEST_F(ReportViewerTest, ViewerOpensAtItsZoomWithZeroMeaning125AndTheMedicationSheetAlwaysAt125)
{
    const struct {
        qint16 zoom;
        int shown;
    } cases[] = {{0, 125}, {100, 100}, {75, 75}};
    for (const auto& c : cases) {
        modGlobals::OpenCrystalReport(Sample(), {"12/14/2026", "ER"});
        modGlobals::ShowReportViewer(true, QStringLiteral("Zoomed"), false, false, c.zoom);
        frmReportViewer* window = Viewer(QStringLiteral("Zoomed"));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->CRViewer1->ZoomPercent(), c.shown) << "zoom " << c.zoom;
        EXPECT_EQ(Reports().Openings().last().zoom, c.zoom);
        EXPECT_TRUE(window->CRViewer1->DisplayGroupTree());
        EXPECT_TRUE(window->CRViewer1->EnableGroupTree());
        EXPECT_EQ(window->CRViewer1->GroupTree()->topLevelItem(0)->text(0), "User: NURSE1");
        window->close();
    }

    modGlobals::OpenCrystalReport(Sample(), {"12/14/2026", "ER"});
    bool ran = false;
    Ui().OnModal(QStringLiteral("frmReportMedicationsheet"), [&](QDialog& dialog) {
        auto& window = static_cast<frmReportMedicationsheet&>(dialog);
        ran = true;
        EXPECT_EQ(window.windowTitle(), "Medication Sheet");
        EXPECT_EQ(window.CRViewer1->ZoomPercent(), 125);
        EXPECT_FALSE(window.CRViewer1->DisplayGroupTree());
        EXPECT_FALSE(window.CRViewer1->EnableGroupTree());
        EXPECT_EQ(session::App().reports.CurrentReport, window.OwnReport());
        EXPECT_TRUE(Shown(window).contains(QStringLiteral("Log-in")));
    });
    modGlobals::ShowReportViewer(false, QStringLiteral("Medication Sheet"), false, true, 50);
    EXPECT_TRUE(ran);
    EXPECT_EQ(Reports().Openings().last().outcome, Outcome::ShownModal);
    EXPECT_EQ(session::App().reports.CurrentReport, nullptr);  // released when the window closed
    EXPECT_TRUE(OpenViewers().isEmpty());
}

// Print in a report window asks for the printer in the print dialog, for the whole report, set up as direct
// printing sets it up (Letter, the whole sheet, all pages), and prints every page on the printer chosen there
// (a PDF file here, on Letter sheets); a cancelled dialog prints nothing.
TEST_F(ReportViewerTest, PrintAsksForThePrinterAndPrintsEveryPage)
{
    for (int i = 0; i < 80; ++i)
        Log(QDateTime(FixedNow().date(), QTime(8, 0).addSecs(60 * i)), "NURSE1", QStringLiteral("Line %1").arg(i), "ER");
    modGlobals::OpenCrystalReport(Sample(), {"12/14/2026", "ER"});
    modGlobals::ShowReportViewer(false, QStringLiteral("Log"), false, false, 100);
    frmReportViewer* window = Viewer(QStringLiteral("Log"));
    ASSERT_NE(window, nullptr);
    QPushButton* print = window->CRViewer1->PrintButton();
    EXPECT_TRUE(print->isVisible());

    const QString cancelled = folder_.filePath(QStringLiteral("cancelled.pdf"));
    Ui().OnModal(QStringLiteral("dlgPrint"), [&](QDialog& dialog) {
        static_cast<QPrintDialog&>(dialog).printer()->setOutputFileName(cancelled);
        dialog.reject();
    });
    print->click();
    EXPECT_FALSE(QFile::exists(cancelled));

    const QString pdf = folder_.filePath(QStringLiteral("printed.pdf"));
    bool allPages = false;
    bool fullPage = false;
    QPageSize::PageSizeId paper = QPageSize::Custom;
    Ui().OnModal(QStringLiteral("dlgPrint"), [&](QDialog& dialog) {
        auto& asked = static_cast<QPrintDialog&>(dialog);
        allPages = asked.printer()->printRange() == QPrinter::AllPages && !asked.testOption(QAbstractPrintDialog::PrintPageRange);
        // The printer as direct printing sets it up: the pages keep their own margins on the whole sheet.
        fullPage = asked.printer()->fullPage();
        paper = asked.printer()->pageLayout().pageSize().id();
        // The user picks a printer that writes a PDF file.
        asked.printer()->setOutputFormat(QPrinter::PdfFormat);
        asked.printer()->setOutputFileName(pdf);
        dialog.setResult(QDialog::Accepted);
    });
    print->click();
    EXPECT_TRUE(Ui().PendingModals().isEmpty());
    EXPECT_TRUE(allPages);
    EXPECT_TRUE(fullPage);
    EXPECT_EQ(paper, QPageSize::Letter);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString printed = QString::fromLatin1(file.readAll());
    // The PDF's page objects, not its one page tree ("/Type /Pages").
    int pages = 0;
    for (auto page = QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)")).globalMatch(printed); page.hasNext(); page.next())
        ++pages;
    EXPECT_EQ(window->CRViewer1->ReportSource()->PageCount(), 2);
    EXPECT_EQ(pages, 2);
    // Letter is 612 by 792 points.
    EXPECT_EQ(printed.count(QRegularExpression(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+612(\\.0*)?\\s+792(\\.0*)?\\s*\\]"))), 2)
        << "two Letter sheets";
    EXPECT_TRUE(Ui().Boxes().isEmpty());
}

// A workstation with no printer installed still gets a PDF: the print dialog, as it is shown, lists its
// file entry among the printers, whole.
TEST_F(ReportViewerTest, ThePrintDialogListsPrintingToAFile)
{
    modGlobals::OpenCrystalReport(Sample(), {"12/14/2026", "ER"});
    modGlobals::ShowReportViewer(false, QStringLiteral("Log"), false, false, 100);
    frmReportViewer* window = Viewer(QStringLiteral("Log"));
    ASSERT_NE(window, nullptr);
    QStringList printers;
    QStringList cut;  // entries the list shows cut, its box narrower than their text
    bool fileOption = false;
    Ui().OnModal(QStringLiteral("dlgPrint"), [&](QDialog& dialog) {
        fileOption = static_cast<QPrintDialog&>(dialog).testOption(QAbstractPrintDialog::PrintToFile);
        dialog.show();  // the dialog fills its list of printers as it is shown
        QApplication::processEvents();
        if (auto* list = dialog.findChild<QComboBox*>(QStringLiteral("printers")))
            for (int i = 0; i < list->count(); ++i) {
                printers << list->itemText(i);
                list->setCurrentIndex(i);
                QStyleOptionComboBox option;
                option.initFrom(list);
                option.currentText = list->itemText(i);
                const int shown = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list).width();
                const int needed = list->fontMetrics().horizontalAdvance(list->itemText(i));
                if (shown < needed)
                    cut << QStringLiteral("%1 (%2 of %3 px)").arg(list->itemText(i)).arg(shown).arg(needed);
            }
        dialog.reject();
    });
    window->CRViewer1->PrintButton()->click();
    EXPECT_TRUE(fileOption);
    EXPECT_TRUE(printers.contains(QStringLiteral("Print to File (PDF)"))) << printers.join(u',').toStdString();
    EXPECT_TRUE(cut.isEmpty()) << cut.join(u',').toStdString();
}

TEST_F(ReportViewerTest, GroupTreeLeadsToTheGroupsPage)
{
    for (int i = 0; i < 80; ++i)
        Log(QDateTime(FixedNow().date(), QTime(8, 0).addSecs(60 * i)), "NURSE1", QStringLiteral("Line %1").arg(i), "ER");
    Log(QDateTime(FixedNow().date(), QTime(11, 0)), "NURSE9", "Last user's line", "ER");
    modGlobals::OpenCrystalReport(Sample(), {"12/14/2026", "ER"});
    modGlobals::ShowReportViewer(true, QStringLiteral("Log"), false, false, 100);
    frmReportViewer* window = Viewer(QStringLiteral("Log"));
    ASSERT_NE(window, nullptr);
    reports::ReportView& view = *window->CRViewer1;
    // The first page is shown at once; the second follows from the event loop.
    for (int turn = 0; turn < 100 && view.LayingOut(); ++turn)
        QCoreApplication::processEvents();
    ASSERT_EQ(view.PageCount(), 2);
    EXPECT_EQ(view.CurrentPage(), 1);
    QTreeWidgetItem* last = view.GroupTree()->topLevelItem(1);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->text(0), "User: NURSE9");
    Q_EMIT view.GroupTree()->itemClicked(last, 0);
    EXPECT_EQ(view.CurrentPage(), 2);
}

TEST_F(ReportViewerTest, SiteBrloSwitchesOnTwoViewerOptionsAndTheMedicationSheetOneMore)
{
    const struct {
        const char* site;
        bool siteOptions;
    } cases[] = {{"BRLO", true}, {"VQ", false}};
    for (const auto& c : cases) {
        session::App().site.SiteCode = QString::fromLatin1(c.site);
        modGlobals::OpenCrystalReport(Sample(), {"12/14/2026", "ER"});
        modGlobals::ShowReportViewer(false, QStringLiteral("Options"), false, false, 0);
        frmReportViewer* window = Viewer(QStringLiteral("Options"));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->CRViewer1->OptionOn(Option::ZoomControl), c.siteOptions) << c.site;
        EXPECT_EQ(window->CRViewer1->OptionOn(Option::PageNavigation), c.siteOptions) << c.site;
        EXPECT_TRUE(window->CRViewer1->OptionOn(Option::PrintButton));  // the viewer's own, at every site
        window->close();

        modGlobals::OpenCrystalReport(Sample(), {"12/14/2026", "ER"});
        Ui().OnModal(QStringLiteral("frmReportMedicationsheet"), [&](QDialog& dialog) {
            auto& sheet = static_cast<frmReportMedicationsheet&>(dialog);
            EXPECT_EQ(sheet.CRViewer1->OptionOn(Option::ZoomControl), c.siteOptions) << c.site;
            EXPECT_EQ(sheet.CRViewer1->OptionOn(Option::PageNavigation), c.siteOptions) << c.site;
            EXPECT_TRUE(sheet.CRViewer1->OptionOn(Option::PrintButton));
        });
        modGlobals::ShowReportViewer(false, QStringLiteral("Sheet"), false, true, 0);
    }
}

TEST_F(ReportViewerTest, ExportPanelTogglesAndACancelledOrFailedExportWritesNothingAndSaysNothing)
{
    modGlobals::OpenCrystalReport(Sample(), {"12/14/2026", "ER"});
    modGlobals::ShowReportViewer(false, QStringLiteral("Log"), false, false, 0);
    frmReportViewer* window = Viewer(QStringLiteral("Log"));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->pctMore->isHidden());
    window->cmdExport_Click();
    EXPECT_FALSE(window->pctMore->isHidden());
    window->cmdExport_Click();
    EXPECT_TRUE(window->pctMore->isHidden());
    window->cmdExport_Click();
    window->cmdExport_LostFocus();
    EXPECT_TRUE(window->pctMore->isHidden());

    const QString first = folder_.filePath(QStringLiteral("first.xls"));
    SaveAs(first);
    window->imgExcel_Click();
    ASSERT_TRUE(QFile::exists(first));
    ASSERT_TRUE(QFile::remove(first));

    // Cancelled: the dialog offers the last file name, and nothing is written over it.
    Ui().OnModal(QStringLiteral("dlgOpen1"), [&](QDialog& dialog) {
        EXPECT_EQ(static_cast<QFileDialog&>(dialog).selectedFiles().value(0), first);
        dialog.reject();
    });
    window->imgExcel_Click();
    EXPECT_FALSE(QFile::exists(first));

    // A file that cannot be written ends the export quietly; the window stays.
    SaveAs(folder_.filePath(QStringLiteral("no-such-folder/log.rtf")));
    window->imgRTF_Click();
    EXPECT_TRUE(Ui().Boxes().isEmpty());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(ReportViewerTest, FailuresReachTheCallersErrorBoxAndLeaveTheCurrentReport)
{
    Ui().Answer(ui::Button::Ok);
    EXPECT_FALSE(modGlobals::Trap([] { modGlobals::ShowReportViewer(false, QStringLiteral("Log"), false, false, 0); }));

    modGlobals::OpenCrystalReport(Sample(), {"12/14/2026", "ER"});
    const std::shared_ptr<reports::Report> opened = session::App().reports.CurrentReport;
    Ui().Answer(ui::Button::Ok);
    EXPECT_FALSE(modGlobals::Trap([] {
        modGlobals::OpenCrystalReport(modGlobals::ReportsFolder() + QStringLiteral("\\NoSuchReport.RPT"), {"x"});
    }));
    Ui().Answer(ui::Button::Ok);
    EXPECT_FALSE(modGlobals::Trap([] { modGlobals::OpenCrystalSubreport(QStringLiteral("Notes"), {"x"}); }));
    EXPECT_EQ(session::App().reports.CurrentReport, opened);
    EXPECT_TRUE(OpenViewers().isEmpty());

    // A query the server refuses shows up when the report is viewed: no window opens.
    const QString broken = folder_.filePath(QStringLiteral("Broken.RPT"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("QUERY q\n  SELECT Remarks FROM STATION..tbNoSuchTable\nEND\nDETAIL q\n  COLUMN Remarks \"Remarks\"\nEND\n");
    file.close();
    Ui().Answer(ui::Button::Ok);
    EXPECT_FALSE(modGlobals::Trap([&] {
        modGlobals::OpenCrystalReport(broken, {});
        modGlobals::ShowReportViewer(false, QStringLiteral("Broken"), false, false, 0);
    }));
    EXPECT_TRUE(OpenViewers().isEmpty());

    ASSERT_EQ(Ui().Boxes().size(), 4);
    EXPECT_EQ(Ui().Boxes()[0].text, "No report is open.\n\nPlease notify your IT department.");
    EXPECT_TRUE(Ui().Boxes()[1].text.startsWith(QStringLiteral("Report file not found: ")));
    EXPECT_TRUE(Ui().Boxes()[1].text.contains(QStringLiteral("NoSuchReport.RPT")));
    EXPECT_EQ(Ui().Boxes()[2].text, "Invalid subreport name: Notes\n\nPlease notify your IT department.");
    EXPECT_TRUE(Ui().Boxes()[3].text.contains(QStringLiteral("STATION..tbNoSuchTable"))) << Ui().Boxes()[3].text.toStdString();
}

TEST_F(ReportViewerTest, TraumaPictureGoesIntoTheNextReportOnlyScaledIntoSectionTwo)
{
    session::ReportValues& state = session::App().reports;
    state.TraumaPictureFile = folder_.filePath(QStringLiteral("Trauma.jpg"));
    QImage diagram(400, 300, QImage::Format_RGB32);
    diagram.fill(Qt::white);
    diagram.setDotsPerMeterX(3937);  // 100 dots per inch, which the JPEG keeps exactly
    diagram.setDotsPerMeterY(3937);
    ASSERT_TRUE(diagram.save(state.TraumaPictureFile, "JPG"));

    state.PrintTraumaPicture = true;
    modGlobals::OpenCrystalReport(Sample(), {"12/14/2026", "ER"});
    EXPECT_FALSE(state.PrintTraumaPicture);
    const std::optional<reports::PlacedPicture>& picture = state.CurrentReport->Picture();
    ASSERT_TRUE(picture.has_value());
    // 400 x 300 dots at 100 per inch are 10160 x 7620 hundredths of a millimetre; 400/1000 of that in twips.
    EXPECT_EQ(picture->section, 2);
    EXPECT_EQ(picture->left, 500);
    EXPECT_EQ(picture->top, 0);
    EXPECT_EQ(picture->width, 4064);
    EXPECT_EQ(picture->height, 3048);
    EXPECT_EQ(picture->sectionHeight, 3548);
    // Section 2 of the sample is its detail: the picture stands before the column headings.
    const reports::Layout& layout = state.CurrentReport->Rendered();
    const auto placed = std::find_if(layout.items.cbegin(), layout.items.cend(), [](const reports::LayoutItem& item) {
        return item.kind == reports::LayoutItem::Kind::Picture;
    });
    ASSERT_NE(placed, layout.items.cend());
    EXPECT_EQ((placed + 1)->kind, reports::LayoutItem::Kind::Headings);

    modGlobals::OpenCrystalReport(Sample(), {"12/14/2026", "ER"});
    EXPECT_FALSE(state.CurrentReport->Picture().has_value());

    // A picture that cannot be loaded fails that report and is not carried into the next one.
    ASSERT_TRUE(QFile::remove(state.TraumaPictureFile));
    state.PrintTraumaPicture = true;
    Ui().Answer(ui::Button::Ok);
    EXPECT_FALSE(modGlobals::Trap([] { modGlobals::OpenCrystalReport(Sample(), {"12/14/2026", "ER"}); }));
    EXPECT_TRUE(Ui().Boxes().last().text.startsWith(QStringLiteral("Cannot load the picture")));
    EXPECT_FALSE(state.PrintTraumaPicture);
    modGlobals::OpenCrystalReport(Sample(), {"12/14/2026", "ER"});
    EXPECT_FALSE(state.CurrentReport->Picture().has_value());
}

// The hand-over file is not one fixed name in the shared temporary folder, where two programs on one machine
// printed each other's diagrams (two test programs at once did): it lies in a folder of this program's own,
// which no other user can read, write or enter.
TEST_F(ReportViewerTest, TheTraumaPictureIsHandedOverInAFolderOfThisProgramsOwn)
{
    const QFileInfo file(session::ReportValues{}.TraumaPictureFile);
    EXPECT_EQ(file.fileName(), QStringLiteral("Trauma.jpg"));
    const QFileInfo folder(file.absolutePath());
    EXPECT_TRUE(folder.isDir());
    EXPECT_NE(folder.absoluteFilePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                      QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(folder.permissions() & others, QFile::Permissions());
}

}  // namespace
