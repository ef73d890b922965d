// bench_discharge_revoke [FOLDER]: revoking a sent discharge order on a 100,000-visit hospital, against the
// same statements prepared through SQLite's C interface.
//
// Fills a hospital afresh (in FOLDER, a temporary folder by default) with 100,000 persons and visits. Each
// of five rounds revokes the order of visit A twenty times through the revocation core (the guard, the
// deletes of fees, diagnoses and coded rows, billing's procedure) and the same statements for visit B
// twenty times on a handle of its own, each revocation in one transaction and each after its order was
// sent final again (30 doctors' fees, 9 coded diagnoses, untimed; the program's through the program's
// connection, the floor's through the floor's handle, so that neither side's page cache is emptied by the
// other's write before its timed step); with the program's durability
// (synchronous=FULL), then without the sync. It prints the medians (milliseconds per revocation) and the
// ratios. Build it in Release.

#include <QCoreApplication>

#include "bench/BenchFigures.h"
#include "bench/DischargeOrders.h"
#include "bench/RawSqlite.h"
#include "bench/SyncPasses.h"
#include "discharge_order/data/DischargeOrderData.h"
#include "discharge_order/data/DischargeOrderRevocation.h"
#include "platform/db/Connection.h"
#include "platform/db/ProcessSetUp.h"
#include "platform/server/EmbeddedServer.h"
#include "session/core/ProgramState.h"
#include "session/settings/clsParameters.h"
#include "tools/fill_hospital/HospitalFiller.h"

namespace {

using namespace discharge_order;
const int kRounds = bench::Times(5);
const int kRevocations = bench::Times(20);  // each round times this many revocations and gives their mean
const int kVisits = bench::kDischargeVisits;
constexpr int kDiagnoses = 9;

// The visit's order as it is sent final before each revocation: its fees and coded diagnoses.
DischargeOrderRecord SentOrder(const QString& idNum)
{
    DischargeOrderRecord record = bench::FinalOrder(idNum);
    NoticeInputs& in = record.Notice;
    for (int i = 0; i < kDiagnoses; ++i)
        in.Coded.append({QString(), QStringLiteral("X%1").arg(i), QString(), QStringLiteral("DIAGNOSIS %1").arg(i), QString(), QString(),
                         QString(), QString(), QString(), CaseRateTag::None});
    return record;
}

// The visit's order sent final as the order window leaves it; returns the order as the window reads it on
// opening afterwards, which the revocation's guard compares.
LoadedNotice SendOrder(db::Connection& conn, const QString& idNum)
{
    DischargeOrderRecord record = SentOrder(idNum);
    record.Loaded = bench::LoadedNoticeOf(conn, idNum);
    WriteDischargeOrder(conn, record);
    return bench::LoadedNoticeOf(conn, idNum);
}

// The revocation's statements on a handle of its own, with the values the core binds, and the send that
// comes before each on the same handle.
class RawRevoke {
public:
    explicit RawRevoke(const QString& path) : writer_(path, kStatements), send_(writer_) {}
    void Send(const QString& id) { send_.Run(SentOrder(id)); }
    void Run(const QString& id)
    {
        writer_.Exec("BEGIN IMMEDIATE");
        writer_.Single(kNotice, {id});
        for (int statement : {kFees, kDiagnoses, kCoded, kBack, kLog})
            writer_.Run(statement, {id});
        writer_.Exec("COMMIT");
    }
    void Pragma(const QString& pragma) { writer_.Exec(pragma); }

private:
    enum { kNotice, kFees, kDiagnoses, kCoded, kBack, kLog };
    static constexpr const char* kStatements[] = {
        "SELECT COUNT(*) FROM STATION..tbNurseDischargeNotice WHERE IDNUM = ? AND RECORDSTATUS = 'F'",
        "DELETE FROM STATION..tbNurseProfFees WHERE IDNUM = ?",
        "DELETE FROM PATIENT_DATA..tbPatientDiagnosis WHERE IDNUM = ?",
        "DELETE FROM STATION..tbPxICDRVS WHERE IDNUM = ?",
        "UPDATE STATION..tbNurseDischargeNotice SET RECORDSTATUS = 'S' WHERE IDNUM = ? AND RECORDSTATUS = 'F'",
        "INSERT INTO BILLING..tbBillRevokedHBPS (IDNum, UserID, Reason, TransDate) VALUES (?, 'ERNURSE', 'WRONG ORDER', GETDATE())",
    };

    bench::RawWriter writer_;
    bench::RawSend send_;
};

}  // namespace

int main(int argc, char** argv)
{
    const bench::Start start(argc, argv, bench::Start::Kind::Console);
    const QString path = start.File(QStringLiteral("revoke-100000.sqlite"));
    // Filled afresh: the sends and revocations of a run would not survive a second one.
    const bench::Hospital hospital = bench::FilledHospital(path, kVisits, bench::Hospital::Reuse::Afresh);
    db::Connection& conn = hospital.Conn();
    session::Switches().LoadParameters();
    const QStringList visits = bench::TwoVisits(conn);
    RawRevoke raw(path);
    RevocationRecord record{visits[0], QStringLiteral("ERNURSE"), QStringLiteral("WRONG ORDER"), {}};
    record.DeleteFees = record.DeleteDiagnoses = true;

    // One revocation a round timed the disk's sync more than the revocation: each round times kRevocations
    // of them, each after its order was sent final again (untimed).
    bench::SyncPasses{
        .what = QStringLiteral("Revocation of 30 doctors' fees and 9 diagnoses, %1 visits").arg(kVisits),
        .file = path,
        .ceiling = 2,
        .rounds = kRounds,
        .floorPragma = [&](const QString& pragma) { raw.Pragma(pragma); },
        .programRound = [&] {
            return bench::MeanMillisecondsAfter(kRevocations, [&] { record.Loaded = SendOrder(conn, visits[0]); },
                                                [&] { RevokeDischargeOrder(conn, record); });
        },
        .floorRound = [&] {
            return bench::MeanMillisecondsAfter(kRevocations, [&] { raw.Send(visits[1]); }, [&] { raw.Run(visits[1]); });
        },
    }.Run(conn);
    return 0;
}
