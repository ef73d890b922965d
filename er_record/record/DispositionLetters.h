#pragma once
#include <QString>
#include <optional>

// The disposition letter of an ER visit (tbOutPatient.OPDStatus) and the option that stands for it. At
// every site but BRLO the letter belongs to a patient-category option (optPatient); at BRLO the category
// frame is hidden and the letter belongs to an ER classification option (optERClass). The loader and the
// save read the same table, so a letter saved is the letter that reopens the same option.
namespace er_record {

inline const QString kSiteBRLO = QStringLiteral("BRLO");

// Whether the site keeps the disposition on the ER classification options.
bool DispositionOnERClass(const QString& site);

// The option a stored letter selects at the site (an optPatient index, or an optERClass index at BRLO);
// nothing for an empty letter or one the site's table does not hold. "M" and a single blank both select
// the against-advice option outside BRLO, whichever site wrote them.
std::optional<int> OptionOfLetter(const QString& site, const QString& letter);

// The letter the option saves at the site; empty for an index the site's table does not hold.
QString LetterOfOption(const QString& site, int index);

}  // namespace er_record
