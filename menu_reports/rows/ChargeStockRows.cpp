// The charge, transaction, stock and price reports: equipment charges, the daily transactions, the LOA
// monitoring and replenishment sheets, the patient's ledger, the price lists, the monthly report, the
// Stock Monitoring window's View, and four reports no configuration offers.
#include "menu_reports/rows/ReportRows.h"

namespace menu_reports::rows {

namespace {

ReportCommand Period(const QString& control, const QString& caption, const QString& file, QList<Value> values, const QString& title)
{
    return {.control = control, .picker = {Picker::Report, caption}, .report = {file, std::move(values), {title}}};
}

// One day in day format whatever mode the last command left, the date read back and written anew, and
// the user: the sheets of one day's work.
ReportCommand DaySheet(const QString& control, const QString& file, const QString& title)
{
    return {.control = control,
            .picker = {Picker::ReportDate, {}, 0},
            .stop = StopWhen::DateFromEmpty,
            .report = {file, {v::DateFromMdy(), v::EmployeeCode()}, {title}}};
}

}  // namespace

QList<Value> LedgerValues(Value visit, Value hospitalNumber)
{
    using P = session::StayValues;
    return {v::HospitalName(),
            v::HospitalAddress(),
            v::Text(""),
            v::Text("PATIENT'S ER LEDGER"),
            v::Patient(&P::PatientName, false),
            v::Patient(&P::Address, false),
            v::Patient(&P::AccountNumber, false),
            v::Patient(&P::Company, false),
            visit,
            hospitalNumber,
            v::Patient(&P::AdmissionDate, false),
            v::Patient(&P::DischargeDate, false),
            v::Patient(&P::RoomID, false),
            hospitalNumber,
            visit,
            v::Text("ER")};
}

QList<ReportCommand> ChargeStockRows()
{
    using P = session::StayValues;
    const QList<Value> period = {v::DateFrom(), v::DateTo()};
    return {
        // The picker keeps the income report's caption here, as the users have always seen it.
        Period("mnuEquipment", "Enter Report Date for Income Report", "EquipmentPostCharge.RPT", {v::DateFrom(), v::DateTo(), v::Text(""), v::Text("EQ")},
               "Equipment Charges (EQ)"),
        // The shift picker leaves the end date empty; it goes as it stands.
        {.control = "mnuERDaily",
         .picker = {Picker::ReportRange, "Enter Report Date for ER Daily Transaction"},
         .report = {"DailyERTransaction.RPT", {v::DateFrom(), v::DateTo(), v::Shift()}, {"ER Daily Transaction"}}},
        DaySheet("mnuERLOATxn", "DailyMonitorERLOATransaction.RPT", "Daily Monitoring of ER/LOA Transactions"),
        DaySheet("mnuReplenishReport", "ReplenishmentReport.RPT", "Replenishment Report (Medicines & Supplies)"),
        {.control = "mnuLedger",
         .report = {"Patient_Ledger.RPT", LedgerValues(v::Patient(&P::IdNum, true), v::Patient(&P::HospNum, true)), {"Patient Ledger"}}},
        {.control = "mnuProcedures", .report = {"ListProcedures.RPT", {v::Text("ER")}, {"List of Procedures and Supplies"}}},
        {.control = "mnuProcMeds",
         .report = {"ListProceduresMeds.RPT", {v::HospitalName(), v::HospitalAddress()}, {"List of Clinical Procedures and Pharmacy", true}}},
        Period("mnuMonthly", "Enter Report Date for Monthly Report", "MonthlyReport.RPT", period, "Monthly Report"),
        Period("mnuBreakdown", "Enter Report Date for Breakdown of ER Charges Report", "Breakdown of ER Charges.RPT", period,
               "Breakdown of ER Charges Report"),
        {.control = "mnuCash", .report = {"CashBasisAllPatients.RPT", {}, {"Cash Basis Report"}}},
        Period("mnuCSSR", "Enter Report Date for CSSR Consumption Report", "Cssr ConsumptionReport.rpt",
               {v::DateFrom(), v::DateTo(), v::HospitalName(), v::HospitalAddress()}, "CSSR Consumption Report"),
        Period("mnuGSIS", "Enter Report Date for GSIS Monitoring", "GSISMonitoring.rpt", period, "GSIS Monitoring"),
        // The window's View: the chosen location's code, in the modal medication-sheet window; the window
        // closes once the report window has.
        {.control = "frmStockMonitoring.cmdBtn(0)",
         .report = {"StockMonitoring.RPT", {v::Given(0)}, {"Stocks Monitoring", false, false, true}},
         .closesWindow = true},
    };
}

}  // namespace menu_reports::rows
