// The embedded server's procedures stand in for the hospital's own. On a hospital's server that holds none of
// the tables and columns the program assumes (assumed_names.txt), each stand-in that writes must still do its
// work on what the hospital is documented to hold, so that the save that called it goes on to the program's
// own statements: it writes the documented columns of its rows always and an assumed one only where the
// server keeps it. Only a table wholly of the program's own choosing, which the server lacks, stops it, with
// the one message that names that table.
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include "platform/db/Catalogue.h"
#include "platform/db/DbError.h"
#include "platform/db/ServerClock.h"
#include "platform/server/EmbeddedServer.h"
#include "tests/support/ErTest.h"
#include "tests/support/WithoutAssumedNames.h"

namespace {

const QString kDone = QStringLiteral("done");
const QString kOwnBuffers = QStringLiteral("(the connection's own print buffers)");

// The stand-ins whose whole work is a table of the program's own choosing (a staging table, a form, a record
// the hospital's documents do not describe): on a server without it they stop with the one message.
const QMap<QString, QString> kOwnTable = {
    {"BILLING..spCash_SaveCMAdvise", "BILLING..tbCashCMAdvise"},
    {"BILLING..sp_Billing_RevokeHBPS", "BILLING..tbBillRevokedHBPS"},
    {"INVENTORY..Pharma_AppendCM", "INVENTORY..tbPharmaCMPrint"},
    {"INVENTORY..Pharma_EraseCM", "INVENTORY..tbPharmaCMPrint"},
    {"LABORATORY..Lab_CleanUp_tbLabRequestForm", "LABORATORY..tbLabRequestForm"},
    {"LABORATORY..Lab_RequestForm_Cytology_SaveRequest", "LABORATORY..tbLabRequestForm_Cytology"},
    {"LABORATORY..Lab_RequestForm_Surgical_SaveRequest", "LABORATORY..tbLabRequestForm_Surgical"},
    {"LABORATORY..Lab_SaveRequestForm", "LABORATORY..tbLabRequestForm"},
    {"PATIENT_DATA..ER_SummaryService", "PATIENT_DATA..tbERSummaryService"},
    {"PATIENT_DATA..spER_ClearPatientForDischarge", "PATIENT_DATA..tbERDischargeNotice"},
    {"PATIENT_DATA..sp_Adm_CensusByStation", "PATIENT_DATA..tbCensusByStation"},
    {"PATIENT_DATA..sp_Adm_PatientData", "PATIENT_DATA..tbAdmDataSheet"},
    {"PATIENT_DATA..sp_Med_InsertUpdateInformant", "PATIENT_DATA..tbInformant"},
    {"SCHEDULE..sp_Revoke_ORSchedule_Request", "SCHEDULE..tbORScheduleRequest"},
    {"SCHEDULE..sp_Save_RequestORSchedule", "SCHEDULE..tbORScheduleRequest"},
    {"STATION..Nurse_dischargeList", "STATION..tbNurseDischargeList"},
    {"STATION..SaveLabResultAcknowledgement", "LABORATORY..tbLabResultRelease"},
    {"STATION..Save_Nurse_HomeCarePlan", "STATION..tbNurseHomeCarePlan"},
    {"STATION..sp_Save_Oxygen_Monitoring", "STATION..tbOxygenMonitoring"},
};

// The stand-ins that, on a file without one assumed column, leave out rows they write on the full file (some
// or all of them there): the rows are found or told apart by nothing else.
struct LeftOut {
    const char* procedure;
    QString rows;         // a table, or the connection's own print buffers
    const char* without;  // the assumed table.column
};
const LeftOut kLeftOut[] = {
    // An assessment's lines are found by its number.
    {"PATIENT_DATA..sp_ER_PrintAssessment", kOwnBuffers, "BILLING..tbCashAssessment.AssessNum"},
    // A bill's line is told from its reversal by its quantity: the slip's stock card lines are printed again.
    {"PATIENT_DATA..sp_ER_ReprintChargeSlip", kOwnBuffers, "BILLING..tbBillOPDailyOut.Quantity"},
};

class StandInsWithoutAssumedNamesTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        server::LoadDemoData(Db());
        hospNum_ = Db().Open(QStringLiteral("SELECT HospNum FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?"), {idNum_}).Text(0);
        InsertRow(QStringLiteral("HEMODIALYSIS..tbHemo_Communication"),
                  {{"hospnum", hospNum_}, {"idnum", idNum_}, {"recordstatus", QString()}});
        pendingHemodialysis_ = Db().Open(QStringLiteral("SELECT MAX(HemoID) FROM HEMODIALYSIS..tbHemo_Communication")).Text(0);
        const auto standingLine = [&](const QString& account) {
            return Db().Open(QStringLiteral("SELECT MIN(LineID) FROM BILLING..tbCashAssessment WHERE IDNum = ? AND ISNULL(RecordStatus, '') = ''"
                                            " AND ORNumber IS NULL"),
                             {account}).Text(0);
        };
        standingCashLine_ = standingLine(QStringLiteral("CASH"));
        standingVisitLine_ = standingLine(kLineVisit);
        // The visit's requests to each department, open and not charged yet, sent by the test user; the
        // laboratory's staged for its form as the chart stages it.
        const QString sent = QStringLiteral("2026-12-14 09:00:00");
        for (const char* department : {"XR", "US", "CT", "HS", "LB"})
            InsertRow(QStringLiteral("STATION..tbNurseCommunicationFile"),
                      {{"IDNum", idNum_}, {"HospNum", hospNum_}, {"RevenueID", department}, {"ItemID", QStringLiteral("%1-1").arg(department)},
                       {"Quantity", 1}, {"Amount", 100}, {"Description", "EXAM"}, {"RequestBy", TestUser()}, {"RequestDate", sent},
                       {"RecordStatus", QString()}});
        InsertRow(QStringLiteral("STATION..tbNurse_StatRequest"), {{"ItemID", "LB-1"}, {"UserID", TestUser()}, {"RequestDate", sent}});
        // This workstation's staged credit memo and laboratory request form.
        InsertRow(QStringLiteral("INVENTORY..tbPharmaCMPrint"),
                  {{"UserID", TestUser()}, {"IDNum", idNum_}, {"RefNum", "CM1"}, {"Workstation", db::WorkstationName()}});
        InsertRow(QStringLiteral("LABORATORY..tbLabRequestForm"), {{"OwnerID", TestUser()}, {"HostName", db::WorkstationName()}});
        build::NoteRowsWritten(Db());
    }

    // A value for a parameter as the program sends it: the procedure's own where the name alone does not
    // tell, else by the parameter's name.
    QString ValueFor(const QString& procedure, const QString& param) const
    {
        const QMap<QString, QString> own = {
            {QStringLiteral("HEMODIALYSIS..sp_Revoke_Hemodialysis_Request @HemoID"), pendingHemodialysis_},
            {QStringLiteral("LABORATORY..Lab_RequestForm_GenerateControlNumber @FormKind"), QStringLiteral("0")},
            {QStringLiteral("PATIENT_DATA..sp_ER_Revoke_Assessment @IdNum"), QStringLiteral("CASH")},
            {QStringLiteral("PATIENT_DATA..sp_ER_Revoke_Assessment @LineID"), standingCashLine_},
            {QStringLiteral("STATION..sp_Nurse_Revoke_Assessment @IdNum"), kLineVisit},
            {QStringLiteral("STATION..sp_Nurse_Revoke_Assessment @LineID"), standingVisitLine_},
            {QStringLiteral("STATION..sp_OpenCloseTank @Flag"), QStringLiteral("0")},
            {QStringLiteral("PATIENT_DATA..sp_Adm_CensusByStation @Date"), QStringLiteral("2026/12/14")},
            {QStringLiteral("STATION..Nurse_dischargeList @Date"), QStringLiteral("12/14/2026")},
            {QStringLiteral("STATION..Nurse_SendDcrNotice @Mode"), QStringLiteral("0")},
            {QStringLiteral("STATION..Nurse_SendDcrNotice @AutoDateTime"), QStringLiteral("0")},
            // The sixth slot is one the file holds whatever the visit's own doctor columns.
            {QStringLiteral("STATION..sp_Nurse_Update_Patient_Doctors @Dr6"), QStringLiteral("D003")},
            // Rows of the demo hospital each works on: an admission, one with a discharge order sent, a
            // charge slip, an assessment, a pending OR schedule request, an open request, a nurse's note, a
            // result to print and one to receive.
            {QStringLiteral("PATIENT_DATA..sp_Adm_PatientData @IDNum"), QStringLiteral("2650001")},
            {QStringLiteral("PATIENT_DATA..sp_Adm_RoomTransfer @IdNum"), QStringLiteral("2650001")},
            {QStringLiteral("PATIENT_DATA..sp_Adm_RoomTransfer @RoomID"), QStringLiteral("305")},
            {QStringLiteral("PATIENT_DATA..spER_ClearPatientForDischarge @IdNum"), QStringLiteral("2650003")},
            {QStringLiteral("PATIENT_DATA..sp_ER_ReprintChargeSlip @ChargeSlip"), QStringLiteral("C1006T")},
            {QStringLiteral("PATIENT_DATA..sp_ER_PrintAssessment @AssessNum"), QStringLiteral("ER1001")},
            {QStringLiteral("PATIENT_DATA..ER_SummaryService @DateFrom"), QStringLiteral("12/01/2026")},
            {QStringLiteral("PATIENT_DATA..ER_SummaryService @DateTo"), QStringLiteral("12/14/2026")},
            {QStringLiteral("SCHEDULE..sp_Revoke_ORSchedule_Request @IdNum"), QStringLiteral("2600005B")},
            {QStringLiteral("SCHEDULE..sp_Revoke_ORSchedule_Request @ProcedureID"), QStringLiteral("O003")},
            {QStringLiteral("SCHEDULE..sp_Revoke_ORSchedule_Request @RequestID"), QStringLiteral("1")},
            {QStringLiteral("STATION..sp_Nurse_Revoke_Request @RequestNum"), QStringLiteral("2")},
            {QStringLiteral("STATION..sp_Nurse_Update_NurseNotes_New @TransNum"), QStringLiteral("1")},
            {QStringLiteral("STATION..sp_Comm_UpdateMasterFile @RequestNum"), QStringLiteral("LB-260116")},
            {QStringLiteral("STATION..sp_Comm_UpdateMasterFile @RevenueID"), QStringLiteral("LB")},
            {QStringLiteral("STATION..SaveLabResultAcknowledgement @IdNum"), QStringLiteral("2600003B")},
            {QStringLiteral("STATION..SaveLabResultAcknowledgement @LabExamID"), QStringLiteral("L060")},
            {QStringLiteral("STATION..SaveLabResultAcknowledgement @RequestNum"), QStringLiteral("LB-260102")},
            {QStringLiteral("STATION..SaveERMarkupValues @MarkupID"), QStringLiteral("NEW")},
            {QStringLiteral("INVENTORY..Pharma_EraseCM @strID VARCHAR(10)"), TestUser()},
            {QStringLiteral("INVENTORY..Pharma_EraseCM @strIdNum VARCHAR(10)"), idNum_},
            {QStringLiteral("INVENTORY..Pharma_EraseCM @strRefNum VARCHAR(10)"), QStringLiteral("CM1")},
            // The ER record's history of the visit: the person, the visit, its admission and no discharge.
            {QStringLiteral("PATIENT_DATA..sp_ER_UpdateOPDHistory @Arg1"), hospNum_},
            {QStringLiteral("PATIENT_DATA..sp_ER_UpdateOPDHistory @Arg2"), idNum_},
            {QStringLiteral("PATIENT_DATA..sp_ER_UpdateOPDHistory @Arg22"), QStringLiteral("12/14/2026 09:00:00 AM")},
            {QStringLiteral("PATIENT_DATA..sp_ER_UpdateOPDHistory @Arg23"), QStringLiteral("Null")},
            // A visit discharged, to take its discharge back.
            {QStringLiteral("PATIENT_DATA..sp_ER_RevokeDischarge @HospNum"), QStringLiteral("100001")},
            {QStringLiteral("PATIENT_DATA..sp_ER_RevokeDischarge @IDNum"), QStringLiteral("2600025B")},
            // A height and weight, a transplant and a dialysis other than the visit's stored none.
            {QStringLiteral("STATION..sp_Nurse_Save_Patient_HTWT @Height"), QStringLiteral("170")},
            {QStringLiteral("STATION..sp_Nurse_Save_Patient_HTWT @Weight"), QStringLiteral("65")},
            {QStringLiteral("STATION..sp_Nurse_Update_OtherInfo @TransplantID"), QStringLiteral("1")},
            {QStringLiteral("STATION..sp_Nurse_Update_OtherInfo @DialysisID"), QStringLiteral("1")},
        };
        const auto given = own.constFind(procedure + u' ' + param);
        if (given != own.constEnd())
            return *given;
        const QString name = param.mid(1).toLower();
        if (name.contains(QLatin1String("hospnum")))
            return hospNum_;
        if (name.contains(QLatin1String("idnum")))
            return idNum_;
        if (name.contains(QLatin1String("date")) || name.contains(QLatin1String("time")))
            return QStringLiteral("12/14/2026 09:30:00 AM");
        static const QRegularExpression number(QStringLiteral("quantity|qty|amount|price|rate|reading"));
        if (number.match(name).hasMatch())
            return QStringLiteral("1");
        if (name.contains(QLatin1String("userid")) || name.contains(QLatin1String("employee")))
            return TestUser();
        if (name == QLatin1String("stationid"))
            return QStringLiteral("ER");
        return QString();
    }

    // The rows the connection has written since it opened (SQLite's count, which a rollback does not undo,
    // and which counts the file's note of each row besides the row).
    qint64 RowsWritten() { return Db().Open(QStringLiteral("SELECT total_changes()")).Number(0); }

    // "done" or what stopped it, and the rows it wrote: those of the file's tables with their documented
    // values (an update that changed none of them as the table and "UPDATE" alone), and one line for each
    // row it wrote in the connection's own print buffers, which no note follows (the rest of the count).
    QString Outcome(const db::ProcedureDef& def, QStringList& rows)
    {
        const qint64 before = RowsWritten();
        db::Params args;
        for (const QString& param : def.params)
            args << ValueFor(def.name, param);
        try {
            db::Transaction trans(Db());
            Db().Call(def.name, args);
            rows = build::RowsNoted(Db());
            for (qint64 buffered = RowsWritten() - before - 2 * rows.size(); buffered > 0; --buffered)
                rows << kOwnBuffers;
            trans.Rollback();
            return kDone;
        } catch (const db::DbError& error) {
            return error.ServerText();
        } catch (const std::exception& error) {
            return QString::fromStdString(error.what());
        }
    }

    const QString idNum_ = QStringLiteral("2600002B");
    QString hospNum_;
    QString pendingHemodialysis_;
    // A visit with an assessment line to revoke, and the first line of the walk-ins' and of that visit's
    // accounts neither revoked, given nor paid.
    const QString kLineVisit = QStringLiteral("2600007B");
    QString standingCashLine_;
    QString standingVisitLine_;
};

TEST_F(StandInsWithoutAssumedNamesTest, EveryWritingStandInWritesWhatTheHospitalIsDocumentedToHold)
{
    QSet<QString> assumed, assumedTables;
    for (const db::AssumedName& name : db::AssumedNames()) {
        assumed << (name.column.isEmpty() ? name.table : name.table + u'.' + name.column);
        if (name.column.isEmpty())
            assumedTables << name.table;
    }
    const auto of = [](const QString& rows) { return [rows](const QString& row) { return row == rows || row.startsWith(rows + u' '); }; };
    const auto unchanged = [](const QString& row) { return row.endsWith(QLatin1String(" UPDATE")); };
    QList<const db::ProcedureDef*> writers;
    for (const db::ProcedureDef* def : server::Procedures()->All())
        if (!def->reads)
            writers << def;
    QMap<QString, QString> onFullFile;
    QMap<QString, QStringList> rowsOnFullFile;
    for (const db::ProcedureDef* def : writers) {
        SCOPED_TRACE(def->name.toStdString());
        onFullFile[def->name] = Outcome(*def, rowsOnFullFile[def->name]);
        EXPECT_FALSE(rowsOnFullFile[def->name].isEmpty()) << "the walk must call it with values that make it write";
    }
    build::StripAssumedNames(Db());
    build::NoteRowsWritten(Db());
    for (const db::ProcedureDef* def : writers) {
        SCOPED_TRACE(def->name.toStdString());
        ASSERT_EQ(onFullFile[def->name], kDone) << "the walk must call it with values it takes";
        QStringList rows;
        const QString stripped = Outcome(*def, rows);
        if (kOwnTable.contains(def->name)) {
            EXPECT_EQ(stripped, db::LacksTableText(kOwnTable[def->name]));
            continue;
        }
        EXPECT_EQ(stripped, kDone);
        // The same rows of every table the file still holds, with the same documented values, and as many of
        // its print buffers; but fewer of those left out without their column.
        QStringList expected = rowsOnFullFile[def->name];
        expected.removeIf(unchanged);
        rows.removeIf(unchanged);
        for (const QString& table : std::as_const(assumedTables))
            expected.removeIf(of(table));
        for (const LeftOut& left : kLeftOut) {
            if (def->name == QLatin1String(left.procedure)) {
                EXPECT_TRUE(assumed.contains(QLatin1String(left.without))) << left.without;
                EXPECT_LT(rows.removeIf(of(left.rows)), expected.removeIf(of(left.rows))) << left.rows.toStdString();
            }
        }
        EXPECT_EQ(rows.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
    }
}

}  // namespace
