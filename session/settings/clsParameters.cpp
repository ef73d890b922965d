#include "session/settings/clsParameters.h"

#include <QHash>
#include <limits>
#include <stdexcept>

#include "platform/db/Connection.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/settings/HospitalSettings.h"

namespace session {

namespace {

// The one key that sets no switch: it overrides the hospital settings row's radiology-reason column.
const QString kRadioReasonKey = QStringLiteral("ERRequireRadioReason");

template <class Number>
Number ParseSwitchNumber(const QString& value, const char* property)
{
    bool ok = false;
    const qlonglong number = value.trimmed().toLongLong(&ok);
    if (!ok)
        throw std::runtime_error(QStringLiteral("Switch %1: \"%2\" is not a number.")
                                     .arg(QLatin1String(property), value)
                                     .toStdString());
    if (number < std::numeric_limits<Number>::min() || number > std::numeric_limits<Number>::max())
        throw std::runtime_error(
            QStringLiteral("Switch %1: %2 is out of range.").arg(QLatin1String(property), value).toStdString());
    return Number(number);
}

template <SwitchKind K>
void ApplyRule(typename SwitchValue<K>::type& target, const QString& value, const char* property)
{
    if constexpr (K == SwitchKind::Flag) {
        if (value == QLatin1String("1"))
            target = true;
    } else if constexpr (K == SwitchKind::FlagOnUnlessZero) {
        if (value == QLatin1String("0"))
            target = false;
    } else if constexpr (K == SwitchKind::FlagOnlyByOne) {
        target = value == QLatin1String("1");
    } else if constexpr (K == SwitchKind::Text) {
        if (!value.isEmpty())
            target = value;
    } else if constexpr (K == SwitchKind::TextAny) {
        target = value;
    } else if constexpr (K == SwitchKind::TextAnyUpper) {
        target = value.toUpper();
    } else {
        if (!value.isEmpty())
            target = ParseSwitchNumber<typename SwitchValue<K>::type>(value, property);
    }
}

using Setter = void (*)(clsParameters&, const QString&);

constexpr int kSwitchCount = 0
#define ER_SWITCH(property, key, kind, initial) +1
#include "session/settings/Switches.def"
#undef ER_SWITCH
    ;

}  // namespace

void clsParameters::ResetToDefaults()
{
#define ER_SWITCH(property, key, kind, initial) property##_ = SwitchValue<SwitchKind::kind>::type(initial);
#include "session/settings/Switches.def"
#undef ER_SWITCH
}

void clsParameters::ApplyRow(const QString& key, const QString& value)
{
    // Keys compare exactly: letter case and blanks count.
    static const QHash<QString, Setter> setters = {
#define ER_SWITCH(property, key, kind, initial)                                                 \
    {QStringLiteral(key), [](clsParameters& p, const QString& v) {                              \
         ApplyRule<SwitchKind::kind>(p.property##_, v, #property);                              \
     }},
#include "session/settings/Switches.def"
#undef ER_SWITCH
    };
    Q_ASSERT_X(setters.size() == kSwitchCount, "clsParameters", "two switches share a key");
    if (key == kRadioReasonKey) {
        SiteSettings().blnRequireRadioReason = value == QLatin1String("1");
        return;
    }
    if (const auto it = setters.constFind(key); it != setters.cend())
        (*it)(*this, value);
}

clsParameters& Switches()
{
    static clsParameters switches;
    static clsParameters& kept = ResetWithProgramState(switches);
    return kept;
}

void clsParameters::LoadParameters()
{
    // The reset comes first, so a row deleted or deactivated since the last load gives its switch back its default.
    ResetToDefaults();
    modGlobals::Trap([&] {
        db::Recordset rs = Db().Open(QStringLiteral("select * from STATION..tbNurseSetup where status = '1'"));
        for (; !rs.Eof(); rs.MoveNext())
            ApplyRow(rs.Text(QStringLiteral("Field")), rs.Text(QStringLiteral("value")));
    });
}

}  // namespace session
