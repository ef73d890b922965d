#pragma once
#include <QColor>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// The Patient List's grid as data: its columns, the colours and marks of a row, and the legend that
// explains them. Nothing here touches a widget, so each rule is tested by itself.
namespace patients {

// Grid columns: 0 is the marker column, 1 to 12 the list's fields in the order the server answers them.
namespace col {
inline constexpr int Marker = 0;
inline constexpr int HospNum = 1;
inline constexpr int IdNum = 2;
inline constexpr int Name = 3;
inline constexpr int AdmissionDate = 4;
inline constexpr int DischargeDate = 5;
inline constexpr int BillingDate = 6;
inline constexpr int CashBasis = 7;      // hidden: 1 means cash basis
inline constexpr int CashBasisText = 8;  // hidden: shown for the current row, less its last character
inline constexpr int Days = 9;           // visits: days since admission; admissions: the room
inline constexpr int Clearance = 10;     // hidden: "YES" (any case) means with clearance
inline constexpr int RegisteredBy = 11;  // visits: who registered; admissions: the attending doctor
inline constexpr int Pending = 12;       // hidden: "Y" means pending requests
inline constexpr int Count = 13;
inline constexpr int LayoutCount = 7;  // the columns of the grid before a list is loaded
}  // namespace col

// The switches and settings the grid follows, read once per load.
struct ListOptions {
    bool inPatients = false;
    bool pendingLegend = false;     // PendingLegend
    bool showDays = false;          // ShowERNoDays
    bool showRegisteredBy = false;  // ShowRegisteredBy
    bool showClearance = false;     // ERShowWithClearance
    bool multiDiagnosis = false;    // ShowCovidPatients
    bool hideCashLegend = false;    // ERHideCashLegend
    bool disableCash = false;       // the nursing setting DisableERCash

    static ListOptions Current(bool inPatients);
};

// The heading the window sets for a column, and whether the column holds a date.
struct ColumnDesign {
    const char* heading;
    bool isDate;
};
const std::array<ColumnDesign, col::Count>& Columns();
QStringList LayoutHeadings(int columns);

// The width of a column in twips; 0 hides it, -1 leaves the toolkit's default.
int ColumnTwips(int column, const ListOptions& options);
// Fifteen twips to a pixel, for a grid font whose digits are six pixels wide; a font with wider digits
// (digitWidth) widens every column alike, so the columns still hold what they were sized for.
int TwipsToPixels(int twips, int digitWidth = 6);

// The colours of the list and its legend.
namespace colour {
inline const QColor OddRow = QColor(255, 255, 255);
inline const QColor EvenRow = QColor(197, 226, 254);
inline const QColor Billed = QColor(0, 0, 255);
inline const QColor CashBasis = QColor(255, 0, 0);
inline const QColor Cleared = QColor(0, 128, 0);
inline const QColor MultiDiagnosis = QColor(64, 0, 0);
inline const QColor Marker = QColor(0, 0, 0);
// The selected row keeps its text colour, on a background light enough for every one of them.
inline const QColor Selected = QColor(255, 236, 160);
}  // namespace colour

// How one data row looks. An invalid text colour is the system's window-text colour.
struct RowLook {
    QColor text;
    QColor background;
    bool bold = false;
    bool pendingMark = false;  // "+" in the marker column
    bool billed = false;       // a billed row never counts as cash basis
};

// The fields of a row that decide its look, as the server answered them. Odd values (a text where a
// number belongs) count as absent; they never stop the colouring.
struct RowFields {
    QString billingDate;
    QString cashBasis;
    QString clearance;
    QString pending;
    int columns = col::Count;  // the grid's columns
};
RowLook LookOfRow(int row, const RowFields& fields, const ListOptions& options, bool allowsSeparateClaim);
bool IsCashBasis(const QString& cashBasisField);

// The legend beside the list, as data: caption, colour, the sign it shows, and when it is shown.
enum class LegendSign { Box, FilledBox, Plus };
struct LegendDesign {
    const char* name;  // the legend label's object name
    const char* caption;
    QColor colour;
    LegendSign sign;
    bool (*shown)(const ListOptions&);
};
const std::vector<LegendDesign>& Legends();

}  // namespace patients
