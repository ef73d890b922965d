#include "assessment/core/AssessmentStatus.h"

namespace assessment {

namespace {

const QString kAlreadyRevoked = QStringLiteral("Can't revoke this asssessment. It is already been REVOKED.");
const QString kAlreadyProcessed = QStringLiteral("Can't revoke this assessment. It is already been PROCESSED BY the CASHIER.");

}  // namespace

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

bool ClinicalStatusRevoked(const QString& status)
{
    return status.trimmed() == QLatin1String("REVOKED");
}

QString ClinicalRevocationRefusal(const QString& status)
{
    const QString upper = status.trimmed().toUpper();
    const bool processed = upper == QLatin1String("GIVEN") || upper == QLatin1String("REVOKED") ||
                           status.left(2).toUpper() == QLatin1String("OR");
    if (!processed)
        return {};
    if (ClinicalStatusRevoked(status))
        return kAlreadyRevoked;
    return kAlreadyProcessed;
}

QString WalkInRevocationRefusal(const QString& status)
{
    switch (StateOfStatus(status)) {
    case AssessmentState::Revoked:
        return QStringLiteral("Can't revoke this assessment. It is already been REVOKED.");
    case AssessmentState::Processed:
        return kAlreadyProcessed;
    case AssessmentState::Open:
        break;
    }
    return {};
}

}  // namespace assessment
