#pragma once
#include <QString>
#include <QtGlobal>

// The switch table: the site's feature switches, kept as key and value rows in STATION..tbNurseSetup and
// read by property name everywhere. The switches themselves are data (session/settings/Switches.def); this class
// makes one read accessor per switch from that table, and the load.
namespace session {

// How a row's value applies to its switch.
enum class SwitchKind {
    Flag,              // off by default; the value "1" exactly turns it on, any other value leaves it as it is
    FlagOnUnlessZero,  // on by default; the value "0" exactly turns it off, any other value leaves it as it is
    FlagOnlyByOne,     // on by default; "1" turns it on and any other value off, so the last row decides
    Text,              // a non-empty value replaces it; an empty one leaves the default
    TextAny,           // any value replaces it, an empty one too
    TextAnyUpper,      // any value replaces it, upper-cased
    Int16,             // a non-empty value as decimal text; text that is no number or does not fit fails the load
    Int32,
};

template <SwitchKind K>
struct SwitchValue {
    using type = bool;
};
template <>
struct SwitchValue<SwitchKind::Text> {
    using type = QString;
};
template <>
struct SwitchValue<SwitchKind::TextAny> {
    using type = QString;
};
template <>
struct SwitchValue<SwitchKind::TextAnyUpper> {
    using type = QString;
};
template <>
struct SwitchValue<SwitchKind::Int16> {
    using type = qint16;
};
template <>
struct SwitchValue<SwitchKind::Int32> {
    using type = qint32;
};

class clsParameters {
public:
    // One read-only accessor per switch, e.g. RequireHouseStreet(). Reading never loads or changes anything.
#define ER_SWITCH(property, key, kind, initial) \
    SwitchValue<SwitchKind::kind>::type property() const { return property##_; }
#include "session/settings/Switches.def"
#undef ER_SWITCH

    // Resets every switch to its default, then applies the active rows of STATION..tbNurseSetup in the
    // order the server returns them. A failure shows the standard error box and keeps what was applied
    // so far; it never reaches the caller.
    void LoadParameters();

private:
    void ResetToDefaults();
    void ApplyRow(const QString& key, const QString& value);

    // Before the first load every switch is off, empty or zero.
#define ER_SWITCH(property, key, kind, initial) SwitchValue<SwitchKind::kind>::type property##_{};
#include "session/settings/Switches.def"
#undef ER_SWITCH
};

// The program's switch table; every ResetProgramState starts it afresh (every switch at its default),
// LoadParameters fills it: session::Switches().RequireHouseStreet().
clsParameters& Switches();

}  // namespace session
