#pragma once
#include <QString>
#include <QVariant>

#include "platform/db/Connection.h"

// The few shapes the patient and visit look-ups read in, on the session connection.
namespace modGlobals::lookups {

// Whether the query returns a row.
bool Exists(const QString& sql, const db::Params& params);
// The first column of the first row as text; empty without a row.
QString FirstText(const QString& sql, const db::Params& params);
// A column of the first row of a procedure called with one argument; empty without a row.
QString FirstCallText(const QString& procedure, const QString& argument, const QString& column);
// Whether a procedure called with one argument returns a row.
bool CallReturnsRow(const QString& procedure, const QString& argument);
// A value read as a Boolean: a number other than 0, or the text "True" in any letter case.
bool AsBoolean(const QVariant& value);

}  // namespace modGlobals::lookups
