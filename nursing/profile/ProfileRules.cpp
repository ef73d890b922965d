#include "nursing/profile/ProfileRules.h"

#include <algorithm>
#include <cmath>

namespace nursing::profile {

Layout LayoutFor(const QString& siteCode, bool seafarer)
{
    return siteCode == QLatin1String("TOVE") || siteCode == QLatin1String("VQ") || seafarer ? Layout::ExamControl : Layout::CheckList;
}

const std::array<const char*, 12>& AllergyCodes()
{
    static const std::array<const char*, 12> codes{"F1", "F2", "F3", "F4", "F5", "F6", "F7", "M1", "M2", "M3", "O1", "O2"};
    return codes;
}

int AllergyBox(const QString& code)
{
    const auto& codes = AllergyCodes();
    for (std::size_t i = 0; i < codes.size(); ++i)
        if (code == QLatin1String(codes[i]))
            return int(i);
    return -1;
}

AllergyTicks DecodeAllergies(const QStringList& storedCodes)
{
    AllergyTicks result;
    for (const QString& stored : storedCodes) {
        const QString code = stored.trimmed();
        if (code.isEmpty())
            continue;
        const int box = AllergyBox(code);
        if (box >= 0)
            result.ticked[std::size_t(box)] = true;
        else
            result.unknown << code;
    }
    return result;
}

std::array<QString, 12> EncodeAllergies(const std::array<bool, 12>& ticked, const QStringList& unknown)
{
    std::array<QString, 12> codes;
    codes.fill(QStringLiteral(""));
    std::size_t next = 0;
    for (std::size_t box = 0; box < ticked.size(); ++box)
        if (ticked[box])
            codes[next++] = QLatin1String(AllergyCodes()[box]);
    for (const QString& code : unknown)
        if (next < codes.size())
            codes[next++] = code;
    return codes;
}

namespace {

// A slot's whole number, or -1 when it holds none.
int SlotNumber(const QString& slot)
{
    bool ok = false;
    const int n = slot.trimmed().toInt(&ok);
    return ok ? n : -1;
}

}  // namespace

SlotTicks DecodeNumberSlots(const QStringList& slots, int boxes)
{
    SlotTicks result{QVector<bool>(boxes, false), true};
    QVector<bool> seen(boxes, false);
    bool allTicks = !slots.isEmpty();
    for (const QString& slot : slots) {
        const QString text = slot.trimmed();
        if (text.isEmpty()) {
            allTicks = false;
            continue;
        }
        const int n = SlotNumber(text);
        if (n != 0 && n != 1)
            allTicks = false;
        if (n < 1 || n > boxes || seen[n - 1]) {
            // 0, a repeat or a number past the list: not this layout's writing.
            result.decoded = false;
            continue;
        }
        seen[n - 1] = true;
    }
    // Every slot 0 or 1: ticks of the examination-control layout, not box numbers.
    if (allTicks)
        result.decoded = false;
    if (result.decoded)
        result.ticked = seen;
    return result;
}

SlotTicks DecodeTickSlots(const QStringList& slots)
{
    SlotTicks result{QVector<bool>(slots.size(), false), true};
    QVector<bool> ticks(slots.size(), false);
    int empty = 0;
    for (int i = 0; i < slots.size(); ++i) {
        const QString text = slots[i].trimmed();
        if (text.isEmpty())
            ++empty;
        else if (text == QLatin1String("1"))
            ticks[i] = true;
        else if (text != QLatin1String("0"))
            result.decoded = false;
    }
    // This layout writes every slot; some empty and some filled is the check-list layout's compacting.
    if (empty > 0 && empty < slots.size())
        result.decoded = false;
    if (result.decoded)
        result.ticked = ticks;
    return result;
}

QStringList EncodeNumberSlots(const QVector<bool>& ticked, int slots)
{
    QStringList result;
    for (int box = 0; box < ticked.size() && result.size() < slots; ++box)
        if (ticked[box])
            result << QString::number(box + 1);
    while (result.size() < slots)
        result << QStringLiteral("");
    return result;
}

QStringList EncodeTickSlots(const QVector<bool>& ticked)
{
    QStringList result;
    for (bool tick : ticked)
        result << (tick ? QStringLiteral("1") : QStringLiteral("0"));
    return result;
}

QStringList SlotsToSave(const QStringList& encoded, const SlotTicks& loaded, const QStringList& stored, const QVector<bool>& ticked)
{
    if (ticked.contains(true))
        return encoded;
    // Nothing ticked: slots of the other layout stay, and so do empty ones (no zeros written for them).
    const bool storedEmpty = std::all_of(stored.begin(), stored.end(), [](const QString& slot) { return slot.trimmed().isEmpty(); });
    return loaded.decoded && !storedEmpty ? encoded : stored;
}

CheckListLimit AllergyLimit()
{
    return {5, "You may only choose five(5) allergies."};
}

CheckListLimit HistoryLimit()
{
    return {4, "You may only choose four(4) items."};
}

QString ComposeExamText(const QString& text, const QString& phrase, bool ticked)
{
    const QString separator = QStringLiteral(", ");
    if (ticked && (text == phrase || text.trimmed().isEmpty()))
        return phrase;
    QStringList items = text.split(separator);
    items.removeAll(phrase);
    QString rest = items.join(separator).trimmed();
    // A lone leftover separator at either end (an emptied first or last item) goes too.
    while (rest.endsWith(QLatin1Char(',')))
        rest = rest.chopped(1).trimmed();
    while (rest.startsWith(QLatin1Char(',')))
        rest = rest.mid(1).trimmed();
    if (!ticked)
        return rest;
    return rest.isEmpty() ? phrase : rest + separator + phrase;
}

int CentringBlanks(int length)
{
    const double blanks = 40.0 - length / 2.0;
    const int rounded = int(std::nearbyint(blanks));  // the default rounding mode sends a half to the even number
    return rounded < 0 ? 0 : rounded;
}

}  // namespace nursing::profile
