#include "requests/details/RemarksRules.h"

#include <QStringList>

namespace requests {

namespace {

bool Lists(const char* codes, const QString& deptId)
{
    return QString::fromLatin1(codes).split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(deptId.trimmed());
}

}  // namespace

const QList<RemarksControlRule>& RemarksControlRules()
{
    static const QList<RemarksControlRule> rules = {
        {"chkPortable", "US XR", "", "", false},
        {"fraSpecimen", "", "PT", "", false},
        {"fraPT", "PT", "", "", false},
        {"lblTransplant", "", "", "BRLO", false},
        {"cboTransplant", "", "", "BRLO", false},
        {"lblDialysis", "", "", "BRLO", false},
        {"cboDialysis", "", "", "BRLO", false},
        {"chkToInclude", "LB", "", "BRLO", false},
        {"fmaTestDateandTime", "", "", "", true},
    };
    return rules;
}

bool ShownAtOpening(const RemarksControlRule& rule, const RemarksContext& context)
{
    if (*rule.onlyFor && !Lists(rule.onlyFor, context.deptId))
        return false;
    if (*rule.exceptFor && Lists(rule.exceptFor, context.deptId))
        return false;
    if (*rule.site && context.siteCode != QLatin1String(rule.site))
        return false;
    return !rule.scheduledOnly || context.scheduledRequests;
}

QString RemarksLabelText(const QString& siteCode)
{
    return siteCode == QLatin1String("GYF") ? QStringLiteral("Remarks (PLS. CONFIRM TO NURSE ON DUTY)")
                                            : QStringLiteral("Remarks ( Excluding Additional Requests )");
}

QList<modGlobals::SavedBox> RequestDetailBoxes(const QString& remarks, const QString& reason)
{
    const QString requests = QStringLiteral("STATION..tbNurseCommunicationFile");
    return {{QStringLiteral("Remarks"), requests, QStringLiteral("Remarks"), remarks.trimmed()},
            {QStringLiteral("Reason of Procedure"), requests, QStringLiteral("Reason"), reason.trimmed()}};
}

bool ReasonRequired(const QString& deptId, const QString& siteCode, bool requireRadioReason)
{
    return (siteCode == QLatin1String("GYF") || requireRadioReason) && Lists("MR MI CT US XR", deptId);
}

namespace {

// The box's items in the order of their codes "0", "1", ...
QString CodeOfItem(const QString& boxText, const QStringList& items, const QString& previous)
{
    const qsizetype index = items.indexOf(boxText.trimmed());
    return index < 0 ? previous : QString::number(index);
}

}  // namespace

QString TransplantCodeOf(const QString& boxText, const QString& previous)
{
    return CodeOfItem(boxText, {QStringLiteral("Non-Transplant"), QStringLiteral("Transplant")}, previous);
}

QString DialysisCodeOf(const QString& boxText, const QString& previous)
{
    return CodeOfItem(boxText, {QStringLiteral("None"), QStringLiteral("Pre-Dialysis"), QStringLiteral("Post-Dialysis")},
                      previous);
}

}  // namespace requests
