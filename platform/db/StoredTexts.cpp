#include "platform/db/StoredTexts.h"

#include <sqlite3.h>

#include <QString>
#include <QVariant>

#include "platform/db/SqliteRows.h"

namespace db {

void StoreText(sqlite3_context* ctx, sqlite3_value* value, int length)
{
    if (sqlite3_value_type(value) != SQLITE_TEXT)
        return sqlite3_result_value(ctx, value);
    const auto* text = sqlite3_value_text(value);
    const int bytes = sqlite3_value_bytes(value);
    // A UTF-8 text has at least as many bytes as UTF-16 units: most texts fit without being counted.
    if (bytes <= length)
        return sqlite3_result_value(ctx, value);
    int units = 0;
    int fits = 0;  // the bytes of the first length units
    for (; fits < bytes; ++fits) {
        const unsigned char c = text[fits];
        if ((c & 0xC0) == 0x80)
            continue;
        const int width = c >= 0xF0 ? 2 : 1;  // a character past U+FFFF is a surrogate pair
        if (units + width > length)
            break;
        units += width;
    }
    for (int at = fits; at < bytes; ++at)
        if (text[at] != ' ')
            return sqlite3_result_error(ctx, kTextTruncated, int(sizeof kTextTruncated) - 1);
    if (fits == bytes)
        return sqlite3_result_value(ctx, value);
    sqlite3_result_text(ctx, reinterpret_cast<const char*>(text), fits, SQLITE_TRANSIENT);
}

bool FitText(QString& text, int length)
{
    if (text.size() <= length)
        return true;
    // A character past U+FFFF that the length would split leaves its second half past it: no blank.
    for (qsizetype at = length; at < text.size(); ++at)
        if (text[at] != u' ')
            return false;
    text.truncate(length);
    return true;
}

BoundText FitBoundValue(const QVariant& value, int length, QString& cut)
{
    if (value.typeId() == QMetaType::QString && static_cast<const QString*>(value.constData())->size() <= length)
        return BoundText::AsItStands;
    if (!BindsAsText(value))
        return BoundText::AsItStands;
    cut = value.toString();
    return FitText(cut, length) ? BoundText::Cut : BoundText::Refused;
}

}  // namespace db
