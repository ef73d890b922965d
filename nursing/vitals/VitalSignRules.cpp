#include "nursing/vitals/VitalSignRules.h"

#include "session/shared/TextHelpers.h"

namespace nursing::vitals {

namespace {

const QString kQuestion = QStringLiteral("Is this entry correct?");

BoxCheck Refuse(const QString& text, VitalBox focus, std::vector<VitalBox> emptied = {})
{
    return {BoxCheck::Refuse, text, focus, std::move(emptied)};
}

BoxCheck Ask(VitalBox box)
{
    return {BoxCheck::Ask, kQuestion, box, {}};
}

double Value(const VitalTexts& texts, VitalBox box)
{
    return modGlobals::LeadingNumber(texts[box]);
}

QString Range(const BloodPressureBounds& bounds)
{
    return QString::number(bounds.diastolicMin) + QLatin1Char('-') + QString::number(bounds.systolicMax);
}

// After either half's range check: the diastolic may not be above the systolic (equal passes).
BoxCheck PairCheck(const VitalTexts& texts)
{
    if (Value(texts, VitalBox::Diastolic) > Value(texts, VitalBox::Systolic))
        return Refuse(QStringLiteral("Please verify blood pressure. Systolic must always be higher than diastolic."), VitalBox::Systolic,
                      {VitalBox::Systolic, VitalBox::Diastolic});
    return {};
}

}  // namespace

BoxCheck CheckBox(VitalBox box, const VitalTexts& texts, const BloodPressureBounds& bounds)
{
    const double value = Value(texts, box);
    switch (box) {
    case VitalBox::Systolic:
        if (value < bounds.diastolicMin || value > bounds.systolicMax)
            return Refuse(QStringLiteral("Please validate systolic. Range is from ") + Range(bounds) + QStringLiteral(" mmHg."),
                          VitalBox::Systolic, {VitalBox::Systolic});
        return PairCheck(texts);
    case VitalBox::Diastolic:
        if (value < bounds.diastolicMin || value > bounds.systolicMax)
            return Refuse(QStringLiteral("Please validate diastolic. Range is from ") + Range(bounds) + QStringLiteral(" mmHg."),
                          VitalBox::Systolic);
        return PairCheck(texts);
    case VitalBox::Temperature:
        return value < 28 || value > 42.2 ? Ask(box) : BoxCheck{};
    case VitalBox::RespiratoryRate:
        return value > 200 ? Ask(box) : BoxCheck{};
    case VitalBox::PulseRate:
        return value < 0 || value > 200 ? Ask(box) : BoxCheck{};
    case VitalBox::O2Sat:
        // The lower bound is 20 while the message says 0: the message is the one nurses know.
        if (value < 20 || value > 100)
            return Refuse(QStringLiteral("Please enter valid Oxygen Saturation Value Range 0 - 100."), VitalBox::O2Sat, {VitalBox::O2Sat});
        return {};
    }
    return {};
}

bool EnterEnablesSave(VitalBox box)
{
    return box == VitalBox::PulseRate || box == VitalBox::O2Sat;
}

std::vector<BoxCheck> SaveChecks(const VitalTexts& texts, const BloodPressureBounds& bounds, bool allowIncomplete)
{
    std::vector<BoxCheck> checks;
    if (!allowIncomplete) {
        if (texts[VitalBox::Systolic].isEmpty() || texts[VitalBox::Diastolic].isEmpty())
            checks.push_back({BoxCheck::Refuse, QStringLiteral("Please enter blood pressure."), VitalBox::Systolic, {}, false});
        else if (texts[VitalBox::Temperature].isEmpty())
            checks.push_back(Refuse(QStringLiteral("Please enter body temperature."), VitalBox::Temperature));
        else if (texts[VitalBox::RespiratoryRate].isEmpty())
            checks.push_back(Refuse(QStringLiteral("Please enter respiratory rate."), VitalBox::RespiratoryRate));
    }
    const bool systolicLeftOut = allowIncomplete && texts[VitalBox::Systolic].trimmed().isEmpty();
    if (!systolicLeftOut && Value(texts, VitalBox::Systolic) > bounds.systolicMax)
        checks.push_back(Refuse(QStringLiteral("Please verify the Systolic. It must be equal or lesser than ") +
                                    QString::number(bounds.systolicMax) + QLatin1Char('.'),
                                VitalBox::Systolic));
    const bool diastolicLeftOut = allowIncomplete && texts[VitalBox::Diastolic].trimmed().isEmpty();
    if (!diastolicLeftOut && Value(texts, VitalBox::Diastolic) < bounds.diastolicMin)
        checks.push_back(Refuse(QStringLiteral("Please verify the Diastolic. It must be equal or greater than ") +
                                    QString::number(bounds.diastolicMin) + QLatin1Char('.'),
                                VitalBox::Diastolic));
    // A box left blank has nothing to check; a box holding a value is checked as its Enter checks it.
    for (int i = 0; i < kVitalBoxCount; ++i) {
        const auto box = VitalBox(i);
        if (!texts[box].trimmed().isEmpty())
            checks.push_back(CheckBox(box, texts, bounds));
    }
    return checks;
}

const std::vector<std::pair<QString, QString>>& MonitoringProfiles()
{
    static const std::vector<std::pair<QString, QString>> profiles = {
        {QStringLiteral("Once Every Shift"), QStringLiteral("1")}, {QStringLiteral("Every Hour"), QStringLiteral("2")},
        {QStringLiteral("Every 2 hours"), QStringLiteral("3")},    {QStringLiteral("Every 4 hours"), QStringLiteral("4")},
        {QStringLiteral("Every 15 minutes"), QStringLiteral("5")}, {QStringLiteral("Every 30 minutes"), QStringLiteral("6")},
    };
    return profiles;
}

QString ProfileCode(const QString& profileText)
{
    for (const auto& [text, code] : MonitoringProfiles())
        if (text == profileText)
            return code;
    return {};
}

std::pair<QString, QString> SplitBloodPressure(const QString& bloodPressure)
{
    const qsizetype slash = bloodPressure.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return {QString(), bloodPressure};
    return {bloodPressure.left(slash), bloodPressure.mid(slash + 1)};
}

QString JoinBloodPressure(const QString& systolic, const QString& diastolic)
{
    return systolic.trimmed() + QLatin1Char('/') + diastolic.trimmed();
}

}  // namespace nursing::vitals
