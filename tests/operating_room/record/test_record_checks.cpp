// The operation record's checks before a save: which fails first for the switches, the site and the entries,
// and where the window takes the user.
#include "operating_room/record/OperationRecordChecks.h"
#include "tests/operating_room/OperatingRoomFixture.h"

namespace {

using operating_room::ChartEntries;
using operating_room::TimeKey;

// Entries that pass every check with every switch at its default.
ChartEntries Complete()
{
    ChartEntries e;
    e.SiteCode = QStringLiteral("DEMO");
    e.txtOPerformed = QStringLiteral("O003");
    e.txtPhicCode = QStringLiteral("44950");
    e.txtSurgeon = {QStringLiteral("D-SURG"), QString(), QString()};
    e.txtAnesthesiologist = QStringLiteral("D-SURG");
    e.txtAnesthesia = QStringLiteral("GENERAL ANESTHESIA");
    e.txtCNurse = {QStringLiteral("ORN02"), QString()};
    e.txtSNurse = {QStringLiteral("ORN01"), QString()};
    e.cboORRoom = QStringLiteral("OR 1");
    const QDate day(2026, 12, 14);
    e.dtpOp = e.dtpAnesDate = e.dtpCutDate = e.dtpCloseDate = e.dtpAnesDoneDate = e.dtpOut = day;
    e.dtpTimeIn = QTime(8, 0);
    e.dtpAnesTime = QTime(8, 10);
    e.dtpCuttingTime = QTime(8, 30);
    e.dtpClosingTime = QTime(9, 30);
    e.dtpAnesDone = QTime(9, 40);
    e.dtpTimeOut = QTime(10, 0);
    return e;
}

struct CheckCase {
    const char* name;
    std::function<void(ChartEntries&)> change;
    const char* message;  // "" passes
    ui::Icon icon;
    int tab;
    const char* focus;
};

TEST_F(OperatingRoomTest, TheFirstFailingCheckNamesItsMessageIconAndPlace)
{
    using I = ui::Icon;
    const CheckCase cases[] = {
        {"complete entries", [](ChartEntries&) {}, "", I::None, 0, ""},
        {"procedure unknown with no posted charge", [](ChartEntries& e) { e.ClinicalOperationWithNoPostCharge = true; e.txtOPerformed = "ZZZ"; },
         "Please provide operation procedure.", I::Critical, 0, ""},
        {"no RVS code", [](ChartEntries& e) { e.txtPhicCode = "  "; }, "Can't save blank PHIC Code and RVS. Please enter RVS.", I::Critical, 1,
         "txtPhicCode"},
        {"no RVS code, not required", [](ChartEntries& e) { e.txtPhicCode.clear(); e.DontRequirePHICCOde = true; }, "", I::None, 0, ""},
        {"unknown first surgeon, known second", [](ChartEntries& e) { e.txtSurgeon = {"NOPE", "D-SURG", ""}; }, "", I::None, 0, ""},
        {"no known surgeon", [](ChartEntries& e) { e.txtSurgeon = {"NOPE", "", ""}; }, "Please provide the surgeons.", I::Critical, 0, ""},
        {"unknown anesthesiologist", [](ChartEntries& e) { e.txtAnesthesiologist = "NOPE"; }, "Please provide the anesthesiologists.",
         I::Critical, 0, ""},
        {"anesthesiologist waived", [](ChartEntries& e) { e.txtAnesthesiologist.clear(); e.DontRequireAnes = true; }, "", I::None, 0, ""},
        {"no anesthesia type", [](ChartEntries& e) { e.txtAnesthesia = " "; }, "Please provide anesthesia type.", I::Critical, 0, ""},
        {"anesthesia type waived", [](ChartEntries& e) { e.txtAnesthesia.clear(); e.DontRequireAnesthesia = true; }, "", I::None, 0, ""},
        {"procedure of another section", [](ChartEntries& e) { e.txtOPerformed = "EA01"; }, "Please provide operation procedure.", I::Critical,
         0, ""},
        {"procedure not checked", [](ChartEntries& e) { e.txtOPerformed = "ZZZ"; e.ValidateIfORProcedure = true; }, "", I::None, 0, ""},
        {"no circulating nurse", [](ChartEntries& e) { e.txtCNurse = {"", ""}; }, "Please provide circulating nurses.", I::Critical, 0,
         "txtCNurse(0)"},
        {"circulating nurse by name only", [](ChartEntries& e) { e.txtCNurse = {"", ""}; e.txtCOthers = "NURSE JOY"; }, "", I::None, 0, ""},
        {"no scrub nurse", [](ChartEntries& e) { e.txtSNurse = {"", " "}; }, "Please provide scrub nurses.", I::Critical, 0, "txtSNurse(0)"},
        {"scrub nurses waived", [](ChartEntries& e) { e.txtSNurse = {"", ""}; e.DontRequireScrub = true; }, "", I::None, 0, ""},
        {"no room", [](ChartEntries& e) { e.cboORRoom = " "; }, "Please provide OR room.", I::Critical, 0, "cboORRoom"},
        {"anesthesia at the time in", [](ChartEntries& e) { e.dtpAnesTime = e.dtpTimeIn; },
         "Anesthesia time must not be the same or earlier than Patient Time In.", I::Information, 0, ""},
        {"cutting before anesthesia", [](ChartEntries& e) { e.dtpCuttingTime = QTime(8, 5); },
         "Cutting time must not be the same or earlier than Anesthesia Time.", I::Information, 0, ""},
        {"closing at the cutting", [](ChartEntries& e) { e.dtpClosingTime = e.dtpCuttingTime; },
         "Closing time must not be the same or earlier than Cutting Time.", I::Information, 0, ""},
        {"time out before closing", [](ChartEntries& e) { e.dtpTimeOut = QTime(9, 0); },
         "Patient Time Out must not be the same or earlier than Closing Time.", I::Information, 0, ""},
        {"anesthesia done before closing", [](ChartEntries& e) { e.ShowAnesthesiaDone = true; e.dtpAnesDone = QTime(9, 0); },
         "Anesthesia Done Time must not be the same or earlier than Closing Time.", I::Information, 0, ""},
        {"time out at the anesthesia's end", [](ChartEntries& e) { e.ShowAnesthesiaDone = true; e.dtpTimeOut = e.dtpAnesDone; },
         "Patient Time Out must not be the same or earlier than Anesthesia Done Time.", I::Information, 0, ""},
        // The time points in order already keep the date in on or before the date out.
        {"date out before the day of the operation", [](ChartEntries& e) {
             e.dtpOp = e.dtpAnesDate = e.dtpCutDate = e.dtpCloseDate = QDate(2026, 12, 15);
             e.dtpOut = QDate(2026, 12, 14);
         },
         "Patient Time Out must not be the same or earlier than Closing Time.", I::Information, 0, ""},
        {"times in any order at VOLQEN", [](ChartEntries& e) { e.SiteCode = "VOLQEN"; e.dtpTimeIn = QTime(23, 0); e.dtpOp = QDate(2027, 1, 1); },
         "", I::None, 0, ""},
        {"category required, none", [](ChartEntries& e) { e.RequireChartCategory = true; e.cboCategory = "medium"; },
         "Please select category of procedure.", I::Information, 0, ""},
        {"category required, given", [](ChartEntries& e) { e.RequireChartCategory = true; e.cboCategory = "Open Heart"; }, "", I::None, 0, ""},
    };
    auto& search = *session::App().components.CodeSearch;
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        ChartEntries entries = Complete();
        c.change(entries);
        const auto failure = operating_room::FirstFailingCheck(entries, search);
        if (!*c.message) {
            EXPECT_FALSE(failure.has_value()) << failure->message.toStdString();
            EXPECT_TRUE(search.SearchMode);
            continue;
        }
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->message, QLatin1String(c.message));
        EXPECT_EQ(failure->icon, c.icon);
        EXPECT_EQ(failure->tab, c.tab);
        EXPECT_EQ(failure->focus, QLatin1String(c.focus));
    }
}

// A refused time check leaves the search silent, as a passed doctor look-up left it; the look-ups of the
// chart set their own mode again.
TEST_F(OperatingRoomTest, ARefusedTimeCheckLeavesTheSearchSilentAndInTheORSection)
{
    auto& search = *session::App().components.CodeSearch;
    ChartEntries entries = Complete();
    entries.dtpAnesTime = entries.dtpTimeIn;
    ASSERT_TRUE(operating_room::FirstFailingCheck(entries, search).has_value());
    EXPECT_FALSE(search.SearchMode);
    EXPECT_EQ(search.OtherSectionID, QStringLiteral("OR"));
}

TEST(TimeKeys, OrderPointsAcrossMidnightAndMakeEqualPointsEqual)
{
    const QDate day(2026, 12, 14);
    EXPECT_EQ(TimeKey(day, QTime(23, 0)), QStringLiteral("2026/12/1423:00:00"));
    EXPECT_LT(TimeKey(day, QTime(23, 0)), TimeKey(day.addDays(1), QTime(1, 0)));
    EXPECT_LT(TimeKey(day, QTime(9, 59, 59)), TimeKey(day, QTime(10, 0)));
    EXPECT_LT(TimeKey(day, QTime(13, 0)), TimeKey(day, QTime(14, 0)));  // 24-hour clock: 1 PM before 2 PM, after 11 AM
    EXPECT_LT(TimeKey(day, QTime(11, 0)), TimeKey(day, QTime(13, 0)));
    EXPECT_EQ(TimeKey(day, QTime(8, 0)), TimeKey(day, QTime(8, 0)));
}

}  // namespace
