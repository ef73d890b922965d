// The order's one transaction: the rows each mode writes by site and switch, all or nothing when a write
// fails, the guards against another workstation's or billing's change, and two workstations at once.
#include "discharge_order/data/DischargeOrderData.h"
#include "platform/server/EmbeddedServer.h"
#include "session/checks/RequestChecks.h"
#include "tests/discharge_order/DischargeOrderFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FailingStatements.h"

namespace {

using namespace discharge_order;

class OrderSaveTest : public DischargeOrderTest {
protected:
    void SetUp() override
    {
        DischargeOrderTest::SetUp();
        InsertRow("STATION..tbPHICDxRole", {{"RoleID", "2"}, {"Role", "Surgeon"}, {"RoleColor", "255"}, {"Status", "Y"}});
        InsertRow("STATION..tbERAdditionalFee", {{"ItemID", "E009"}, {"Amount", 150}});
    }
    // What an earlier save left: a fee of each case type, a diagnosis and a coded row.
    void EarlierRows()
    {
        for (const char* type : {"1", "2", ""})
            InsertRow("STATION..tbNurseProfFees", {{"IDNUM", idNum}, {"DOCTORID", QString("OLD") + type}, {"DOCTORNAME", "OLD DOCTOR"},
                                                   {"PF", 100}, {"ORDERNUMBER", 1}, {"CASETYPE", type}});
        InsertRow("PATIENT_DATA..tbPatientDiagnosis", {{"IDNUM", idNum}, {"DIAGNOSISID", "R50.9"}, {"ORDERNUMBER", 1}, {"PRIMARYDIAGNOSIS", "Y"}});
        InsertRow("STATION..tbPxICDRVS", {{"IDNUM", idNum}, {"CASETYPE", ""}, {"RVS", ""}, {"ICD", "R50.9"}, {"ICDDEScRIPTION", "FEVER"}, {"RVSDESCRIPTION", ""}});
    }
    // The notice as a window opening now would hold it.
    LoadedNotice LoadedNow()
    {
        const data::Notice notice = data::CheckDcrNotice(Db(), idNum);
        return {notice.Exists, notice.RecordStatus, notice.Noticedate};
    }
};

// Each mode, site and switch writes its own kinds of rows, each replacing the visit's earlier set; what a
// kind's switch leaves out keeps the earlier rows. Descriptions keep their one apostrophe.
TEST_F(OrderSaveTest, RowsWrittenByModeSiteAndSwitch)
{
    const QStringList oldCaseRateFees{"1|OLD1|OLD DOCTOR|100|1|-", "2|OLD2|OLD DOCTOR|100|1|-"};
    const QStringList newCaseRateFees{"1|D002|SANTIAGO, MARIA|4500|1|-", "2|D003|DE GUZMAN, ROSA|1440|1|-"};
    const QStringList oldDiagnoses{"R50.9|1|Y"}, newDiagnoses{"J18.9|1|Y", "K35.8|2|N"};
    const QStringList oldCoded{"||R50.9|FEVER|"};
    const QStringList coded{"1||J18.9|PNEUMONIA, O'NEIL TYPE|", "2|44950|K35.8|ACUTE APPENDICITIS|APPENDECTOMY", "|44950X|||DRAINAGE"};
    const QStringList brloCoded{"1||J18.9|PNEUMONIA, O'NEIL TYPE|", "2|44950|K35.8|APPENDECTOMY|90", "|44950X||DRAINAGE|BRLO RVS TEXT"};
    const QString other = "|0|DR. O'HARA|800|2|-", brloOther = "|0|DR. O'HARA|800|2|2", oldOther = "|OLD|OLD DOCTOR|100|1|-";
    const struct Case {
        const char* name;
        const char* mode;
        bool useICD, hide, brlo, grids;
        QStringList fees, diagnoses, coded;
    } cases[] = {
        {"save", "S", true, false, false, true, QStringList{other} + newCaseRateFees, newDiagnoses, coded},
        {"send", "F", true, false, false, true, QStringList{other} + newCaseRateFees, newDiagnoses, coded},
        {"save, case rates hidden", "S", true, true, false, true, QStringList{other} + oldCaseRateFees, newDiagnoses, coded},
        {"send at BRLO", "F", true, true, true, true, QStringList{brloOther} + oldCaseRateFees, newDiagnoses, brloCoded},
        {"save at BRLO with case rates", "S", true, false, true, true, QStringList{brloOther} + newCaseRateFees, newDiagnoses, brloCoded},
        {"save, free-text diagnosis", "S", false, false, false, true, QStringList{other} + newCaseRateFees, oldDiagnoses, oldCoded},
        {"send without case rates", "F", true, false, false, false, QStringList{oldOther} + oldCaseRateFees, newDiagnoses, coded},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* table : {"STATION..tbNurseProfFees", "PATIENT_DATA..tbPatientDiagnosis", "STATION..tbPxICDRVS",
                                  "STATION..tbNurseDischargeNotice"})
            Db().Execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        EarlierRows();
        DischargeOrderRecord record = Order(c.mode);
        record.Notice.UseICDNurseDischarge = c.useICD;
        record.Notice.HideCaseRateOptions = c.hide;
        record.Notice.Brlo = c.brlo;
        record.Notice.FeesFromGrids = c.grids;
        WriteDischargeOrder(Db(), record);
        EXPECT_EQ(Fees(), c.fees);
        EXPECT_EQ(Diagnoses(), c.diagnoses);
        EXPECT_EQ(Coded(), c.coded);
        EXPECT_EQ(NoticeStatus(), c.mode);
    }
}

// The send keeps the checked items alone, by the validating user, and adds the ER fee once; a save
// touches neither.
TEST_F(OrderSaveTest, SendKeepsCheckedItemsAndAddsTheERFee)
{
    InsertRow("STATION..tbNurse_BillingCheckList", {{"IDNum", idNum}, {"ItemID", 4}, {"UserID", "OTHER"}});
    DischargeOrderRecord save = Order("S");
    save.WriteCheckList = true;
    save.AddERFee = true;
    WriteDischargeOrder(Db(), save);
    EXPECT_EQ(Checked(), QStringList{"4|OTHER"});
    EXPECT_EQ(CountRows("BILLING..tbBillOPDailyOut"), 0);

    DischargeOrderRecord send = Order("F");
    send.Loaded = LoadedNow();
    send.WriteCheckList = true;
    send.AddERFee = true;
    WriteDischargeOrder(Db(), send);
    EXPECT_EQ(Checked(), QStringList({"1|ERTEST", "6|ERTEST"}));
    EXPECT_EQ(Rows("SELECT ItemID, Amount FROM BILLING..tbBillOPDailyOut WHERE IDNum = ?"), QStringList{"E009|150"});
}

// A failing write anywhere, the ER fee's included, leaves the earlier order as it was.
TEST_F(OrderSaveTest, FailureAtAnyWriteLeavesTheEarlierOrder)
{
    EarlierRows();
    WriteDischargeOrder(Db(), Order("S"));
    const QStringList before = Everything();
    for (const char* fragment : {"tbNurseProfFees", "tbPatientDiagnosis", "tbPxICDRVS", "Nurse_SendDcrNotice", "tbNurse_BillingCheckList",
                                 "Save_Patient_BillingCheckList", "AddAdditionalERFee"}) {
        SCOPED_TRACE(fragment);
        for (int passed = 0; passed < 3; ++passed) {
            FailingStatements failing(Db(), QString::fromLatin1(fragment), FailingStatements::Transactions::Pass);
            failing.PassFirst(passed);
            DischargeOrderRecord send = Order("F");
            send.Loaded = LoadedNow();
            send.WriteCheckList = true;
            send.AddERFee = true;
            EXPECT_THROW(WriteDischargeOrder(failing, send), db::DbError);
            if (failing.Failures() == 0)
                ADD_FAILURE() << "nothing failed after " << passed;
            EXPECT_EQ(Db().TransactionLevel(), 0);
            EXPECT_EQ(Everything(), before);
            if (QLatin1String(fragment) != QLatin1String("tbNurseProfFees") && QLatin1String(fragment) != QLatin1String("tbPatientDiagnosis"))
                break;  // one statement of its kind
        }
    }
}

// What changed since the window opened refuses the save with nothing written: another workstation's save
// or send, billing's processing, benefits computed meanwhile, a request left pending.
TEST_F(OrderSaveTest, GuardsRefuseWhatChangedSinceTheWindowOpened)
{
    WriteDischargeOrder(Db(), Order("S"));
    const LoadedNotice opened = LoadedNow();
    const struct Case {
        const char* name;
        const char* meanwhile;
        const char* mode;
        bool philHealth, requests;
        QString refusal;
    } cases[] = {
        {"saved elsewhere", "UPDATE STATION..tbNurseDischargeNotice SET NoticeDate = DATEADD(mi, 1, NoticeDate) WHERE IDNUM = ?", "S",
         false, false, ChangedElsewhereText()},
        {"sent elsewhere", "UPDATE STATION..tbNurseDischargeNotice SET RECORDSTATUS = 'F' WHERE IDNUM = ?", "F", false, false,
         ChangedElsewhereText()},
        {"processed by billing", "UPDATE STATION..tbNurseDischargeNotice SET RECORDSTATUS = 'P' WHERE IDNUM = ?", "S", false, false,
         ChangedElsewhereText()},
        {"benefits computed", "INSERT INTO MEDICARE..TBMEDACTUAL (IDNUM, Amount) VALUES (?, 1)", "S", true, false,
         PhilHealthComputedText("Santos, Juan Reyes")},
        {"request pending", "INSERT INTO STATION..TBNurseCommunicationFile (IDNum, RecordStatus) VALUES (?, '')", "F", false, true,
         PendingRequestsText()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Db().Execute("UPDATE STATION..tbNurseDischargeNotice SET RECORDSTATUS = 'S', NoticeDate = ? WHERE IDNUM = ?", {opened.Noticedate, idNum});
        Db().Execute("DELETE FROM MEDICARE..TBMEDACTUAL");
        Db().Execute("DELETE FROM STATION..TBNurseCommunicationFile");
        Db().Execute(QString::fromLatin1(c.meanwhile), {idNum});
        const QStringList before = Everything();
        DischargeOrderRecord record = Order(c.mode);
        record.Notice.Remarks = QStringLiteral("TYPED HERE");
        record.Loaded = opened;
        record.RefuseWhenPhilHealthComputed = c.philHealth;
        record.RefuseWhenRequestsPending = c.requests;
        try {
            WriteDischargeOrder(Db(), record);
            ADD_FAILURE() << "saved";
        } catch (const OrderRefused& refused) {
            EXPECT_EQ(refused.Text(), c.refusal);
        }
        EXPECT_EQ(Everything(), before);
        EXPECT_EQ(Db().TransactionLevel(), 0);
    }
}

// After a send the request checks see the final order; after a save they do not.
TEST_F(OrderSaveTest, RequestsAreRefusedOnceTheOrderIsSentFinal)
{
    WriteDischargeOrder(Db(), Order("S"));
    EXPECT_FALSE(modGlobals::HasPendingDischargeNotice(idNum));
    DischargeOrderRecord send = Order("F");
    send.Loaded = LoadedNow();
    WriteDischargeOrder(Db(), send);
    EXPECT_TRUE(modGlobals::HasPendingDischargeNotice(idNum));
    const data::Notice notice = data::CheckDcrNotice(Db(), idNum);
    EXPECT_EQ(notice.RecordStatus, "F");
    EXPECT_EQ(notice.Noticedate, FixedNow());
    EXPECT_EQ(notice.Remarks, "O'BRIEN'S REMARK");
    EXPECT_EQ(notice.OrderedDate, FixedNow().addSecs(-3600));
}

// (file, IdNum, remarks): saves a new order of the visit on a workstation of its own, once both are
// ready; says "saved" or "refused".
int SaveNewOrder(const QStringList& args)
{
    auto conn = server::Open(args.value(0), false);
    DischargeOrderRecord record;
    record.Notice.IdNum = args.value(1);
    record.Notice.Remarks = args.value(2);
    record.Notice.Mode = QStringLiteral("S");
    record.Notice.UseICDNurseDischarge = true;
    record.Notice.Fees.Others = {{1, "D00" + args.value(2).right(1), "DOCTOR " + args.value(2), "500", ""}};
    record.Notice.Coded = {{"", "J18.9", "", "PNEUMONIA " + args.value(2), "", "", "", "", "", CaseRateTag::First}};
    if (!SayReadyAndWaitForGo())
        return 1;
    try {
        WriteDischargeOrder(*conn, record);
        Say("saved");
    } catch (const OrderRefused&) {
        Say("refused");
    }
    return 0;
}
const ChildRoutineRegistration kSaveNewOrder("save-new-discharge-order", SaveNewOrder);

// Two workstations saving one new order at once: the later is refused, and the visit holds the whole of
// the earlier one, never a mix.
TEST_F(OrderSaveTest, TwoWorkstationsSavingOneOrderTheLaterIsRefused)
{
    auto first = StartChild("save-new-discharge-order", {HospitalPath(), idNum, "STATION 1"});
    auto second = StartChild("save-new-discharge-order", {HospitalPath(), idNum, "STATION 2"});
    ASSERT_TRUE(GoTogether({first.get(), second.get()}));
    QStringList outcomes = FinishChild(*first) + FinishChild(*second);
    outcomes.sort();
    EXPECT_EQ(outcomes, QStringList({"refused", "saved"}));
    const QString remarks = Rows("SELECT Remarks FROM STATION..tbNurseDischargeNotice WHERE IDNUM = ?").join(u',');
    const QString station = remarks.right(1);
    EXPECT_EQ(Fees(), QStringList{"|D00" + station + "|DOCTOR STATION " + station + "|500|1|-"});
    EXPECT_EQ(Coded(), QStringList{"1||J18.9|PNEUMONIA STATION " + station + "|"});
}

}  // namespace
