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
    Real = 14
};

struct StoredType {
    StoredAs kind = StoredAs::Any;
    // A decimal's digits in all and after the point; precision 0 where neither the file (one made before the
    // store kept them) nor the program's schema says, and then the value goes in as written.
    int precision = 0;
    int scale = 0;

    // One number for the statement's text: the kind in the low byte, then precision and scale.
    constexpr int Code() const { return int(kind) | precision << 8 | scale << 16; }
    static constexpr StoredType FromCode(int code) { return {StoredAs(code & 0xff), (code >> 8) & 0xff, (code >> 16) & 0xff}; }
};

}  // namespace db::tsql
