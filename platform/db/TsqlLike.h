#pragma once
#include <QString>
#include <string>
#include <vector>

// LIKE as the hospital server matches it: % any run, _ any one character, [abc], [a-z] and [^...] classes,
// an optional escape character, and letter case folded for every letter (as its = compares), not only for
// A to Z.
namespace db::like {

struct Element {
    enum Kind { AnyRun, AnyOne, Literal, Class } kind = Literal;
    char32_t literal = 0;
    bool negated = false;
    std::vector<std::pair<char32_t, char32_t>> ranges;  // folded bounds, inclusive
};
using Pattern = std::vector<Element>;

// Each character folded, as the matcher compares them.
std::u32string Folded(const char* utf8, int length);
// A pattern read once; escape 0 for none.
Pattern Compile(const std::u32string& folded, char32_t escape);
bool Matches(const Pattern& pattern, const std::u32string& folded);
// The two together, for a caller with texts.
bool Like(const QString& text, const QString& pattern, QChar escape = QChar());

}  // namespace db::like
