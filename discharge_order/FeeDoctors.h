#pragma once
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

// The doctors of the order's three fee grids as plain rules: which grid an entry works on, when a doctor
// already stands in the lists, which doctor columns of the admission the grids are filled from, and the
// colour values the role table keeps.
namespace discharge_order {

// The grid an editor or a filling works on; each grid's saved rows keep its case type.
enum class FeeGridKind { Others = 1, CaseRate1 = 2, CaseRate2 = 3 };

// The doctor codes of the three grids, one per data row in row order (empty for a free row).
struct FeeGridCodes {
    QStringList Others;
    QStringList CaseRate1;
    QStringList CaseRate2;
};

// Whether a doctor code already stands in the lists for an entry on `row` of the grid of `kind`: the main
// grid lists a doctor once and in no case-rate grid; each case-rate grid lists a doctor once, and one
// doctor may be both case rates' doctor. The entry's own row never counts against it, so Enter on an
// unchanged code passes. Codes compare without letter case; "0" (a doctor typed by name) and empty codes
// never match.
bool DoctorAlreadyListed(const FeeGridCodes& codes, const QString& code, int row, FeeGridKind kind);

// One doctor column of the admission row and the alias its name is read under.
struct AdmissionDoctorColumn {
    QString Code;
    QString NameAlias;
};

// The admission's doctor columns in the order the grids take them: the attending doctors (the first of
// them is the case-rate doctor), the referring doctors placed before the admitting doctor where the site
// keeps five of them, the admitting doctor, and the one referring doctor elsewhere.
QList<AdmissionDoctorColumn> AdmissionDoctorColumns(bool moreThanFiveDoctors, bool has3rd4thFields, bool fiveReferring);

// A colour kept as the role table keeps it, one number of bytes 0x00BBGGRR.
QColor RoleColour(qint64 value);
// The colour number a role's RoleColor text begins with: decimal digits, or hexadecimal ones after "&H"
// ("&H8000" is 32768); 0 when it begins with neither. Rounded to 32 bits, as the colours are.
qint64 RoleColourNumber(const QString& text);

}  // namespace discharge_order
