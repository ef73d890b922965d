#pragma once
#include <QStringView>

namespace db {

// Whether the text is one decimal number: an optional sign, digits with at most one point (at least one
// digit), and with `exponent` an optional e or E, sign and digits. No blanks, no thousands separators, no
// NaN or infinity. Read by hand: the saves check every quantity and amount of every line with it, and a
// regular expression's match cost more than the line's insert.
inline bool IsDecimalText(QStringView text, bool exponent)
{
    const qsizetype size = text.size();
    qsizetype at = 0;
    const auto digits = [&] {
        const qsizetype start = at;
        while (at < size && text[at] >= u'0' && text[at] <= u'9')
            ++at;
        return at - start;
    };
    if (at < size && (text[at] == u'+' || text[at] == u'-'))
        ++at;
    qsizetype mantissa = digits();
    if (at < size && text[at] == u'.') {
        ++at;
        mantissa += digits();
    }
    if (mantissa == 0)
        return false;
    if (exponent && at < size && (text[at] == u'e' || text[at] == u'E')) {
        ++at;
        if (at < size && (text[at] == u'+' || text[at] == u'-'))
            ++at;
        if (digits() == 0)
            return false;
    }
    return at == size;
}

// The value of a text IsDecimalText accepts, as QStringView::toDouble gives it. A whole number of up to 15
// digits (every quantity, most amounts) is summed here, exactly: toDouble's general reading cost more than
// the check of the line it belongs to.
inline double DecimalTextValue(QStringView text, bool* ok)
{
    qsizetype at = text.startsWith(u'+') || text.startsWith(u'-') ? 1 : 0;
    const qsizetype digits = text.size() - at;
    if (digits > 0 && digits <= 15) {
        double whole = 0;
        for (; at < text.size() && text[at] >= u'0' && text[at] <= u'9'; ++at)
            whole = whole * 10 + (text[at].unicode() - u'0');
        if (at == text.size()) {
            *ok = true;
            return text.startsWith(u'-') ? -whole : whole;
        }
    }
    return text.toDouble(ok);
}

}  // namespace db
