#pragma once

namespace db::tsql {

// What a column holds, by its declared type: how the server converts a value written into it. The numbers
// are those the embedded server's tsql_stored(value, type) reads.
enum class StoredAs : int {
    Any = 0,
    Int = 1,
    Bit = 2,
    Money = 3,
    Decimal = 4,
    Float = 5,
    DateTime = 6,
    SmallDateTime = 7,
    Date = 8,
    DateTime2 = 9,
    TinyInt = 10,
    SmallInt = 11,
    BigInt = 12,
    SmallMoney = 13,
    Real = 14,
    Text = 15
};

struct StoredType {
    StoredAs kind = StoredAs::Any;
    // A decimal's digits in all and after the point; precision 0 where neither the file (one made before the
    // store kept them) nor the program's schema says, and then the value goes in as written.
    int precision = 0;
    int scale = 0;
    // A text's most characters (CHAR, VARCHAR, NCHAR, NVARCHAR(n)); a text of no limit is stored as Any.
    int length = 0;

    // One number for the statement's text: the kind in the low byte, then precision and scale, or a text's
    // length.
    constexpr int Code() const { return int(kind) | (kind == StoredAs::Text ? length << 8 : precision << 8 | scale << 16); }
    static constexpr StoredType FromCode(int code)
    {
        if (StoredAs(code & 0xff) == StoredAs::Text)
            return {StoredAs::Text, 0, 0, code >> 8};
        return {StoredAs(code & 0xff), (code >> 8) & 0xff, (code >> 16) & 0xff};
    }
};

}  // namespace db::tsql
