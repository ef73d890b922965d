#pragma once
#include "registration/rules/RegistrationSetup.h"
#include "session/settings/HospitalSettings.h"
#include "session/settings/clsParameters.h"

// Conditions on the site, the switches and the settings, composed so that the registration's rule tables
// (its set-up and its validation) read as their site and switch names.
namespace registration {

using SwitchFlag = bool (session::clsParameters::*)() const;

inline Condition Always()
{
    return [](const SetupContext&) { return true; };
}
inline Condition Site(const char* code)
{
    return [code](const SetupContext& c) { return c.site == QLatin1String(code); };
}
inline Condition On(SwitchFlag flag)
{
    return [flag](const SetupContext& c) { return (c.switches.*flag)(); };
}
inline Condition Setting(bool session::HospitalSettings::*setting)
{
    return [setting](const SetupContext& c) { return c.settings.*setting; };
}
inline Condition operator!(Condition a)
{
    return [a](const SetupContext& c) { return !a(c); };
}
inline Condition operator&&(Condition a, Condition b)
{
    return [a, b](const SetupContext& c) { return a(c) && b(c); };
}
inline Condition operator||(Condition a, Condition b)
{
    return [a, b](const SetupContext& c) { return a(c) || b(c); };
}

}  // namespace registration
