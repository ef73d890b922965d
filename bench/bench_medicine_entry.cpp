// bench_medicine_entry [FOLDER]: the medicine request grid's two reads that a nurse waits on, against the same
// reads through SQLite's C interface.
//
// Fills an embedded hospital (in FOLDER, a temporary folder by default; a file already there is used as it
// is) with 20,000 pharmacy items under 200 generic names and 1,000,000 requests over 100,000 visits. Then,
// over fifteen rounds:
// - the drug list of four typed letters as the item pick list reads it (its pick window closed at once),
//   ten runs a round;
// - one code resolved with its checks as the Code column resolves it: the item at the pharmacy, the pending
//   request and processed-today checks for the visit, the formulary look-up and the route, fifty runs a round;
// and, for each, the same statements as the embedded server runs them, prepared and stepped on a SQLite
// handle of its own, every column read. It prints the medians and each ratio beside its ceiling. Build it
// in Release.
#include <QApplication>
#include <QFile>
#include <vector>

#include "bench/BenchFigures.h"
#include "bench/BenchStart.h"
#include "bench/RawSqlite.h"
#include "components/drugs/DrugCatalog.h"
#include "components/drugs/DrugLists.h"
#include "components/login/SharedConnection.h"
#include "medication/WardRequestData.h"
#include "platform/db/Connection.h"
#include "platform/db/ProcessSetUp.h"
#include "platform/server/EmbeddedServer.h"
#include "platform/ui/Script.h"
#include "session/checks/InventoryLookups.h"
#include "session/checks/RequestChecks.h"
#include "session/core/ProgramState.h"
#include "tools/fill_hospital/BulkWriter.h"

namespace {

const int kRounds = bench::Times(15);
const int kRuns = bench::Times(10);
// A code resolves in some 25 microseconds: a round times enough of them to outweigh the clock's and the
// scheduler's grain.
const int kResolveRuns = bench::Times(50);
const int kItems = bench::Rows(20000);
const int kGenerics = bench::Rows(200);
const int kVisits = bench::Rows(100000);
const int kRequests = bench::Rows(1000000);
const QString kTyped = QStringLiteral("PARA");
const QString kConnection = QStringLiteral("bench medicine entry");

using bench::Median;
using bench::Out;

QString Item(int i) { return QStringLiteral("M%1").arg(i, 5, 10, QLatin1Char('0')); }
QString Visit(int i) { return QStringLiteral("26%1B").arg(i, 6, 10, QLatin1Char('0')); }

void Fill(const QString& path)
{
    server::Open(path);  // the schema
    const char* const names[] = {"PARACETAMOL", "AMOXICILLIN", "CEFTRIAXONE", "OMEPRAZOLE", "SALBUTAMOL",
                                 "KETOROLAC",   "AMLODIPINE",  "LOSARTAN",    "METFORMIN",  "TRAMADOL"};
    const char* const routes[] = {"ORAL", "IV", "IM", "INHALATION"};
    fill::BulkWriter writer(path);
    auto generics = writer.PrepareInsert(QStringLiteral("INVENTORY..tbInvGeneric"),
                                         {QStringLiteral("GenericID"), QStringLiteral("GenericName"), QStringLiteral("ClassificationCode")});
    for (int g = 0; g < kGenerics; ++g)
        generics.Run({QStringLiteral("G%1").arg(g, 4, 10, QLatin1Char('0')), QStringLiteral("%1 %2").arg(QLatin1String(names[g % 10])).arg(g),
                      QStringLiteral("AN")});
    auto master = writer.PrepareInsert(QStringLiteral("INVENTORY..tbInvMaster"),
                                       {QStringLiteral("ItemID"), QStringLiteral("ItemName"), QStringLiteral("Description"),
                                        QStringLiteral("GenericID"), QStringLiteral("Route"), QStringLiteral("PNF"),
                                        QStringLiteral("SellingPriceIn"), QStringLiteral("SellingPriceOut"), QStringLiteral("Status")});
    auto stock = writer.PrepareInsert(QStringLiteral("INVENTORY..tbInvent"),
                                      {QStringLiteral("LocationID"), QStringLiteral("ItemID"), QStringLiteral("OnHand"),
                                       QStringLiteral("SellingPriceIn"), QStringLiteral("SellingPriceOut")});
    for (int i = 0; i < kItems; ++i) {
        const double price = 5 + i % 500;
        master.Run({Item(i), QStringLiteral("%1 BRAND %2").arg(QLatin1String(names[i % 10])).arg(i), QStringLiteral("%1 MG TABLET").arg(5 * (1 + i % 100)),
                    QStringLiteral("G%1").arg(i % kGenerics, 4, 10, QLatin1Char('0')), QLatin1String(routes[i % 4]), QStringLiteral("1"), price,
                    price * 1.2, 0});
        stock.Run({QStringLiteral("20"), Item(i), 100 + i % 900, price, price * 1.2});
    }
    auto requests = writer.PrepareInsert(QStringLiteral("STATION..tbNurseCommunicationFile"),
                                         {QStringLiteral("IDNum"), QStringLiteral("RevenueID"), QStringLiteral("ItemID"),
                                          QStringLiteral("Quantity"), QStringLiteral("RequestDate"), QStringLiteral("RequestBy"),
                                          QStringLiteral("RecordStatus"), QStringLiteral("ProcessDate")});
    const QDateTime start = QDateTime::currentDateTime().addDays(-700);
    for (int i = 0; i < kRequests; ++i) {
        const QDateTime requested = start.addSecs(qint64(i) * 60);
        const bool processed = i % 3 != 0;
        requests.Run({Visit(int(qint64(i) * 7919 % kVisits)), QStringLiteral("PH"), Item(i % kItems), 1, requested, QStringLiteral("ERNURSE"),
                      processed ? QStringLiteral("X") : QString(),
                      processed ? QVariant(requested.addSecs(1800)) : QVariant(QMetaType::fromType<QDateTime>())});
    }
    writer.Commit();
}

// The reads of a resolved code, as the look-ups and the server's procedures make them.
const char* const kResolveStatements[] = {
    "SELECT m.ItemID, m.ItemName, m.Description, m.Status, g.GenericName, c.Classification, c.ClassificationCode, s.OnHand, "
    "s.SellingPriceIn, s.SellingPriceOut FROM INVENTORY..tbInvMaster m JOIN INVENTORY..tbInvent s ON s.ItemID = m.ItemID AND "
    "s.LocationID = ? LEFT JOIN INVENTORY..tbInvGeneric g ON g.GenericID = m.GenericID LEFT JOIN INVENTORY..tbInvClassification c "
    "ON c.ClassificationCode = g.ClassificationCode WHERE m.ItemID = ?",
    "SELECT TOP 1 RequestDate AS Requestdate, RequestNum FROM STATION..tbNurseCommunicationFile WHERE IDNum = ? AND ItemID = ? "
    "AND RevenueID = ? AND ISNULL(RecordStatus, '') = '' ORDER BY RequestDate DESC",
    "SELECT ProcessDate FROM STATION..tbNurseCommunicationFile WHERE IDNum = ? AND ItemID = ? AND RevenueID = ? AND "
    "RecordStatus = 'X' AND ProcessDate >= ? AND ProcessDate < ? UNION ALL SELECT TransDate FROM BILLING..tbBillOPDailyOut "
    "WHERE IDNum = ? AND ItemID = ? AND RevenueID = ? AND TransDate >= ? AND TransDate < ? UNION ALL SELECT TransDate FROM "
    "BILLING..tbBillDailyBill WHERE IDNum = ? AND ItemID = ? AND RevenueID = ? AND TransDate >= ? AND TransDate < ? ORDER BY 1 DESC",
    "SELECT ItemID FROM INVENTORY..tbInvMaster WHERE ItemID = ? AND PNF = '1'",
    "SELECT Route FROM INVENTORY..tbInvMaster WHERE ItemID = ?",
};

// The item pick list's statement for a location and a typed text.
const char* const kListStatement =
    "SELECT TOP 1000 m.ItemID, m.ItemName, m.Description, g.GenericName, s.OnHand, s.SellingPriceOut FROM INVENTORY..tbInvMaster m "
    "LEFT JOIN INVENTORY..tbInvGeneric g ON g.GenericID = m.GenericID LEFT JOIN INVENTORY..tbInvent s ON s.ItemID = m.ItemID AND "
    "s.LocationID = ? WHERE ISNULL(m.Status, 0) = 0 AND (ISNULL(?, '') = '' OR s.ItemID IS NOT NULL) AND (m.ItemID LIKE "
    "ISNULL(?, '') + '%' OR m.ItemName LIKE '%' + ISNULL(?, '') + '%' OR m.Description LIKE '%' + ISNULL(?, '') + '%' OR "
    "g.GenericName LIKE '%' + ISNULL(?, '') + '%') ORDER BY m.ItemName, m.Description";

}  // namespace

int main(int argc, char** argv)
{
    const bench::Start start(argc, argv);
    const QString path = start.File(QStringLiteral("medicines-20000.sqlite"));
    if (!QFile::exists(path)) {
        Out() << "Filling " << path << " with 20,000 items and 1,000,000 requests...\n" << Qt::flush;
        Fill(path);
    }
    auto conn = server::Open(path);
    session::App().session.connection = conn.get();
    int owner = 0;
    components::OfferConnection(&owner, kConnection, conn.get());
    DrugCatalog::clsDrug drugs;
    drugs.InitConnect(kConnection);
    DrugLister::clsListDrugs list;
    list.InitConnection(kConnection);
    ui::Script user([](const QString&) {});  // each pick list closes without a pick

    const QString idNum = Visit(kVisits / 2);
    const QString code = Item(kItems / 2 + 7);
    const QDateTime dayStart = conn->ServerNow().date().startOfDay();
    const QVariantList posted{idNum, code, QStringLiteral("PH"), dayStart, dayStart.addDays(1)};
    bench::RawSqlite raw(path);
    std::vector<double> lists, rawLists, resolves, rawResolves;
    int listed = 0;
    for (int round = 0; round < kRounds; ++round) {
        lists.push_back(bench::MeanMilliseconds(kRuns, [&] { list.ShowList(kTyped, false, QStringLiteral("20")); }));
        rawLists.push_back(bench::MeanMilliseconds(kRuns, [&] {
            listed = raw.Run(QLatin1String(kListStatement), {QStringLiteral("20"), QStringLiteral("20"), kTyped, kTyped, kTyped, kTyped});
        }));
        const auto resolve = [&] {
            if (!drugs.Drug.SearchDrug(code, QStringLiteral("20")))
                qFatal("the item is not at the pharmacy");
            modGlobals::WarnPendingExamRequest(idNum, code, QStringLiteral("PH"));
            modGlobals::ConfirmExamPostedToday(idNum, code, QStringLiteral("PH"));
            modGlobals::IsPNFItem(code);
            medication::data::GetRoute(code);
        };
        const auto rawResolve = [&] {
            raw.Run(QLatin1String(kResolveStatements[0]), {QStringLiteral("20"), code});
            raw.Run(QLatin1String(kResolveStatements[1]), {idNum, code, QStringLiteral("PH")});
            raw.Run(QLatin1String(kResolveStatements[2]), posted + posted + posted);
            raw.Run(QLatin1String(kResolveStatements[3]), {code});
            raw.Run(QLatin1String(kResolveStatements[4]), {code});
        };
        // Each side's runs start after one untimed run: the first resolve after the lists costs several
        // times the next (the processor's caches hold the lists), and whichever side ran first paid it for
        // both, as the second reads the same pages through the same SQLite code.
        resolve();
        resolves.push_back(bench::MeanMilliseconds(kResolveRuns, resolve));
        rawResolve();
        rawResolves.push_back(bench::MeanMilliseconds(kResolveRuns, rawResolve));
    }
    Out() << "\"" << kTyped << "\" lists " << listed << " items.\n";
    bench::PrintRatio(QStringLiteral("drug list of four letters, 20,000 items"), Median(lists), QStringLiteral("raw query"), Median(rawLists), 1.5);
    bench::PrintRatio(QStringLiteral("a code resolved with its checks, 1,000,000 requests"), Median(resolves), QStringLiteral("raw queries"),
                      Median(rawResolves), 1.5);
    components::WithdrawConnection(&owner);
    session::App().session.connection = nullptr;
    return 0;
}
