// Enter on the code column: the look-up by department, the cash-basis restriction of site JXP, the price,
// the checks against the lines, the basket and the department's records, and the request details.
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTableWidget>

#include "components/codes/CodeFinder.h"
#include "components/personfinder/PersonFinder.h"
#include "platform/ui/GridHelpers.h"
#include "platform/ui/MsgBox.h"
#include "requests/entry/EntryGridLines.h"
#include "requests/RequestData.h"
#include "requests/entry/RequestEntryRules.h"
#include "requests/RequestGlobals.h"
#include "requests/details/frmRemarks.h"
#include "requests/entry/frmRequest.h"
#include "session/checks/ProfileChecks.h"
#include "session/checks/RequestChecks.h"
#include "session/checks/ValueConversions.h"
#include "session/itemgrid/ItemEntryGrid.h"
#include "session/itemgrid/ItemGridModel.h"
#include "session/orders/DepartmentFlags.h"
#include "session/orders/OrderBasket.h"
#include "session/pricing/ExamPriceVariants.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/checks/CheckValues.h"

using namespace requests;

namespace {

// The exam the code search gave.
struct LookedUp {
    QString code;
    QString name;
    QString section;
    CodeFinder::Rates rates;
};

template <class Record>
LookedUp From(const Record& record, const QString& name, const QString& section = {})
{
    return {record.ResultCode, name, section, record};
}

// Each department's kind of the code search; any department not listed is a section of other revenue.
std::optional<LookedUp> LookUp(const QString& dept, const QString& text)
{
    CodeFinder::clsCodeSearch& search = *session::App().components.CodeSearch;
    if (dept == QLatin1String("LB")) {
        if (!search.SearchListing(text, CodeFinder::kLaboratory))
            return std::nullopt;
        const auto& r = search.LABExamRecord;
        return From(r, r.LabExam, r.LabSectionID);
    }
    if (dept == QLatin1String("XR")) {
        if (!search.SearchListing(text, CodeFinder::kXRay))
            return std::nullopt;
        return From(search.XRayExamRecord, search.XRayExamRecord.XrayExam);
    }
    if (dept == QLatin1String("US")) {
        if (!search.SearchListing(text, CodeFinder::kUltrasound))
            return std::nullopt;
        return From(search.UltraSoundRecord, search.UltraSoundRecord.UltraExam);
    }
    if (dept == QLatin1String("CT")) {
        if (!search.SearchListing(text, CodeFinder::kCTExams))
            return std::nullopt;
        return From(search.CTExamRecord, search.CTExamRecord.CTExam);
    }
    search.OtherSectionID = dept;
    if (!search.SearchListing(text, CodeFinder::kOtherRevenues))
        return std::nullopt;
    return From(search.OtherRevenueRecord, search.OtherRevenueRecord.OtherRevenue);
}

// The price of one of the exam for the visit, at the request line's rate letter.
QString ExamUnitPrice(const QString& dept, const LookedUp& exam, const RequestVisit& visit)
{
    const pricing::PriceSwitches switches = pricing::CurrentPriceSwitches(visit.Stay);
    const pricing::PriceLookups& lookups = pricing::DatabasePriceLookups();
    const pricing::PricedVisit priced{visit.IdNum, visit.Room, PersonFinder::PatientTypeOf(visit.IdNum), visit.VAPatient};
    const pricing::ExamToPrice toPrice{priced, RequestLineLetter(switches, lookups, visit.IdNum), dept, exam.code};
    return pricing::RequestEntryExamPrice(switches, lookups, toPrice, exam.rates).Text();
}

// The cash-basis flag of the department for the chart's admission, as the admission itself holds it (an
// ER visit has no flags to follow), whatever patient another window has loaded meanwhile.
bool DepartmentOpenForCash(const QString& dept, const QString& IdNum)
{
    if (IdNum.trimmed().isEmpty())
        return true;
    const orders::AdmissionFlag flag = dept == QLatin1String("LB")   ? &PersonFinder::AdmissionData::OkeyLab
                                       : dept == QLatin1String("XR") ? &PersonFinder::AdmissionData::OkeyXray
                                       : dept == QLatin1String("US") ? &PersonFinder::AdmissionData::OkeyUltra
                                                                     : &PersonFinder::AdmissionData::OkeyCT;
    return orders::DepartmentOpenToStay(IdNum, flag);
}

// The details dialog's department: the imaging departments name themselves, the others none.
QString RemarksDepartment(const QString& dept)
{
    for (const char* own : {"LB", "XR", "US", "CT", "MI", "MR"})
        if (dept == QLatin1String(own))
            return dept;
    return {};
}

QString OneLine(QString text)
{
    return text.replace(u'\r', u' ').replace(u'\n', u' ');
}

QString Flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

}  // namespace

std::optional<QString> requests::RequestRowPrice(const QString& department, const QString& examCode, const QString& quantity,
                                                 const RequestVisit& visit)
{
    // The code is taken as typed, never offered in the pick list: nobody is there to choose.
    std::optional<LookedUp> exam;
    {
        const QScopedValueRollback<bool> typedOnly(session::App().components.CodeSearch->SearchMode, false);
        exam = LookUp(department, examCode);
    }
    if (!exam)
        return std::nullopt;
    const QString unitPrice = ExamUnitPrice(department, *exam, visit);
    if (unitPrice.isEmpty())
        return QString();
    const double count = modGlobals::checks::LeadingNumber(quantity);
    return modGlobals::checks::PlainNumberText((count > 0 ? count : 1) * modGlobals::checks::LeadingNumber(unitPrice));
}

itemgrid::Entry frmRequest::CodeEntered()
{
    auto& grid = Grid();
    const int row = Entry->Row();
    const QString dept = Department.trimmed();
    const std::optional<LookedUp> exam = LookUp(dept, txtEntry->text().trimmed());
    if (!exam)
        return itemgrid::Entry::Stop;

    // A line that held another exam gives its profile members up with it.
    const QString previous = grid.TextMatrix(row, kReqCode).trimmed();
    if (!previous.isEmpty() && previous != exam->code.trimmed())
        modGlobals::ClearGridRowsByCode(previous, *mshflexProfileList);

    txtEntry->setText(exam->code);
    grid.SetTextMatrix(row, kReqCode, exam->code);
    grid.SetTextMatrix(row, kReqDescription, exam->name);
    if (RestrictedAtSite(exam->code))
        return itemgrid::Entry::Stop;

    grid.SetTextMatrix(row, kReqAmount, ExamUnitPrice(dept, *exam, {IdNum, Room, VAPatient, QString(), Stay}));
    if (dept == QLatin1String("LB"))
        grid.SetTextMatrix(row, kReqSection, exam->section);
    grid.SetTextMatrix(row, kReqQty, QStringLiteral("1"));
    grid.SetTextMatrix(row, kReqStat, statPreset_ ? QStringLiteral("Y") : QStringLiteral("N"));

    if (!PassesChecks(row, exam->code) || !TakeDetails(Entry->Row(), exam->code))
        return itemgrid::Entry::Stop;
    if (TakesQuantity(dept)) {
        quantityOpen_ = MaxQuantity(dept, exam->code) > 1;
        ApplySkipColumns();
    }
    return itemgrid::Entry::MoveOn;
}

bool frmRequest::RestrictedAtSite(const QString& code)
{
    if (session::App().site.SiteCode != QLatin1String("JXP"))
        return false;
    const QString dept = Department.trimmed();
    if (dept == QLatin1String("LB") || dept == QLatin1String("XR") || dept == QLatin1String("US") || dept == QLatin1String("CT"))
        return !DepartmentOpenForCash(dept, IdNum) && IsRestrictedForCashBasis(code);
    for (const auto& flag : {data::OkeyMRI(IdNum), data::OkeyMammo(IdNum)})
        if (flag && !*flag && IsRestrictedForCashBasis(code))
            return true;
    return false;
}

bool frmRequest::IsRestrictedForCashBasis(const QString& code)
{
    auto& grid = Grid();
    const int row = Entry->Row();
    const std::optional<bool> unrestricted = data::ExamUnrestricted(Department, code);
    if (!unrestricted) {
        // A code the catalogue lacks cannot be judged: the line is dropped and IT is told.
        txtEntry->clear();
        grid.BlankLine(row, kReqCode, kReqIncludePreviousSample);
        modGlobals::ShowErrorMessage(QStringLiteral("The exam ") + code.trimmed() +
                                     QStringLiteral(" is not in the catalogue of the department ") + Department.trimmed() + u'.');
        return true;
    }
    if (*unrestricted)
        return false;
    grid.SetTextMatrix(row, kReqDescription, QString());
    grid.SetTextMatrix(row, kReqCode, QString());
    ui::Notify(ui::Icon::Warning, QStringLiteral("Restricted"), QStringLiteral("Item/Exam is restricted for Cash Basis Patients! "));
    return true;
}

bool frmRequest::PassesChecks(int row, const QString& code)
{
    auto& grid = Grid();
    const QString dept = Department.trimmed();
    if (Entry->Check_Code(code)) {
        Refuse(row, QStringLiteral("Can't request the same examination."));
        return false;
    }
    if (Check_Code_Exist(code)) {
        Refuse(row, QStringLiteral("Examination is already in the Orders List."));
        return false;
    }
    // A price of 0 is no price either: the department could not charge the exam.
    if (grid.TextMatrix(row, kReqAmount).isEmpty() || modGlobals::checks::LeadingNumber(grid.TextMatrix(row, kReqAmount)) == 0) {
        ui::Notify(ui::Icon::Warning, QStringLiteral("Notification"), QStringLiteral("Cannot charge examination with Zero(0) amount."));
        txtEntry->clear();
        grid.BlankLine(row, kReqNumber, kReqIncludePreviousSample);
        return false;
    }
    if (modGlobals::WarnPendingExamRequest(IdNum, code, dept) || modGlobals::ConfirmExamPostedToday(IdNum, code, dept)) {
        grid.BlankLine(row, kReqCode, kReqAMPickUp);
        return false;
    }
    if (dept == QLatin1String("LB"))
        return ProfileChecksPass(row, code);
    return true;
}

bool frmRequest::ProfileChecksPass(int row, const QString& code)
{
    auto& grid = Grid();
    if (!modGlobals::GetExamProfileList(code, *mshflexProfileList)) {
        const bool member = modGlobals::WarnExamInProfile(code, *mshflexProfileList) ||
                            (Orders.profiles && modGlobals::WarnExamInProfile(code, *Orders.profiles));
        if (member)
            grid.BlankLine(row, kReqCode, kReqAMPickUp);
        return !member;
    }
    EntryGridLines lines(grid);
    if (modGlobals::WarnExamInOrderedProfile(*mshflexProfileList, lines, kReqCode)) {
        modGlobals::RemoveProfileExamsFromOrder(*mshflexProfileList, lines, kReqCode, {});
    } else if (Orders.basket && modGlobals::WarnExamInOrderedProfile(*mshflexProfileList, *Orders.basket, orders::kBasketCode)) {
        modGlobals::RemoveProfileExamsFromOrder(*mshflexProfileList, *Orders.basket, orders::kBasketCode, Orders.untickBasketRow);
    } else {
        return true;
    }
    // The members are gone, but the profile has no request details yet: its line waits, the code still in
    // the box, for the Enter that gives it them.
    DropLine(Entry->Row(), code);
    return false;
}

bool frmRequest::TakeDetails(int row, const QString& code)
{
    const QString dept = Department.trimmed();
    if (!frmRemarks::Show(Stay, RemarksDepartment(dept), dept == QLatin1String("LB") ? code.trimmed() : QString())) {
        DropLine(row, code);
        return false;
    }
    const RequestDetails& details = Requests().details;
    auto& grid = Grid();
    grid.SetTextMatrix(row, kReqStat, details.RequestIsStat);
    grid.SetTextMatrix(row, kReqRemarks, OneLine(details.RequestRemarks));
    grid.SetTextMatrix(row, kReqSpecimen, session::Checks().SpecimenCode);
    grid.SetTextMatrix(row, kReqTransplant, details.TransplantCode);
    grid.SetTextMatrix(row, kReqDialysis, details.DialysisCode);
    grid.SetTextMatrix(row, kReqAMPickUp, Flag(details.AMPickUp));
    grid.SetTextMatrix(row, kReqPortableMachine, Flag(details.UsePortableMachine));
    grid.SetTextMatrix(row, kReqReason, details.RequestReason);
    grid.SetTextMatrix(row, kReqIncludePreviousSample, Flag(details.IncludePreviousSample));
    return true;
}

void frmRequest::Refuse(int row, const QString& message)
{
    ui::Notify(ui::Icon::Warning, QStringLiteral("Notification"), message);
    txtEntry->clear();
    Grid().BlankLine(row, kReqCode, kReqAMPickUp);
}

void frmRequest::DropLine(int row, const QString& code)
{
    Grid().BlankLine(row, kReqCode, kReqIncludePreviousSample);
    modGlobals::ClearGridRowsByCode(code.trimmed(), *mshflexProfileList);
    Entry->PutTextBox(kReqCode, row);
    txtEntry->setText(code.trimmed());
}
