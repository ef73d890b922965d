// The trauma diagram's prints through Trauma.rpt, and the two menu commands that open the window.
#include <QDir>
#include <QPushButton>
#include <QTableWidget>

#include "bedside/BedsideCommands.h"
#include "bedside/trauma/DiagramSave.h"
#include "patients/list/frmSearch.h"
#include "patients/lookups/frmRegisteredERPatient.h"
#include "platform/reports/Report.h"
#include "session/core/FormInstance.h"
#include "session/shared/MenuCommands.h"
#include "tests/bedside/trauma/TraumaFixture.h"
#include "tests/support/PickKeyForTests.h"

using namespace bedside::trauma;

class TraumaPrintTest : public TraumaTest {
protected:
    void TearDown() override
    {
        session::FormInstance<frmSearch>::Unload();
        TraumaTest::TearDown();
    }

    // Stores the views given of the visit as a save would, each a white picture with a line across.
    void StoreViews(const QString& idNum, bool front, bool side)
    {
        QImage picture(800, 600, QImage::Format_RGB32);
        picture.fill(Qt::white);
        for (int x = 0; x < 800; ++x)
            picture.setPixel(x, 300, qRgb(0, 0, 0));
        const ViewChange store{ViewChange::Kind::Store, EncodeView(picture)};
        SaveDiagram(Db(), {idNum, HospNumOf(idNum), TestUser(), FixedNow(), false, front ? store : ViewChange{}, side ? store : ViewChange{}});
    }

    // Each report window shown is closed at once.
    void ScriptReportWindows(int count)
    {
        for (int i = 0; i < count; ++i)
            Ui().OnModal(QStringLiteral("frmReportMedicationsheet"), [](QDialog& window) { window.reject(); });
    }

    // The Patient List on out-patients, the visit's row clicked.
    void Pick(const QString& idNum)
    {
        frmSearch& list = frmSearch::Instance(PickKeyForTests());
        list.show();
        list.optPatientType[1]->setChecked(true);
        list.cmdSearch_Click();
        for (int row = 1; row < list.Rows(); ++row)
            if (list.TextMatrix(row, 2).trimmed() == idNum) {
                list.mshflexList->setCurrentIndex(list.mshflexList->model()->index(row - 1, 2));
                list.mshflexList_Click();
                return;
            }
        FAIL() << "no row for " << idNum.toStdString();
    }
};

TEST_F(TraumaPrintTest, SavePrintAndCloseStoresThenPrintsEachStoredViewAskingBeforeTheSecond)
{
    const struct {
        const char* what;
        bool front, side;          // stored beforehand
        bool drawFront;            // drawn in the window
        ui::Button answer;         // at the next-page question
        int printed;
        bool asked;
    } cases[] = {
        {"both, OK", true, true, true, ui::Button::Ok, 2, true},
        {"both, Cancel: the first page only", true, true, false, ui::Button::Cancel, 1, true},
        {"the second only: no question", false, true, false, ui::Button::Ok, 1, false},
        {"nothing stored: nothing printed", false, false, false, ui::Button::Ok, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Db().Execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbPatientImage"));
        StoreViews(female_, c.front, c.side);
        frmAnatomicalDiagram& w = Open(female_, QStringLiteral("F"));
        w.show();
        if (c.drawFront) {
            Mark(w, *w.Picture1, {10, 500}, {700, 500});
            Ui().Answer(ui::Button::Ok);  // "Trauma Diagram Updated."
        }
        ScriptReportWindows(c.printed);
        if (c.asked)
            Ui().Answer(c.answer);
        const qsizetype before = Reports().Openings().size();
        const qsizetype boxes = BoxTexts().size();
        w.cmdSavePrintClose->click();
        EXPECT_FALSE(w.isVisible());
        ASSERT_EQ(Reports().Openings().size(), before + c.printed);
        EXPECT_EQ(BoxTexts().mid(boxes).contains(QStringLiteral("Click OK to print next page. Click CANCEL to cancel printing.")), c.asked);
        for (qsizetype i = before; i < Reports().Openings().size(); ++i) {
            const reports::Opening& opening = Reports().Openings()[i];
            EXPECT_TRUE(opening.name.endsWith(QStringLiteral("Trauma.rpt")));
            EXPECT_EQ(opening.values, QVariantList{female_});
            EXPECT_EQ(opening.caption, QStringLiteral("Trauma Diagram"));
            EXPECT_EQ(opening.outcome, reports::Opening::Outcome::ShownModal);
            ASSERT_TRUE(opening.report->Picture().has_value());
            const QImage placed = opening.report->Picture()->image;
            EXPECT_EQ(placed.size(), QSize(800, 600));
            EXPECT_EQ(placed.pixel(400, 300), qRgb(0, 0, 0));
            // The mark drawn before the save is in the stored picture that is printed.
            EXPECT_EQ(placed.pixel(400, 500) == qRgb(0, 0, 0), c.drawFront && i == before);
        }
        EXPECT_FALSE(session::App().reports.PrintTraumaPicture);
    }
    // The report: the patient and the visit, then the picture.
    const reports::Layout& layout = Reports().Openings().first().report->Rendered();
    qsizetype patient = -1, picture = -1;
    for (qsizetype i = 0; i < layout.items.size(); ++i) {
        if (layout.items[i].text.contains(QStringLiteral("REYES, ANA CRUZ")))
            patient = i;
        if (layout.items[i].kind == reports::LayoutItem::Kind::Picture)
            picture = i;
    }
    EXPECT_GE(patient, 0);
    EXPECT_GT(picture, patient);
}

// A view's print stores that view alone: the other view's marks stay unsaved, so Exit still asks before it
// closes, and Yes stores them.
TEST_F(TraumaPrintTest, PrintingOneViewLeavesTheOtherViewsMarksToExitsQuestion)
{
    const struct {
        const char* printed;
        bool front;
        const char* stored;
    } cases[] = {{"the front view", true, "ER_frontback"}, {"the side view", false, "ER_side"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printed);
        Db().Execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbPatientImage"));
        frmAnatomicalDiagram& w = Open(female_, QStringLiteral("F"));
        w.show();
        Mark(w, *w.Picture1, {10, 500}, {700, 500});
        w.cmdSide->click();
        Mark(w, *w.Picture2, {10, 500}, {700, 500});
        Ui().Answer(ui::Button::Ok);  // "Trauma Diagram Updated."
        ScriptReportWindows(1);
        (c.front ? w.cmdPrintFrontBack : w.cmdPrintSide)->click();
        ASSERT_EQ(StoredRows(female_).size(), 1);
        EXPECT_TRUE(StoredRows(female_).first().startsWith(QLatin1String(c.stored)));

        Ui().Answer(ui::Button::Cancel);
        w.cmdExit->click();
        EXPECT_EQ(BoxTexts().last(), QStringLiteral("Do you want to save the changes before closing the application?"));
        EXPECT_TRUE(w.isVisible());

        ScriptIncidentClosed();
        Ui().Answer(ui::Button::Yes);
        Ui().Answer(ui::Button::Ok);
        Ui().Answer(ui::Button::Ok);
        w.cmdExit->click();
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(StoredRows(female_).size(), 2);
        EXPECT_EQ(StoredBytes(female_, QStringLiteral("ER_side")).isEmpty(), false);
    }
}

TEST_F(TraumaPrintTest, APrintButtonStoresTheViewAsItStandsAndAnAdmissionsPicturePrintsToo)
{
    const QString admission = build::AddAdmission(Db());
    frmAnatomicalDiagram& w = Open(admission, QStringLiteral("M"));
    Ui().Answer(ui::Button::Ok);
    ScriptReportWindows(1);
    w.cmdPrintSide->click();
    EXPECT_EQ(StoredRows(admission), QStringList{"ER_side|image/jpg|100|Photo|ERTEST|" + HospNumOf(admission)});
    ASSERT_EQ(Reports().Openings().size(), 1);
    EXPECT_EQ(Reports().Openings().first().values, QVariantList{admission});

    // The hand-over file cannot be written: the standard box, no report, the flag lowered.
    session::App().reports.TraumaPictureFile = QDir(ProgramFolder()).filePath(QStringLiteral("missing/Trauma.jpg"));
    Ui().Answer(ui::Button::Ok);  // the second store
    Ui().Answer(ui::Button::Ok);
    w.cmdPrintSide->click();
    EXPECT_TRUE(BoxTexts().last().contains(QStringLiteral("could not be written")));
    EXPECT_EQ(Reports().Openings().size(), 1);
    EXPECT_FALSE(session::App().reports.PrintTraumaPicture);
}

TEST_F(TraumaPrintTest, TheInquiryCommandNeedsTheSexAndNamesThePatientTheReportsCommandForgetsItsPick)
{
    bedside::WireBedsideCommands();
    Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbMaster SET Sex = NULL WHERE HospNum = ?"), {HospNumOf(male_)});
    Pick(male_);
    Ui().Answer(ui::Button::Ok);
    session::WiredCommand(QStringLiteral("mnuTrauma"))();
    EXPECT_EQ(Ui().Boxes().last().title, QStringLiteral("Warning"));
    EXPECT_EQ(BoxTexts().last(), QStringLiteral("Please set patient's sex."));

    QString caption;
    QString sex;
    const auto seen = [&](QDialog& window) {
        caption = window.windowTitle();
        sex = static_cast<frmAnatomicalDiagram&>(window).SetSex;
        window.reject();
    };
    Pick(female_);
    Ui().OnModal(QStringLiteral("frmAnatomicalDiagram"), seen);
    session::WiredCommand(QStringLiteral("mnuTrauma"))();
    EXPECT_EQ(caption, QStringLiteral("Trauma Diagram - ") + frmSearch::Instance(PickKeyForTests()).TextMatrix(frmSearch::Instance(PickKeyForTests()).Row(), 3).toUpper());
    EXPECT_EQ(sex, QStringLiteral("F"));

    Ui().OnModal(QStringLiteral("frmRegisteredERPatient"), [&](QDialog& window) {
        auto& list = static_cast<frmRegisteredERPatient&>(window);
        for (int row = 0; row < list.mshflexList->rowCount(); ++row)
            if (list.mshflexList->item(row, 2) && list.mshflexList->item(row, 2)->text() == female_)
                list.mshflexList->setCurrentCell(row, 1);
        list.mshflexList_DblClick();
    });
    Ui().OnModal(QStringLiteral("frmAnatomicalDiagram"), seen);
    session::WiredCommand(QStringLiteral("mnuAnatomical"))();
    EXPECT_EQ(caption, QStringLiteral("Trauma Diagram - REYES, ANA CRUZ"));
    EXPECT_TRUE(session::App().patient.CurrentPatient(PickKeyForTests()).HospNum.isEmpty());
    EXPECT_TRUE(session::App().patient.CurrentPatient(PickKeyForTests()).IdNum.isEmpty());

    // At PEVLO the command prints the site's own diagram report instead.
    session::App().site.SiteCode = QStringLiteral("PEVLO");
    const QStringList modals = Ui().ModalsRun();
    session::WiredCommand(QStringLiteral("mnuTrauma"))();
    ASSERT_FALSE(Reports().Openings().isEmpty());
    EXPECT_EQ(Reports().Openings().last().name.section(u'\\', -1).section(u'/', -1), QStringLiteral("AnatomicalDiagram.RPT"));
    EXPECT_EQ(Ui().ModalsRun(), modals);
}
