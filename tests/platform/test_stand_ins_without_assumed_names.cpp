// The embedded server's procedures stand in for the hospital's own. On a hospital's server that holds none of
// the tables and columns the program assumes (assumed_names.txt), each stand-in that writes must still do its
// work on what the hospital is documented to hold, so that the save that called it goes on to the program's
// own statements: it writes the documented columns of its rows always and an assumed one only where the
// server keeps it. Only a table wholly of the program's own choosing, which the server lacks, stops it, with
// the one message that names that table.
#include <QMap>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>

#include "platform/db/Catalogue.h"
#include "platform/db/DbError.h"
#include "platform/server/EmbeddedServer.h"
#include "tests/support/ErTest.h"
#include "tests/support/WithoutAssumedNames.h"

namespace {

const QString kDone = QStringLiteral("done");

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

    // The rows the connection has written since it opened (SQLite's count, which a rollback does not undo).
    qint64 RowsWritten() { return Db().Open(QStringLiteral("SELECT total_changes()")).Number(0); }

    // "done" or what stopped it; written tells whether it wrote any row.
    QString Outcome(const db::ProcedureDef& def, bool* written = nullptr)
    {
        const qint64 before = RowsWritten();
        const auto note = qScopeGuard([&] {
            if (written)
                *written = RowsWritten() > before;
        });
        db::Params args;
        for (const QString& param : def.params)
            args << ValueFor(def.name, param);
        try {
            db::Transaction trans(Db());
            Db().Call(def.name, args);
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
    QList<const db::ProcedureDef*> writers;
    for (const db::ProcedureDef* def : server::Procedures()->All())
        if (!def->reads)
            writers << def;
    QMap<QString, QString> onFullFile;
    QSet<QString> writeOnFullFile;
    for (const db::ProcedureDef* def : writers) {
        bool written = false;
        onFullFile[def->name] = Outcome(*def, &written);
        if (written)
            writeOnFullFile << def->name;
    }
    build::StripAssumedNames(Db());
    for (const db::ProcedureDef* def : writers) {
        SCOPED_TRACE(def->name.toStdString());
        ASSERT_EQ(onFullFile[def->name], kDone) << "the walk must call it with values it takes";
        bool written = false;
        const QString stripped = Outcome(*def, &written);
        if (kOwnTable.contains(def->name)) {
            EXPECT_EQ(stripped, db::LacksTableText(kOwnTable[def->name]));
        } else {
            EXPECT_EQ(stripped, kDone);
            // Its rows are written, with what the server keeps of them.
            EXPECT_EQ(written, writeOnFullFile.contains(def->name));
        }
    }
}

}  // namespace
