#include "assessment/core/AssessmentStatus.h"

namespace assessment {

AssessmentState StateOfStatus(const QString& status)
{
    const QString text = status.trimmed().toUpper();
    if (text == QLatin1String("REVOKED"))
        return AssessmentState::Revoked;
    if (text == QLatin1String("GIVEN") || text.startsWith(QLatin1String("OR")))
        return AssessmentState::Processed;
    return AssessmentState::Open;
}

QString RevocationRefusal(AssessmentState state, const QString& name)
{
    switch (state) {
    case AssessmentState::Revoked:
        return QStringLiteral("Can't revoke ") + name + QStringLiteral(". It was previously REVOKED.");
    case AssessmentState::Processed:
        return QStringLiteral("Can't revoke ") + name + QStringLiteral(". It was already PROCESSED by the CASHIER.");
    case AssessmentState::Open:
        break;
    }
    return {};
}

}  // namespace assessment
