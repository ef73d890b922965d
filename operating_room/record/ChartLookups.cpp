#include "operating_room/record/ChartLookups.h"

#include "components/codes/CodeFinder.h"
#include "components/personfinder/PersonFinder.h"

namespace operating_room {

const QList<CodeLookupRule>& CodeLookupRules()
{
    static const QList<CodeLookupRule> rules = {
        {QStringLiteral("txtSurgeon(0)"), CodeFinder::kDoctors, QString(), false, 0, false},
        {QStringLiteral("txtSurgeon(1)"), CodeFinder::kDoctors, QString(), false, 1, false},
        {QStringLiteral("txtSurgeon(2)"), CodeFinder::kDoctors, QString(), false, 2, false},
        {QStringLiteral("txtAnesthesiologist"), CodeFinder::kDoctors, QString(), false, 7, false},
        {QStringLiteral("txtAnesth(0)"), CodeFinder::kDoctors, QString(), false, 10, false},
        {QStringLiteral("txtAnesth(1)"), CodeFinder::kDoctors, QString(), false, 12, false},
        // The anesthesia type is kept as its description.
        {QStringLiteral("txtAnesthesia"), CodeFinder::kOtherRevenues, QStringLiteral("EA"), true, -1, false},
        {QStringLiteral("txtOPerformed"), CodeFinder::kOtherRevenues, QStringLiteral("OR"), false, 9, true},
    };
    return rules;
}

const CodeLookupRule* CodeLookupRuleOf(const QString& box)
{
    for (const CodeLookupRule& rule : CodeLookupRules()) {
        if (rule.box == box)
            return &rule;
    }
    return nullptr;
}

const QList<NurseBoxRule>& NurseBoxRules()
{
    static const QList<NurseBoxRule> rules = {
        {QStringLiteral("txtSNurse(0)"), 3}, {QStringLiteral("txtSNurse(1)"), 4}, {QStringLiteral("txtSNurse(2)"), 13},
        {QStringLiteral("txtCNurse(0)"), 5}, {QStringLiteral("txtCNurse(1)"), 6},
    };
    return rules;
}

int NurseLabelOf(const QString& box)
{
    for (const NurseBoxRule& rule : NurseBoxRules()) {
        if (rule.box == box)
            return rule.label;
    }
    return -1;
}

QString DoctorLabel(const QString& lastName, const QString& firstName)
{
    return lastName.trimmed() + QStringLiteral(", ") + firstName.trimmed();
}

bool RVSBoxUsesComponentList(const QString& siteCode, bool useNonPHICDescription)
{
    return siteCode == QLatin1String("GYF") || siteCode == QLatin1String("KLU") || useNonPHICDescription;
}

QString PatientHeaderName(const PersonFinder::PersonData& person)
{
    const auto right = [](QString text) {
        while (!text.isEmpty() && text.back().isSpace())
            text.chop(1);
        return text;
    };
    return right(person.LastName) + QStringLiteral(", ") + right(person.FirstName) + QLatin1Char(' ') + right(person.MiddleName);
}

}  // namespace operating_room
