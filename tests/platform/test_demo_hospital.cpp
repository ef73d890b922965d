// The demo hospital looks like an ER in the middle of a shift: its visits are in every state the
// system knows, dated by the server clock at the moment the demo was made.
#include "platform/server/EmbeddedServer.h"
#include "tests/support/ErTest.h"

namespace {

class DemoHospitalTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        server::LoadDemoData(Db());
    }

    int Count(const QString& sql) { return Db().Open(sql).Int(0); }
};

TEST_F(DemoHospitalTest, HoldsVisitsInEveryState)
{
    const QString er = QStringLiteral("FROM PATIENT_DATA..tbOutPatient O JOIN PATIENT_DATA..tbERMaster E ON E.IDNum = O.IDNum ");
    const QString open = QStringLiteral("O.DcrDate IS NULL AND O.RecordStatus <> 'R' ");
    const QString openPersonsVisit = QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatient O JOIN PATIENT_DATA..tbMaster M "
                                                    "ON M.HospNum = O.HospNum WHERE ") + open;
    const struct {
        const char* state;
        QString count;
        int atLeast;
    } states[] = {
        {"persons", QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbMaster"), 60},
        {"ER visits registered in this shift and open",
         QStringLiteral("SELECT COUNT(*) ") + er + QStringLiteral("WHERE ") + open +
             QStringLiteral("AND DATEDIFF(hh, O.AdmDate, GETDATE()) < 12"),
         12},
        {"edited (saved again after registration)",
         QStringLiteral("SELECT COUNT(*) FROM (SELECT Idnum FROM STATION..tbStationLogs WHERE Remarks = 'Save Registration Info' "
                        "GROUP BY Idnum HAVING COUNT(*) > 1) X"),
         2},
        {"revoked", QStringLiteral("SELECT COUNT(*) ") + er + QStringLiteral("WHERE O.RecordStatus = 'R'"), 2},
        {"discharged from the ER",
         QStringLiteral("SELECT COUNT(*) ") + er + QStringLiteral("WHERE O.DcrDate IS NOT NULL AND E.DcrDate IS NOT NULL"), 8},
        {"account closed by billing", QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatient WHERE BillingDate IS NOT NULL"), 1},
        {"out-patient clinic visits (no ER register entry)",
         QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatient O WHERE NOT EXISTS "
                        "(SELECT 1 FROM PATIENT_DATA..tbERMaster E WHERE E.IDNum = O.IDNum)"),
         2},
        {"in-patients still admitted", QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbPatient WHERE DcrDate IS NULL"), 3},
        {"admitted from an ER visit",
         QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbPatient P JOIN PATIENT_DATA..tbERMaster E ON E.IDNum = P.OPDIdNum"), 1},
        {"cash (personal account, walk-in)",
         QStringLiteral("SELECT COUNT(*) ") + er + QStringLiteral("WHERE ") + open +
             QStringLiteral("AND O.AccountNum = O.HospNum AND E.PatientClassification = 'W'"),
         3},
        {"HMO with LOA and approval number",
         QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatient O JOIN BUILD_FILE..tbCoCompany C ON C.AccountNum = O.AccountNum "
                        "WHERE C.Class = 'P' AND O.LOANum <> '' AND O.HMOApprovalNum <> '' AND ") + open,
         1},
        {"company account",
         QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatient O JOIN BUILD_FILE..tbCoCompany C ON C.AccountNum = O.AccountNum "
                        "WHERE C.Class = 'C' AND ") + open,
         1},
        {"PhilHealth member on the visit",
         QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatient O JOIN PATIENT_DATA..tbMaster2 M2 ON M2.HospNum = O.HospNum "
                        "JOIN MEDICARE..tbAdmPHICTable T ON T.PHICCode = O.MedicareType WHERE M2.Philhealth = '1' AND ") + open,
         2},
        {"blacklisted person", QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbMaster WHERE PatientStatus = 'B'"), 1},
        {"senior citizen with an open visit", openPersonsVisit + QStringLiteral("AND DATEDIFF(yy, M.BirthDate, GETDATE()) > 60"), 1},
        {"child with an open visit", openPersonsVisit + QStringLiteral("AND DATEDIFF(yy, M.BirthDate, GETDATE()) < 12"), 1},
        {"tagged for the OR",
         QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbERForOR T JOIN PATIENT_DATA..tbOutPatient O ON O.IDNum = T.IDNum WHERE ") + open,
         1},
        {"visit with a package",
         QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatient O JOIN BUILD_FILE..tbCoADmPackage K ON K.PackageID = O.PackageID "
                        "WHERE ") + open,
         1},
        {"pending request to admit",
         QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbER_Admitting_Communication WHERE ISNULL(RecordStatus,'') = ''"), 1},
        {"doctor and service on every visit",
         QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatient O JOIN BUILD_FILE..tbCoDoctor D ON D.DoctorID = O.DoctorID1 "
                        "JOIN BUILD_FILE..tbCoService S ON S.ServiceID = O.ServiceID1"),
         Count(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatient"))},
    };
    for (const auto& s : states)
        EXPECT_GE(Count(s.count), s.atLeast) << s.state;

    // Nothing is dated after the server clock, and every open ER visit arrived within the last day.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatient WHERE AdmDate > GETDATE() OR DcrDate > GETDATE()")), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) ") + er + QStringLiteral("WHERE ") + open +
                    QStringLiteral("AND DATEDIFF(hh, O.AdmDate, GETDATE()) > 24")),
              0);
}

// Registrations made on the demo draw numbers after the demo's own.
TEST_F(DemoHospitalTest, NewVisitNumbersNeverMeetTheDemosOwn)
{
    const QString idNum = Db().Call(QStringLiteral("PATIENT_DATA..ER_NewIDNum"), {}, {QStringLiteral("@ERIDNum")})
                              .Output(QStringLiteral("@ERIDNum"))
                              .toString() +
                          QStringLiteral("B");
    const QString erNum =
        Db().Call(QStringLiteral("PATIENT_DATA..ER_NewERNum"), {}, {QStringLiteral("@ERNum")}).Output(QStringLiteral("@ERNum")).toString();
    EXPECT_TRUE(Db().Open(QStringLiteral("SELECT 1 FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?"), {idNum}).Eof()) << idNum.toStdString();
    EXPECT_TRUE(Db().Open(QStringLiteral("SELECT 1 FROM PATIENT_DATA..tbERMaster WHERE ERNum = ?"), {erNum}).Eof()) << erNum.toStdString();
}

// Every counter of the demo stands after the numbers its rows use: the number a window shows as the next
// one is the number its save stamps (a counter behind its rows shows one number and posts another).
TEST_F(DemoHospitalTest, EveryCounterStandsAfterTheNumbersItsRowsUse)
{
    const auto value = [&](const QString& sql, qint64 missing) {
        db::Recordset rs = Db().Open(sql);
        return rs.Eof() || rs.Value(0).isNull() ? missing : qint64(rs.Number(0));
    };
    const auto padded = [](const char* prefix, qint64 number) {
        return QLatin1String(prefix) + QStringLiteral("%1").arg(number, 6, 10, QLatin1Char('0'));
    };
    const auto erCounter = [&](const char* name) {
        return value(QStringLiteral("SELECT LastNumber FROM PATIENT_DATA..tbERCounter WHERE CounterName = '%1'").arg(QLatin1String(name)), 0) + 1;
    };
    const auto slipCounter = [&](const char* column) {
        return value(QStringLiteral("SELECT %1 FROM PATIENT_DATA..tbERChargeSlip").arg(QLatin1String(column)), 1);
    };
    const auto drugCounter = [&](const char* name) {
        return value(QStringLiteral("SELECT LastNumber FROM INVENTORY..tbInvCounter WHERE CounterName = '%1'").arg(QLatin1String(name)), 1);
    };
    const auto formCounter = [&](const char* kind) {
        return value(QStringLiteral("SELECT LastNumber FROM LABORATORY..tbLabRequestFormCounter WHERE FormKind = '%1'").arg(QLatin1String(kind)), 0) + 1;
    };
    const QStringList billingRefs = {"BILLING..tbBillDailyBill.RefNum", "BILLING..tbBillOPDailyOut.RefNum", "INVENTORY..tbInvStockcard.RefNum",
                                     "BILLING..tbCashAssessment.AssessNum"};
    const QStringList creditMemos = {"INVENTORY..tbInvStockcard.CreditMemoNum", "INVENTORY..TBPHARMACOMMUNICATION.CreditMemo",
                                     "STATION..tbBillAdjustInfo.RefNum", "INVENTORY..tbInvStockcard.RefNum"};
    const struct {
        const char* counter;
        QString next;           // the number its next draw gives, as it is stamped
        QStringList usedIn;     // table.column holding the numbers in use
    } counters[] = {
        {"visit number", QString::number(erCounter("IDNUM")) + u'B',
         {"PATIENT_DATA..tbOutPatient.IDNum", "PATIENT_DATA..tbERMaster.IDNum", "PATIENT_DATA..tbOutPatientHistory.IDNum"}},
        {"ER register number", QString::number(erCounter("ERNUM")), {"PATIENT_DATA..tbERMaster.ERNum"}},
        {"hospital number", QString::number(erCounter("HOSPNUM")), {"PATIENT_DATA..tbMaster.HospNum"}},
        {"charge slip", u'C' + QString::number(slipCounter("ChargeSlip")) + u'T', billingRefs},
        {"assessment", QStringLiteral("ER") + QString::number(slipCounter("AssessNum")), billingRefs},
        {"admission's charge slip", QStringLiteral("ER2") + QString::number(slipCounter("IChargeSlip")), billingRefs},
        {"visit's charge slip", QStringLiteral("ER1") + QString::number(slipCounter("OChargeSlip")), billingRefs},
        {"credit-memo advice", QStringLiteral("ER") + QString::number(value(QStringLiteral("SELECT CMAdvisenum FROM BILLING..tbAssessmentNum"), 1)),
         {"BILLING..tbCashCMAdvise.CMAdviseNum"}},
        {"credit memo", padded("CM", drugCounter("CREDITMEMO")), creditMemos},
        {"adjustment slip", padded("AS", drugCounter("ADJUSTMENT")), creditMemos},
        {"cytology form", padded("CY-", formCounter("0")), {"LABORATORY..tbLabRequestForm_Cytology.ControlNum"}},
        {"surgical pathology form", padded("SP-", formCounter("1")), {"LABORATORY..tbLabRequestForm_Surgical.ControlNum"}},
    };
    for (const auto& counter : counters) {
        SCOPED_TRACE(counter.counter);
        for (const QString& place : counter.usedIn) {
            const qsizetype dot = place.lastIndexOf(u'.');
            const QString sql = QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(place.left(dot), place.mid(dot + 1));
            EXPECT_TRUE(Db().Open(sql, {counter.next}).Eof()) << counter.next.toStdString() << " is in use in " << place.toStdString();
        }
    }
}

// The demo's assessment lines are named as the entry names a line, and the credit-memo window names the
// paid ones from their departments' catalogues, the laboratory's and the x-ray's among them.
TEST_F(DemoHospitalTest, AssessmentLinesAreNamedFromTheirCatalogues)
{
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbCashAssessment WHERE ISNULL(Description, '') = '' "
                                   "AND ISNULL(RecordStatus, '') <> 'R'")),
              0);
    const struct {
        const char* visit;
        const char* receipt;
        QStringList named;  // item=description, as listed
    } receipts[] = {
        {"2600008B", "OR-558201", {"L001=COMPLETE BLOOD COUNT"}},
        {"2600008B", "OR-558230", {"L002=PLATELET COUNT", "L003=HEMOGLOBIN", "X001=CHEST PA"}},
        {"CASH", "OR-558240", {"D001=VILLAREAL, ANTONIO"}},
    };
    for (const auto& receipt : receipts) {
        SCOPED_TRACE(receipt.receipt);
        QStringList listed;
        for (db::Recordset rs = Db().Call(QStringLiteral("PATIENT_DATA..sp_Get_Patient_CashCM"),
                                          {QLatin1String(receipt.visit), QStringLiteral("ER"), QLatin1String(receipt.receipt)})
                                    .rows;
             !rs.Eof(); rs.MoveNext())
            listed << rs.Text(1) + u'=' + rs.Text(3);
        listed.sort();
        EXPECT_EQ(listed, receipt.named);
    }
}

// The demo's discharged ER visits are stored as the ER record's save stores a discharge: the same discharge
// on the visit and on its ER register entry, and a disposition letter the record's options know, so the
// reports that read them (the logbook, the discharge report) tell where each patient went.
TEST_F(DemoHospitalTest, DischargedVisitsAreStoredAsTheERRecordStoresADischarge)
{
    QStringList badlyStored;
    for (db::Recordset rs = Db().Open(QStringLiteral(
             "SELECT O.IDNum FROM PATIENT_DATA..tbOutPatient O JOIN PATIENT_DATA..tbERMaster E ON E.IDNum = O.IDNum "
             "WHERE ISNULL(O.RecordStatus, '') <> 'R' AND (O.DcrDate IS NOT NULL OR E.DcrDate IS NOT NULL) "
             "AND (O.DcrDate IS NULL OR E.DcrDate IS NULL OR O.DcrDate <> E.DcrDate "
             "OR ISNULL(O.OPDStatus, '') NOT IN ('E', 'D', 'A', 'M', 'F', 'T', 'X'))"));
         !rs.Eof(); rs.MoveNext())
        badlyStored << rs.Text(0);
    EXPECT_TRUE(badlyStored.isEmpty()) << badlyStored.join(u',').toStdString();
    // A referral is stored with its letter: the referred patient's record reads "Referred".
    EXPECT_EQ(Db().Open(QStringLiteral("SELECT OPDStatus FROM PATIENT_DATA..tbOutPatient WHERE IDNum = '2600035B'")).Text(0), "T");
}

}  // namespace
