// The trauma diagram window: the outlines it opens with, the views it stores and deletes, closing, and
// the faults of a save that stops half-way or meets another workstation.
#include <QLabel>
#include <QPushButton>

#include "bedside/SaveRefused.h"
#include "bedside/trauma/DiagramSave.h"
#include "bedside/trauma/TraumaData.h"
#include "bedside/trauma/TraumaPictures.h"
#include "platform/server/EmbeddedServer.h"
#include "tests/bedside/trauma/TraumaFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FailingStatements.h"

using namespace bedside::trauma;

namespace {

// What a view shows when it starts from the outline: the picture stretched over the whole view, or at VQ
// over its 800 by 550 area.
QImage Started(Outline outline, bool fixedArea = false)
{
    QWidget parent;
    DiagramCanvas view(&parent, QSize(800, 600));
    if (outline != Outline::None)
        view.PaintPicture(OutlinePicture(outline), fixedArea ? QRect(0, 0, 800, 550) : view.rect());
    return view.Surface();
}

}  // namespace

TEST_F(TraumaTest, TheOpeningOutlinesCaptionsAndButtonsFollowTheSiteTheHeadSwitchAndTheSex)
{
    const struct {
        const char* site;
        bool headSwitch;
        const char* sex;
        Outline front;
        Outline side;
        QStringList captions;  // view buttons, then print buttons; empty: all four hidden
        QStringList clearedMessages;
    } cases[] = {
        {"TOVE", false, "F", Outline::WomenFront, Outline::WomenSide,
         {"&Front and Back", "&Left and Right", "Print Front and Back Views Only", "Print Side Views Only"},
         {"Front or Back view doesn't exist.", "Side View doesn't exist."}},
        {"TOVE", false, "M", Outline::MenFront, Outline::MenSide,
         {"&Front and Back", "&Left and Right", "Print Front and Back Views Only", "Print Side Views Only"}, {}},
        {"TOVE", false, "X", Outline::None, Outline::None,
         {"&Front and Back", "&Left and Right", "Print Front and Back Views Only", "Print Side Views Only"}, {}},
        {"RUZ", false, "", Outline::Head, Outline::HeadFrontBack,
         {"Head", "Front and Back", "Print Head Only", "Print Front and Back Only"},
         {"Head view doesn't exist.", "Front and back views don't exist."}},
        {"TOVE", true, "M", Outline::Head, Outline::HeadFrontBack, {"Head", "Front and Back", "Print Head Only", "Print Front and Back Only"}, {}},
        {"VQ", true, "M", Outline::VQFrontBack, Outline::None, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.site) + " " + c.sex + (c.headSwitch ? " head switch" : ""));
        session::App().site.SiteCode = QLatin1String(c.site);
        SetSwitch(QStringLiteral("EREnableHeadAnatomicalDx"), c.headSwitch ? QStringLiteral("1") : QStringLiteral("0"));
        frmAnatomicalDiagram& w = Open(male_, QLatin1String(c.sex));
        const bool vq = c.captions.isEmpty();
        EXPECT_EQ(w.Picture1->Surface(), Started(c.front, vq));
        if (!vq) {
            EXPECT_EQ(w.Picture2->Surface(), Started(c.side));
        }
        QStringList captions;
        for (QPushButton* button : {w.cmdFrontBack, w.cmdSide, w.cmdPrintFrontBack, w.cmdPrintSide})
            if (!button->isHidden())
                captions << button->text();
        EXPECT_EQ(captions, c.captions);
        if (vq) {
            EXPECT_EQ(w.cmdIncident->y(), w.cmdClear->y());
            EXPECT_EQ(w.cmdSave->height(), w.cmdClear->height());
        }
        if (c.clearedMessages.isEmpty())
            continue;
        // A cleared view has nothing to print.
        w.cmdClear->click();
        Ui().Answer(ui::Button::Ok);
        w.cmdPrintFrontBack->click();
        w.cmdSide->click();
        w.cmdClear->click();
        Ui().Answer(ui::Button::Ok);
        w.cmdPrintSide->click();
        EXPECT_EQ(BoxTexts().mid(BoxTexts().size() - 2), c.clearedMessages);
        EXPECT_TRUE(Reports().Openings().isEmpty());
    }
}

TEST_F(TraumaTest, SaveAndCloseEndsTheTextAsksTheIncidentFirstAndStoresBothViewsThatReopenAsDrawn)
{
    frmAnatomicalDiagram& w = Open(female_, QStringLiteral("F"));
    // Nothing changed: told so, and nothing opens.
    Ui().Answer(ui::Button::Ok);
    w.cmdSave->click();
    EXPECT_EQ(BoxTexts(), QStringList{"Please make some changes before hitting 'Save & Button'."});
    EXPECT_TRUE(Ui().ModalsRun().isEmpty());

    Mark(w, *w.Picture1, {100, 100}, {300, 120});
    w.cmdSide->click();
    Mark(w, *w.Picture2, {400, 500}, {600, 500});
    w.btnText1->click();
    Send(*w.Picture2, QEvent::MouseButtonPress, {50, 50}, Qt::LeftButton, Qt::LeftButton);
    Send(*w.Picture2, QEvent::MouseButtonRelease, {50, 50}, Qt::LeftButton, Qt::NoButton);
    for (QChar key : QStringLiteral("CUT"))
        w.Drawing->KeyPress(*w.Picture2, key);
    w.show();
    ScriptIncidentClosed();
    Ui().Answer(ui::Button::Ok);
    Ui().Answer(ui::Button::Ok);
    w.cmdSave->click();
    EXPECT_EQ(Ui().ModalsRun(), QStringList{"frmIncident"});
    EXPECT_EQ(BoxTexts().mid(1), QStringList({"Trauma Diagram Updated.", "Trauma Diagram Updated."}));
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(StoredRows(female_), QStringList({"ER_frontback|image/jpg|100|Photo|ERTEST|" + HospNumOf(female_),
                                                "ER_side|image/jpg|100|Photo|ERTEST|" + HospNumOf(female_)}));
    EXPECT_TRUE(StoredBytes(female_, kFrontView).startsWith("BM"));
    const QImage front = w.Picture1->Surface();
    const QImage side = w.Picture2->Surface();
    // The typed text went into the picture.
    EXPECT_NE(side.copy(50, 50, 40, 20), Started(Outline::WomenSide).copy(50, 50, 40, 20));

    frmAnatomicalDiagram& again = Open(female_, QStringLiteral("F"));
    EXPECT_EQ(again.Picture1->Surface(), front);
    EXPECT_EQ(again.Picture2->Surface(), side);
}

TEST_F(TraumaTest, AFaultAtTheSecondViewsStoreLeavesBothRowsAsTheyWereAndTheWindowOpenWithItsMarks)
{
    frmAnatomicalDiagram& w = Open(female_, QStringLiteral("F"));
    Mark(w, *w.Picture1, {10, 10}, {50, 10});
    w.cmdSide->click();
    Mark(w, *w.Picture2, {10, 10}, {50, 10});
    ScriptIncidentClosed();
    Ui().Answer(ui::Button::Ok);
    Ui().Answer(ui::Button::Ok);
    w.cmdSave->click();
    const QByteArray front = StoredBytes(female_, kFrontView);
    const QByteArray side = StoredBytes(female_, kSideView);

    frmAnatomicalDiagram& marked = Open(female_, QStringLiteral("F"));
    marked.show();
    Mark(marked, *marked.Picture1, {200, 200}, {400, 400});
    marked.cmdSide->click();
    Mark(marked, *marked.Picture2, {200, 200}, {400, 400});
    {
        FailingStatements failing(Db(), QStringLiteral("UPDATE PATIENT_DATA..tbPatientImage"), FailingStatements::Transactions::Pass);
        failing.PassFirst(1);
        ScriptIncidentClosed();
        Ui().Answer(ui::Button::Ok);
        marked.cmdSave->click();
        EXPECT_EQ(failing.Failures(), 1);
        // Exit, Yes: the same failure keeps the window open too.
        Ui().Answer(ui::Button::Yes);
        ScriptIncidentClosed();
        Ui().Answer(ui::Button::Ok);
        marked.cmdExit->click();
        EXPECT_EQ(failing.Failures(), 2);
        // Save Print & Close: nothing printed, the marks stay to be saved again.
        const QImage frontMarks = marked.Picture1->Surface();
        const QImage sideMarks = marked.Picture2->Surface();
        Ui().Answer(ui::Button::Ok);
        marked.cmdSavePrintClose->click();
        EXPECT_EQ(failing.Failures(), 3);
        EXPECT_TRUE(marked.isVisible());
        EXPECT_EQ(marked.Picture1->Surface(), frontMarks);
        EXPECT_EQ(marked.Picture2->Surface(), sideMarks);
    }
    EXPECT_TRUE(BoxTexts().last().startsWith(FailingStatements::Text()));
    EXPECT_EQ(StoredBytes(female_, kFrontView), front);
    EXPECT_EQ(StoredBytes(female_, kSideView), side);
    EXPECT_TRUE(marked.isVisible());
    EXPECT_TRUE(marked.Drawing->FrontViewDrawn);

    // No closes and writes nothing; Cancel had kept it open.
    Ui().Answer(ui::Button::Cancel);
    marked.cmdExit->click();
    EXPECT_TRUE(marked.isVisible());
    Ui().Answer(ui::Button::No);
    marked.cmdExit->click();
    EXPECT_FALSE(marked.isVisible());
    EXPECT_EQ(StoredBytes(female_, kFrontView), front);
}

TEST_F(TraumaTest, AClearedStoredViewIsDeletedAndExitYesWithOnlyClearsDeletesThenCloses)
{
    frmAnatomicalDiagram& w = Open(female_, QStringLiteral("F"));
    Mark(w, *w.Picture1, {10, 10}, {50, 10});
    w.cmdSide->click();
    Mark(w, *w.Picture2, {10, 10}, {50, 10});
    ScriptIncidentClosed();
    Ui().Answer(ui::Button::Ok);
    Ui().Answer(ui::Button::Ok);
    w.cmdSave->click();
    ASSERT_EQ(StoredRows(female_).size(), 2);

    frmAnatomicalDiagram& cleared = Open(female_, QStringLiteral("F"));
    cleared.show();
    cleared.cmdClear->click();
    Ui().Answer(ui::Button::Yes);
    Ui().Answer(ui::Button::Ok);
    cleared.cmdExit->click();
    EXPECT_EQ(BoxTexts().last(), QStringLiteral("Please make some changes before hitting 'Save & Button'."));
    EXPECT_FALSE(cleared.isVisible());
    EXPECT_EQ(StoredRows(female_).size(), 1);
    EXPECT_EQ(Open(female_, QStringLiteral("F")).Picture1->Surface(), Started(Outline::WomenFront));
}

TEST_F(TraumaTest, AtVQTheVisitsOnePictureLoadsAndIsWrittenOverWhateverItsViewName)
{
    session::App().site.SiteCode = QStringLiteral("VQ");
    QImage red(800, 600, QImage::Format_RGB32);
    red.fill(Qt::red);
    InsertRow(QStringLiteral("PATIENT_DATA..tbPatientImage"),
              {{"IDNum", male_}, {"HospNum", HospNumOf(male_)}, {"FileName", "ER_side"}, {"PatImage", EncodeView(red)}});
    frmAnatomicalDiagram& w = Open(male_, QStringLiteral("M"));
    EXPECT_EQ(w.Picture1->Surface(), red.convertToFormat(w.Picture1->Surface().format()));
    Mark(w, *w.Picture1, {10, 10}, {50, 10});
    ScriptIncidentClosed();
    Ui().Answer(ui::Button::Ok);
    w.cmdSave->click();
    EXPECT_EQ(StoredRows(male_), QStringList{"ER_frontback|image/jpg|100|Photo|ERTEST|" + HospNumOf(male_)});
}

namespace {

// (file, IdNum, colour, column): on a workstation of its own, the visit's first view, read while nothing is
// stored, marked with a bar of the colour down the column and stored.
int StoreFrontView(const QStringList& args)
{
    auto conn = server::Open(args.value(0), false);
    QImage started(80, 60, QImage::Format_RGB32);
    started.fill(Qt::white);
    QImage marked = started;
    const int column = args.value(3).toInt();
    for (int y = 0; y < marked.height(); ++y)
        marked.setPixel(column, y, QColor(args.value(2)).rgb());
    DiagramChanges changes{args.value(1), QStringLiteral("H"), QStringLiteral("ERTEST"), QDateTime::currentDateTime(), false,
                           {ViewChange::Kind::Store, EncodeView(marked), std::nullopt, started}, {}};
    if (!SayReadyAndWaitForGo())
        return 1;
    Say(QStringLiteral("stored %1").arg(SaveDiagram(*conn, changes).stored));
    return 0;
}
const ChildRoutineRegistration kStoreFrontView("store-front-view", StoreFrontView);

}  // namespace

TEST_F(TraumaTest, TwoWorkstationsMarkingTheSameViewLeaveItsOneRowWithBothMarks)
{
    auto first = StartChild("store-front-view", {HospitalPath(), male_, "red", "10"});
    auto second = StartChild("store-front-view", {HospitalPath(), male_, "blue", "70"});
    ASSERT_TRUE(GoTogether({first.get(), second.get()}));
    EXPECT_EQ(FinishChild(*first) + FinishChild(*second), QStringList({"stored 1", "stored 1"}));
    ASSERT_EQ(StoredRows(male_).size(), 1);
    const QImage stored = DecodeView(StoredBytes(male_, kFrontView));
    EXPECT_EQ(stored.pixel(10, 30), qRgb(255, 0, 0));
    EXPECT_EQ(stored.pixel(70, 30), qRgb(0, 0, 255));
    EXPECT_EQ(stored.pixel(40, 30), qRgb(255, 255, 255));
}

namespace {

// A view of the visit stored at another workstation over what it finds stored: a red square on a white
// picture of the view's size.
void StoreRedSquareElsewhere(db::Connection& other, const QString& idNum)
{
    QImage picture(800, 600, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QImage marked = picture;
    for (int y = 300; y < 320; ++y)
        for (int x = 300; x < 320; ++x)
            marked.setPixel(x, y, qRgb(255, 0, 0));
    SaveDiagram(other, {idNum, QStringLiteral("H"), QStringLiteral("NURSE2"), QDateTime::currentDateTime(), false,
                        {ViewChange::Kind::Store, EncodeView(marked), data::StoredPicture(other, idNum, kFrontView), picture}, {}});
}

}  // namespace

// Another workstation stores its marks on the view while this one draws: this save keeps them and adds its
// own, and the window then shows both. A clear of the view after the other workstation stored it again is
// refused, nothing deleted.
TEST_F(TraumaTest, AViewMarkedAtAnotherWorkstationMeanwhileKeepsItsMarksAndAClearOfThemIsRefused)
{
    auto other = OpenSecondWorkstation();
    frmAnatomicalDiagram& w = Open(male_, QStringLiteral("M"));
    w.show();
    Mark(w, *w.Picture1, {100, 100}, {200, 100});
    const QRgb line = w.Picture1->Surface().pixel(150, 100);
    StoreRedSquareElsewhere(*other, male_);
    ScriptIncidentClosed();
    Ui().Answer(ui::Button::Ok);
    w.cmdSave->click();
    EXPECT_EQ(BoxTexts(), QStringList{"Trauma Diagram Updated."});
    ASSERT_EQ(StoredRows(male_).size(), 1);
    const QImage stored = DecodeView(StoredBytes(male_, kFrontView));
    EXPECT_EQ(stored.pixel(310, 310), qRgb(255, 0, 0));
    EXPECT_EQ(stored.pixel(150, 100), line);

    frmAnatomicalDiagram& cleared = Open(male_, QStringLiteral("M"));
    cleared.show();
    EXPECT_EQ(cleared.Picture1->Surface().pixel(310, 310), qRgb(255, 0, 0));
    cleared.cmdClear->click();
    const QByteArray before = StoredBytes(male_, kFrontView);
    StoreRedSquareElsewhere(*other, male_);
    const QByteArray elsewhere = StoredBytes(male_, kFrontView);
    ScriptIncidentClosed();
    Ui().Answer(ui::Button::Ok);
    cleared.cmdSave->click();
    EXPECT_EQ(BoxTexts().last(), bedside::ChangedElsewhere(QStringLiteral("trauma diagram")));
    EXPECT_TRUE(cleared.isVisible());
    EXPECT_EQ(StoredBytes(male_, kFrontView), elsewhere);
    EXPECT_NE(elsewhere, before);
}
