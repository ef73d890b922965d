// The home care plan's and the templates' values in order, and the template window's states.
#include <gtest/gtest.h>

#include "discharge_instructions/data/HomeCarePlanSave.h"
#include "discharge_instructions/data/TemplateSave.h"
#include "discharge_instructions/templates/TemplateStates.h"

namespace {

using namespace discharge_instructions;

// Every text goes as typed, apostrophes and backquotes included; "What To Observe" loses its surrounding
// blanks; the dates go as dates; blanks stay blanks.
TEST(PlanRules, TheSeventeenValues)
{
    HomeCarePlanRecord r;
    r.IdNum = " 2600123B ";
    r.PatientName = "O'HARA, LUZ PEREZ";
    r.Age = "45";
    r.OrderDate = QDate(2026, 12, 14);
    r.ActivityLevel = " BED REST ";
    r.DietInstruction = "NO `JUNK` FOOD";
    r.Treatment = "";
    r.WhatToObserve = "  FEVER, DON'T WAIT \n";
    r.Consideration = "   ";
    r.DescriptionId = "4";
    r.DocName = "D'ANGELO, ANA";
    r.DocDate = QDate(2026, 12, 21);
    r.ReceivedBy = "O'HARA, PEDRO";
    r.ReceivedDate = QDate(2026, 12, 14);
    r.Guardian = "";
    r.DischargeNurse = "DELA PAZ, ANA";
    r.ValidatedUser = " ERTEST ";
    const QVariantList values = PlanValues(r);
    ASSERT_EQ(values.size(), 17);
    EXPECT_EQ(values, (QVariantList{"2600123B", "O'HARA, LUZ PEREZ", "45", QDateTime(QDate(2026, 12, 14), QTime(0, 0)), " BED REST ",
                                    "NO `JUNK` FOOD", "", "FEVER, DON'T WAIT", "   ", "4", "D'ANGELO, ANA",
                                    QDateTime(QDate(2026, 12, 21), QTime(0, 0)), "O'HARA, PEDRO", QDateTime(QDate(2026, 12, 14), QTime(0, 0)),
                                    "", "DELA PAZ, ANA", "ERTEST"}));
}

TEST(PlanRules, TheTenTemplateValues)
{
    TemplateRecord r{"ACTIVITY'S", "DIET", "", "OBSERVE", "CONSIDER'", "DOG`S BITE", false, " ERTEST ", "", "ER", {}};
    EXPECT_EQ(TemplateValues(r), (QVariantList{"ACTIVITY'S", "DIET", "", "OBSERVE", "CONSIDER'", "DOG`S BITE", "0", "ERTEST", "", "ER"}));
    r.Active = true;
    r.Code = "7";
    EXPECT_EQ(TemplateValues(r).mid(6), (QVariantList{"1", "ERTEST", "7", "ER"}));
}

TEST(PlanRules, TemplateWindowStates)
{
    using S = TemplateState;
    const struct Case {
        S state;
        bool texts;
        std::optional<bool> emptied;
        bool active;
        std::optional<bool> ticked;
        bool add, edit, save;
        std::optional<QString> close;
    } cases[] = {
        {S::Opened, false, true, false, std::nullopt, true, false, false, "&Close"},
        {S::Showing, false, std::nullopt, false, std::nullopt, true, true, false, std::nullopt},
        {S::Writing, true, true, true, std::nullopt, false, false, true, "Cancel"},
        {S::Editing, true, std::nullopt, true, std::nullopt, false, false, true, "Cancel"},
        {S::Saved, false, true, false, false, true, false, false, std::nullopt},
        {S::Cancelled, true, true, false, std::nullopt, true, false, false, "&Close"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.state));
        const TemplateControls got = ControlsFor(c.state);
        EXPECT_EQ(got.textsEnabled, c.texts);
        EXPECT_EQ(got.textsEmptied, c.emptied);
        EXPECT_EQ(got.activeEnabled, c.active);
        EXPECT_EQ(got.activeTicked, c.ticked);
        EXPECT_EQ(got.newEnabled, c.add);
        EXPECT_EQ(got.editEnabled, c.edit);
        EXPECT_EQ(got.saveEnabled, c.save);
        EXPECT_EQ(got.closeCaption, c.close);
    }
}

}  // namespace
