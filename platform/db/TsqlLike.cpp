#include "platform/db/TsqlLike.h"

#include <QChar>
#include <QList>
#include <algorithm>

namespace db::like {

std::u32string Folded(const char* utf8, int length)
{
    std::u32string out;
    out.reserve(size_t(std::max(0, length)));
    for (int i = 0; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte & 0x80) {
            // From the first letter beyond ASCII on, through Unicode's own folding.
            for (const char32_t c : QString::fromUtf8(utf8 + i, length - i).toUcs4())
                out.push_back(QChar::toCaseFolded(c));
            return out;
        }
        out.push_back(byte >= 'A' && byte <= 'Z' ? char32_t(byte + 32) : char32_t(byte));
    }
    return out;
}

namespace {

Element Make(Element::Kind kind, char32_t literal = 0)
{
    Element e;
    e.kind = kind;
    e.literal = literal;
    return e;
}

}  // namespace

Pattern Compile(const std::u32string& p, char32_t escape)
{
    Pattern pattern;
    for (size_t i = 0; i < p.size(); ++i) {
        const char32_t c = p[i];
        if (escape && c == escape && i + 1 < p.size()) {
            pattern.push_back(Make(Element::Literal, p[++i]));
        } else if (c == U'%') {
            if (pattern.empty() || pattern.back().kind != Element::AnyRun)
                pattern.push_back(Make(Element::AnyRun));
        } else if (c == U'_') {
            pattern.push_back(Make(Element::AnyOne));
        } else if (const size_t close = c == U'[' ? p.find(U']', i + 1) : std::u32string::npos;
                   close != std::u32string::npos) {
            Element set = Make(Element::Class);
            size_t j = i + 1;
            if (j < close && p[j] == U'^') {
                set.negated = true;
                ++j;
            }
            for (; j < close; ++j) {
                if (j + 2 < close && p[j + 1] == U'-') {
                    set.ranges.emplace_back(p[j], p[j + 2]);
                    j += 2;
                } else {
                    set.ranges.emplace_back(p[j], p[j]);
                }
            }
            pattern.push_back(std::move(set));
            i = close;
        } else {
            pattern.push_back(Make(Element::Literal, c));
        }
    }
    return pattern;
}

namespace {

bool MatchesOne(const Element& e, char32_t c)
{
    switch (e.kind) {
    case Element::AnyOne:
        return true;
    case Element::Literal:
        return e.literal == c;
    case Element::Class: {
        bool inside = false;
        for (const auto& [low, high] : e.ranges)
            inside = inside || (low <= c && c <= high);
        return inside != e.negated;
    }
    case Element::AnyRun:
        break;
    }
    return false;
}

}  // namespace

bool Matches(const Pattern& pattern, const std::u32string& text)
{
    // Every element but % takes one character, so going back to the last % is enough.
    size_t p = 0, t = 0;
    size_t runAt = std::u32string::npos, runText = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p].kind == Element::AnyRun) {
            runAt = p++;
            runText = t;
        } else if (p < pattern.size() && MatchesOne(pattern[p], text[t])) {
            ++p;
            ++t;
        } else if (runAt != std::u32string::npos) {
            p = runAt + 1;
            t = ++runText;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p].kind == Element::AnyRun)
        ++p;
    return p == pattern.size();
}

bool Like(const QString& text, const QString& pattern, QChar escape)
{
    const QByteArray t = text.toUtf8();
    const QByteArray p = pattern.toUtf8();
    return Matches(Compile(Folded(p.constData(), int(p.size())), escape.isNull() ? 0 : QChar::toCaseFolded(escape.unicode())),
                   Folded(t.constData(), int(t.size())));
}

}  // namespace db::like
