// bench_charge_post [FOLDER]: posting a charge slip of 40 lines, half of them supplies, on a hospital of
// 100,000 visits, against the same rows written by prepared statements.
//
// Fills an embedded hospital with the hospital filler (in FOLDER, a temporary folder by default; a file
// already there is used as it is, with the slips of earlier runs). Then, over five rounds of ten slips:
// the slip posted through its transaction as Post Charges runs it (the number drawn past the numbers in
// use, 20 stock-card movements through the drug component with their print-buffer lines, 20 charge lines
// through the charging procedure, which adds their buffer lines); and the floor: the counter moved and read,
// the workstation's buffer emptied, and the same 40 lines and 40 buffer lines inserted by prepared
// statements on a SQLite handle of its own in one transaction, with the program's durability
// (synchronous=FULL); then both again without the disk's sync. It prints the medians and each ratio
// beside its ceiling. Build it in Release.
#include <QApplication>
#include <QFile>
#include <vector>

#include "bench/BenchFigures.h"
#include "bench/BenchFolder.h"
#include "bench/RawSqlite.h"
#include "bench/SyncPasses.h"
#include "charges/posting/SlipPosting.h"
#include "components/drugs/DrugCatalog.h"
#include "components/login/SharedConnection.h"
#include "platform/db/Connection.h"
#include "platform/db/FreedMemory.h"
#include "platform/db/ServerClock.h"
#include "platform/db/SqlValues.h"
#include "platform/server/EmbeddedServer.h"
#include "tools/fill_hospital/HospitalFiller.h"

namespace {

constexpr int kRounds = 5;
constexpr int kSlips = 10;  // each round times this many slips and gives their mean
constexpr int kVisits = 100000;
constexpr int kLines = 40;
const QString kUser = QStringLiteral("ERNURSE");

using bench::Median;
using bench::Out;

struct Visit {
    QString idNum;
    QString hospNum;
};

Visit VisitAt(db::Connection& conn, int place)
{
    db::Recordset visits = conn.Open(QStringLiteral("SELECT IDNum, HospNum FROM PATIENT_DATA..tbOutPatient ORDER BY IDNum"));
    visits.Move(place);
    return {visits.Text(0), visits.Text(1)};
}

// Half supplies of central supply, half ER services, each item once on the slip.
charges::SlipPostingInput Slip(const Visit& visit, DrugCatalog::clsDrug& drug)
{
    charges::SlipPostingInput in;
    in.hospNum = visit.hospNum;
    in.idNum = visit.idNum;
    in.room = QStringLiteral("ER");
    in.station = QStringLiteral("ER");
    in.patientType = QStringLiteral("O");
    in.user = kUser;
    in.doctorCode = QStringLiteral("D001");
    in.doctorName = QStringLiteral("VILLAREAL, ANTONIO");
    in.workstation = db::WorkstationName();
    in.appendStockCard = [&drug](const QVariantList& values) { drug.Drug.AppendStockCard(values); };
    for (int i = 0; i < kLines; ++i) {
        charges::SlipLine line;
        line.row = i + 1;
        const bool supply = i % 2 == 0;
        line.department = supply ? QStringLiteral("CS") : QStringLiteral("ER");
        line.itemCode = (supply ? QStringLiteral("BS%1") : QStringLiteral("BE%1")).arg(i, 3, 10, QLatin1Char('0'));
        line.description = QStringLiteral("BENCH ITEM NUMBER %1").arg(i);
        line.quantity = QStringLiteral("2");
        line.amount = QStringLiteral("%1").arg(150 + 5 * i);
        line.arCode = QStringLiteral("4001");
        if (supply) {
            line.location = QStringLiteral("21");
            line.stockRevenue = QStringLiteral("CS");
        }
        in.lines.push_back(line);
    }
    return in;
}

// The same rows by hand.
class RawPost {
public:
    explicit RawPost(const QString& path) : writer_(path, kStatements) {}

    void Post(const charges::SlipPostingInput& in)
    {
        writer_.Exec("BEGIN IMMEDIATE");
        const QString now = db::ToBound(QDateTime::currentDateTime()).toString();
        const QString host = db::WorkstationName();
        writer_.Run(kMoveCounter, {});
        const QString slip = QStringLiteral("C%1T").arg(qint64(writer_.Single(kReadCounter, {})) - 1);
        writer_.Run(kEmptyBuffer, {host});
        for (const charges::SlipLine& line : in.lines) {
            if (!line.location.isEmpty())
                writer_.Run(kStockLine, {in.hospNum, in.idNum, line.itemCode, now, slip, line.quantity, QStringLiteral("0"), line.amount,
                                         in.user, line.dosageId, QString(), line.location, in.room, line.stockRevenue,
                                         line.stockRevenue, QString(), in.patientType});
            else
                writer_.Run(kChargeLine, {in.idNum, slip, line.department, line.itemCode, line.quantity, line.amount, now, in.user,
                                          line.description, QString(), in.doctorCode, QStringLiteral("0")});
            writer_.Run(kBufferLine, {host, slip, in.idNum, line.department, line.itemCode, line.description, line.quantity, line.amount});
        }
        writer_.Exec("COMMIT");
    }

    void Pragma(const QString& pragma) { writer_.Exec(pragma); }

private:
    enum { kMoveCounter, kReadCounter, kEmptyBuffer, kStockLine, kChargeLine, kBufferLine };
    static constexpr const char* kStatements[] = {
        "UPDATE PATIENT_DATA..tbERChargeSlip SET ChargeSlip = ChargeSlip + 1",
        "SELECT ChargeSlip FROM PATIENT_DATA..tbERChargeSlip",
        "DELETE FROM PATIENT_DATA..tbERChargePrint WHERE Workstation = ?",
        "INSERT INTO INVENTORY..tbInvStockcard (HospNum, IDNum, ItemId, TransDate, RefNum, Quantity, QuantityIssued, Amount, "
        "UserID, DosageID, DoctorID, LocationID, RoomID, RevenueID, DepartmentID, TransType, PatientType) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        "INSERT INTO BILLING..tbBillOPDailyOut (IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID, Description, "
        "PackageID, DoctorID, MarkUp) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        "INSERT INTO PATIENT_DATA..tbERChargePrint (Workstation, ChargeSlip, IDNum, RevenueID, ItemID, Description, Quantity, Amount) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
    };

    bench::RawWriter writer_;
};

}  // namespace

int main(int argc, char** argv)
{
    db::KeepFreedMemoryForReuse();  // as the program starts
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bench::BenchFolder folder(argc, argv);
    const QString path = folder.File(QStringLiteral("charges_100k.sqlite"));
    if (!QFile::exists(path)) {
        Out() << "Filling " << path << " with 100,000 visits...\n";
        Out().flush();
        fill::FillHospital(path, kVisits);
    }
    auto conn = server::Open(path);
    const Visit visit = VisitAt(*conn, kVisits / 3);
    DrugCatalog::clsDrug drug;
    components::OfferConnection(&drug, QStringLiteral("bench"), conn.get());
    drug.InitConnect(QStringLiteral("bench"));
    const charges::SlipPostingInput slip = Slip(visit, drug);

    RawPost raw(path);
    bench::SyncPasses{
        .what = QStringLiteral("charge slip of %1 lines (half supplies), 100,000 visits").arg(kLines),
        .file = path,
        .ceiling = 3,
        .rounds = kRounds,
        .floorPragma = [&](const QString& pragma) { raw.Pragma(pragma); },
        .programRound = [&] {
            return bench::MeanMilliseconds(kSlips, [&] {
                if (charges::PostChargeSlip(*conn, slip).slipNumber.isEmpty())
                    qFatal("the slip drew no number");
            });
        },
        .floorRound = [&] { return bench::MeanMilliseconds(kSlips, [&] { raw.Post(slip); }); },
    }.Run(*conn);
    components::WithdrawConnection(&drug);
    return 0;
}
