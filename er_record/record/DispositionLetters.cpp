#include "er_record/record/DispositionLetters.h"

#include <array>

namespace er_record {

namespace {

struct LetterRow {
    const char* letter;
    int option;
};

// Outside BRLO: optPatient 0 to 6. Option 3 saves a single blank at TOVE ("Minor OR" there).
constexpr std::array<LetterRow, 7> kCategoryLetters = {{
    {"E", 0}, {"D", 1}, {"A", 2}, {"M", 3}, {"F", 4}, {"T", 5}, {"X", 6},
}};

// At BRLO: optERClass 0 to 7. "F" is referred or transferred here, absconded everywhere else.
constexpr std::array<LetterRow, 8> kBRLOLetters = {{
    {"E", 0}, {"D", 1}, {"A", 2}, {"S", 3}, {"K", 4}, {"X", 5}, {"M", 6}, {"F", 7},
}};

constexpr int kAgainstAdvice = 3;

template <std::size_t N>
std::optional<int> Find(const std::array<LetterRow, N>& rows, const QString& letter)
{
    for (const LetterRow& row : rows)
        if (letter == QLatin1String(row.letter))
            return row.option;
    return std::nullopt;
}

}  // namespace

bool DispositionOnERClass(const QString& site)
{
    return site == kSiteBRLO;
}

std::optional<int> OptionOfLetter(const QString& site, const QString& letter)
{
    if (DispositionOnERClass(site))
        return Find(kBRLOLetters, letter);
    if (letter == QLatin1String(" "))
        return kAgainstAdvice;
    return Find(kCategoryLetters, letter);
}

QString LetterOfOption(const QString& site, int index)
{
    if (DispositionOnERClass(site)) {
        for (const LetterRow& row : kBRLOLetters)
            if (row.option == index)
                return QString::fromLatin1(row.letter);
        return {};
    }
    if (index == kAgainstAdvice && site == QLatin1String("TOVE"))
        return QStringLiteral(" ");
    for (const LetterRow& row : kCategoryLetters)
        if (row.option == index)
            return QString::fromLatin1(row.letter);
    return {};
}

}  // namespace er_record
