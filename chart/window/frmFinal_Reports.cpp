// The station reports list of tab 1: a double click prints the row's report for the station or for the
// chart's stay (the reports as data are chart/reports/StationReports.cpp).
#include <QDir>
#include <QLineEdit>
#include <QTableWidget>

#include "chart/window/frmFinal.h"
#include "chart/reports/StationReports.h"
#include "chart/reports/StationReportData.h"
#include "menu_reports/pickers/frmReport.h"
#include "platform/ui/MsgBox.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/reports/Reports.h"
#include "session/settings/HospitalSettings.h"
#include "session/shared/access/UserRights.h"

namespace chart {

void frmFinal::mshflexReports_DblClick()
{
    const int row = mshflexReports->currentRow();
    const QTableWidgetItem* cell = row >= 0 ? mshflexReports->item(row, 1) : nullptr;
    const session::ProgramState& app = session::App();
    const std::optional<StationReport> report = StationReportFor(cell ? cell->text() : QString(), app.site.SiteCode);
    if (!report)
        return;
    modGlobals::Trap([&] {
        if (!report->right.isEmpty() && !modGlobals::HasUserRight(report->right, QString())) {
            ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), report->refusal);
            return;
        }
        QString from;
        QString to;
        if (!report->pickerCaption.isEmpty()) {
            // A period left from an earlier report is never taken for this one.
            frmReport::Show(report->pickerCaption);
            from = menu_reports::Answers().ReportDateFrom;
            to = menu_reports::Answers().ReportDateTo;
            if (from.isEmpty() && to.isEmpty())
                return;
        }
        const QDateTime now = app.session.ServerNow;
        if (report->staging == Staging::CensusByStation)
            data::StageCensusByStation(now.toString(QStringLiteral("yyyy/MM/dd")), app.session.StationCode.trimmed());
        else if (report->staging == Staging::DischargeList)
            data::StageDischargeList(app.session.StationCode.trimmed(), now.toString(QStringLiteral("MM/dd/yyyy")));

        QVariantList values;
        for (ReportValue value : report->values) {
            switch (value) {
            case ReportValue::StationCode: values << app.session.StationCode; break;
            case ReportValue::StationName: values << app.session.StationName.trimmed(); break;
            case ReportValue::StationNameAsIs: values << app.session.StationName; break;
            case ReportValue::HospitalName: values << app.site.HospitalName.trimmed(); break;
            case ReportValue::HospitalAddress: values << app.site.HospitalAddress.trimmed(); break;
            case ReportValue::DietListTitle: values << app.session.StationName.trimmed() + QStringLiteral(" - Diet List"); break;
            case ReportValue::ServerDay: values << now.toString(QStringLiteral("MM/dd/yyyy")); break;
            case ReportValue::DateFrom: values << from; break;
            case ReportValue::DateTo: values << to; break;
            case ReportValue::StationLine: values << QStringLiteral("STATION ( ") + app.session.StationCode.trimmed() + QStringLiteral(" )"); break;
            case ReportValue::PeriodLine: values << QStringLiteral("AS OF ") + from.trimmed() + QStringLiteral(" - ") + to.trimmed(); break;
            case ReportValue::IdNum: values << txtID->text(); break;
            case ReportValue::PatientName: values << txtPatient->text(); break;
            case ReportValue::ShowAmount: values << session::SiteSettings().IsShowAmount; break;
            }
        }
        modGlobals::OpenCrystalReport(QDir(modGlobals::ReportsFolder()).filePath(report->file), values);
        modGlobals::ShowReportViewer(report->groupTree, report->title, false, false, 125);
    });
}

}  // namespace chart
