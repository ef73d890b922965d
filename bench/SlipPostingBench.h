#pragma once
// A charge slip of many lines, half supplies, as the slip-posting benchmarks post it, and the same rows
// written by prepared statements on a SQLite handle of their own: the floor the posting is measured against.
#include <QDateTime>

#include "bench/BenchDrugs.h"
#include "bench/FilledHospital.h"
#include "bench/RawSqlite.h"
#include "bench/SyncPasses.h"
#include "charges/posting/SlipPosting.h"
#include "components/drugs/DrugCatalog.h"
#include "platform/db/Connection.h"
#include "platform/db/ServerClock.h"
#include "platform/db/SqlValues.h"
#include "platform/server/OwnPrintBuffers.h"

namespace bench {

struct Visit {
    QString idNum;
    QString hospNum;
};

inline Visit VisitAt(db::Connection& conn, int place)
{
    db::Recordset visits = conn.Open(QStringLiteral("SELECT IDNum, HospNum FROM PATIENT_DATA..tbOutPatient ORDER BY IDNum"));
    visits.Move(place);
    return {visits.Text(0), visits.Text(1)};
}

// Half supplies of central supply, half ER services, each item once on the slip.
inline charges::SlipPostingInput Slip(const Visit& visit, DrugCatalog::clsDrug& drug, int lines)
{
    charges::SlipPostingInput in;
    in.hospNum = visit.hospNum;
    in.idNum = visit.idNum;
    in.room = QStringLiteral("ER");
    in.station = QStringLiteral("ER");
    in.patientType = QStringLiteral("O");
    in.user = QStringLiteral("ERNURSE");
    in.doctorCode = QStringLiteral("D001");
    in.doctorName = QStringLiteral("VILLAREAL, ANTONIO");
    in.workstation = db::WorkstationName();
    in.appendStockCard = [&drug](const QVariantList& values) { drug.Drug.AppendStockCard(values); };
    for (int i = 0; i < lines; ++i) {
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

// The same rows by hand, the slip's print buffer on the handle's own table as the embedded server gives the
// program's connection its own (ownBuffers: server::OwnPrintBufferStatements).
class RawPost {
public:
    RawPost(const QString& path, const QStringList& ownBuffers) : writer_(path, kStatements, ownBuffers) {}

    // The late-charge slip settles the visit's late charges too.
    void SettleLateCharges(bool settle) { settle_ = settle; }

    void Post(const charges::SlipPostingInput& in)
    {
        writer_.Exec("BEGIN IMMEDIATE");
        // What every line of the slip binds alike, converted once.
        const Utf8 now = db::ToBound(QDateTime::currentDateTime()).toString();
        const Utf8 host = db::WorkstationName();
        writer_.Run(kMoveCounter, {});
        const Utf8 slip = QStringLiteral("C%1T").arg(qint64(writer_.Single(kReadCounter, {})) - 1);
        writer_.Run(kEmptyBuffer, {host});
        const Utf8 hospNum = in.hospNum, idNum = in.idNum, user = in.user, room = in.room, patientType = in.patientType,
                   doctor = in.doctorCode;
        for (const charges::SlipLine& line : in.lines) {
            const Utf8 item = line.itemCode, department = line.department, description = line.description;
            const double quantity = line.quantity.toDouble(), amount = line.amount.toDouble();
            if (!line.location.isEmpty()) {
                const Utf8 revenue = line.stockRevenue;
                writer_.Run(kStockLine, {hospNum, idNum, item, now, slip, quantity, 0, amount, user, line.dosageId, nullptr, line.location, room,
                                         revenue, revenue, nullptr, patientType});
            } else {
                writer_.Run(kChargeLine, {idNum, slip, department, item, quantity, amount, now, user, description, nullptr, doctor, 0});
            }
            writer_.Run(kBufferLine, {host, slip, idNum, department, item, description, quantity, amount});
        }
        if (settle_)
            writer_.Run(kSettle, {idNum});
        writer_.Exec("COMMIT");
    }

    void Pragma(const QString& pragma) { writer_.Exec(pragma); }
    quint64 StatementsRun() const { return writer_.StatementsRun(); }

private:
    enum { kMoveCounter, kReadCounter, kEmptyBuffer, kStockLine, kChargeLine, kBufferLine, kSettle };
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
        "UPDATE PATIENT_DATA..tbOutPatient SET LateCharges = 0 WHERE IDNum = ?",
    };

    bench::RawWriter writer_;
    bool settle_ = false;
};

// The program's posting of the slip against the same rows by hand, with the disk's sync and without it,
// over fifteen rounds of ten slips each.
inline void PrintSlipPosting(db::Connection& conn, const QString& file, RawPost& raw, const charges::SlipPostingInput& slip,
                             const QString& what, double ceiling)
{
    const int kSlips = Times(10);  // each round times this many slips and gives their mean
    SyncPasses{
        .what = what,
        .file = file,
        .ceiling = ceiling,
        .rounds = 15,
        .floorPragma = [&](const QString& pragma) { raw.Pragma(pragma); },
        .programRound = [&] {
            return MeanMilliseconds(kSlips, [&] {
                if (charges::PostChargeSlip(conn, slip).slipNumber.isEmpty())
                    qFatal("the slip drew no number");
            });
        },
        .floorRound = [&] { return MeanMilliseconds(kSlips, [&] { raw.Post(slip); }); },
    }.Run(conn);
}

// What the slip-posting benchmarks share: a hospital of 100,000 visits (filled once; each run on a copy), a
// slip of 40 lines, half supplies, for the visit a third of the way in, shaped for its window by `shape`
// (with the floor's part, and the visit as the window takes it), then posted against its floor by PrintSlipPosting; `more` prints what else a
// benchmark measures of the same slip.
struct SlipBench {
    QString file;  // the hospital file's name in the benchmark's folder
    QString what;  // the figure's name
    double ceiling = 2;
    std::function<void(db::Connection& conn, charges::SlipPostingInput& slip, RawPost& raw, const Visit& visit)> shape;
    std::function<void(db::Connection& conn, RawPost& raw, const charges::SlipPostingInput& slip)> more;

    int Run(int argc, char** argv) const
    {
        const int kVisits = Rows(100000);
        constexpr int kLines = 40;
        const Start start(argc, argv);
        const QString path = start.File(file);
        // The slips a run posts pile onto its visit: each run works on a copy of the file as filled.
        const Hospital hospital = FilledHospital(path, kVisits, Hospital::Reuse::CopyOfFilled);
        db::Connection& conn = hospital.Conn();
        const Visit visit = VisitAt(conn, kVisits / 3);
        OfferedDrugs drugs(conn);
        charges::SlipPostingInput slip = Slip(visit, drugs.Drug(), kLines);
        RawPost raw(path, server::OwnPrintBufferStatements(conn));
        if (shape)
            shape(conn, slip, raw, visit);
        PrintSlipPosting(conn, path, raw, slip, what, ceiling);
        if (more)
            more(conn, raw, slip);
        return 0;
    }
};

}  // namespace bench
