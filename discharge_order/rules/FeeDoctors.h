#pragma once
#include <QColor>
#include <array>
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

// A doctor to place in a fee grid: an admission's doctor takes the grid's first row without a code (a new
// row when every row has one); an additional doctor always takes a new row at the end.
struct FeeDoctorEntry {
    QString Code;
    QString Name;
    FeeGridKind Kind = FeeGridKind::Others;
    bool Additional = false;
};

// One grid's rows once the doctors are placed, top to bottom: the grid's row each was (-1 for a new one)
// and the entry written on it (-1 for none). A doctor already listed leaves no row behind, but a grid
// keeps one row at least. Current is the row of the last admission's doctor placed (-1 for none).
struct FeeGridPlan {
    struct Row {
        int Existing = -1;
        int Entry = -1;
    };
    QList<Row> Rows;
    int Current = -1;
};

// Where the entries go, in their order, given the grids' codes now; indexed by FeeGridKind - 1. The grids
// are then changed once each instead of a row and a listing check over every cell per doctor.
std::array<FeeGridPlan, 3> PlanFeeDoctors(const FeeGridCodes& codes, const QList<FeeDoctorEntry>& entries);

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
