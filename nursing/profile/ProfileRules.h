#pragma once
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

// The patient profile's decisions that need no window: which layout a site uses, the allergy codes, how
// the history check lists are kept in the nurse-profile slots by each layout, the check lists' limits,
// the phrase boxes' examination text and the clinical summary's centring.
namespace nursing::profile {

// The examination-control layout (history and examination panels) or the check-list layout.
enum class Layout { CheckList, ExamControl };
Layout LayoutFor(const QString& siteCode, bool seafarer);

// The allergy boxes' codes, box 0 first ("F1" ... "O2").
const std::array<const char*, 12>& AllergyCodes();
// The box of an exact code; -1 for a code the list does not hold (case matters).
int AllergyBox(const QString& code);

struct AllergyTicks {
    std::array<bool, 12> ticked{};
    QStringList unknown;  // stored codes no box shows, in their order; kept through a save
};
AllergyTicks DecodeAllergies(const QStringList& storedCodes);
// The twelve codes to store: the ticked boxes' codes in box order, then the codes no box shows.
std::array<QString, 12> EncodeAllergies(const std::array<bool, 12>& ticked, const QStringList& unknown);

// A history check list as the slots keep it. The check-list layout stores the numbers (box + 1) of the
// ticked boxes, compacted, the rest empty; the examination-control layout stores a 0 or 1 tick per item.
// Slots written by the other layout do not decode: they tick nothing and are kept as stored unless the
// nurse ticks something in that list.
struct SlotTicks {
    QVector<bool> ticked;
    bool decoded = true;
};
SlotTicks DecodeNumberSlots(const QStringList& slots, int boxes);
SlotTicks DecodeTickSlots(const QStringList& slots);
QStringList EncodeNumberSlots(const QVector<bool>& ticked, int slots);
QStringList EncodeTickSlots(const QVector<bool>& ticked);
// What the save writes: the stored slots when they did not decode and nothing is ticked now.
QStringList SlotsToSave(const QStringList& encoded, const SlotTicks& loaded, const QStringList& stored, const QVector<bool>& ticked);

// The most boxes a check list may have ticked, and the refusal shown when a tick goes over it.
struct CheckListLimit {
    int most;
    const char* message;
};
CheckListLimit AllergyLimit();
CheckListLimit HistoryLimit();

// A phrase box's tick or clearing applied to the area's text. The text is kept as a list of items
// separated by ", "; only an item that is the phrase itself is moved or removed, so the same words inside
// what the nurse typed stay.
QString ComposeExamText(const QString& text, const QString& phrase, bool ticked);

// Blanks that centre a text of this length on an 80-column line: 40 less half the length, an exact half
// going to the even number, never below zero.
int CentringBlanks(int length);

}  // namespace nursing::profile
