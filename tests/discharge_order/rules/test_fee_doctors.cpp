// The fee grids' rules without a window: the listing rule between the three grids, where doctors land in
// them, the admission's doctor columns by site switches, and the role table's colour numbers.
#include <gtest/gtest.h>

#include "discharge_order/rules/FeeDoctors.h"

using namespace discharge_order;

namespace {

TEST(FeeDoctors, ListingRuleByGridAndKind)
{
    // D1 in the main grid's second row, D2 the Case Rate 1 doctor, D3 the Case Rate 2 doctor; "0" doctors
    // typed by name in both case-rate grids.
    const FeeGridCodes codes{{"", "d1 ", "0"}, {"D2", "0"}, {"D3", "0"}};
    const struct {
        const char* code;
        int row;
        FeeGridKind kind;
        bool listed;
    } cases[] = {
        {"D1", 0, FeeGridKind::Others, true},      // twice in the main grid
        {"D1", 1, FeeGridKind::Others, false},     // its own row: Enter on an unchanged code passes
        {"D2", 2, FeeGridKind::Others, true},      // a case-rate doctor is not an other doctor too
        {"D3", 2, FeeGridKind::Others, true},
        {"D1", 0, FeeGridKind::CaseRate1, true},   // a main-grid doctor in no case-rate grid
        {"D2", 1, FeeGridKind::CaseRate1, true},
        {"D2", 0, FeeGridKind::CaseRate1, false},
        {"D3", 1, FeeGridKind::CaseRate1, false},  // one doctor may take both case rates
        {"D2", 1, FeeGridKind::CaseRate2, false},
        {"D3", 1, FeeGridKind::CaseRate2, true},
        {"0", 1, FeeGridKind::Others, false},      // any number of doctors typed by name
        {"0", 1, FeeGridKind::CaseRate1, false},
        {"", 1, FeeGridKind::Others, false},
        {"D9", 0, FeeGridKind::Others, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DoctorAlreadyListed(codes, QString::fromLatin1(c.code), c.row, c.kind), c.listed)
            << c.code << " row " << c.row << " kind " << int(c.kind);
}

// Where doctors land: the first free row, a new row at the end, no row for a doctor already listed (a row
// freed in the middle of a grid goes, a grid's only row stays), and the current row at the last admission's
// doctor placed. Rows read "grid row it was/entry on it", -1 for none.
TEST(FeeDoctors, PlanningTheDoctorsRows)
{
    const auto rows = [](const FeeGridPlan& plan) {
        QStringList list;
        for (const FeeGridPlan::Row& row : plan.Rows)
            list << QStringLiteral("%1/%2").arg(row.Existing).arg(row.Entry);
        return list;
    };
    using K = FeeGridKind;
    const struct {
        const char* what;
        FeeGridCodes codes;
        QList<FeeDoctorEntry> entries;
        QStringList others, caseRate1, caseRate2;
        int currentOthers, currentCaseRate1;
    } cases[] = {
        {"an opening",
         {{""}, {""}, {""}},
         {{"D1", "A", K::CaseRate1}, {"D2", "B", K::Others}, {"D3", "C", K::Others}, {"D2", "B", K::Others}, {"D1", "A", K::Others},
          {"D4", "D", K::Others, true}, {"D3", "C", K::Others, true}},
         {"0/1", "-1/2", "-1/5"}, {"0/0"}, {"0/-1"}, 1, 0},
        {"a reset with a free row between two doctors",
         {{""}, {"D1", "", "D5"}, {""}},
         {{"D5", "E", K::CaseRate1}, {"D6", "F", K::CaseRate1}},
         {"0/-1"}, {"0/-1", "2/-1", "-1/1"}, {"0/-1"}, -1, 2},
        {"a grid's only row stays",
         {{"D8"}, {""}, {""}},
         {{"D8", "G", K::CaseRate2}},
         {"0/-1"}, {"0/-1"}, {"0/-1"}, -1, -1},
    };
    for (const auto& c : cases) {
        const std::array<FeeGridPlan, 3> plans = PlanFeeDoctors(c.codes, c.entries);
        EXPECT_EQ(rows(plans[0]), c.others) << c.what;
        EXPECT_EQ(rows(plans[1]), c.caseRate1) << c.what;
        EXPECT_EQ(rows(plans[2]), c.caseRate2) << c.what;
        EXPECT_EQ(plans[0].Current, c.currentOthers) << c.what;
        EXPECT_EQ(plans[1].Current, c.currentCaseRate1) << c.what;
    }
}

TEST(FeeDoctors, AdmissionColumnsBySwitches)
{
    const auto names = [](const QList<AdmissionDoctorColumn>& columns) {
        QStringList list;
        for (const AdmissionDoctorColumn& column : columns)
            list << column.Code + u'/' + column.NameAlias;
        return list.join(u' ');
    };
    const struct {
        bool moreThanFive, has3rd4th, wimber;
        const char* expected;
    } cases[] = {
        {false, true, false,
         "AttendingDr1/AtDr1Name AttendingDr2/AtDr2Name AttendingDr3/AtDr3Name AttendingDr4/AtDr4Name AttendingDr5/AtDr5Name "
         "AdmittingDr/AdmDRName ReferringDr/RefDRName"},
        {false, false, false,
         "AttendingDr1/AtDr1Name AttendingDr2/AtDr2Name AttendingDr5/AtDr3Name AttendingDr6/AtDr4Name AttendingDr7/AtDr5Name "
         "AdmittingDr/AdmDRName ReferringDr/RefDRName"},
        // Five referring doctors only with more than five attending doctors.
        {false, true, true,
         "AttendingDr1/AtDr1Name AttendingDr2/AtDr2Name AttendingDr3/AtDr3Name AttendingDr4/AtDr4Name AttendingDr5/AtDr5Name "
         "AdmittingDr/AdmDRName ReferringDr/RefDRName"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(names(AdmissionDoctorColumns(c.moreThanFive, c.has3rd4th, c.wimber)), QString::fromLatin1(c.expected));

    const QList<AdmissionDoctorColumn> fifteen = AdmissionDoctorColumns(true, false, false);
    ASSERT_EQ(fifteen.size(), 17);
    EXPECT_EQ(fifteen[2].Code, "AttendingDr5");  // the third and fourth columns are never read
    EXPECT_EQ(fifteen[14].Code, "AttendingDr17");
    EXPECT_EQ(fifteen[14].NameAlias, "AtDr15Name");
    EXPECT_EQ(fifteen[15].Code, "AdmittingDr");
    EXPECT_EQ(AdmissionDoctorColumns(true, true, false)[14].Code, "AttendingDr15");

    // Where the site keeps five referring doctors they come before the admitting doctor.
    const QList<AdmissionDoctorColumn> wimber = AdmissionDoctorColumns(true, true, true);
    ASSERT_EQ(wimber.size(), 21);
    EXPECT_EQ(names(wimber.mid(15)), "ReferringDr/ReferringDr1Name ReferringDr2/ReferringDr2Name ReferringDr3/ReferringDr3Name "
                                     "ReferringDr4/ReferringDr4Name ReferringDr5/ReferringDr5Name AdmittingDr/AdmDRName");
}

TEST(FeeDoctors, RoleColourNumbersAreBlueGreenRed)
{
    EXPECT_EQ(RoleColour(255), QColor(255, 0, 0));
    EXPECT_EQ(RoleColour(16711680), QColor(0, 0, 255));
    EXPECT_EQ(RoleColour(0x8000), QColor(0, 128, 0));
    EXPECT_EQ(RoleColour(0x00102030), QColor(0x30, 0x20, 0x10));
}

}  // namespace
