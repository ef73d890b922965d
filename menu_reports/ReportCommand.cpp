#include "menu_reports/ReportCommand.h"

#include <QAbstractButton>
#include <QDir>
#include <QWidget>

#include "components/codes/CodeFinder.h"
#include "components/login/CurrentUser.h"
#include "menu_reports/ReportAnswers.h"
#include "menu_reports/pickers/frmReport.h"
#include "menu_reports/pickers/frmReportDate.h"
#include "menu_reports/pickers/frmReportMonth.h"
#include "menu_reports/pickers/frmReportRange.h"
#include "menu_reports/pickers/frmReportYear.h"
#include "menu_reports/pickers/frmReportwithTime.h"
#include "patients/list/PatientPick.h"
#include "patients/list/frmSearch.h"
#include "platform/db/Connection.h"
#include "platform/reports/ReportError.h"
#include "platform/ui/MsgBox.h"
#include "session/core/Errors.h"
#include "session/reports/Reports.h"
#include "session/settings/HospitalSettings.h"
#include "session/shared/database/ServerClockHelpers.h"
#include "session/shared/access/UserRights.h"

ER_PICK_OPENER(ReportCommand)

namespace menu_reports {

namespace {

void ShowPicker(const PickerStep& step)
{
    switch (step.kind) {
    case Picker::None: return;
    case Picker::Report: frmReport::Show(step.caption); return;
    case Picker::ReportDate:
        if (step.mode != kModeNotSet)
            frmReportDate::SetMode(step.mode);
        frmReportDate::Show();
        return;
    case Picker::ReportMonth: frmReportMonth::Show(); return;
    case Picker::ReportYear: frmReportYear::Show(); return;
    case Picker::ReportRange: frmReportRange::Show(step.caption); return;
    case Picker::ReportWithTime: frmReportwithTime::Show(step.caption); return;
    }
}

// The list of every service; False when the user chose none or a service without a code.
bool PickService()
{
    const auto& search = session::App().components.CodeSearch;
    if (!search)
        throw reports::ReportError(QStringLiteral("The code search component is not available."));
    search->SearchMode = true;
    return search->SearchListing(QString(), CodeFinder::kServices) && !search->ServiceRecord.ResultCode.isEmpty();
}

// The picker's caption with the holder's button caption after it, where the row asks for one.
PickerStep Captioned(const PickerStep& step, const QWidget* holder)
{
    if (step.captionFrom.isEmpty())
        return step;
    const QAbstractButton* button = holder ? holder->findChild<const QAbstractButton*>(step.captionFrom) : nullptr;
    if (!button)
        throw reports::ReportError(QStringLiteral("Control %1 not found.").arg(step.captionFrom));
    PickerStep captioned = step;
    captioned.caption = step.caption + u' ' + button->text();
    return captioned;
}

bool Cancelled(StopWhen stop)
{
    const ReportAnswers& answers = Answers();
    switch (stop) {
    case StopWhen::BothDatesEmpty: return answers.ReportDateFrom.isEmpty() && answers.ReportDateTo.isEmpty();
    case StopWhen::DateFromEmpty: return answers.ReportDateFrom.isEmpty();
    case StopWhen::EitherDateEmpty: return answers.ReportDateFrom.isEmpty() || answers.ReportDateTo.isEmpty();
    case StopWhen::DatesAndShiftEmpty:
        return answers.ReportDateFrom.isEmpty() && answers.ReportDateTo.isEmpty() && answers.ReportShift.isEmpty();
    }
    return true;
}

// The picker's text read back as a date, as the command converts it before formatting it anew.
QString Reformatted(const QString& text)
{
    const QDate date = QDate::fromString(text.trimmed().left(10), QStringLiteral("MM/dd/yyyy"));
    if (!date.isValid())
        throw reports::ReportError(QStringLiteral("Type mismatch: \"%1\" is not a date.").arg(text));
    return date.toString(QStringLiteral("MM/dd/yyyy"));
}

QVariant ValueOf(const Value& value, const session::StayValues& stay, const QVariantList& given)
{
    const session::ProgramState& app = session::App();
    const auto trim = [&](const QString& text) { return value.trimmed ? text.trimmed() : text; };
    switch (value.kind) {
    case Value::Kind::DateFrom: return Answers().ReportDateFrom;
    case Value::Kind::DateTo: return Answers().ReportDateTo;
    case Value::Kind::TimeFrom: return Answers().ReportTimeFrom;
    case Value::Kind::TimeTo: return Answers().ReportTimeTo;
    case Value::Kind::Shift: return Answers().ReportShift;
    case Value::Kind::DateFromMdy: return Reformatted(Answers().ReportDateFrom);
    case Value::Kind::DateToMdy: return Reformatted(Answers().ReportDateTo);
    case Value::Kind::HospitalName: return app.site.HospitalName;
    case Value::Kind::HospitalAddress: return app.site.HospitalAddress;
    case Value::Kind::EmployeeCode: return app.session.CurrentUser ? app.session.CurrentUser->EmployeeCode() : QString();
    case Value::Kind::EmployeeName: return app.session.CurrentUser ? app.session.CurrentUser->EmployeeName() : QString();
    case Value::Kind::StationCode: return app.session.StationCode;
    case Value::Kind::IsShowAmount: return session::SiteSettings().IsShowAmount;
    case Value::Kind::Literal: return value.literal;
    case Value::Kind::Patient: return trim(stay.*value.field);
    case Value::Kind::ListColumn:
        return trim(frmSearch::Loaded() ? frmSearch::Instance(session::openers::ReportCommand::Key()).TextMatrix(frmSearch::Instance(session::openers::ReportCommand::Key()).Row(), value.column) : QString());
    case Value::Kind::ServerDay: return app.session.ServerNow.toString(QStringLiteral("MM/dd/yyyy"));
    case Value::Kind::ServicePick:
        return app.components.CodeSearch ? app.components.CodeSearch->ServiceRecord.ResultCode : QString();
    case Value::Kind::Given: return given.value(value.column);
    }
    return {};
}

void Open(const ReportOpening& opening, const session::StayValues& stay, const QVariantList& given)
{
    modGlobals::OpenCrystalReport(QDir(modGlobals::ReportsFolder()).filePath(opening.file), BuildValues(opening.values, stay, given));
    for (const Subreport& subreport : opening.subreports)
        modGlobals::OpenCrystalSubreport(subreport.name, BuildValues(subreport.values, stay, given));
    const Viewer& viewer = opening.viewer;
    modGlobals::ShowReportViewer(viewer.groupTree, viewer.title, viewer.directPrint, viewer.medicationSheet, viewer.zoom);
}

}  // namespace

QVariantList BuildValues(const QList<Value>& values, const session::StayValues& stay, const QVariantList& given)
{
    QVariantList built;
    for (const Value& value : values)
        built << ValueOf(value, stay, given);
    return built;
}

void RunReportCommand(const ReportCommand& command, QWidget* holder, const QVariantList& given)
{
    modGlobals::Trap([&] {
        const session::StayValues stay = patients::PickedStay(session::openers::ReportCommand::Key());
        if (!command.right.isEmpty() && !modGlobals::HasUserRight(command.right, QString())) {
            ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), command.refusal);
            return;
        }
        if (command.picksService && !PickService())
            return;
        if (command.picker.kind != Picker::None) {
            if (command.clearsDates) {
                Answers().ReportDateFrom.clear();
                Answers().ReportDateTo.clear();
            }
            ShowPicker(Captioned(command.picker, holder));
            if (Cancelled(command.stop))
                return;
        }
        if (command.refreshesClock)
            modGlobals::RefreshServerDate();
        if (command.staging)
            session::Db().Call(command.staging->procedure, BuildValues(command.staging->values, stay, given));
        Open(command.report, stay, given);
        if (command.second && (!command.secondOnlyWhen || (session::Switches().*command.secondOnlyWhen)()))
            Open(*command.second, stay, given);
        if (command.closesWindow && holder)
            holder->close();
    });
}

}  // namespace menu_reports
