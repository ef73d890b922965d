// The sheet's rules that need no window: whether it changed, its layout per opening and switch, when a
// medicine line is complete, the values of its write and the follow-up date's form.
#include <gtest/gtest.h>

#include "discharge_instructions/sheet/MedicationGrid.h"
#include "discharge_instructions/sheet/SheetRules.h"
#include "discharge_instructions/data/SheetSave.h"

namespace {

using namespace discharge_instructions;

TEST(SheetRules, SheetChangedComparesTrimmedPairsCaseSensitively)
{
    const struct Case {
        QString shown, loaded;
        bool changed;
    } cases[] = {
        {"REST", "REST", false},         {"  REST \n", "REST", false}, {"", "", false},   {"Rest", "REST", true},
        {"REST", "", true},              {"", "REST", true},           {"   ", "", false}, {"REST  AT HOME", "REST AT HOME", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.shown + "|" + c.loaded).toStdString());
        EXPECT_EQ(SheetChanged({{c.shown, c.loaded}}), c.changed);
        // One changed pair among equal ones is enough.
        EXPECT_EQ(SheetChanged({{"SAME", "SAME"}, {c.shown, c.loaded}, {"X", "X"}}), c.changed);
    }
}

TEST(SheetRules, LayoutByOpeningAndSwitch)
{
    const struct Case {
        bool fromChart, allowPrintDraft;
        int tab;
        bool listEnabled, entryEnabled, saveAndPrint, saveAsDraft;
    } cases[] = {
        {true, false, 1, false, true, false, true},
        {true, true, 1, false, true, true, false},
        {false, false, 0, true, false, true, false},
        {false, true, 0, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fromChart) + std::to_string(c.allowPrintDraft));
        const SheetLayout layout = LayoutFor(c.fromChart, c.allowPrintDraft);
        EXPECT_EQ(layout.currentTab, c.tab);
        EXPECT_EQ(layout.listTabEnabled, c.listEnabled);
        EXPECT_EQ(layout.entryTabsEnabled, c.entryEnabled);
        EXPECT_FALSE(layout.headerNameShown);
        EXPECT_EQ(layout.saveAndPrint, c.saveAndPrint);
        EXPECT_EQ(layout.saveAsDraft, c.saveAsDraft);
    }
}

TEST(SheetRules, DrugRowCompleteness)
{
    const struct Case {
        MedicineRow row;
        bool complete, completeAtWoq;
    } cases[] = {
        {{"PARACETAMOL", "1 TAB", "Q4", "3 DAYS", "8AM", "", "", ""}, true, true},
        {{"PARACETAMOL", "1 TAB", "Q4", "3 DAYS", "", "", "12MN", ""}, true, true},
        {{"PARACETAMOL", "", "Q4", "", "", "", "", ""}, false, true},          // WOQ needs only drug and frequency
        {{"PARACETAMOL", "1 TAB", "Q4", "3 DAYS", "", "", "", "REMARK"}, false, true},  // no time mark
        {{"PARACETAMOL", "1 TAB", "", "3 DAYS", "8AM", "", "", ""}, false, false},
        {{"", "1 TAB", "Q4", "3 DAYS", "8AM", "", "", ""}, false, false},
        {{" ", " ", " ", " ", " ", "", "", ""}, true, true},                   // blanks count as text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.Drug.toStdString() + "/" + c.row.Dose.toStdString() + "/" + c.row.Frequency.toStdString());
        EXPECT_EQ(IsDrugRowComplete(c.row, false), c.complete);
        EXPECT_EQ(IsDrugRowComplete(c.row, true), c.completeAtWoq);
    }
}

TEST(SheetRules, GridFormatStringsAndWidthsBySiteAndSwitch)
{
    EXPECT_EQ(DrugFormatString({.woq = false, .printPrescription = true}),
              "#|Drugs                                                             |Qty     |Freq     |Duration     |A        |P        |N        |Remarks");
    EXPECT_EQ(DrugFormatString({.woq = false, .printPrescription = false}),
              "#|Drugs                                                             |Dose     |Freq     |Duration     |A        |P        |N        |Remarks");
    EXPECT_EQ(DrugFormatString({.woq = true, .printPrescription = true}),
              "#|Drugs                                                             |Dose     |Frequency     |Duration     |A        |P        |N        |Remarks");
    EXPECT_EQ(DrugColumnTwips({.woq = false}), (QList<int>{0, 4000, 600, 600, 600, 600, 600, 600, 4000}));
    EXPECT_EQ(DrugColumnTwips({.woq = true}), (QList<int>{-1, -1, 0, -1, 0, 0, 0, 0, 4000}));
    QList<int> limits;
    for (int column = 0; column < drugs::Count; ++column)
        limits << DrugColumnMaxLength(column);
    EXPECT_EQ(limits, (QList<int>{0, 200, 200, 50, 50, 20, 20, 20, 0}));
}

// The write's values in order: texts trimmed and apostrophes as typed, the diet untrimmed, the flag and the
// loaded number bare; the forms without a diet send nine.
TEST(SheetRules, TheTenValues)
{
    SheetRecord record;
    record.IdNum = " 2600123B ";
    record.Instructions = "  DON'T SKIP MEALS.\n";
    record.Medications = "";
    record.CheckUpTo = " O'BRIEN, ANA ";
    record.FollowUpText = "12/21/2026 09:00 AM ";
    record.Diet = "  LOW SALT, NO 'JUNK' ";
    record.Changed = true;
    record.ValidatedUser = " ERTEST ";
    record.Loaded.Sheet = {{{"TRANSNUM", 7}}};
    EXPECT_EQ(SheetValues(record), (QVariantList{"2600123B", "DON'T SKIP MEALS.", "", "ERTEST", "ERTEST", "O'BRIEN, ANA",
                                                 "12/21/2026 09:00 AM", 1, 7, "  LOW SALT, NO 'JUNK' "}));
    record.Diet.reset();
    record.Changed = false;
    record.Medications = " AMOXICILLIN ";
    EXPECT_EQ(SheetValues(record), (QVariantList{"2600123B", "DON'T SKIP MEALS.", "AMOXICILLIN", "ERTEST", "ERTEST", "O'BRIEN, ANA",
                                                 "12/21/2026 09:00 AM", 0, 7}));
}

TEST(SheetRules, FollowUpDateHasOneFixedForm)
{
    const QDateTime value(QDate(2026, 12, 21), QTime(14, 5, 59));
    EXPECT_EQ(FollowUpText(value), "12/21/2026 02:05 PM");
    EXPECT_EQ(ParseFollowUp("12/21/2026 02:05 PM"), QDateTime(QDate(2026, 12, 21), QTime(14, 5)));
    EXPECT_EQ(ParseFollowUp(FollowUpText(ParseFollowUp("12/21/2026 02:05 PM"))), ParseFollowUp("12/21/2026 02:05 PM"));
    for (const char* text : {"", "NEXT WEEK", "21/12/2026 14:05", "13/45/2026 02:05 PM"})
        EXPECT_FALSE(ParseFollowUp(QString::fromLatin1(text)).isValid()) << text;
}

}  // namespace
