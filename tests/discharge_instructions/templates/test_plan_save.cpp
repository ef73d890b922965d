// The home care plan's and the templates' saves: what they store, the guards against another
// workstation, two workstations adding templates at once, and the template search.
#include "discharge_instructions/data/HomeCarePlanSave.h"
#include "discharge_instructions/data/PlanData.h"
#include "discharge_instructions/data/TemplateSave.h"
#include "platform/server/EmbeddedServer.h"
#include "tests/discharge_instructions/SheetFixture.h"
#include "tests/support/ChildProcess.h"

namespace {

using namespace discharge_instructions;

class PlanSaveTest : public SheetTest {
protected:
    HomeCarePlanRecord Plan() const
    {
        HomeCarePlanRecord r;
        r.IdNum = idNum;
        r.PatientName = "O'HARA, LUZ PEREZ";
        r.Age = "45";
        r.OrderDate = FixedNow().date();
        r.ActivityLevel = "BED REST";
        r.WhatToObserve = "  FEVER  ";
        r.DescriptionId = "2";
        r.DocName = "D'ANGELO, ANA";
        r.DocDate = QDate(2026, 12, 21);
        r.ReceivedBy = "O'HARA, PEDRO";
        r.ReceivedDate = FixedNow().date();
        r.ValidatedUser = TestUser();
        return r;
    }
    QStringList Plans()
    {
        return Rows("SELECT PatientName, Activitylevel, whattoobserve, descriptionid, DocName, docdate, receivedby, UserID "
                    "FROM STATION..tbNurseHomeCarePlan WHERE IDNum = ?");
    }
    void Template(const QString& code, const QString& description, int status, const QString& station = "ER")
    {
        InsertRow("STATION..tbHCPInterpretation", {{"Code", code}, {"Description", description}, {"Status", status}, {"ActivityLevel", "A " + code},
                                                   {"StationID", station}});
    }
    QStringList Found(const QString& prefix)
    {
        QStringList codes;
        for (const PlanTemplate& t : data::SearchTemplates(Db(), "ER", prefix))
            codes << t.Code;
        return codes;
    }
};

TEST_F(PlanSaveTest, PlanIsStoredThenReplaced)
{
    SaveHomeCarePlan(Db(), Plan());
    EXPECT_EQ(Plans(), QStringList{"O'HARA, LUZ PEREZ|BED REST|FEVER|2|D'ANGELO, ANA|2026-12-21 00:00:00|O'HARA, PEDRO|ERTEST"});
    const db::Recordset back = data::HomeCarePlan(Db(), idNum);
    EXPECT_EQ(back.Text("DocName"), "D'ANGELO, ANA");
    HomeCarePlanRecord again = Plan();
    again.Loaded = data::PlanStamp(Db(), idNum);
    again.ActivityLevel = "LIGHT ACTIVITIES";
    SaveHomeCarePlan(Db(), again);
    EXPECT_EQ(Plans().size(), 1);
    EXPECT_TRUE(Plans().value(0).contains("LIGHT ACTIVITIES"));
}

// A plan saved elsewhere since the sheet loaded it, or a sheet without a visit, writes nothing.
TEST_F(PlanSaveTest, RefusedPlansWriteNothing)
{
    SaveHomeCarePlan(Db(), Plan());
    const QStringList before = Plans();
    for (const auto& change : std::initializer_list<std::function<void(HomeCarePlanRecord&)>>{
             [](HomeCarePlanRecord& r) { r.Loaded.clear(); }, [](HomeCarePlanRecord& r) { r.IdNum = " "; }}) {
        HomeCarePlanRecord r = Plan();
        r.Loaded = data::PlanStamp(Db(), idNum);
        r.ActivityLevel = "MINE";
        change(r);
        EXPECT_THROW(SaveHomeCarePlan(Db(), r), SheetRefused);
        EXPECT_EQ(Plans(), before);
    }
}

// The search text is a prefix as typed; inactive templates and other stations' never come.
TEST_F(PlanSaveTest, SearchListsTheStationsActiveTemplatesByPrefix)
{
    Template("1", "ASTHMA, ADULT", 1);
    Template("2", "ASTHMA, CHILD", 1);
    Template("3", "ASTHMA, OLD", 0);
    Template("4", "ASTHMA, WARD", 1, "2F");
    Template("5", "DOG'S BITE", 1);
    Template("6", "100% BED REST", 1);
    Template("7", "1000 ML FLUIDS", 1);
    Template("8", "A_B [TEST]", 1);
    Template("9", "AXB TEST", 1);
    const struct Case {
        const char* prefix;
        QStringList codes;
    } cases[] = {
        {"", {"1", "2", "5", "6", "7", "8", "9"}}, {"ASTHMA", {"1", "2"}}, {"DOG'S", {"5"}}, {"100%", {"6"}},
        {"A_B", {"8"}}, {"A_B [", {"8"}}, {"ASTHMA, OLD", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix);
        QStringList found = Found(QString::fromLatin1(c.prefix));
        found.sort();
        EXPECT_EQ(found, c.codes);
    }
}

TEST_F(PlanSaveTest, TemplatesAddedAndEdited)
{
    TemplateRecord added{"ACTIVITY'S", "DIET", "TREAT", "OBSERVE", "CONSIDER", "DOG`S BITE", true, TestUser(), "", "ER", {}};
    SaveTemplate(Db(), added);
    SaveTemplate(Db(), added);
    const QList<PlanTemplate> all = data::StationTemplates(Db(), "ER");
    ASSERT_EQ(all.size(), 2);
    EXPECT_NE(all[0].Code, all[1].Code);
    EXPECT_EQ(all[0].ActivityLevel, "ACTIVITY'S");
    EXPECT_EQ(all[0].Status, "ACTIVE");

    TemplateRecord edited = added;
    edited.Code = all[0].Code;
    edited.Loaded = data::TemplateStamp(Db(), edited.Code);
    edited.Active = false;
    edited.Consideration = "NEW";
    SaveTemplate(Db(), edited);
    const std::optional<PlanTemplate> now = data::TemplateByCode(Db(), edited.Code);
    ASSERT_TRUE(now);
    EXPECT_EQ(now->Status, "INACTIVE");
    EXPECT_EQ(now->Consideration, "NEW");
    EXPECT_TRUE(data::SearchTemplates(Db(), "ER", "DOG").size() == 1);

    // Edited elsewhere since it was clicked: refused, nothing changed.
    edited.Consideration = "LATER";
    EXPECT_THROW(SaveTemplate(Db(), edited), SheetRefused);
    EXPECT_EQ(data::TemplateByCode(Db(), edited.Code)->Consideration, "NEW");
}

// (file, station): adds a template on a workstation of its own once both are ready; says its codes.
int AddTemplate(const QStringList& args)
{
    auto conn = server::Open(args.value(0), false);
    if (!SayReadyAndWaitForGo())
        return 1;
    SaveTemplate(*conn, {"", "", "", "", "", "FROM " + args.value(1), true, "ERTEST", "", "ER", {}});
    Say("added");
    return 0;
}
const ChildRoutineRegistration kAddTemplate("add-plan-template", AddTemplate);

TEST_F(PlanSaveTest, TwoWorkstationsAddingTemplatesGetTwoCodes)
{
    auto first = StartChild("add-plan-template", {HospitalPath(), "STATION 1"});
    auto second = StartChild("add-plan-template", {HospitalPath(), "STATION 2"});
    ASSERT_TRUE(GoTogether({first.get(), second.get()}));
    EXPECT_EQ(FinishChild(*first) + FinishChild(*second), QStringList({"added", "added"}));
    const QList<PlanTemplate> all = data::StationTemplates(Db(), "ER");
    ASSERT_EQ(all.size(), 2);
    EXPECT_NE(all[0].Code, all[1].Code);
}

}  // namespace
