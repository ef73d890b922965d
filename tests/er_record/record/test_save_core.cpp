// The ER record save's transaction on a visit: what it writes, what it refuses when the visit changed
// since the window opened, and that a failure anywhere leaves the visit as it was.
#include "er_record/record/ERRecordSave.h"
#include "platform/db/ServerClock.h"
#include "platform/server/EmbeddedServer.h"
#include "tests/er_record/ERRecordFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FailingStatements.h"
#include "tests/support/WithoutAssumedNames.h"

using er_record::ERRecordValues;
using er_record::SaveRefused;

namespace {

// A consultation saved by the test user: doctor, service, diagnosis and complaints, discharged at the clock.
ERRecordValues Consultation(db::Connection& conn, const QString& hospNum, const QString& idNum, const QDateTime& now)
{
    ERRecordValues v;
    v.hospNum = hospNum;
    v.idNum = idNum;
    v.category = QStringLiteral("E");
    v.classification = QStringLiteral("0");
    v.user = QStringLiteral("ERTEST");
    v.site = QStringLiteral("DEMO");
    v.services = {QStringLiteral("IM"), "", "", "", ""};
    v.doctors = {QStringLiteral("D100"), "", "", "", ""};
    v.diagnoses = {QStringLiteral("A90"), "", "", "", ""};
    v.findings = QStringLiteral("O'BRIEN SIGN NEGATIVE");
    v.medications = QStringLiteral("PARACETAMOL 500 MG");
    v.complaints = QStringLiteral("FEVER X 3 DAYS");
    v.admission = now.addSecs(-3600);
    v.discharge = now;
    v.remarks = QStringLiteral("REST AT HOME");
    v.complaintIds = {QStringLiteral("CC01"), "", ""};
    v.briefHistory = QStringLiteral("NO ALLERGIES");
    v.loaded = er_record::data::ReadRecordAsLoaded(conn, hospNum, idNum);
    return v;
}

}  // namespace

class SaveCoreTest : public ERRecordTest {
protected:
    // What the save may touch of the visit and its person, as one text to compare.
    QString Snapshot(const QString& idNum)
    {
        QString all;
        const auto dump = [&](const QString& sql, const db::Params& params) {
            for (db::Recordset rs = Db().Open(sql, params); !rs.Eof(); rs.MoveNext()) {
                for (int i = 0; i < rs.FieldCount(); ++i)
                    all += rs.Text(i) + u'|';
                all += u'\n';
            }
        };
        dump(QStringLiteral("SELECT * FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?"), {idNum});
        dump(QStringLiteral("SELECT * FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = ?"), {idNum});
        dump(QStringLiteral("SELECT * FROM PATIENT_DATA..tbERMaster WHERE IDNum = ?"), {idNum});
        dump(QStringLiteral("SELECT * FROM PATIENT_DATA..tbER_Admitting_Communication WHERE OPDIDNum = ?"), {idNum});
        dump(QStringLiteral("SELECT * FROM PATIENT_DATA..tbERRecordUpdate WHERE IDNum = ?"), {idNum});
        dump(QStringLiteral("SELECT * FROM STATION..tbERDeathMaster WHERE HospNum = ?"), {hospNum_});
        return all;
    }

    void AddAdmissionRequest(const QString& idNum, const QString& status)
    {
        InsertRow("PATIENT_DATA..tbER_Admitting_Communication", {{"HospNum", hospNum_}, {"OPDIDNum", idNum}, {"RecordStatus", status},
                                                                 {"RequestDate", FixedNow().addSecs(-600)}});
    }

    QStringList Events(const QString& idNum)
    {
        QStringList events;
        for (db::Recordset rs = Db().Open(QStringLiteral("SELECT Remarks, TransDate FROM PATIENT_DATA..tbERRecordUpdate "
                                                         "WHERE IDNum = ? ORDER BY TransDate, Remarks"),
                                          {idNum});
             !rs.Eof(); rs.MoveNext())
            events << rs.Text(0) + u'@' + rs.Date(QStringLiteral("TransDate")).toString(QStringLiteral("MM/dd hh:mm"));
        return events;
    }
};

TEST_F(SaveCoreTest, TheDispositionIsStoredAsTheWindowReadsItBack)
{
    const QString idNum = AddVisit();
    ERRecordValues v = Consultation(Db(), hospNum_, idNum, FixedNow());
    v.classification = QStringLiteral("7");
    v.reason = QStringLiteral("NO ICU BED");
    v.referredTo = QStringLiteral("CITY GENERAL");
    er_record::SaveERRecord(Db(), v);

    frmUpdateERRecord& w = Open(idNum);
    EXPECT_EQ(w.ChosenCategory(), 0);
    EXPECT_EQ(w.ChosenERClass(), 7);
    EXPECT_EQ(w.txtDoctor[0]->text(), QStringLiteral("D100"));
    EXPECT_EQ(w.txtService[0]->text(), QStringLiteral("IM"));
    EXPECT_EQ(w.txtICDCode[0]->text(), QStringLiteral("A90"));
    EXPECT_EQ(w.txtFindings->toPlainText(), QStringLiteral("O'BRIEN SIGN NEGATIVE"));
    EXPECT_EQ(w.txtMedications->toPlainText(), QStringLiteral("PARACETAMOL 500 MG"));
    EXPECT_EQ(w.txtChiefComplaints->toPlainText(), QStringLiteral("FEVER X 3 DAYS"));
    EXPECT_EQ(w.txtChiefID[0]->text(), QStringLiteral("CC01"));
    EXPECT_EQ(w.txtRemarks->toPlainText(), QStringLiteral("REST AT HOME"));
    EXPECT_EQ(w.txtBriefHistory->toPlainText(), QStringLiteral("NO ALLERGIES"));
    EXPECT_EQ(w.txtReasonofReferral->toPlainText(), QStringLiteral("NO ICU BED"));
    EXPECT_EQ(w.txtReferredTo->text(), QStringLiteral("CITY GENERAL"));
    EXPECT_EQ(w.LoadedDischarge(), FixedNow());
    EXPECT_EQ(Events(idNum), QStringList{QStringLiteral("ER Record Update@12/14 09:30")});
}

// A hospital that keeps neither a billing date on the visit row nor a processing date on the requests: the
// save's own checks of those step aside (the window's checks stand) and the record is saved.
TEST_F(SaveCoreTest, WithoutTheColumnsOfItsOwnChecksTheSaveGoesOn)
{
    const QString idNum = AddVisit();
    InsertRow("STATION..tbNurseCommunicationFile", {{"IDNum", idNum}, {"HospNum", hospNum_}, {"RevenueID", "LB"},
                                                      {"ItemID", "L001"}, {"RecordStatus", "X"}});
    build::DropColumn(Db(), QStringLiteral("PATIENT_DATA..tbOutPatient"), QStringLiteral("BillingDate"));
    build::DropColumn(Db(), QStringLiteral("STATION..tbNurseCommunicationFile"), QStringLiteral("ProcessDate"));
    ERRecordValues v = Consultation(Db(), hospNum_, idNum, FixedNow());
    v.accountMustBeClosed = true;
    v.noPendingRequests = true;
    EXPECT_NO_THROW(er_record::SaveERRecord(Db(), v));
    EXPECT_EQ(Events(idNum), QStringList{QStringLiteral("ER Record Update@12/14 09:30")});
    EXPECT_EQ(Db().Open("SELECT Findings FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = ?", {idNum}).Text(0),
              "O'BRIEN SIGN NEGATIVE");
}

// A hospital whose visit rows keep no status, services or doctors and whose histories keep no diagnoses: the
// save writes the disposition's documented columns and goes on.
TEST_F(SaveCoreTest, WithoutTheAssumedNamesTheDocumentedDispositionIsSaved)
{
    const QString idNum = AddVisit();
    ERRecordValues v = Consultation(Db(), hospNum_, idNum, FixedNow());
    v.classification = QStringLiteral("7");
    v.referredTo = QStringLiteral("CITY GENERAL");
    build::StripAssumedNames(Db());
    EXPECT_NO_THROW(er_record::SaveERRecord(Db(), v));
    db::Recordset rs = Db().Open(QStringLiteral("SELECT O.DcrDate AS VisitDcr, H.Findings, H.Medications, H.ChiefComplaints, E.ERClassification, "
                                                "E.ReferredTo, E.DcrDate AS ERDcr FROM PATIENT_DATA..tbOutPatient O "
                                                "JOIN PATIENT_DATA..tbOutPatientHistory H ON H.IDNum = O.IDNum "
                                                "JOIN PATIENT_DATA..tbERMaster E ON E.IDNum = O.IDNum WHERE O.IDNum = ?"),
                                 {idNum});
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.Date(QStringLiteral("VisitDcr")), FixedNow());
    EXPECT_EQ((QStringList{rs.Text(1), rs.Text(2), rs.Text(3), rs.Text(4), rs.Text(5)}),
              (QStringList{"O'BRIEN SIGN NEGATIVE", "PARACETAMOL 500 MG", "FEVER X 3 DAYS", "7", "CITY GENERAL"}));
    EXPECT_EQ(rs.Date(QStringLiteral("ERDcr")), FixedNow());
}

TEST_F(SaveCoreTest, AdmittingCommunicationAndRevocationByCategorySwitchAndDate)
{
    const QDateTime yesterday = FixedNow().addDays(-1);
    const struct {
        const char* what;
        const char* category;
        bool noDateForAdmission;
        std::optional<QDateTime> discharge;
        const char* earlierRequest;  // nullptr: none
        int pendingAfter;
        QStringList events;
    } cases[] = {
        {"for admission today", "A", false, FixedNow(), nullptr, 1, {"ER Record Update@12/14 09:30"}},
        {"for admission, discharged yesterday", "A", false, yesterday, nullptr, 0, {"ER Record Update@12/13 09:30"}},
        // "Null" for the date: the profile event takes the server's time, the visit keeps no discharge.
        {"for admission without a date", "A", true, std::nullopt, nullptr, 1, {"ER Record Update@12/14 09:30"}},
        {"home with a pending request", "E", false, FixedNow(), "", 0,
         {"ER Record Update@12/14 09:30", "Revoke for admission@12/14 09:30"}},
        {"home with an admitted request", "E", false, FixedNow(), "A", 0, {"ER Record Update@12/14 09:30"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString idNum = AddVisit();
        if (c.earlierRequest)
            AddAdmissionRequest(idNum, QLatin1String(c.earlierRequest));
        ERRecordValues v = Consultation(Db(), hospNum_, idNum, FixedNow());
        v.category = QLatin1String(c.category);
        v.noDischargeDateForAdmission = c.noDateForAdmission;
        v.discharge = c.discharge;
        v.pendingAdmissionAccepted = c.earlierRequest != nullptr;
        v.diet = {QStringLiteral("DT02"), QStringLiteral("SOFT DIET"), QStringLiteral("LOW SALT")};
        er_record::SaveERRecord(Db(), v);

        EXPECT_EQ(Db().Open(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbER_Admitting_Communication "
                                           "WHERE OPDIDNum = ? AND ISNULL(RecordStatus, '') = ''"),
                            {idNum})
                      .Number(0),
                  c.pendingAfter);
        // The request carries the person, the visit, the diet the window shows and the server's time.
        if (c.pendingAfter == 1) {
            const db::Recordset request = Db().Open(QStringLiteral("SELECT HospNum, OPDIDNum, RecordStatus, DietID, DietName, DietRemarks, "
                                                                   "RequestDate FROM PATIENT_DATA..tbER_Admitting_Communication "
                                                                   "WHERE OPDIDNum = ?"),
                                                    {idNum});
            ASSERT_FALSE(request.Eof());
            EXPECT_EQ(request.Text(0), hospNum_);
            EXPECT_EQ(request.Text(1), idNum);
            EXPECT_EQ(request.Text(2), QString());
            EXPECT_EQ(request.Text(3), QStringLiteral("DT02"));
            EXPECT_EQ(request.Text(4), QStringLiteral("SOFT DIET"));
            EXPECT_EQ(request.Text(5), QStringLiteral("LOW SALT"));
            EXPECT_EQ(request.Date(QStringLiteral("RequestDate")), FixedNow());
        }
        EXPECT_EQ(Events(idNum), c.events);
        const db::Recordset visit = Db().Open(QStringLiteral("SELECT OPDStatus, DcrDate FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?"), {idNum});
        EXPECT_EQ(visit.Text(0), QLatin1String(c.category));
        EXPECT_EQ(visit.Date(QStringLiteral("DcrDate")), c.discharge.value_or(QDateTime()));
    }
}

// A visit loaded "For Admission" whose request to admit admitting admitted since: the save may not take it
// from admission (the patient is in a ward now), and writes nothing; kept for admission it saves.
TEST_F(SaveCoreTest, AVisitAdmittedMeanwhileIsNotTakenFromAdmission)
{
    for (const char* category : {"E", "A"}) {
        SCOPED_TRACE(category);
        const QString idNum = AddVisit({{"OPDStatus", "A"}});
        AddAdmissionRequest(idNum, "");
        ERRecordValues v = Consultation(Db(), hospNum_, idNum, FixedNow());
        v.category = QLatin1String(category);
        v.pendingAdmissionAccepted = true;
        OpenSecondWorkstation()->Execute(
            QStringLiteral("UPDATE PATIENT_DATA..tbER_Admitting_Communication SET RecordStatus = 'A' WHERE OPDIDNum = ?"), {idNum});
        const QString before = Snapshot(idNum);
        if (QLatin1String(category) == QLatin1String("A")) {
            er_record::SaveERRecord(Db(), v);
            EXPECT_NE(Snapshot(idNum), before);
            continue;
        }
        try {
            er_record::SaveERRecord(Db(), v);
            ADD_FAILURE() << "saved";
        } catch (const modGlobals::VisitRefused& refused) {
            EXPECT_EQ(refused.Words().text, "Patient is already admitted.\n\nPlease revoke patient admission first.");
        }
        EXPECT_EQ(Db().TransactionLevel(), 0);
        EXPECT_EQ(Snapshot(idNum), before);
    }
}

TEST_F(SaveCoreTest, AFaultAtAnyWriteLeavesTheVisitAsItWas)
{
    SetSite(QStringLiteral("BRLO"));
    const QString idNum = AddVisit({{"OPDStatus", "E"}, {"ReferredToID", "H01"}}, {{"DischargeRemarks", "OLD"}, {"ERClassID1", "3"}});
    InsertRow("STATION..tbERDeathMaster", {{"HospNum", hospNum_}, {"DeathType", "N"}, {"FuneralParlor", "OLD PARLOR"}});
    AddAdmissionRequest(idNum, "");
    const QString before = Snapshot(idNum);
    // Every write of the save, side fields included, and the revocation of the pending request.
    for (const char* fragment : {"sp_ER_UpdateOPDHistory", "ReferredToID", "DischargeRemarks", "ERClassID1", "tbERDeathMaster",
                                 "DateTimeTransferred", "ChiefComplaintID1", "BriefHistory", "PrecautionID", "DischargeCondition",
                                 "DELETE FROM PATIENT_DATA..tbER_Admitting_Communication", "sp_ER_UpdateProfile"}) {
        SCOPED_TRACE(fragment);
        ERRecordValues v = Consultation(Db(), hospNum_, idNum, FixedNow());
        v.site = QStringLiteral("BRLO");
        v.category = QStringLiteral("X");
        v.classIds = {QStringLiteral("4"), QStringLiteral("12")};
        v.searchReferred = true;
        v.referredTo = QStringLiteral("CITY GENERAL");
        v.referralCode = QStringLiteral("H02");
        v.deathTabShown = true;
        v.death = {hospNum_, QStringLiteral("D"), FixedNow(), FixedNow(), QStringLiteral("NEW PARLOR"), QStringLiteral("ERTEST")};
        v.transfer = FixedNow();
        v.precaution = 2;
        v.condition = 2;
        v.pendingAdmissionAccepted = true;
        FailingStatements failing(Db(), QLatin1String(fragment), FailingStatements::Transactions::Pass);
        EXPECT_THROW(er_record::SaveERRecord(failing, v), db::DbError);
        EXPECT_EQ(failing.Failures(), 1);
        EXPECT_EQ(Snapshot(idNum), before);
    }
    // A fault at the request to admit leaves no discharge behind either.
    ERRecordValues admit = Consultation(Db(), hospNum_, idNum, FixedNow());
    admit.category = QStringLiteral("A");
    FailingStatements failing(Db(), QStringLiteral("sp_ER_Save_Admitting_Communication"), FailingStatements::Transactions::Pass);
    EXPECT_THROW(er_record::SaveERRecord(failing, admit), db::DbError);
    EXPECT_EQ(Snapshot(idNum), before);
}

TEST_F(SaveCoreTest, WhatChangedSinceTheWindowOpenedRefusesTheSave)
{
    const struct {
        const char* what;
        std::function<void(const QString& idNum, ERRecordValues&)> meanwhile;
        QString refusal;
    } cases[] = {
        {"another workstation saved the record",
         [this](const QString& idNum, ERRecordValues&) {
             Db().Call(QStringLiteral("PATIENT_DATA..sp_ER_UpdateProfile"),
                         {hospNum_, idNum, QStringLiteral("NURSE2"), QStringLiteral("ER Record Update"), QStringLiteral("Null")});
         },
         er_record::kSavedElsewhere},
        {"a department request was sent",
         [this](const QString& idNum, ERRecordValues& v) {
             v.noPendingRequests = true;
             InsertRow("STATION..tbNurseCommunicationFile", {{"IDNum", idNum}, {"HospNum", hospNum_}, {"RevenueID", "LB"},
                                                               {"ItemID", "L001"}, {"RecordStatus", ""}});
         },
         QStringLiteral("Records indicate that this patient has pending requests. \nYou can`t discharge this patient.")},
        {"a request to admit was sent",
         [this](const QString& idNum, ERRecordValues&) { AddAdmissionRequest(idNum, ""); },
         er_record::kAdmissionRequestedElsewhere},
        {"billing reopened the account",
         [this](const QString& idNum, ERRecordValues& v) {
             v.accountMustBeClosed = true;
             Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET BillingDate = NULL WHERE IDNum = ?"), {idNum});
         },
         QStringLiteral("You can't discharge patient right now.\n\nPlease contact the Billing department to close patient's account.")},
        {"a same-day request to admit came in",
         [this](const QString&, ERRecordValues& v) {
             v.category = QStringLiteral("A");
             v.noSameDayRequest = true;
             AddAdmissionRequest(AddVisit(), "");
         },
         QStringLiteral("Patient has current pending request for admission. Please double-check list.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString idNum = AddVisit({{"BillingDate", FixedNow()}});
        ERRecordValues v = Consultation(Db(), hospNum_, idNum, FixedNow());
        c.meanwhile(idNum, v);
        const QString before = Snapshot(idNum);
        try {
            er_record::SaveERRecord(Db(), v);
            ADD_FAILURE() << "saved";
        } catch (const SaveRefused& refused) {
            EXPECT_EQ(refused.Text(), c.refusal);
        }
        EXPECT_EQ(Snapshot(idNum), before);
    }
}

namespace {

// (file, workstation, hospital number, visit, findings): reads the visit as its window would on opening,
// says "ready", waits for the go, saves, and says "saved" or "refused".
int SaveRecordFromWorkstation(const QStringList& args)
{
    auto conn = server::Open(args.value(0), false, server::IfMissing::Refuse);
    db::SetWorkstationName(args.value(1));
    ERRecordValues v = Consultation(*conn, args.value(2), args.value(3), conn->ServerNow());
    v.user = args.value(1);
    v.findings = args.value(4);
    if (!SayReadyAndWaitForGo())
        return 2;
    try {
        er_record::SaveERRecord(*conn, v);
        Say(QStringLiteral("saved"));
    } catch (const SaveRefused&) {
        Say(QStringLiteral("refused"));
    }
    return 0;
}
const ChildRoutineRegistration kSaveRecord("save-er-record", SaveRecordFromWorkstation);

}  // namespace

TEST_F(SaveCoreTest, TwoWorkstationsSavingOneVisitTheLaterIsRefusedAndNothingIsLost)
{
    const QString idNum = AddVisit();
    auto first = StartChild("save-er-record", {HospitalPath(), "NURSE-A", hospNum_, idNum, "FOUND BY A"});
    auto second = StartChild("save-er-record", {HospitalPath(), "NURSE-B", hospNum_, idNum, "FOUND BY B"});
    ASSERT_TRUE(GoTogether({first.get(), second.get()}));
    const QStringList said = FinishChild(*first) + FinishChild(*second);
    ASSERT_EQ(said.size(), 2);
    EXPECT_EQ(said.count(QStringLiteral("saved")), 1) << said.join(u',').toStdString();
    EXPECT_EQ(said.count(QStringLiteral("refused")), 1) << said.join(u',').toStdString();
    // The record and its one event are the saver's.
    const QString saver = said[0] == QLatin1String("saved") ? QStringLiteral("A") : QStringLiteral("B");
    EXPECT_EQ(Db().Open(QStringLiteral("SELECT Findings FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = ?"), {idNum}).Text(0),
              QStringLiteral("FOUND BY ") + saver);
    const db::Recordset events = Db().Open(QStringLiteral("SELECT COUNT(*), MAX(UserID) FROM PATIENT_DATA..tbERRecordUpdate WHERE IDNum = ?"), {idNum});
    EXPECT_EQ(events.Number(0), 1);
    EXPECT_EQ(events.Text(1), QStringLiteral("NURSE-") + saver);
}
