#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimeEdit>

#include "components/personfinder/PersonFinder.h"
#include "requests/hemodialysis/frmNotificationforHemodialysis.h"
#include "session/core/DamagedText.h"
#include "tests/support/ErTest.h"
#include "tests/support/FailingStatements.h"
#include "tests/support/Keys.h"
#include "tests/requests/hemodialysis/HemodialysisNotice.h"
#include "tests/support/PickKeyForTests.h"

namespace {

class HemodialysisTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        auto search = std::make_shared<PersonFinder::clsPatientSearch>();
        QString mtsServer;
        search->InitConnection(&Db(), mtsServer);
        session::App().components.PatientSearch(PickKeyForTests()) = search;
        InsertRow(QStringLiteral("HEMODIALYSIS..tbHemoDialyzer"), {{"DialyzerID", "D01"}, {"Description", "FX 60 HIGH FLUX"}, {"Status", 1}});
        InsertRow(QStringLiteral("HEMODIALYSIS..tbHemoDialyzer"), {{"DialyzerID", "D02"}, {"Description", "POLYFLUX 14L"}, {"Status", 1}});
        InsertRow(QStringLiteral("HEMODIALYSIS..tbHemoDialyzer"), {{"DialyzerID", "D09"}, {"Description", "FX OLD"}, {"Status", 0}});
        InsertRow(QStringLiteral("HEMODIALYSIS..tbHemoAccess"), {{"AccessID", "10"}, {"Description", "FEMORAL CATHETER"}, {"STATUS", 1}});
        InsertRow(QStringLiteral("HEMODIALYSIS..tbHemoAccess"), {{"AccessID", "2"}, {"Description", "AV FISTULA"}, {"STATUS", 1}});
        hospNum_ = build::AddPatient(Db(), {.LastName = "DELA PAZ"});
        idNum_ = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum_}, .PatientClassification = "P"});
    }

    std::unique_ptr<requests::frmNotificationforHemodialysis> Load()
    {
        session::StayValues stay;
        stay.IdNum = idNum_;
        stay.HospNum = hospNum_;
        auto window = std::make_unique<requests::frmNotificationforHemodialysis>(stay);
        EXPECT_TRUE(window->Form_Load());
        return window;
    }

    static void FillAll(requests::frmNotificationforHemodialysis& w)
    {
        FillHemodialysisNotice(w, QStringLiteral("CKD 5, patient's K+ 6.1"));
        w.dtpHemoDate->setDate(QDate(2026, 12, 15));
        w.dtpHemoTime->setTime(QTime(14, 30));
    }

    QString hospNum_;
    QString idNum_;
};

// The header of an ER visit, the access types by their number, and the date no earlier than today.
TEST_F(HemodialysisTest, LoadShowsThePatientAndTheAccessTypes)
{
    auto window = Load();
    EXPECT_EQ(window->lblData[0]->text(), QStringLiteral("DELA PAZ"));
    EXPECT_EQ(window->lblData[5]->text(), QStringLiteral("MALE"));
    EXPECT_EQ(window->lblData[6]->text(), QStringLiteral("ER"));
    EXPECT_EQ(window->lblData[7]->text(), QStringLiteral("ER/OPD"));
    EXPECT_EQ(window->lblData[8]->text(), QStringLiteral("P-ay Patient"));
    EXPECT_EQ(window->cboAccessType->itemText(0), QStringLiteral("AV FISTULA"));
    EXPECT_EQ(window->cboAccessType->itemText(1), QStringLiteral("FEMORAL CATHETER"));
    EXPECT_EQ(window->dtpHemoDate->minimumDate(), FixedNow().date());
    EXPECT_EQ(window->dtpHemoTime->time(), QTime(10, 30));
}

// The proposed time is an hour from the server's now; late in the evening that hour is on the next day.
TEST_F(HemodialysisTest, TheProposedDialysisTimeIsAnHourAheadEvenAcrossMidnight)
{
    const struct {
        QDateTime now;
        QDateTime proposed;
    } cases[] = {
        {QDateTime(QDate(2026, 12, 14), QTime(9, 30)), QDateTime(QDate(2026, 12, 14), QTime(10, 30))},
        {QDateTime(QDate(2026, 12, 14), QTime(22, 59, 59)), QDateTime(QDate(2026, 12, 14), QTime(23, 59, 59))},
        {QDateTime(QDate(2026, 12, 14), QTime(23, 0)), QDateTime(QDate(2026, 12, 15), QTime(0, 0))},
        {QDateTime(QDate(2026, 12, 31), QTime(23, 45)), QDateTime(QDate(2027, 1, 1), QTime(0, 45))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now.toString(Qt::ISODate).toStdString());
        SetClock(c.now);
        auto window = Load();
        EXPECT_EQ(QDateTime(window->dtpHemoDate->date(), window->dtpHemoTime->time()), c.proposed);
        EXPECT_EQ(window->dtpHemoDate->minimumDate(), c.now.date());
    }
}

// Every missing entry in one box, in order; the transaction type first when none is chosen.
TEST_F(HemodialysisTest, MissingEntriesAreListedInOneBox)
{
    auto window = Load();
    const QString rest = QStringLiteral(
        "\r\nPlease enter Duration.\r\nPlease enter Type of Access.\r\nPlease enter Diagnosis.\r\nPlease enter Dialyzate."
        "\r\nPlease enter Protamine Sulfate.\r\nPlease enter Blood Flow Rate/BFR.\r\nPlease enter Dialysis Flow Rate/DFR."
        "\r\nPlease enter Priority Level.\r\nPlease enter Type of Treatment.\r\nPlease choose Dialyzer.\r\nPlease enter Heparin.");
    Ui().Answer(ui::Button::Ok);
    window->cmdOption_Click(0);
    EXPECT_EQ(Ui().Boxes().back().text, QStringLiteral("Please enter Transaction Type.") + rest);
    window->optTransaction[0]->setChecked(true);
    Ui().Answer(ui::Button::Ok);
    window->cmdOption_Click(0);
    EXPECT_EQ(Ui().Boxes().back().text, rest);
    EXPECT_TRUE(Ui().ModalsRun().isEmpty());
    EXPECT_EQ(CountRows(QStringLiteral("HEMODIALYSIS..tbHemo_Communication")), 0);
}

// A full notification is sent with its values; the window then closes.
TEST_F(HemodialysisTest, SendStoresTheNotificationAndCloses)
{
    auto window = Load();
    FillAll(*window);
    ScriptValidation(true);
    Ui().Answer(ui::Button::Ok);
    window->cmdOption_Click(0);
    EXPECT_EQ(Ui().Boxes().back().text, QStringLiteral("Notification for Hemodialysis saved."));
    EXPECT_EQ(window->result(), QDialog::Accepted);
    db::Recordset rs = Db().Open(QStringLiteral("SELECT * FROM HEMODIALYSIS..tbHemo_Communication"));
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.Text("idnum"), idNum_);
    EXPECT_EQ(rs.Text("hospnum"), hospNum_);
    EXPECT_EQ(rs.Date("HemoDate"), QDateTime(QDate(2026, 12, 15), QTime(14, 30)));
    EXPECT_EQ(rs.Text("PatientClass"), QStringLiteral("P"));
    EXPECT_EQ(rs.Text("WardID") + "|" + rs.Text("RoomID"), QStringLiteral("ER|ER/OPD"));
    EXPECT_EQ(rs.Text("Diagnosis"), QStringLiteral("CKD 5, patient's K+ 6.1"));
    EXPECT_EQ(rs.Text("TransType") + rs.Text("Treatment") + rs.Text("Priority"), QStringLiteral("112"));
    EXPECT_EQ(rs.Text("PatientType"), QStringLiteral("O"));
    EXPECT_EQ(rs.Text("ConsultantID"), QString());
    EXPECT_EQ(rs.Text("DialyzerID"), QStringLiteral("D01"));
    EXPECT_EQ(rs.Text("UserID"), TestUser());
}

// A consultant's name typed over the doctor looked up is nobody's yet: its code goes at the first key, and
// the send refuses, naming the box, before anyone is asked to sign; nothing is sent.
TEST_F(HemodialysisTest, ADoctorsNameTypedOverTheLookedUpOneIsRefusedNamingTheBox)
{
    auto window = Load();
    FillAll(*window);
    window->show();
    // As the doctor's look-up leaves the two boxes.
    window->txtConsultant[1]->setText(QStringLiteral("D001"));
    window->txtConsultant[0]->setText(QStringLiteral("GARCIA ,MARIA"));
    window->txtConsultant[0]->setFocus();
    window->txtConsultant[0]->selectAll();
    Type(*window->txtConsultant[0], QStringLiteral("LIM"));
    EXPECT_TRUE(window->txtConsultant[1]->text().isEmpty()) << "the code went at the first key";
    const qsizetype modals = Ui().ModalsRun().size();
    Ui().Answer(ui::Button::Ok);
    window->cmdOption_Click(0);
    EXPECT_EQ(Ui().Boxes().back().text, QStringLiteral("The name in Consultant was not looked up. Please look it up, or erase it."));
    EXPECT_EQ(Ui().ModalsRun().size(), modals) << "nobody was asked to sign";
    EXPECT_EQ(CountRows(QStringLiteral("HEMODIALYSIS..tbHemo_Communication")), 0);
}

// A typed box longer than the request's column keeps, or holding a damaged character, is named with what is
// wrong before anyone is asked to sign; nothing is sent and the window keeps what was typed.
TEST_F(HemodialysisTest, ABoxTheServerCannotKeepIsNamedBeforeTheSignIn)
{
    auto window = Load();
    FillAll(*window);
    const struct {
        QLineEdit* box;
        const char* caption;
        const char* column;
    } boxes[] = {
        {window->txtDiagnosis, "Diagnosis", "Diagnosis"},
        {window->txtPS, "Protamine Sulfate", "ProtamineSulfate"},
        {window->txtOthers, "Others", "Others"},
    };
    const QString damaged = QStringLiteral("K+ 6.1 ") + QChar(0xD83D);
    for (const auto& b : boxes) {
        const QString caption = QLatin1String(b.caption);
        const int limit =
            Db().Open(QStringLiteral("SELECT COL_LENGTH('HEMODIALYSIS..tbHemo_Communication', ?)"), {QLatin1String(b.column)}).Int(0);
        const struct {
            QString typed;
            QString said;
        } cases[] = {
            {QString(limit + 1, u'x'),
             caption + QStringLiteral(": at most %1 characters.").arg(QLocale(QLocale::English, QLocale::UnitedStates).toString(limit))},
            {damaged, session::DamagedTextRefusal({{QStringLiteral("the ") + caption.toLower(), damaged}})},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(caption.toStdString() + " " + c.said.left(40).toStdString());
            const QString kept = b.box->text();
            b.box->setText(c.typed);
            Ui().Answer(ui::Button::Ok);
            window->cmdOption_Click(0);
            EXPECT_EQ(Ui().Boxes().back().text, c.said);
            EXPECT_TRUE(Ui().ModalsRun().isEmpty()) << "nobody is asked to sign";
            EXPECT_EQ(b.box->text(), c.typed);
            b.box->setText(kept);
        }
    }
    EXPECT_NE(window->result(), QDialog::Accepted);
    EXPECT_EQ(CountRows(QStringLiteral("HEMODIALYSIS..tbHemo_Communication")), 0);
}

// A pending notification refuses before any missing entry; a pending check that fails sends nothing; a
// send that fails keeps the window and its entries.
TEST_F(HemodialysisTest, PendingCheckAndSendFailuresSendNothing)
{
    InsertRow(QStringLiteral("HEMODIALYSIS..tbHemo_Communication"),
              {{"idnum", idNum_}, {"Transdate", "2026-12-14 08:15:00"}, {"recordstatus", ""}, {"StationID", "ER"}});
    auto window = Load();
    Ui().Answer(ui::Button::Ok);
    window->cmdOption_Click(0);
    EXPECT_EQ(Ui().Boxes().back().text, QStringLiteral("A notification was previously sent to HEMODIALYSIS at 12/14/2026 8:15:00 AM  and it is Pending."));
    EXPECT_EQ(Ui().Boxes().back().title, QStringLiteral("Confirmation"));
    Db().Execute(QStringLiteral("DELETE FROM HEMODIALYSIS..tbHemo_Communication"));

    FillAll(*window);
    {
        FailingStatements failing(Db(), QStringLiteral("tbHemo_Communication"));
        Ui().Answer(ui::Button::Ok);
        window->cmdOption_Click(0);
    }
    EXPECT_TRUE(Ui().Boxes().back().text.startsWith(FailingStatements::Text()));
    EXPECT_TRUE(Ui().ModalsRun().isEmpty());

    ScriptValidation(true);
    {
        FailingStatements failing(Db(), QStringLiteral("sp_Save_Hemodialysis_Request"));
        Ui().Answer(ui::Button::Ok);
        window->cmdOption_Click(0);
    }
    EXPECT_TRUE(Ui().Boxes().back().text.startsWith(FailingStatements::Text()));
    EXPECT_NE(window->result(), QDialog::Accepted);
    EXPECT_EQ(window->txtPS->text(), QStringLiteral("10 mg"));
    EXPECT_EQ(CountRows(QStringLiteral("HEMODIALYSIS..tbHemo_Communication")), 0);
}

// The dialyzer box takes no typing; Enter lists the active dialyzers it begins, a pick fills both boxes,
// and the button shows and hides the list.
TEST_F(HemodialysisTest, DialyzerPickList)
{
    auto window = Load();
    Type(*window->txtDialyzer[0], QStringLiteral("fx"));
    EXPECT_EQ(window->txtDialyzer[0]->text(), QString());
    window->txtDialyzer[0]->setText(QStringLiteral("FX"));
    Press(*window->txtDialyzer[0], Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_FALSE(window->Picture6->isHidden());
    ASSERT_EQ(window->mshflexDialyzer->rowCount(), 1);
    window->mshflexDialyzer->setCurrentCell(0, 2);
    window->mshflexDialyzer_Click();
    EXPECT_EQ(window->txtDialyzer[0]->text(), QStringLiteral("FX 60 HIGH FLUX"));
    EXPECT_EQ(window->txtDialyzer[1]->text(), QStringLiteral("D01"));
    EXPECT_TRUE(window->Picture6->isHidden());
    window->cmdDialyzer_Click();
    EXPECT_FALSE(window->Picture6->isHidden());
    window->cmdDialyzer_Click();
    EXPECT_TRUE(window->Picture6->isHidden());

    window->txtDialyzer[0]->setText(QStringLiteral("' OR 1=1 --"));
    Ui().Answer(ui::Button::Ok);
    window->cmdDialyzer_Click();
    EXPECT_EQ(Ui().Boxes().back().text, QStringLiteral("Please check build file of dialyzers."));
}

// Shown, the pick list goes as soon as the nurse moves to another control of the window (the dialyzer
// button, which shows and hides it itself, aside); a double click in a dialyzer box takes its whole name.
TEST_F(HemodialysisTest, DialyzerPickListHidesOnLeavingItAndADoubleClickTakesTheWholeName)
{
    auto window = Load();
    window->show();
    window->activateWindow();
    QApplication::processEvents();
    for (QWidget* next : std::initializer_list<QWidget*>{window->cmdDialyzer, window->txtDiagnosis, window->txtDialyzer[0]}) {
        SCOPED_TRACE(next->objectName().toStdString());
        if (window->Picture6->isHidden())
            window->cmdDialyzer_Click();
        window->mshflexDialyzer->setFocus();
        QApplication::processEvents();
        ASSERT_FALSE(window->Picture6->isHidden());
        ASSERT_TRUE(window->mshflexDialyzer->hasFocus());
        next->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(window->Picture6->isHidden(), next != window->cmdDialyzer);
    }

    window->txtDialyzer[0]->setText(QStringLiteral("FX 60 HIGH FLUX"));
    window->txtDialyzer[0]->setCursorPosition(1);
    const QPoint at(4, window->txtDialyzer[0]->height() / 2);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(at), window->txtDialyzer[0]->mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(window->txtDialyzer[0], &event);
    }
    EXPECT_EQ(window->txtDialyzer[0]->selectedText(), QStringLiteral("FX 60 HIGH FLUX"));
}

// The station's list revokes a notification; the success is told only when the revocation took.
TEST_F(HemodialysisTest, RevocationIsToldOnlyAfterItSucceeded)
{
    InsertRow(QStringLiteral("HEMODIALYSIS..tbHemo_Communication"),
              {{"idnum", idNum_}, {"hospnum", hospNum_}, {"Transdate", "2026-12-14 08:15:00"}, {"recordstatus", ""}, {"StationID", "ER"}});
    auto window = Load();
    window->cmdList_Click();
    EXPECT_TRUE(window->ListShown());
    QTableWidget& list = *window->mshflexLsitHemodialysis;
    ASSERT_EQ(list.rowCount(), 1);
    EXPECT_TRUE(list.isEnabled());
    list.setCurrentCell(0, 3);

    Ui().Answer(ui::Button::Yes);
    ScriptValidation(true);
    Ui().Answer(ui::Button::Ok);
    {
        FailingStatements failing(Db(), QStringLiteral("sp_Revoke_Hemodialysis_Request"));
        window->mshflexLsitHemodialysis_DblClick();
    }
    EXPECT_TRUE(Ui().Boxes().back().text.startsWith(FailingStatements::Text()));

    Ui().Answer(ui::Button::Yes);
    ScriptValidation(true);
    Ui().Answer(ui::Button::Ok);
    window->mshflexLsitHemodialysis_DblClick();
    EXPECT_EQ(Ui().Boxes().back().text, QStringLiteral("Request Successfully Revoked."));
    EXPECT_EQ(Db().Open(QStringLiteral("SELECT recordstatus FROM HEMODIALYSIS..tbHemo_Communication")).Text(0), QStringLiteral("R"));
    db::Recordset log = StationLog();
    ASSERT_FALSE(log.Eof());
    EXPECT_EQ(log.Text("Remarks"), QStringLiteral("Revoked Hemo Notification"));

    window->cmdList_Click();
    EXPECT_FALSE(window->ListShown());
}

}  // namespace
