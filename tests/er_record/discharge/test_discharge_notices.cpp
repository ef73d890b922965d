// The discharge notice list, the clearance of a notice, and the menu command that runs them one after the other.
#include <QHeaderView>
#include <QTimer>
#include <QTreeView>

#include "discharge_order/data/DischargeOrderData.h"
#include "discharge_order/data/DischargeOrderRevocation.h"
#include "discharge_order/data/DischargeOrderSave.h"
#include "er_record/discharge/DischargeNoticeModel.h"
#include "er_record/ERRecordCommands.h"
#include "er_record/discharge/NoticeClearance.h"
#include "er_record/discharge/frmClearPatient.h"
#include "er_record/discharge/frmDischargeNotice.h"
#include "session/checks/ValueConversions.h"
#include "session/mainwindow/mdiERMenu.h"
#include "session/shared/MenuCommands.h"
#include "tests/er_record/ERRecordFixture.h"
#include "tests/support/FailingStatements.h"

namespace {

using er_record::frmClearPatient;
using er_record::frmDischargeNotice;

class DischargeNoticeTest : public ERRecordTest {
protected:
    void SetUp() override
    {
        ERRecordTest::SetUp();
        admission_ = build::AddAdmission(Db(), {.HospNum = hospNum_, .patient = {{"RoomID", "305"}, {"AttendingDr1", doctor_}}});
        AddUser(QStringLiteral("WARDRN"), QStringLiteral("SANTOS"), QStringLiteral("ROSA"), QString(), QStringLiteral("ward-code"));
    }
    void TearDown() override
    {
        frmDischargeNotice::Unload();
        frmClearPatient::Unload();
        ERRecordTest::TearDown();
    }

    // A notice of the admission: its discharge order as sent final by the ward nurse; a valid clearance date
    // makes it cleared by ERNURSE2.
    void AddNotice(const QString& idNum, const QVariant& noticeDate, const QVariant& clearDate = {},
                   const QString& remarks = QStringLiteral("MAY GO HOME"), const QString& status = QStringLiteral("F"))
    {
        InsertRow(QStringLiteral("STATION..tbNurseDischargeNotice"),
                  {{"IDNUM", idNum}, {"HOSPNUM", hospNum_}, {"NoticeDate", noticeDate}, {"OrderedDate", FixedNow().addSecs(-3600)},
                   {"UserID", "WARDRN"}, {"RECORDSTATUS", status}, {"Remarks", remarks}});
        if (clearDate.isValid())
            InsertRow(QStringLiteral("PATIENT_DATA..tbERDischargeNotice"),
                      {{"IdNum", idNum}, {"NoticeDate", noticeDate}, {"UserID", "ERNURSE2"}, {"ClearDate", clearDate},
                       {"ClearRemarks", "NO CHARGES"}});
    }
    void DeleteNotices()
    {
        Db().Execute(QStringLiteral("DELETE FROM STATION..tbNurseDischargeNotice"));
        Db().Execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbERDischargeNotice"));
    }
    // A column of the admission's clearance; empty while there is none.
    QString Cleared(const QString& column)
    {
        const db::Recordset clearance =
            Db().Open(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM PATIENT_DATA..tbERDischargeNotice WHERE IdNum = ?"), {admission_});
        return clearance.Eof() ? QString() : clearance.Text(0);
    }
    frmClearPatient& OpenClearance(const QString& idNum = {})
    {
        frmClearPatient& window = frmClearPatient::Instance();
        window.IdNum = idNum.isEmpty() ? admission_ : idNum;
        window.Form_Load();
        return window;
    }

    QString admission_;
};

TEST_F(DischargeNoticeTest, TheListShowsEachNoticeWithItsStateInTheServersOrder)
{
    const QString second = build::AddAdmission(Db(), {.HospNum = hospNum_});
    const QString third = build::AddAdmission(Db(), {.HospNum = hospNum_});
    AddNotice(admission_, FixedNow().addSecs(-600));
    AddNotice(second, QVariant(QMetaType::fromType<QDateTime>()));
    AddNotice(third, FixedNow().addDays(-2), FixedNow().addDays(-1));
    frmDischargeNotice& window = frmDischargeNotice::Instance();
    window.Form_Load();

    const er_record::DischargeNoticeModel& list = *window.notices;
    ASSERT_EQ(list.columnCount(), 5);
    QStringList headings;
    for (int c = 0; c < 5; ++c)
        headings << list.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    EXPECT_EQ(headings, QStringList({"Patient", "Room", "Adm. #", "Discharge Nurse", "Notice Time"}));
    EXPECT_EQ(window.lvwRequest->header()->sectionSize(0), 200);
    EXPECT_EQ(window.lvwRequest->header()->sectionSize(4), 140);

    struct Row {
        QString idNum, room, noticeTime, icon;
    };
    const Row expected[] = {
        {admission_, "305", modGlobals::checks::RegionalDateTime(FixedNow().addSecs(-600)), "open"},
        {second, "", "", "open"},  // no time given: empty, and the open notices come first
        {third, "", modGlobals::checks::RegionalDateTime(FixedNow().addDays(-2)), "clear"},
    };
    ASSERT_EQ(list.rowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(list.Text(row, 0), QStringLiteral("REYES, ANA CRUZ"));
        EXPECT_EQ(list.Text(row, 2), expected[row].idNum);
        EXPECT_EQ(list.Text(row, 3), QStringLiteral("SANTOS, ROSA"));
        EXPECT_EQ(list.Text(row, 4), expected[row].noticeTime);
        EXPECT_EQ(list.IconKey(row), expected[row].icon);
    }
    EXPECT_EQ(list.Text(0, 1), QStringLiteral("305"));
    EXPECT_FALSE(window.imgOpen->pixmap().isNull());
    EXPECT_FALSE(window.imgClear->pixmap().isNull());
}

// A name longer than the column laid out for it widens the column: the name reads whole, and so does every
// heading ("Discharge Nurse" was cut at the width laid out for it).
TEST_F(DischargeNoticeTest, ALongNameAndEveryHeadingReadWhole)
{
    const QString hospNum = build::AddPatient(Db(), {.LastName = "DELA CRUZ-VILLANUEVA", .FirstName = "MARIA SANTOS CONCEPCION",
                                                     .MiddleName = "BUENAVENTURA"});
    const QString admission = build::AddAdmission(Db(), {.HospNum = hospNum});
    InsertRow(QStringLiteral("STATION..tbNurseDischargeNotice"),
              {{"IDNUM", admission}, {"HOSPNUM", hospNum}, {"NoticeDate", FixedNow()}, {"UserID", "WARDRN"}, {"RECORDSTATUS", "F"}});
    frmDischargeNotice& window = frmDischargeNotice::Instance();
    window.Form_Load();
    const QString name = QStringLiteral("DELA CRUZ-VILLANUEVA, MARIA SANTOS CONCEPCION BUENAVENTURA");
    ASSERT_EQ(window.notices->Text(0, 0), name);
    EXPECT_GE(window.lvwRequest->header()->sectionSize(0), window.lvwRequest->fontMetrics().horizontalAdvance(name));
    const QHeaderView& header = *window.lvwRequest->header();
    for (int column = 0; column < window.notices->columnCount(); ++column) {
        const QString heading = window.notices->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        EXPECT_GE(header.sectionSize(column), header.fontMetrics().horizontalAdvance(heading) + 8) << heading.toStdString();
    }
}

// The notices are the discharge orders sent to billing: a saved order is none; sent final, the order shows
// in the list with its nurse and time, the clearance window shows its order time and remarks, the main
// window's count finds it, and it clears; taken back and sent again, it is a new notice that waits for a
// clearance of its own.
TEST_F(DischargeNoticeTest, AnOrderSentFinalIsANoticeThatCanBeCleared)
{
    const auto send = [&](const QString& mode) {
        const discharge_order::data::Notice now = discharge_order::data::CheckDcrNotice(Db(), admission_);
        discharge_order::DischargeOrderRecord order;
        order.Loaded = {now.Exists, now.RecordStatus, now.Noticedate};
        discharge_order::NoticeInputs& in = order.Notice;
        in.IdNum = admission_;
        in.ValidatedEmployeeCode = QStringLiteral("WARDRN");
        in.PName = QStringLiteral("REYES, ANA CRUZ");
        in.PatientType = QStringLiteral("I");
        in.Ordered = FixedNow().addSecs(-1800);
        in.BillUpTo = in.Operation = FixedNow();
        in.Remarks = QStringLiteral("HOME WITH MEDICINES");
        in.Mode = mode;
        in.FeesFromGrids = false;
        discharge_order::WriteDischargeOrder(Db(), order);
    };
    // The list's rows as "IdNum|nurse|notice time|icon", and the count the main window polls.
    const auto listed = [&] {
        frmDischargeNotice& window = frmDischargeNotice::Instance();
        window.Form_Load();
        QStringList rows;
        for (int row = 0; row < window.notices->rowCount(); ++row)
            rows << QStringList{window.notices->Text(row, 2), window.notices->Text(row, 3), window.notices->Text(row, 4),
                                window.notices->IconKey(row)}
                        .join(u'|');
        frmDischargeNotice::Unload();
        return rows;
    };
    const auto waiting = [&] {
        return Db().Call(QStringLiteral("PATIENT_DATA..spER_LoadDischargeNoticeCount")).rows.Value(QStringLiteral("recCount")).toInt();
    };
    const auto shownAt = [](const QDateTime& when) { return modGlobals::checks::RegionalDateTime(when); };
    const auto clear = [&](const QString& remarks) {
        return er_record::ClearPatientForDischarge(Db(), {admission_, QStringLiteral("ERNURSE2"), remarks});
    };

    send(QStringLiteral("S"));
    EXPECT_EQ(listed(), QStringList());
    EXPECT_EQ(waiting(), 0);
    EXPECT_EQ(clear(QStringLiteral("TOO EARLY")), er_record::ClearanceOutcome::NoNotice);

    send(QStringLiteral("F"));
    EXPECT_EQ(listed(), QStringList{admission_ + "|SANTOS, ROSA|" + shownAt(FixedNow()) + "|open"});
    EXPECT_EQ(waiting(), 1);
    {
        frmClearPatient& w = OpenClearance();
        EXPECT_EQ(w.txtSname->text(), QStringLiteral("REYES"));
        EXPECT_EQ(w.txtRoomNo->text(), QStringLiteral("305"));
        EXPECT_EQ(w.txtOrderDate->text(), shownAt(FixedNow().addSecs(-1800)));
        EXPECT_EQ(w.txtDischargeNurse->text(), QStringLiteral("SANTOS, ROSA"));
        EXPECT_EQ(w.txtRemarks->toPlainText(), QStringLiteral("HOME WITH MEDICINES"));
        EXPECT_EQ(w.txtClearDate->text(), QStringLiteral("For clearing"));
        frmClearPatient::Unload();
    }
    EXPECT_EQ(clear(QStringLiteral("NO CHARGES")), er_record::ClearanceOutcome::Cleared);
    EXPECT_EQ(clear(QStringLiteral("AGAIN")), er_record::ClearanceOutcome::AlreadyCleared);
    EXPECT_EQ(listed(), QStringList{admission_ + "|SANTOS, ROSA|" + shownAt(FixedNow()) + "|clear"});
    EXPECT_EQ(waiting(), 0);

    discharge_order::RevocationRecord revoke{admission_, QStringLiteral("ERNURSE2"), QStringLiteral("NOT YET"), {}};
    const discharge_order::data::Notice sent = discharge_order::data::CheckDcrNotice(Db(), admission_);
    revoke.Loaded = {sent.Exists, sent.RecordStatus, sent.Noticedate};
    discharge_order::RevokeDischargeOrder(Db(), revoke);
    EXPECT_EQ(listed(), QStringList());

    SetClock(FixedNow().addSecs(3600));
    send(QStringLiteral("F"));
    EXPECT_EQ(listed(), QStringList{admission_ + "|SANTOS, ROSA|" + shownAt(FixedNow().addSecs(3600)) + "|open"});
    EXPECT_EQ(waiting(), 1);
    EXPECT_EQ(clear(QStringLiteral("SECOND")), er_record::ClearanceOutcome::Cleared);
    EXPECT_EQ(Db().Open(QStringLiteral("SELECT ClearRemarks FROM PATIENT_DATA..tbERDischargeNotice WHERE IdNum = ? ORDER BY ClearDate"),
                        {admission_})
                  .Text(0),
              QStringLiteral("NO CHARGES")) << "the first clearance is kept";
    EXPECT_EQ(waiting(), 0);
}

// A notice tells the ER that an admission is about to be discharged: the admission's order sent final ('F')
// and as billing takes it ('P', 'Y') is one, and the list, the main window's count, the clearance window and
// the clearance agree on it; an order saved ('S') or revoked ('R') is none, nor is an order of the ER's own
// visit in any state.
TEST_F(DischargeNoticeTest, OnlyAnAdmissionsOrderSentToBillingIsANoticeInTheListTheCountAndTheClearance)
{
    const QString visit = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum_}});
    struct Case {
        QString idNum;
        const char* status;
        bool notice;
    };
    const Case cases[] = {{admission_, "F", true}, {admission_, "P", true}, {admission_, "Y", true}, {admission_, "S", false},
                          {admission_, "R", false}, {visit, "F", false},     {visit, "P", false},     {visit, "Y", false}};
    const auto waiting = [&] {
        return Db().Call(QStringLiteral("PATIENT_DATA..spER_LoadDischargeNoticeCount")).rows.Value(QStringLiteral("recCount")).toInt();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.idNum == visit ? std::string("ER visit ") : std::string("admission ")) + c.status);
        DeleteNotices();
        AddNotice(c.idNum, FixedNow().addSecs(-600), {}, QStringLiteral("MAY GO HOME"), QLatin1String(c.status));

        frmDischargeNotice& list = frmDischargeNotice::Instance();
        list.Form_Load();
        ASSERT_EQ(list.notices->rowCount(), c.notice ? 1 : 0);
        if (c.notice) {
            EXPECT_EQ(list.notices->Text(0, 2), c.idNum);
            EXPECT_EQ(list.notices->IconKey(0), QStringLiteral("open"));
        }
        frmDischargeNotice::Unload();
        EXPECT_EQ(waiting(), c.notice ? 1 : 0);
        {
            frmClearPatient& w = OpenClearance(c.idNum);
            EXPECT_EQ(w.txtAdmNo->text(), c.notice ? c.idNum : QString());
            EXPECT_EQ(w.txtClearDate->text(), c.notice ? QStringLiteral("For clearing") : QString());
            frmClearPatient::Unload();
        }
        EXPECT_EQ(er_record::ClearPatientForDischarge(Db(), {c.idNum, QStringLiteral("ERNURSE2"), QStringLiteral("NO CHARGES")}),
                  c.notice ? er_record::ClearanceOutcome::Cleared : er_record::ClearanceOutcome::NoNotice);
        EXPECT_EQ(CountRows(QStringLiteral("PATIENT_DATA..tbERDischargeNotice")), c.notice ? 1 : 0);
        EXPECT_EQ(waiting(), 0);
    }
}

// However the list closes, the caller reads what was picked, and the main window watches notices again.
TEST_F(DischargeNoticeTest, PickingAndClosingAnswerIdNumAndValidAndSwitchTheNoticeTimerOn)
{
    session::mdiERMenu menu;
    struct Case {
        const char* name;
        bool withNotice;
        std::function<void(frmDischargeNotice&)> user;
        bool valid;
    };
    const auto selectFirst = [](frmDischargeNotice& w) {
        w.lvwRequest->setCurrentIndex(w.notices->index(0, 0));
    };
    const Case cases[] = {
        {"Select with a row", true, [&](frmDischargeNotice& w) { selectFirst(w); w.cmdSelect_Click(); }, true},
        {"a double-click", true, [&](frmDischargeNotice& w) {
             selectFirst(w);
             Q_EMIT w.lvwRequest->doubleClicked(w.notices->index(0, 1));
         }, true},
        {"Select without a row, then the close box", true, [](frmDischargeNotice& w) {
             w.cmdSelect_Click();
             EXPECT_FALSE(w.Valid()) << "nothing picked, the window stays";
             w.close();
         }, false},
        {"no notice: Select, then Close", false, [](frmDischargeNotice& w) {
             EXPECT_EQ(w.notices->rowCount(), 0);
             w.cmdSelect_Click();
             w.cmdClose_Click();
         }, false},
        {"a row picked, then Close", true, [&](frmDischargeNotice& w) { selectFirst(w); w.cmdClose_Click(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeleteNotices();
        if (c.withNotice)
            AddNotice(admission_, FixedNow());
        menu.SetTimerOn(QStringLiteral("tmrNotice"), false);
        Ui().OnModal(QStringLiteral("frmDischargeNotice"), [&c](QDialog& d) { c.user(static_cast<frmDischargeNotice&>(d)); });
        const frmDischargeNotice::Pick pick = frmDischargeNotice::Show();
        EXPECT_EQ(pick.Valid, c.valid);
        EXPECT_EQ(pick.IdNum, c.valid ? admission_ : QString());
        EXPECT_FALSE(frmDischargeNotice::Loaded());
        EXPECT_TRUE(menu.Timer(QStringLiteral("tmrNotice"))->isActive());
    }
}

TEST_F(DischargeNoticeTest, TheClearanceWindowShowsAnOpenNoticeReadyAndAClearedOneReadOnly)
{
    struct Case {
        const char* name;
        QVariant cleared;
        QString clearDate, clearedBy, remarks;
        bool saveEnabled;
    };
    const Case cases[] = {
        {"open", QVariant(), "For clearing", "(ERTEST) DELA CRUZ, JUANA SANTOS", "", true},
        {"cleared", FixedNow().addSecs(-60), modGlobals::checks::RegionalDateTime(FixedNow().addSecs(-60)), "ERNURSE2", "NO CHARGES",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeleteNotices();
        AddNotice(admission_, FixedNow().addSecs(-600), c.cleared);
        frmClearPatient& w = OpenClearance();
        EXPECT_EQ(w.txtSname->text(), QStringLiteral("REYES"));
        EXPECT_EQ(w.txtFname->text(), QStringLiteral("ANA"));
        EXPECT_EQ(w.txtHospNo->text(), hospNum_);
        EXPECT_EQ(w.txtAdmNo->text(), admission_);
        EXPECT_EQ(w.txtRoomNo->text(), QStringLiteral("305"));
        EXPECT_EQ(w.txtDoctor->text(), QStringLiteral("GARCIA, MARIA"));
        EXPECT_EQ(w.txtNoticeDate->text(), modGlobals::checks::RegionalDateTime(FixedNow().addSecs(-600)));
        EXPECT_EQ(w.txtRemarks->toPlainText(), QStringLiteral("MAY GO HOME"));
        EXPECT_EQ(w.txtClearDate->text(), c.clearDate);
        EXPECT_EQ(w.txtClearedBy->text(), c.clearedBy);
        EXPECT_EQ(w.txtClearRemarks->toPlainText(), c.remarks);
        EXPECT_EQ(w.txtClearRemarks->isReadOnly(), !c.saveEnabled);
        EXPECT_EQ(w.cmdSave->isEnabled(), c.saveEnabled);
        EXPECT_TRUE(w.txtSname->isReadOnly());
        frmClearPatient::Unload();
    }
}

TEST_F(DischargeNoticeTest, ClearingStoresTheValidatedUserAndRemarksWithBackquotes)
{
    AddNotice(admission_, FixedNow().addSecs(-600));
    frmClearPatient& w = OpenClearance();
    Type(*w.txtClearRemarks, QStringLiteral("PT'S BILL PAID"));
    EXPECT_EQ(w.txtClearRemarks->toPlainText(), QStringLiteral("PTS BILL PAID")) << "a typed apostrophe is dropped";
    w.txtClearRemarks->setPlainText(QStringLiteral("O'BRIEN CLEARED, RECEIPT NO. 12345 ATTACHED"));  // pasted
    EXPECT_EQ(w.txtClearRemarks->toPlainText(), QStringLiteral("O'BRIEN CLEARED, RECEIPT NO. 1")) << "at most 30 characters";

    ScriptValidation(false);  // nobody signs in: nothing happens, no box
    w.cmdSave_Click();
    EXPECT_TRUE(BoxTexts().isEmpty());
    EXPECT_TRUE(Cleared(QStringLiteral("ClearDate")).isEmpty());

    AddUser(QStringLiteral("CLERK2"), QStringLiteral("TAN"), QStringLiteral("LIZA"), QString(), QStringLiteral("clerk-code"));
    ScriptValidationAs(QStringLiteral("CLERK2"), QStringLiteral("clerk-code"));
    Ui().Answer(ui::Button::Ok);
    w.cmdSave_Click();
    EXPECT_EQ(BoxTexts(), QStringList({"Patient has been cleared for discharge."}));
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(Cleared(QStringLiteral("UserID")), QStringLiteral("CLERK2")) << "the validated user, not the signed-in one";
    EXPECT_EQ(Cleared(QStringLiteral("ClearRemarks")), QStringLiteral("O`BRIEN CLEARED, RECEIPT NO. 1"));
    EXPECT_EQ(Db().Open(QStringLiteral("SELECT ClearDate FROM PATIENT_DATA..tbERDischargeNotice")).Date(QStringLiteral("ClearDate")), FixedNow());
}

TEST_F(DischargeNoticeTest, ANoticeClearedElsewhereSinceTheWindowOpenedIsRefusedAndNothingWritten)
{
    AddNotice(admission_, FixedNow().addSecs(-600));
    frmClearPatient& w = OpenClearance();
    w.txtClearRemarks->setPlainText(QStringLiteral("SECOND CLEARANCE"));
    std::unique_ptr<db::Connection> other = OpenSecondWorkstation();
    ASSERT_EQ(er_record::ClearPatientForDischarge(*other, {admission_, QStringLiteral("ERNURSE2"), QStringLiteral("FIRST")}),
              er_record::ClearanceOutcome::Cleared);
    ScriptValidation(true);
    Ui().Answer(ui::Button::Ok);
    w.cmdSave_Click();
    EXPECT_EQ(BoxTexts(), QStringList({"Patient was already cleared for discharge."}));
    EXPECT_EQ(Cleared(QStringLiteral("UserID")), QStringLiteral("ERNURSE2"));
    EXPECT_EQ(Cleared(QStringLiteral("ClearRemarks")), QStringLiteral("FIRST"));
    EXPECT_NE(w.result(), QDialog::Accepted);
}

// Neither window lets a server error through: the standard box shows and the window goes on.
TEST_F(DischargeNoticeTest, ServerErrorsShowTheStandardBoxAndKeepTheWindow)
{
    AddNotice(admission_, FixedNow().addSecs(-600));
    {
        FailingStatements failing(Db(), QStringLiteral("spER_LoadDischargeNotice"));
        Ui().Answer(ui::Button::Ok);
        frmDischargeNotice& list = frmDischargeNotice::Instance();
        list.Form_Load();
        EXPECT_EQ(list.notices->rowCount(), 0);
        frmDischargeNotice::Unload();
    }
    frmClearPatient& w = OpenClearance();
    {
        FailingStatements failing(Db(), QStringLiteral("spER_ClearPatientForDischarge"), FailingStatements::Transactions::Pass);
        ScriptValidation(true);
        Ui().Answer(ui::Button::Ok);
        w.cmdSave_Click();
    }
    ASSERT_EQ(BoxTexts().size(), 2);
    EXPECT_TRUE(BoxTexts()[1].contains(FailingStatements::Text()));
    EXPECT_TRUE(frmClearPatient::Loaded());
    EXPECT_NE(w.result(), QDialog::Accepted);
    EXPECT_TRUE(Cleared(QStringLiteral("ClearDate")).isEmpty());
}

TEST_F(DischargeNoticeTest, TheMenuCommandOpensTheClearanceOnlyForAPickedNotice)
{
    er_record::WireERRecordCommands();
    AddNotice(admission_, FixedNow());
    QString shown;
    Ui().OnModal(QStringLiteral("frmDischargeNotice"), [](QDialog& d) { d.reject(); });
    session::WiredCommand(QStringLiteral("mnuListDischargeNotice"))();
    Ui().OnModal(QStringLiteral("frmDischargeNotice"), [](QDialog& d) {
        auto& w = static_cast<frmDischargeNotice&>(d);
        w.lvwRequest->setCurrentIndex(w.notices->index(0, 0));
        w.cmdSelect_Click();
    });
    Ui().OnModal(QStringLiteral("frmClearPatient"), [&shown](QDialog& d) {
        shown = static_cast<frmClearPatient&>(d).txtAdmNo->text();
        d.reject();
    });
    session::WiredCommand(QStringLiteral("mnuListDischargeNotice"))();
    EXPECT_EQ(Ui().ModalsRun(), QStringList({"frmDischargeNotice", "frmDischargeNotice", "frmClearPatient"}));
    EXPECT_EQ(shown, admission_);
    EXPECT_TRUE(Cleared(QStringLiteral("ClearDate")).isEmpty()) << "closing the clearance writes nothing";
}

}  // namespace
