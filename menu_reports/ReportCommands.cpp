#include "menu_reports/ReportCommands.h"

#include <QSet>

#include "menu_reports/InquiryCommands.h"
#include "menu_reports/admin/FileCommands.h"
#include "menu_reports/frmStockMonitoring.h"
#include "menu_reports/frmCensusbyShift.h"
#include "menu_reports/frmOtherReports.h"
#include "menu_reports/rows/ReportRows.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/shared/MenuCommands.h"

namespace menu_reports {

const QList<ReportCommand>& ReportCommands()
{
    static const QList<ReportCommand> commands = [] {
        QList<ReportCommand> all;
        all << rows::IncomeAuditRows() << rows::ChargeStockRows() << rows::MainWindowRows();
        all << rows::InquiryPrintRows();
        all << rows::CensusRows() << rows::ERCensusRows() << rows::CensusMoreRows();
        all << rows::AdmissionRows();
        all << rows::OutcomeRows();
        all << rows::DiagnosisStayRows() << rows::ServiceRows() << rows::RegistryRows();
        all << rows::LogbookListRows() << rows::MoreReportsRows();
        return all;
    }();
    return commands;
}

const ReportCommand* ReportCommandFor(const QList<ReportCommand>& rows, const QString& control, const QString& siteCode)
{
    const ReportCommand* elsewhere = nullptr;
    for (const ReportCommand& command : rows) {
        if (command.control != control)
            continue;
        if (command.sites.contains(siteCode))
            return &command;
        if (command.sites.isEmpty())
            elsewhere = &command;
    }
    return elsewhere;
}

void RunReportCommandFor(const QString& control, QWidget* holder, const QVariantList& given)
{
    if (const ReportCommand* command = ReportCommandFor(ReportCommands(), control, session::App().site.SiteCode))
        RunReportCommand(*command, holder, given);
}

void WireReportCommands()
{
    QSet<QString> wired;
    for (const ReportCommand& command : ReportCommands()) {
        // A control with a dot is a window's own or a variant of a command: it runs its row itself.
        if (command.control.contains(u'.') || wired.contains(command.control))
            continue;
        wired.insert(command.control);
        session::WireCommand(command.control, [control = command.control] { RunReportCommandFor(control); });
    }
    admin::WireFileCommands();
    WireInquiryCommands();
    session::WireCommand(QStringLiteral("mnuPHCSonHand"), [] { modGlobals::Trap([] { frmStockMonitoring::Show(); }); });
    session::WireCommand(QStringLiteral("mnuCensusByShift"), [] { modGlobals::Trap([] { frmCensusbyShift::Show(); }); });
    session::WireCommand(QStringLiteral("mnuVarMenu"), [] { modGlobals::Trap([] { frmOtherReports::Show(); }); });
}

}  // namespace menu_reports
