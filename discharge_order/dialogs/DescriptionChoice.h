#pragma once
#include <QString>
#include <QStringList>

// What the final wording of a diagnosis may be picked from: the sub-descriptions kept for its code, or else
// the wordings of its case-rate description, separated by ";".
namespace discharge_order {

struct DescriptionChoice {
    bool Offer = false;        // there is a choice to offer the nurse
    QStringList Descriptions;  // the list the dialog shows
};

// Sub-description rows win and are always a choice. Otherwise a description without ";" is no choice (mode
// 34, which only decides whether to ask, then lists nothing; any other mode lists the wording itself), and
// one with ";" lists its non-empty trimmed wordings, a choice when there are two or more.
DescriptionChoice ChooseDescriptions(const QStringList& subDescriptions, const QString& text, int mode);

// The mode in which the code entry asks whether there is a choice at all.
inline constexpr int kDecideOnly = 34;

}  // namespace discharge_order
