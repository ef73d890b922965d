// The Other Reports window's buttons and menu items: the summary of ER admissions and discharges, the
// doctor services and ECG income censuses, the laboratory results received and the OPD-ER admissions.
// Each closes the window once its viewer is open; a cancelled picker or an error leaves it open.
#include "menu_reports/rows/ReportRows.h"

namespace menu_reports::rows {

namespace {

// The picker's caption ends with the caption of one of the window's buttons as it reads when the
// command runs.
PickerStep AfterButton(Picker kind, int button)
{
    return {.kind = kind, .caption = "Enter Report Date for", .captionFrom = QStringLiteral("cmdOtherReports(%1)").arg(button)};
}

ReportCommand MoreReport(const char* control, PickerStep picker, const QString& file, QList<Value> values, const QString& title)
{
    return {.control = QStringLiteral("frmOtherReports.") + QLatin1String(control),
            .picker = std::move(picker),
            .report = {file, std::move(values), {title}},
            .closesWindow = true};
}

}  // namespace

QList<ReportCommand> MoreReportsRows()
{
    const QList<Value> period = {v::DateFrom(), v::DateTo()};
    const auto summary = [&](const char* control) {
        return MoreReport(control, AfterButton(Picker::Report, 0), "SummaryOfAdmAndDcr.RPT", period,
                          "ER Summary Of Admission and Discharge Report");
    };
    // Dates with their times: the fees posted between two moments, a shift's for example.
    const auto doctorServices = [&](const char* control) {
        return MoreReport(control, AfterButton(Picker::ReportWithTime, 1), "DoctorServicesIncomeCensus.RPT", period,
                          "Doctor Consultation Census Report");
    };
    const auto ecg = [&](const char* control) {
        return MoreReport(control, AfterButton(Picker::Report, 2), "ECGIncomeCensus.RPT", period, "ECG Income Report");
    };
    return {
        summary("cmdOtherReports(0)"),
        doctorServices("cmdOtherReports(1)"),
        ecg("cmdOtherReports(2)"),
        doctorServices("mnuDrServicesIncomeReport"),
        ecg("mnuECGIncomeReport"),
        MoreReport("mnuLabResultReceivingReport", {Picker::Report, "Enter Report Date for Laboratory Result Receiving Report"},
                   "LabResultReceivingReport.rpt", {v::DateFrom(), v::DateTo(), v::StationCode()}, "Laboratory Result Receiving Report"),
        // It has no button of its own and borrows the summary's caption, as the users know it.
        MoreReport("mnuOPDERAdmission", AfterButton(Picker::Report, 0), "EROPDAdmission.rpt", period, "OPD-ER Admission Report"),
        summary("mnuSumERAdmAndDcr"),
    };
}

}  // namespace menu_reports::rows
