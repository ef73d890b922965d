#pragma once
#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>

#include "registration/data/RegistrationData.h"

// The registration window's code look-ups behind one small interface. A look-up first takes the direct
// match: the row whose code is the typed text, or the only row that matches it. When there is no single
// match it asks the pick-list hook, which shows the look-up's rows for the text and answers the code
// picked; the program connects the hook to its code pick-list window, and tests script it.
namespace registration {

using data::CodeLookupDef;
using data::Lookup;

// A row found or picked, its columns by name: "Code", "Description" and the look-up's further columns.
using CodeRow = QVariantMap;

// Shows the pick list of the look-up for the text; answers the picked row's code, empty for no pick.
using PickListHook = std::function<QString(const CodeLookupDef& definition, const QString& text)>;

// Installs the hook (an empty one: nothing is ever picked from a list).
void SetPickListHook(PickListHook hook);

// The row for the typed text, or none (after the look-up's own message, where it has one). A database
// error throws DbError to the caller.
std::optional<CodeRow> LookUpCode(Lookup lookup, const QString& text);

// Whether the doctor's PRC licence has expired, as the server's check answers; until the program
// connects that check, no licence counts as expired.
using PrcExpiredCheck = std::function<bool(const QString& doctorCode)>;
void SetPrcExpiredCheck(PrcExpiredCheck check);
bool IsPRCExpired(const QString& doctorCode);

}  // namespace registration
