#include "platform/db/StoredTexts.h"

#include <sqlite3.h>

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
        if (text[at] != ' ') {
            static const char kTruncated[] = "String or binary data would be truncated.";
            return sqlite3_result_error(ctx, kTruncated, int(sizeof kTruncated) - 1);
        }
    if (fits == bytes)
        return sqlite3_result_value(ctx, value);
    sqlite3_result_text(ctx, reinterpret_cast<const char*>(text), fits, SQLITE_TRANSIENT);
}

}  // namespace db
