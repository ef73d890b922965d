#include "operating_room/record/OperationRecordChecks.h"

#include "components/codes/CodeFinder.h"
#include "operating_room/record/OperationRecordFields.h"

namespace operating_room {

namespace {

bool Blank(const QString& text) { return text.trimmed().isEmpty(); }

bool IsValidORProcedure(const ChartEntries& e, CodeFinder::clsCodeSearch& search)
{
    if (Blank(e.txtOPerformed))
        return false;
    search.SearchMode = false;
    search.OtherSectionID = QStringLiteral("OR");
    return search.SearchListing(e.txtOPerformed, CodeFinder::kOtherRevenues);
}

bool HasValidSurgeon(const ChartEntries& e, CodeFinder::clsCodeSearch& search)
{
    for (const QString& surgeon : e.txtSurgeon) {
        if (Blank(surgeon))
            continue;
        search.SearchMode = false;
        if (search.SearchListing(surgeon, CodeFinder::kDoctors))
            return true;
    }
    return false;
}

bool HasValidAnesthesiologist(const ChartEntries& e, CodeFinder::clsCodeSearch& search)
{
    if (Blank(e.txtAnesthesiologist))
        return false;
    search.SearchMode = false;
    return search.SearchListing(e.txtAnesthesiologist, CodeFinder::kDoctors);
}

CheckFailure Critical(const char* message, int tab, const char* focus = "")
{
    return {QLatin1String(message), ui::Icon::Critical, tab, QLatin1String(focus)};
}
CheckFailure Informed(const char* message)
{
    return {QLatin1String(message), ui::Icon::Information, 0, QString()};
}

}  // namespace

QString TimeKey(const QDate& date, const QTime& time)
{
    return date.toString(QStringLiteral("yyyy/MM/dd")) + time.toString(QStringLiteral("HH:mm:ss"));
}

std::optional<CheckFailure> FirstFailingCheck(const ChartEntries& e, CodeFinder::clsCodeSearch& search)
{
    // A look-up check that fails gives the search its interactive mode back.
    const auto lookupFailed = [&](const char* message) {
        search.SearchMode = true;
        return Critical(message, 0);
    };
    if (e.ClinicalOperationWithNoPostCharge && !IsValidORProcedure(e, search))
        return lookupFailed("Please provide operation procedure.");
    if (!e.DontRequirePHICCOde && Blank(e.txtPhicCode))
        return Critical("Can't save blank PHIC Code and RVS. Please enter RVS.", 1, "txtPhicCode");
    if (!HasValidSurgeon(e, search))
        return lookupFailed("Please provide the surgeons.");
    if (!e.DontRequireAnes && !HasValidAnesthesiologist(e, search))
        return lookupFailed("Please provide the anesthesiologists.");
    if (!e.DontRequireAnesthesia && Blank(e.txtAnesthesia))
        return lookupFailed("Please provide anesthesia type.");
    if (!e.ValidateIfORProcedure && !IsValidORProcedure(e, search))
        return lookupFailed("Please provide operation procedure.");
    if (!e.DontRequireCirc && Blank(e.txtCNurse[0]) && Blank(e.txtCNurse[1]) && Blank(e.txtCOthers))
        return Critical("Please provide circulating nurses.", 0, "txtCNurse(0)");
    if (!e.DontRequireScrub && Blank(e.txtSNurse[0]) && Blank(e.txtSNurse[1]) && Blank(e.txtSOthers))
        return Critical("Please provide scrub nurses.", 0, "txtSNurse(0)");
    if (Blank(e.cboORRoom))
        return Critical("Please provide OR room.", 0, "cboORRoom");
    if (e.SiteCode != QLatin1String("VOLQEN")) {
        const QString timeIn = TimeKey(e.dtpOp, e.dtpTimeIn);
        const QString anesthesia = TimeKey(e.dtpAnesDate, e.dtpAnesTime);
        const QString cutting = TimeKey(e.dtpCutDate, e.dtpCuttingTime);
        const QString closing = TimeKey(e.dtpCloseDate, e.dtpClosingTime);
        const QString anesthesiaDone = TimeKey(e.dtpAnesDoneDate, e.dtpAnesDone);
        const QString timeOut = TimeKey(e.dtpOut, e.dtpTimeOut);
        if (anesthesia <= timeIn)
            return Informed("Anesthesia time must not be the same or earlier than Patient Time In.");
        if (cutting <= anesthesia)
            return Informed("Cutting time must not be the same or earlier than Anesthesia Time.");
        if (closing <= cutting)
            return Informed("Closing time must not be the same or earlier than Cutting Time.");
        if (e.ShowAnesthesiaDone) {
            if (anesthesiaDone <= closing)
                return Informed("Anesthesia Done Time must not be the same or earlier than Closing Time.");
            if (timeOut <= anesthesiaDone)
                return Informed("Patient Time Out must not be the same or earlier than Anesthesia Done Time.");
        } else if (timeOut <= closing) {
            return Informed("Patient Time Out must not be the same or earlier than Closing Time.");
        }
        if (e.dtpOp > e.dtpOut)
            return Informed("Operation Date must not be later than Date Out.");
    }
    search.SearchMode = true;
    if (e.RequireChartCategory && CategoryCode(e.cboCategory).isEmpty())
        return Informed("Please select category of procedure.");
    return std::nullopt;
}

}  // namespace operating_room
