#pragma once
#include <QString>
#include <QStringView>
#include <QVariantList>

#include "platform/db/StoredTypes.h"

// A value converted into a column of a number type as the hospital's server converts it: a text by the
// server's rules for text (only blanks around it, an empty one 0 but for a decimal, a currency sign and
// thousands separators for money only, an exponent for a float only), a number by its range, a decimal or
// money value rounded half away from zero to its places. Read byte by byte without memory of its own: every
// value of every save's INSERT and UPDATE comes through here.
namespace db {

struct ConvertedNumber {
    enum Outcome : unsigned char { Whole, Real, BadSyntax, Overflow } outcome = BadSyntax;
    qint64 whole = 0;
    double real = 0;

    bool Taken() const { return outcome == Whole || outcome == Real; }
};

// What the value was before the conversion, as the server's message names it.
enum class ConvertedFrom { Text, Whole, Real };

// The number kinds only (not Any, not the dates).
ConvertedNumber ConvertText(const char* utf8, qsizetype length, tsql::StoredType type);
ConvertedNumber ConvertWhole(qint64 value, tsql::StoredType type);
ConvertedNumber ConvertReal(double value, tsql::StoredType type);

// The server's message for a refused conversion; text is the value as sent, for the messages that quote it.
QString ConversionRefusal(tsql::StoredType type, ConvertedNumber::Outcome outcome, ConvertedFrom from, QStringView text);

// A text converted as the server converts it into the type; throws DbError with the server's message when it
// refuses it.
double ServerNumber(const QString& text, tsql::StoredType type);

// The server takes no NaN or infinity as a bound value, whatever the statement does with it: throws DbError
// naming the first such value of params.
void RefuseNonFiniteNumbers(const QVariantList& params, const QString& statement);

}  // namespace db
