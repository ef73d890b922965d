#include "chart/reports/StationReports.h"

namespace chart {

namespace {

StationReport Report(const QString& title, const QString& file, const QString& pickerCaption, Staging staging,
                     std::vector<ReportValue> values)
{
    StationReport report;
    report.title = title;
    report.file = file;
    report.pickerCaption = pickerCaption;
    report.staging = staging;
    report.values = std::move(values);
    return report;
}

StationReport WithRight(StationReport report, const char* right, const char* refusal)
{
    report.right = QLatin1String(right);
    report.refusal = QLatin1String(refusal);
    return report;
}

}  // namespace

std::optional<StationReport> StationReportFor(const QString& reportType, const QString& siteCode)
{
    using V = ReportValue;
    const bool brlo = siteCode == QLatin1String("BRLO");
    const QString none;
    const QString askPeriod = QStringLiteral("ENTER Report Date");
    const QString askIncomePeriod = QStringLiteral("Enter Report Date for Income Report");
    const QString requestsTitle = QStringLiteral("List of Request and Orders");
    const QString processedTitle = QStringLiteral("List of Processed Requests");
    const QString type = reportType.trimmed();
    if (type == QLatin1String("0"))
        return Report(QStringLiteral("Diet List"), QStringLiteral("Diet_List.Rpt"), none, Staging::None,
                      {V::StationCode, V::HospitalName, V::HospitalAddress, V::DietListTitle});
    if (type == QLatin1String("1"))
        return Report(QStringLiteral("Census Report by Station"), QStringLiteral("CensusByStation_KLU.rpt"), none, Staging::CensusByStation,
                      {V::ServerDay});
    if (type == QLatin1String("2"))
        return Report(QStringLiteral("Discharged List"), QStringLiteral("NurseDischargeReport.rpt"), none, Staging::DischargeList,
                      {V::StationName, V::HospitalName, V::HospitalAddress});
    if (type == QLatin1String("3")) {
        StationReport report = brlo ? Report(requestsTitle, QStringLiteral("List_of_RequestOrders.Rpt"), none, Staging::None,
                                             {V::IdNum, V::PatientName})
                                    : Report(requestsTitle, QStringLiteral("List_Of_Proccess_Request_AllPatient.rpt"), askPeriod,
                                             Staging::None, {V::DateFrom, V::DateTo, V::StationCode, V::StationNameAsIs});
        report.groupTree = true;
        return report;
    }
    if (type == QLatin1String("4"))
        return Report(QStringLiteral("Posted Medicines"), QStringLiteral("Posted Medicines.rpt"), none, Staging::None,
                      {V::IdNum, V::ShowAmount});
    if (type == QLatin1String("5"))
        return Report(QStringLiteral("Posted Supplies"), QStringLiteral("Posted Supplies.rpt"), none, Staging::None,
                      {V::IdNum, V::ShowAmount});
    if (type == QLatin1String("6"))
        return brlo ? Report(processedTitle, QStringLiteral("List_Of_Proccess_Request.rpt"), askPeriod, Staging::None,
                             {V::DateFrom, V::DateTo, V::StationCode, V::StationLine, V::PeriodLine})
                    : Report(processedTitle, QStringLiteral("List_Of_Proccess_Request_New.rpt"), none, Staging::None,
                             {V::IdNum, V::StationCode});
    if (type == QLatin1String("7")) {
        StationReport report = Report(QStringLiteral("Patient Discharge Notice Status"), QStringLiteral("PatientDischargeNoticeStatus.RPT"),
                                      none, Staging::None, {V::StationCode});
        if (siteCode == QLatin1String("ZELT"))
            report.values.push_back(V::IdNum);
        return report;
    }
    const std::vector<ReportValue> income{V::DateFrom, V::DateTo, V::StationCode, V::ShowAmount};
    if (type == QLatin1String("8"))
        return WithRight(Report(QStringLiteral("Income Report (Detailed)"), QStringLiteral("Nurse_Station_Income_Detailed.rpt"),
                                askIncomePeriod, Staging::None, income),
                         "18", "Sorry, you don't have access right to view Detailed Income Report.");
    if (type == QLatin1String("9"))
        return WithRight(Report(QStringLiteral("Income Report (Summary)"), QStringLiteral("Nurse_Station_Income_Summary.rpt"),
                                askIncomePeriod, Staging::None, income),
                         "21", "Sorry, you don't have access right to view Summary Income Report.");
    return std::nullopt;
}

}  // namespace chart
