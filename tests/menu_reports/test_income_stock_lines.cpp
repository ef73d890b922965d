// Drugs and supplies posted from the ER reach the reports that sum charges: a slip posted through the real
// posting core (its drug and supply on the stock card, its service on the bill), a return of part of it
// through the real return posting, and the demo's own drug and supply slips and credit memos, as the
// income reports and the other charge reports of the day print them.
#include <QRegularExpression>
#include <tuple>

#include "charges/posting/SlipPosting.h"
#include "components/drugs/DrugCatalog.h"
#include "medication/returns/ReturnPosting.h"
#include "menu_reports/frmStockMonitoring.h"
#include "patients/list/PatientPick.h"
#include "session/mainwindow/FamilyComponents.h"
#include "session/settings/HospitalSettings.h"
#include "tests/menu_reports/ReportRowTest.h"

namespace {

// A report's rows as "group|cell|cell|...", the group being the heading the row stands under.
QStringList RowTexts(const reports::Layout& layout)
{
    QStringList rows;
    QString group;
    for (const reports::LayoutItem& item : layout.items) {
        if (item.kind == reports::LayoutItem::Kind::GroupHeading)
            group = item.text;
        if (item.kind != reports::LayoutItem::Kind::Row)
            continue;
        QStringList cells{group};
        for (const reports::LayoutCell& cell : item.cells)
            cells << cell.text.trimmed();
        rows << cells.join(u'|');
    }
    return rows;
}

// The amount of the report's last total line ("Total: 1,234.50"), as printed.
QString GrandTotal(const reports::Layout& layout)
{
    QString total;
    for (const reports::LayoutItem& item : layout.items)
        if (item.kind == reports::LayoutItem::Kind::Total)
            for (const reports::LayoutCell& cell : item.cells)
                if (cell.text.contains(QRegularExpression(QStringLiteral("\\d"))))
                    total = cell.text.trimmed().section(u' ', -1);
    return total;
}

class IncomeStockLinesTest : public ReportRowTest {
protected:
    void SetUp() override
    {
        ReportRowTest::SetUp();
        session::App().session.StationCode = QStringLiteral("ER");
        session::SiteSettings().IsShowAmount = true;
        GrantRights(TestUser(), QStringLiteral("|18|21"));
        session::CreateFamilyComponents();
        session::ConnectFamilyComponents([this] { return CurrentUser().ConnectionString(); });
    }

    DrugCatalog::DrugRecord& Drug() { return session::App().components.DrugItem->Drug; }

    static charges::SlipLine Line(int row, const char* dept, const char* item, const char* description, const char* quantity,
                                  const char* amount, const char* location = "", const char* dosage = "")
    {
        charges::SlipLine line;
        line.row = row;
        line.department = QLatin1String(dept);
        line.itemCode = QLatin1String(item);
        line.description = QLatin1String(description);
        line.quantity = QLatin1String(quantity);
        line.amount = QLatin1String(amount);
        line.location = QLatin1String(location);
        line.dosageId = QLatin1String(dosage);
        line.stockRevenue = line.location.isEmpty() ? QString() : line.location == u"21" ? QStringLiteral("CS") : QStringLiteral("PH");
        return line;
    }

    // Post Charges of the demo visit 2600002B: paracetamol, syringes and a nebulization on one slip.
    QString PostSlip()
    {
        charges::SlipPostingInput in;
        in.hospNum = QStringLiteral("100003");
        in.idNum = QStringLiteral("2600002B");
        in.room = QStringLiteral("ER");
        in.station = QStringLiteral("ER");
        in.patientType = QStringLiteral("O");
        in.user = TestUser();
        in.workstation = QStringLiteral("ER-STATION-1");
        in.lines = {Line(1, "PH", "M0002", "AMOXICILLIN", "7", "98", "20", "TID"), Line(2, "CS", "S0008", "EXAMINATION GLOVES", "3", "45", "21"),
                    Line(3, "ER", "E003", "NEBULIZATION", "1", "250")};
        in.appendStockCard = [this](const QVariantList& values) { Drug().AppendStockCard(values); };
        return charges::PostChargeSlip(Db(), in).slipNumber;
    }

    // Two of the amoxicillin taken back through the pharmacy's return; the credit memo's number.
    QString ReturnPart(const QString& slip)
    {
        medication::returns::ReturnPostingInput in;
        in.hospNum = QStringLiteral("100003");
        in.idNum = QStringLiteral("2600002B");
        in.room = QStringLiteral("ER");
        in.user = TestUser();
        in.remarks = QStringLiteral("NOT USED");
        in.stationCode = QStringLiteral("ER");
        in.lines = {{1, slip, QStringLiteral("M0002"), QStringLiteral("AMOXICILLIN"), QStringLiteral("7"), QStringLiteral("2"),
                     QStringLiteral("28.00")}};
        return medication::returns::PostReturn(Db(), Drug(), in).creditMemo;
    }

    reports::Layout Rendered(const char* control)
    {
        const reports::Opening* opening = RunAnswered(QLatin1String(control), {.from = FixedNow().date()});
        if (!opening) {
            ADD_FAILURE() << control << " opened nothing";
            return {};
        }
        return opening->report->Rendered();
    }
};

// The detailed income of the day lists every drug and supply line where the posting put it: the new slip's
// two, the return's credit under its credit memo, and the demo's own issues, revocation and returns.
TEST_F(IncomeStockLinesTest, TheDetailedIncomeListsEveryPostedDrugSupplyAndReturn)
{
    const QString slip = PostSlip();
    ASSERT_FALSE(slip.isEmpty());
    const QString memo = ReturnPart(slip);
    ASSERT_FALSE(memo.isEmpty());

    const QStringList rows = RowTexts(Rendered("mnuDetailed"));
    const QString day = FixedNow().toString(QStringLiteral("MM/dd/yyyy"));
    const QStringList expected = {
        // The new slip: both stock lines, and the service beside them.
        QStringLiteral("Department: PH|%1|2600002B|%2|M0002|7|98.00").arg(day, slip),
        QStringLiteral("Department: CS|%1|2600002B|%2|S0008|3|45.00").arg(day, slip),
        QStringLiteral("Department: ER|%1|2600002B|%2|E003|1|250.00").arg(day, slip),
        // Its return, a credit under the credit memo.
        QStringLiteral("Department: PC|%1|2600002B|%2|M0002|-2|-28.00").arg(day, memo),
        // The demo's own slips of the day: a drug and a supply, the supply slip of the CBC, a revoked drug.
        QStringLiteral("Department: PH|%1|2600006B|C1003T|M0004|2|880.00").arg(day),
        QStringLiteral("Department: CS|%1|2600006B|C1003T|S0001|1|95.00").arg(day),
        QStringLiteral("Department: CS|%1|2600001B|C1001T|S0002|2|20.00").arg(day),
        QStringLiteral("Department: PH|%1|2600011B|C1007T|M0004|-1|-440.00").arg(day),
        // The demo's returns, each under its credit memo.
        QStringLiteral("Department: PC|%1|2600009B|CM00012|M0005|-1|-40.00").arg(day),
        QStringLiteral("Department: PC|%1|2600006B|CM000001|M0001|-2|-12.00").arg(day),
    };
    for (const QString& row : expected)
        EXPECT_TRUE(rows.contains(row)) << row.toStdString() << "\nin\n" << rows.join(u'\n').toStdString();
    // Each stock line once: the demo's drug slips no longer stand on the bill beside the stock card.
    EXPECT_EQ(rows.filter(QStringLiteral("|C1003T|M0004|")).size(), 1) << rows.join(u'\n').toStdString();
}

// Every income report and every report that sums the ER's charges adds the drugs and supplies of the day
// and takes back what is returned: the four income commands agree on the day's total; each sum changes by
// what a slip of one drug and one supply to the demo's HMO visit (on an LOA, picked in the Patient List for
// its ledger) adds, then by the credit of the supply's return, and not at all by a ward admission's drug and
// supply of the same day. The central supply's consumption counts the supplies alone.
TEST_F(IncomeStockLinesTest, EveryReportThatSumsChargesAddsTheStockLinesAndTakesBackReturns)
{
    ASSERT_EQ(patients::PickPatient(1, "100010", "2600003B", false), patients::PickResult::Picked);
    struct Case {
        const char* control;
        const char* site;
        bool suppliesOnly = false;
    };
    const Case cases[] = {{"mnuDetailed", ""},         {"mnuSummaryI", ""},  {"mnuNewIncomeDetailed", ""},
                          {"mnuNewIncomeSummary", ""}, {"mnuBreakdown", ""}, {"mnuMonthly", "KLU"},
                          {"mnuAudit", "KLU"},         {"mnuAudit", "DUV"},  {"mnuBRLOAuditSummaryPeriod", "BRLO"},
                          {"mnuERDaily", ""},          {"mnuERLOATxn", ""},  {"mnuGSIS", ""},
                          {"mnuLedger", ""},           {"mnuCSSR", "", true}};
    const auto totals = [&] {
        QStringList figures;
        for (const Case& c : cases) {
            session::App().site.SiteCode = QLatin1String(c.site);
            figures << GrandTotal(Rendered(c.control));
        }
        return figures;
    };
    const QLocale c = QLocale::c();
    const auto expectMoved = [&](const QStringList& before, const QStringList& after, double drugs, double supplies) {
        for (int i = 0; i < int(std::size(cases)); ++i) {
            SCOPED_TRACE(std::string(cases[i].control) + " at " + cases[i].site);
            const double moved = c.toDouble(QString(after[i]).remove(u',')) - c.toDouble(QString(before[i]).remove(u','));
            EXPECT_DOUBLE_EQ(moved, cases[i].suppliesOnly ? supplies : drugs + supplies)
                << before[i].toStdString() << " -> " << after[i].toStdString();
        }
    };
    const QStringList before = totals();
    for (const QString& figure : before.mid(1, 3))
        EXPECT_EQ(figure, before[0]) << "the income reports disagree: " << before.join(u' ').toStdString();

    charges::SlipPostingInput in;
    in.hospNum = QStringLiteral("100010");
    in.idNum = QStringLiteral("2600003B");
    in.patientType = QStringLiteral("O");
    in.user = TestUser();
    in.lines = {Line(1, "PH", "M0002", "AMOXICILLIN", "1", "1000", "20", "TID"), Line(2, "CS", "S0008", "EXAMINATION GLOVES", "2", "234.5", "21")};
    in.appendStockCard = [this](const QVariantList& values) { Drug().AppendStockCard(values); };
    const QString slip = charges::PostChargeSlip(Db(), in).slipNumber;
    ASSERT_FALSE(slip.isEmpty());
    const QStringList afterSlip = totals();
    expectMoved(before, afterSlip, 1000, 234.5);

    // One pair of the gloves comes back through the central supply's return: a credit of 117.25.
    medication::returns::ReturnPostingInput back;
    back.supplies = true;
    back.hospNum = in.hospNum;
    back.idNum = in.idNum;
    back.room = QStringLiteral("ER");
    back.user = TestUser();
    back.remarks = QStringLiteral("NOT USED");
    back.stationCode = QStringLiteral("ER");
    back.lines = {{1, slip, QStringLiteral("S0008"), QStringLiteral("EXAMINATION GLOVES"), QStringLiteral("2"), QStringLiteral("1"),
                   QStringLiteral("117.25")}};
    ASSERT_FALSE(medication::returns::PostReturn(Db(), Drug(), back).creditMemo.isEmpty());
    // A ward admission's drug and supply of the same hour, on the same stock card: not the ER's.
    const QString admission = build::AddAdmission(Db(), {});
    for (const auto& [item, location, revenue, amount] : {std::tuple{"M0002", "20", "PH", 70}, std::tuple{"S0008", "21", "CS", 45}})
        InsertRow(QStringLiteral("INVENTORY..tbInvStockcard"),
                  {{"HospNum", "100010"}, {"IDNum", admission}, {"ItemId", item}, {"LocationID", location}, {"RevenueID", revenue},
                   {"RefNum", "C9001T"}, {"TransDate", FixedNow()}, {"Quantity", 5}, {"Amount", amount}, {"UserID", "WARDNURSE"}});
    expectMoved(afterSlip, totals(), 0, -117.25);
}

// Stock Monitoring's thirty days of issues are net of what came back: a return to the ER's supply room
// takes its quantity off the item's issues, as a revocation does.
TEST_F(IncomeStockLinesTest, StockMonitoringIssuesAreNetOfReturns)
{
    InsertRow(QStringLiteral("INVENTORY..tbInvStockcard"),
              {{"HospNum", "100010"}, {"IDNum", "2600003B"}, {"ItemId", "S0002"}, {"LocationID", "RS"}, {"RevenueID", "CC"},
               {"RefNum", "C1009T"}, {"TransDate", FixedNow()}, {"TransType", "C"}, {"Quantity", 1}, {"QuantityIssued", 3},
               {"Amount", 10}, {"CreditMemoNum", "CM00020"}, {"UserID", "ERNURSE"}});
    ui::Script user([](const QString& unscripted) { ADD_FAILURE() << unscripted.toStdString(); });
    user.OnModal(QStringLiteral("frmStockMonitoring"), [](QDialog& window) {
        auto& stock = static_cast<frmStockMonitoring&>(window);
        stock.optLocations[1]->setChecked(true);
        stock.cmdBtn_Click(0);
    });
    user.OnModal(QStringLiteral("frmReportMedicationsheet"), [](QDialog& window) { window.reject(); });
    const reports::Opening* opening = Run(QStringLiteral("mnuPHCSonHand"));
    ASSERT_NE(opening, nullptr);
    // Code|Item|On Hand|Issued|Price|Remark under no group: three syringes issued, one returned; the IV set's
    // issue revoked.
    QStringList issued;
    for (const QString& row : RowTexts(opening->report->Rendered()))
        issued << row.section(u'|', 1, 1) + u'=' + row.section(u'|', 4, 4);
    EXPECT_TRUE(issued.contains(QStringLiteral("S0002=2"))) << issued.join(u' ').toStdString();
    EXPECT_TRUE(issued.contains(QStringLiteral("S0007=0"))) << issued.join(u' ').toStdString();
}

}  // namespace
