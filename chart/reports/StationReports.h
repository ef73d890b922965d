#pragma once
#include <QString>
#include <optional>
#include <vector>

// The station reports of the chart's reports list as data: by the row's ReportType and the site, the
// window title, the template, whether a period is asked first (and under which caption), the staging
// procedure run before, the values given in order and the right tested.
namespace chart {

enum class ReportValue {
    StationCode,
    StationName,             // trimmed
    StationNameAsIs,
    HospitalName,            // trimmed
    HospitalAddress,         // trimmed
    DietListTitle,           // the trimmed station name and " - Diet List"
    ServerDay,               // ServerNow as "mm/dd/yyyy"
    DateFrom,
    DateTo,
    StationLine,             // "STATION ( " + station + " )"
    PeriodLine,              // "AS OF " + from + " - " + to
    IdNum,                   // the chart's txtID
    PatientName,             // the chart's txtPatient
    ShowAmount,              // the IsShowAmount setting
};

enum class Staging { None, CensusByStation, DischargeList };

struct StationReport {
    QString title;
    QString file;
    QString pickerCaption;  // empty: no period is asked
    Staging staging = Staging::None;
    std::vector<ReportValue> values;
    QString right;          // empty: none tested
    QString refusal;
    bool groupTree = false;
};

// The report of the type ("0" to "9", trimmed) at the site; nullopt for any other type.
std::optional<StationReport> StationReportFor(const QString& reportType, const QString& siteCode);

}  // namespace chart
