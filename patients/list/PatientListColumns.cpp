#include "patients/list/PatientListColumns.h"

#include "session/core/ProgramState.h"
#include "session/settings/clsParameters.h"
#include "session/settings/HospitalSettings.h"

namespace patients {

ListOptions ListOptions::Current(bool inPatients)
{
    ListOptions options;
    options.inPatients = inPatients;
    options.pendingLegend = session::Switches().PendingLegend();
    options.showDays = session::Switches().ShowERNoDays();
    options.showRegisteredBy = session::Switches().ShowRegisteredBy();
    options.showClearance = session::Switches().ERShowWithClearance();
    options.multiDiagnosis = session::Switches().ShowCovidPatients();
    options.hideCashLegend = session::Switches().ERHideCashLegend();
    options.disableCash = session::SiteSettings().DisableERCash;
    return options;
}

const std::array<ColumnDesign, col::Count>& Columns()
{
    static const std::array<ColumnDesign, col::Count> columns = {{
        {"", false},
        {"Hospital #", false},
        {"ADM. Num.", false},
        {"Patient Name", false},
        {"Admission Date", true},
        {"Discharge Date", true},
        {"Billing Date", true},
        {"", false},
        {"", false},
        {"", false},
        {"", false},
        {"", false},
        {"", false},
    }};
    return columns;
}

QStringList LayoutHeadings(int columns)
{
    QStringList headings;
    for (int c = 0; c < columns; ++c)
        headings << QString::fromLatin1(c < col::Count ? Columns()[c].heading : "");
    return headings;
}

int ColumnTwips(int column, const ListOptions& options)
{
    // The fixed widths; the marker, days and registered-by columns follow the patient type and switches.
    static const int fixed[col::Count] = {0, 960, 960, 3840, 2160, 2160, 2160, 0, 0, 0, 0, 0, 0};
    switch (column) {
    case col::Marker:
        return options.pendingLegend ? 250 : 1;
    case col::Days:
        return options.inPatients ? 960 : options.showDays ? 1000 : 0;
    case col::RegisteredBy:
        return options.inPatients ? -1 : options.showRegisteredBy ? 3840 : 0;
    default:
        return column >= 0 && column < col::Count ? fixed[column] : 0;
    }
}

int TwipsToPixels(int twips, int digitWidth)
{
    // A width above 0 keeps at least a pixel.
    return twips <= 0 ? twips : qMax(1, qRound(twips / 15.0 * qMax(6, digitWidth) / 6.0));
}

bool IsCashBasis(const QString& cashBasisField)
{
    bool number = false;
    const double value = cashBasisField.trimmed().toDouble(&number);
    return number && value == 1;
}

RowLook LookOfRow(int row, const RowFields& fields, const ListOptions& options, bool allowsSeparateClaim)
{
    RowLook look;
    look.background = row % 2 == 1 ? colour::OddRow : colour::EvenRow;
    look.pendingMark = options.pendingLegend && fields.pending == QLatin1String("Y");
    // Later rules override the text colour of earlier ones.
    if (!fields.billingDate.trimmed().isEmpty()) {
        look.billed = true;
        look.text = colour::Billed;
    } else if (IsCashBasis(fields.cashBasis) && !options.disableCash) {
        look.text = colour::CashBasis;
    }
    if (options.showClearance && fields.columns > col::Clearance &&
        fields.clearance.toUpper() == QLatin1String("YES")) {
        look.text = colour::Cleared;
        look.bold = true;
    }
    if (options.multiDiagnosis && allowsSeparateClaim)
        look.text = colour::MultiDiagnosis;
    return look;
}

const std::vector<LegendDesign>& Legends()
{
    static const std::vector<LegendDesign> legends = {
        {"lblLegendBilled", "Billed Patient", colour::Billed, LegendSign::Box, [](const ListOptions&) { return true; }},
        {"lblLegendCash", "Cash Basis Patient", colour::CashBasis, LegendSign::Box,
         [](const ListOptions& o) { return !o.disableCash && !o.hideCashLegend; }},
        {"lblLegendClearance", "With Clearance", colour::Cleared, LegendSign::Box, [](const ListOptions& o) { return o.showClearance; }},
        {"lblLegendPending", "With Pending Requests", colour::Marker, LegendSign::Plus,
         [](const ListOptions& o) { return o.pendingLegend; }},
        {"lblLegendMultiDiagnosis", "Multi-Diagnosis Patient", colour::MultiDiagnosis, LegendSign::FilledBox,
         [](const ListOptions& o) { return o.multiDiagnosis; }},
    };
    return legends;
}

}  // namespace patients
