// The station discharge of an admission (its checks in order, the disposition and result options, the
// discharge in one transaction) and its room transfer.
#include <QDateEdit>
#include <QTimeEdit>

#include "components/personfinder/PersonFinder.h"
#include "er_record/discharge/StationDischarge.h"
#include "er_record/discharge/frmDischargeMenu.h"
#include "tests/er_record/ERRecordFixture.h"
#include "tests/support/FailingStatements.h"

namespace {

using er_record::frmDischargeMenu;

// Every procedure call on the session connection, with its values, on the way to the hospital.
class RecordedCalls : public FailingStatements {
public:
    explicit RecordedCalls(db::Connection& hospital) : FailingStatements(hospital, QStringLiteral("\x01"), Transactions::Pass) {}
    db::ProcResult Call(const QString& name, const db::Params& args, const QStringList& outputs) override
    {
        calls.append({name, args});
        return FailingStatements::Call(name, args, outputs);
    }
    QList<QPair<QString, db::Params>> calls;
};

class StationDischargeTest : public ERRecordTest {
protected:
    void SetUp() override
    {
        ERRecordTest::SetUp();
        InsertRow("BUILD_FILE..tbCoStation", {{"StationID", "2F"}, {"Station", "MEDICAL WARD"}});
        InsertRow("BUILD_FILE..tbCoStation", {{"StationID", "3F"}, {"Station", "SURGICAL WARD"}});
        InsertRow("BUILD_FILE..tbCoRoom", {{"RoomID", "201"}, {"RoomClassID", "SP"}, {"StationID", "2F"}, {"RoomRate", 1800}});
        InsertRow("BUILD_FILE..tbCoRoom", {{"RoomID", "305"}, {"RoomClassID", "DL"}, {"StationID", "3F"}, {"RoomRate", 4500}});
        admission_ = build::AddAdmission(Db(), {.HospNum = hospNum_, .AdmDate = Admitted(), .patient = {{"RoomID", "201"}}});
        SetOrder(QStringLiteral("P"));
        session::App().session.ServerNow = FixedNow();
    }
    void TearDown() override
    {
        frmDischargeMenu::Unload();
        ERRecordTest::TearDown();
    }

    static QDateTime Admitted() { return QDateTime(QDate(2026, 12, 11), QTime(22, 15)); }
    void SetOrder(const QVariant& status)
    {
        Db().Execute(QStringLiteral("DELETE FROM STATION..tbNurseDischargeNotice"));
        if (status.isValid())
            InsertRow("STATION..tbNurseDischargeNotice", {{"IDNUM", admission_}, {"HOSPNUM", hospNum_}, {"RECORDSTATUS", status}});
    }
    frmDischargeMenu& Open()
    {
        frmDischargeMenu& w = frmDischargeMenu::Instance();
        session::StayValues stay;
        stay.IdNum = admission_;
        stay.HospNum = hospNum_;
        w.Chart = {stay, QStringLiteral("201"), [this](const QString& room) { chartRoom_ = room; }};
        w.Form_Load();
        return w;
    }
    QStringList Stored()
    {
        const db::Recordset rs = Db().Open(QStringLiteral("SELECT DcrDate, DcrResult, DcrDisposition, RoomID, RoomRate FROM PATIENT_DATA..tbPatient "
                                                          "WHERE IDNum = ?"),
                                           {admission_});
        return {rs.Date(QStringLiteral("DcrDate")).toString(Qt::ISODate), rs.Text(QStringLiteral("DcrResult")),
                rs.Text(QStringLiteral("DcrDisposition")), rs.Text(QStringLiteral("RoomID")), rs.Text(QStringLiteral("RoomRate"))};
    }

    QString admission_;
    QString chartRoom_;
};

TEST_F(StationDischargeTest, OpeningShowsTheAdmissionAndTheServersDayWithNothingChosen)
{
    frmDischargeMenu& w = Open();
    EXPECT_EQ(w.txtADMDate->text(), QStringLiteral("12/11/2026"));
    EXPECT_EQ(w.txtADMTime->text(), QStringLiteral("10:15:00 PM"));
    EXPECT_EQ(w.dtpDCRDate->date(), FixedNow().date());
    EXPECT_EQ(w.dtpDCRDate->minimumDate(), Admitted().date());
    EXPECT_EQ(w.dtpDCRDate->maximumDate(), FixedNow().date());
    EXPECT_EQ(w.txtOldRoom->text(), QStringLiteral("201"));
    EXPECT_EQ(w.txtOldStation->text(), QStringLiteral("Emergency Room"));
    for (QRadioButton* option : w.optDisposition)
        EXPECT_FALSE(option->isChecked());
    for (QRadioButton* option : w.optResults)
        EXPECT_FALSE(option->isChecked());
}

TEST_F(StationDischargeTest, TheDischargeDayMustLieBetweenTheAdmissionsDayAndTheServersByCalendarDays)
{
    const QDateTime lateOnNewYearsEve(QDate(2025, 12, 31), QTime(23, 50));
    const QDateTime now = FixedNow();
    const struct {
        QDate discharge;
        QDateTime admission, server;
        bool passes;
    } cases[] = {
        {QDate(2026, 1, 1), lateOnNewYearsEve, now, true},   // across the year
        {Admitted().date(), Admitted(), now, true},           // the admission's day, any time of it
        {now.date(), Admitted(), now, true},                   // the server's day
        {Admitted().date().addDays(-1), Admitted(), now, false},
        {now.date().addDays(1), Admitted(), now, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.discharge.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(er_record::Check_Dcr(c.discharge, c.admission, c.server), c.passes);
    }
}

TEST_F(StationDischargeTest, TheChecksRefuseInTheirOrderAndWriteNothing)
{
    struct Case {
        const char* name;
        QVariant order;  // invalid: none sent
        bool pendingRequest;
        bool choose;
        QString box;
    };
    const QString noOrder = QStringLiteral("You are not allowed to discharge this patient. Please process/send first the Discharge Order to Billing Dept.");
    const QString notPrinted = QStringLiteral("You are not allowed to discharge this patient. Wait for the Billing to print the Processing Sheet.");
    const Case cases[] = {
        {"no order, pending requests", QVariant(), true, true, noOrder},
        {"order saved only", QStringLiteral("S"), true, true, notPrinted},
        {"order status never set", QVariant(QMetaType::fromType<QString>()), false, true, notPrinted},
        {"pending requests", QStringLiteral("P"), true, false, QStringLiteral("Patient has pending request(s)! Can't discharge this patient.")},
        {"nothing chosen", QStringLiteral("P"), false, false, QStringLiteral("Please select disposition and result.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetOrder(c.order);
        Db().Execute(QStringLiteral("DELETE FROM STATION..tbNurseCommunicationFile"));
        if (c.pendingRequest)
            InsertRow("STATION..tbNurseCommunicationFile", {{"IDNum", admission_}, {"RevenueID", "LB"}, {"ItemID", "L001"}});
        frmDischargeMenu& w = Open();
        if (c.choose) {
            w.optDisposition_Click(0);
            w.optResults_Click(1);
        }
        const int before = int(BoxTexts().size());
        Ui().Answer(ui::Button::Ok);
        w.cmdOptions_Click(0);
        EXPECT_EQ(BoxTexts().mid(before), QStringList{c.box});
        EXPECT_EQ(Ui().Boxes().last().icon, ui::Icon::Warning);
        EXPECT_TRUE(Stored()[0].isEmpty());
        EXPECT_NE(w.result(), QDialog::Accepted);
        frmDischargeMenu::Unload();
    }
}

TEST_F(StationDischargeTest, AutopsiedAndDiedGoTogether)
{
    frmDischargeMenu& w = Open();
    w.optDisposition_Click(3);
    EXPECT_TRUE(w.optResults[3]->isChecked()) << "Autopsied selects Died";
    w.optResults_Click(0);
    EXPECT_TRUE(w.optResults[3]->isChecked()) << "with Autopsied, Died stays whatever result is clicked";
    w.optDisposition_Click(0);
    for (QRadioButton* option : w.optResults)
        EXPECT_FALSE(option->isChecked()) << "another disposition clears Died and leaves no result";
    w.optResults_Click(3);
    EXPECT_FALSE(w.optResults[3]->isChecked()) << "without Autopsied, Died cannot stay";
    w.optResults_Click(1);
    EXPECT_TRUE(w.optResults[1]->isChecked());
}

TEST_F(StationDischargeTest, TheDischargeAsksThenStoresDateResultAndDispositionOrShowsWhyNot)
{
    frmDischargeMenu& w = Open();
    w.optDisposition_Click(4);
    w.optResults_Click(1);
    w.dtpDCRDate->setDate(QDate(2026, 12, 13));
    w.dtpDCRTime->setTime(QTime(16, 5, 9));
    Ui().Answer(ui::Button::No);
    w.cmdOptions_Click(0);
    EXPECT_TRUE(Stored()[0].isEmpty());
    EXPECT_EQ(Ui().Boxes().last().title, QStringLiteral("WARNING"));
    EXPECT_EQ(Ui().Boxes().last().icon, ui::Icon::Critical);
    EXPECT_NE(w.result(), QDialog::Accepted);

    // Discharged at another workstation since: the component's reason in the standard box, the window kept.
    Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET DcrDate = ? WHERE IDNum = ?"), {FixedNow(), admission_});
    Ui().Answer(ui::Button::Yes);
    Ui().Answer(ui::Button::Ok);
    w.cmdOptions_Click(0);
    EXPECT_TRUE(BoxTexts().last().contains(QStringLiteral("is not in the hospital"))) << BoxTexts().last().toStdString();
    EXPECT_NE(w.result(), QDialog::Accepted);

    Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET DcrDate = NULL WHERE IDNum = ?"), {admission_});
    w.Chart.stay.AttendingDoctorCode = QStringLiteral("D002");  // as the chart's header load found it
    Ui().Answer(ui::Button::Yes);
    Ui().Answer(ui::Button::Ok);
    w.cmdOptions_Click(0);
    EXPECT_EQ(BoxTexts().last(), QStringLiteral("Patient successfully discharged."));
    EXPECT_EQ(Stored().mid(0, 3), QStringList({"2026-12-13T16:05:09", "2", "5"}));
    // Who discharged, from the chart's room, under the patient's attending doctor: each in its own column.
    const db::Recordset who =
        Db().Open(QStringLiteral("SELECT DcrUserID, DcrRoomID, DcrDoctorID FROM PATIENT_DATA..tbPatient WHERE IDNum = ?"), {admission_});
    EXPECT_EQ(QStringList({who.Text(0), who.Text(1), who.Text(2)}), QStringList({TestUser(), "201", "D002"}));
    EXPECT_EQ(w.result(), QDialog::Accepted);
}

TEST_F(StationDischargeTest, APendingRequestSentAfterTheQuestionStillRefusesTheDischarge)
{
    frmDischargeMenu& w = Open();
    w.optDisposition_Click(0);
    w.optResults_Click(0);
    Ui().WatchBoxes([this](const ui::BoxRecord& box) {
        if (box.title == QLatin1String("WARNING"))
            OpenSecondWorkstation()->Execute(QStringLiteral("INSERT INTO STATION..tbNurseCommunicationFile (IDNum, RevenueID, ItemID) VALUES (?, 'LB', 'L001')"),
                                             {admission_});
    });
    Ui().Answer(ui::Button::Yes);
    Ui().Answer(ui::Button::Ok);
    w.cmdOptions_Click(0);
    EXPECT_EQ(BoxTexts().last(), QStringLiteral("Patient has pending request(s)! Can't discharge this patient."));
    EXPECT_TRUE(Stored()[0].isEmpty());
}

TEST_F(StationDischargeTest, TheRoomTransferChecksTheRoomAndCarriesTheServersDate)
{
    frmDischargeMenu& w = Open();
    Ui().Answer(ui::Button::Ok);
    w.cmdTransfer_Click(0);
    EXPECT_EQ(BoxTexts(), QStringList{"Can't Save a Blank New Room"});
    EXPECT_EQ(Ui().Boxes().last().icon, ui::Icon::None);

    Type(*w.txtNewRoom, QStringLiteral("9z"));
    EXPECT_EQ(w.txtNewRoom->text(), QStringLiteral("9Z")) << "keys are upper-cased";
    EXPECT_FALSE(w.txtNewRoom_Validate()) << "an unknown room keeps the focus, silently";
    EXPECT_EQ(BoxTexts().size(), 1);

    w.txtNewRoom->setText(QStringLiteral("305"));
    Press(*w.txtNewRoom, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(w.txtNewStation->text(), QStringLiteral("SURGICAL WARD"));
    EXPECT_EQ(w.NewRoomRate(), 4500);
    w.dtpTimeTransfer->setTime(QTime(14, 20, 0));
    {
        RecordedCalls recorded(Db());
        Ui().Answer(ui::Button::Yes);
        Ui().Answer(ui::Button::Ok);
        w.cmdTransfer_Click(0);
        ASSERT_FALSE(recorded.calls.isEmpty());
        EXPECT_EQ(recorded.calls.last().first, QStringLiteral("PATIENT_DATA..sp_Adm_RoomTransfer"));
        EXPECT_EQ(recorded.calls.last().second,
                  db::Params({admission_, "305", "12/14/2026 02:20:00 PM", TestUser(), 4500.0, "0"}));
    }
    EXPECT_EQ(BoxTexts().mid(1), QStringList({"Are you sure you want to Transfer this patient  to Room 305",
                                              "Patient Successfully Transfered to 305"}));
    EXPECT_EQ(Stored().mid(3), QStringList({"305", "4500"}));
    EXPECT_EQ(chartRoom_, QStringLiteral("305"));
    EXPECT_EQ(w.result(), QDialog::Accepted);
}

// Save New Room moves the patient only to a room the check found, at the rate it read: a room the check
// refused, or one typed over a checked room, is checked again at the save and refused if unknown.
TEST_F(StationDischargeTest, SaveNewRoomMovesOnlyToARoomTheCheckFound)
{
    const struct {
        const char* what;
        const char* checked;  // the room the check was run on first, or none
        const char* typed;    // what the box holds at the save
        QStringList stored;   // room and rate afterwards
    } cases[] = {
        {"refused by the check", "9Z", "9Z", {"201", "1800"}},
        {"unknown room typed over a checked one", "305", "9Z", {"201", "1800"}},
        {"known room never checked", nullptr, "305", {"305", "4500"}},
        {"known room typed over another checked one", "201", "305", {"305", "4500"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET RoomID = '201', RoomRate = 1800 WHERE IDNum = ?"), {admission_});
        chartRoom_.clear();
        frmDischargeMenu::Unload();
        frmDischargeMenu& w = Open();
        if (c.checked) {
            w.txtNewRoom->setText(QLatin1String(c.checked));
            w.txtNewRoom_Validate();
        }
        w.txtNewRoom->setText(QLatin1String(c.typed));
        const bool moves = c.stored.first() == QLatin1String(c.typed);
        if (moves)
            Ui().Answer(ui::Button::Yes);
        Ui().Answer(ui::Button::Ok);
        w.cmdTransfer_Click(0);
        EXPECT_EQ(Stored().mid(3), c.stored);
        if (moves) {
            EXPECT_EQ(BoxTexts().last(), QStringLiteral("Patient Successfully Transfered to ") + QLatin1String(c.typed));
            EXPECT_EQ(w.result(), QDialog::Accepted);
        } else {
            EXPECT_EQ(BoxTexts().last(), QStringLiteral("Room 9Z was not found. Nothing was saved."));
            EXPECT_NE(w.result(), QDialog::Accepted);
            EXPECT_TRUE(chartRoom_.isEmpty());
        }
    }
}

TEST_F(StationDischargeTest, NoToTheTransferQuestionClosesTheWindowAndMovesNobody)
{
    frmDischargeMenu& w = Open();
    w.txtNewRoom->setText(QStringLiteral("305"));
    ASSERT_TRUE(w.txtNewRoom_Validate());
    Ui().Answer(ui::Button::No);
    w.cmdTransfer_Click(0);
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_EQ(Stored()[3], QStringLiteral("201"));
    EXPECT_TRUE(chartRoom_.isEmpty());
}

TEST_F(StationDischargeTest, AFailingTransferShowsTheStandardBoxAndKeepsTheWindow)
{
    frmDischargeMenu& w = Open();
    w.txtNewRoom->setText(QStringLiteral("305"));
    ASSERT_TRUE(w.txtNewRoom_Validate());
    {
        FailingStatements failing(Db(), QStringLiteral("sp_Adm_RoomTransfer"));
        Ui().Answer(ui::Button::Yes);
        Ui().Answer(ui::Button::Ok);
        w.cmdTransfer_Click(0);
    }
    ASSERT_EQ(BoxTexts().size(), 2);
    EXPECT_TRUE(BoxTexts()[1].contains(FailingStatements::Text()));
    EXPECT_NE(w.result(), QDialog::Accepted);
    EXPECT_TRUE(chartRoom_.isEmpty());
    EXPECT_EQ(Stored()[3], QStringLiteral("201"));
}

}  // namespace
