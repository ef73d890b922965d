// The Patient List's grid as data: the look of a row of each kind, the widths the switches give the
// columns, and the legends they show.
#include <gtest/gtest.h>

#include <QFont>

#include "patients/list/PatientListColumns.h"
#include "patients/list/PatientListModel.h"
#include "platform/db/Recordset.h"

namespace {

using namespace patients;

ListOptions Options(std::initializer_list<bool ListOptions::*> on)
{
    ListOptions options;
    for (bool ListOptions::*flag : on)
        options.*flag = true;
    return options;
}

TEST(PatientListLooks, ARowOfEachKind)
{
    const ListOptions all = Options({&ListOptions::pendingLegend, &ListOptions::showClearance, &ListOptions::multiDiagnosis});
    const QColor plain;  // the system's window-text colour
    const struct {
        const char* kind;
        int row;
        RowFields fields;
        ListOptions options;
        bool separateClaim;
        QColor text;
        bool bold;
        bool billed;
        bool mark;
    } cases[] = {
        {"plain odd row", 1, {}, all, false, plain, false, false, false},
        {"billed", 2, {"2026-12-14 09:00:00"}, all, false, colour::Billed, false, true, false},
        {"cash basis", 1, {"", " 1 "}, all, false, colour::CashBasis, false, false, false},
        {"billed cash basis: blue, never red", 1, {"2026-12-14 09:00:00", "1"}, all, false, colour::Billed, false, true, false},
        {"cash basis with DisableERCash", 1, {"", "1"}, Options({&ListOptions::disableCash}), false, plain, false, false, false},
        {"a cash field that is no number", 1, {"", "X"}, all, false, plain, false, false, false},
        {"with clearance", 1, {"", "", "yes"}, all, false, colour::Cleared, true, false, false},
        {"clearance without its switch", 1, {"", "", "YES"}, ListOptions{}, false, plain, false, false, false},
        {"clearance in a grid of ten columns", 1, {"", "", "YES", "", 10}, all, false, plain, false, false, false},
        {"billed with clearance: green and bold", 1, {"2026-12-14 09:00:00", "", "YES"}, all, false, colour::Cleared, true, true, false},
        {"multi-diagnosis over everything, still bold", 1, {"2026-12-14 09:00:00", "1", "YES"}, all, true, colour::MultiDiagnosis, true, true, false},
        {"multi-diagnosis without its switch", 1, {}, ListOptions{}, true, plain, false, false, false},
        {"pending requests", 1, {"", "", "", "Y"}, all, false, plain, false, false, true},
        {"pending requests without PendingLegend", 1, {"", "", "", "Y"}, ListOptions{}, false, plain, false, false, false},
    };
    for (const auto& c : cases) {
        const RowLook look = LookOfRow(c.row, c.fields, c.options, c.separateClaim);
        EXPECT_EQ(look.text, c.text) << c.kind;
        EXPECT_EQ(look.bold, c.bold) << c.kind;
        EXPECT_EQ(look.billed, c.billed) << c.kind;
        EXPECT_EQ(look.pendingMark, c.mark) << c.kind;
        EXPECT_EQ(look.background, c.row % 2 ? colour::OddRow : colour::EvenRow) << c.kind;
    }
}

TEST(PatientListLooks, ColumnWidthsFollowThePatientTypeAndSwitches)
{
    const ListOptions visits;
    const ListOptions visitsWithAll = Options({&ListOptions::pendingLegend, &ListOptions::showDays, &ListOptions::showRegisteredBy});
    const ListOptions admissions = Options({&ListOptions::inPatients, &ListOptions::showDays, &ListOptions::showRegisteredBy});
    const int expected[][col::Count] = {
        {1, 960, 960, 3840, 2160, 2160, 2160, 0, 0, 0, 0, 0, 0},
        {250, 960, 960, 3840, 2160, 2160, 2160, 0, 0, 1000, 0, 3840, 0},
        {1, 960, 960, 3840, 2160, 2160, 2160, 0, 0, 960, 0, -1, 0},
    };
    const ListOptions* options[] = {&visits, &visitsWithAll, &admissions};
    for (int o = 0; o < 3; ++o)
        for (int c = 0; c < col::Count; ++c)
            EXPECT_EQ(ColumnTwips(c, *options[o]), expected[o][c]) << "options " << o << ", column " << c;
    EXPECT_EQ(TwipsToPixels(1), 1);
    EXPECT_EQ(TwipsToPixels(960), 64);
    EXPECT_EQ(TwipsToPixels(960, 9), 96);  // a font with wider digits widens the column alike
    EXPECT_EQ(LayoutHeadings(col::LayoutCount),
              QStringList({"", "Hospital #", "ADM. Num.", "Patient Name", "Admission Date", "Discharge Date", "Billing Date"}));
}

TEST(PatientListLooks, LegendsShownBySwitchAndSetting)
{
    auto shown = [](const ListOptions& options) {
        QStringList captions;
        for (const LegendDesign& legend : Legends())
            if (legend.shown(options))
                captions << QString::fromLatin1(legend.caption);
        return captions;
    };
    EXPECT_EQ(shown({}), QStringList({"Billed Patient", "Cash Basis Patient"}));
    EXPECT_EQ(shown(Options({&ListOptions::hideCashLegend})), QStringList({"Billed Patient"}));
    EXPECT_EQ(shown(Options({&ListOptions::disableCash, &ListOptions::showClearance, &ListOptions::pendingLegend,
                             &ListOptions::multiDiagnosis})),
              QStringList({"Billed Patient", "With Clearance", "With Pending Requests", "Multi-Diagnosis Patient"}));
}

// The model colours every row of a bound list, also past a row whose hidden cash field is no number.
TEST(PatientListModelTest, ColoursEveryRowAndShowsDatesAsTheListDoes)
{
    auto row = [](const char* id, const char* billed, const char* cash) {
        return QVariantList{"H", id, "NAME", "2026-12-14 13:05:00", QVariant(), billed, cash, "", 0, "NO", "", "N"};
    };
    const db::Recordset rows(QStringList(12, QStringLiteral("F")),
                             {row("1B", "", "1"), row("2B", "", "not a number"), row("3B", "", "1"), row("4B", "2026-12-14 09:00:00", "1")});
    PatientListModel model;
    model.Bind(rows);
    model.Colour({}, {});

    EXPECT_EQ(model.GridRows(), 5);
    EXPECT_EQ(model.data(model.index(0, col::Name), Qt::ForegroundRole).value<QColor>(), colour::CashBasis);
    EXPECT_FALSE(model.data(model.index(1, col::Name), Qt::ForegroundRole).isValid());
    EXPECT_EQ(model.data(model.index(2, col::Name), Qt::ForegroundRole).value<QColor>(), colour::CashBasis);
    EXPECT_EQ(model.data(model.index(3, col::Name), Qt::ForegroundRole).value<QColor>(), colour::Billed);
    EXPECT_EQ(model.TextMatrix(4, col::CashBasis), "0");  // a billed row never counts as cash basis
    EXPECT_EQ(model.data(model.index(1, col::Name), Qt::BackgroundRole).value<QColor>(), colour::EvenRow);
    EXPECT_EQ(model.TextMatrix(1, col::AdmissionDate), "12/14/2026 01:05 PM");
    EXPECT_EQ(model.TextMatrix(1, col::DischargeDate), "");
    EXPECT_EQ(model.TextMatrix(0, col::HospNum), "F");  // a bound list is headed by the result's names
}

}  // namespace
