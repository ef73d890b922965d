// The switch table: defaults, the rules by which a row's value applies, and what a load ignores.
#include <functional>

#include "session/core/ProgramState.h"
#include "tests/support/ErTest.h"
#include "session/settings/clsParameters.h"

namespace {

using session::clsParameters;

// A switch read as text, so flags, texts and numbers fit one table of cases.
struct Reader {
    const char* property;
    std::function<QString(const clsParameters&)> read;
};
#define SWITCH(property) Reader{#property, [](const clsParameters& p) { return QVariant::fromValue(p.property()).toString(); }}

class SwitchTableTest : public ErTest {
protected:
    void AddSwitch(const QVariant& key, const QVariant& value, const QVariant& status = QStringLiteral("1"))
    {
        InsertRow(QStringLiteral("STATION..tbNurseSetup"),
                  {{QStringLiteral("Field"), key}, {QStringLiteral("value"), value}, {QStringLiteral("status"), status}});
    }
    void ClearSwitches() { Db().Execute(QStringLiteral("DELETE FROM STATION..tbNurseSetup")); }
    const clsParameters& Load()
    {
        session::Switches().LoadParameters();
        return session::Switches();
    }
};

TEST_F(SwitchTableTest, EmptyTableGivesEveryDefaultAndANewObjectHoldsNothing)
{
    const struct {
        Reader reader;
        QString before;
        QString loaded;
    } cases[] = {
        {SWITCH(RequireHouseStreet), "false", "false"},  {SWITCH(ActivateWriteToLog), "false", "false"},
        {SWITCH(RequireChiefComplaint), "false", "true"}, {SWITCH(RequireHowAdmitted), "false", "true"},
        {SWITCH(RequireBroughtBy), "false", "true"},      {SWITCH(RequireServices), "false", "true"},
        {SWITCH(RequireDoctors), "false", "true"},        {SWITCH(CarryParentsInfo), "false", "true"},
        {SWITCH(ERHeightUnit), "", "cm."},                {SWITCH(DefaultDosage), "", "PRN"},
        {SWITCH(ERClinAssessRate), "", ""},               {SWITCH(LiveServer), "", ""},
        {SWITCH(SystolicMax), "0", "300"},                {SWITCH(DiastolicMin), "0", "0"},
        {SWITCH(MaxRespiratoryRate), "0", "50"},          {SWITCH(PortableAmount), "0", "100"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.reader.read(session::Switches()), c.before) << c.reader.property << " before any load";
    Load();
    for (const auto& c : cases)
        EXPECT_EQ(c.reader.read(session::Switches()), c.loaded) << c.reader.property;
    EXPECT_TRUE(Ui().Boxes().isEmpty());
}

TEST_F(SwitchTableTest, EachKindOfSwitchTakesItsValueByItsOwnRule)
{
    const struct {
        const char* key;
        QVariant value;
        Reader reader;
        QString expected;
    } cases[] = {
        // A plain flag: only "1" exactly turns it on.
        {"ERRequireHouseStreet", "1", SWITCH(RequireHouseStreet), "true"},
        {"ERRequireHouseStreet", "0", SWITCH(RequireHouseStreet), "false"},
        {"ERRequireHouseStreet", "Y", SWITCH(RequireHouseStreet), "false"},
        {"ERRequireHouseStreet", "True", SWITCH(RequireHouseStreet), "false"},
        {"ERRequireHouseStreet", " 1", SWITCH(RequireHouseStreet), "false"},
        {"ERRequireHouseStreet", QVariant(), SWITCH(RequireHouseStreet), "false"},
        // On by default: only "0" exactly turns it off.
        {"ERRequireServices", "1", SWITCH(RequireServices), "true"},
        {"ERRequireServices", "", SWITCH(RequireServices), "true"},
        {"ERRequireServices", "N", SWITCH(RequireServices), "true"},
        {"ERRequireServices", "0", SWITCH(RequireServices), "false"},
        {"ERRequireDoctors", "0", SWITCH(RequireDoctors), "false"},
        // On by default, but any value other than "1" turns it off.
        {"ERCarryParentsInfo", "1", SWITCH(CarryParentsInfo), "true"},
        {"ERCarryParentsInfo", "Y", SWITCH(CarryParentsInfo), "false"},
        {"ERCarryParentsInfo", "", SWITCH(CarryParentsInfo), "false"},
        // Texts: most keep their default for an empty value; two take any value.
        {"ERHeightUnit", "in.", SWITCH(ERHeightUnit), "in."},
        {"ERHeightUnit", "", SWITCH(ERHeightUnit), "cm."},
        {"MnuERDeathCaption", "ER Deaths", SWITCH(MnuErDeathCaption), "ER Deaths"},
        {"DefaultDosage", "", SWITCH(DefaultDosage), ""},
        {"DefaultDosage", "BID", SWITCH(DefaultDosage), "BID"},
        {"ERClinAssessRate", "h", SWITCH(ERClinAssessRate), "H"},
        // Numbers: decimal text; an empty value keeps the default; a 32-bit one takes what 16 bits cannot.
        {"SystolicMax", "250", SWITCH(SystolicMax), "250"},
        {"SystolicMax", " -5 ", SWITCH(SystolicMax), "-5"},
        {"SystolicMax", "", SWITCH(SystolicMax), "300"},
        {"RadioPortableAmount", "40000", SWITCH(PortableAmount), "40000"},
    };
    for (const auto& c : cases) {
        ClearSwitches();
        AddSwitch(QString::fromLatin1(c.key), c.value);
        EXPECT_EQ(c.reader.read(Load()), c.expected) << c.key << " = \"" << c.value.toString().toStdString() << '"';
    }
    EXPECT_TRUE(Ui().Boxes().isEmpty());
}

TEST_F(SwitchTableTest, InactiveRowsAndKeysThatDifferInCaseOrBlanksAreIgnored)
{
    AddSwitch(QStringLiteral("ERRequireHouseStreet"), QStringLiteral("1"), QStringLiteral("0"));
    AddSwitch(QStringLiteral("ERRequireMobileNo"), QStringLiteral("1"), QVariant());
    AddSwitch(QStringLiteral("erheightunit"), QStringLiteral("in."));
    AddSwitch(QStringLiteral(" ERHeightUnit"), QStringLiteral("ft."));
    AddSwitch(QStringLiteral("ERHeightUnit "), QStringLiteral("mm"));
    AddSwitch(QStringLiteral("ERREQUIREBRGY"), QStringLiteral("1"));
    AddSwitch(QVariant(), QStringLiteral("1"));
    AddSwitch(QStringLiteral("NoSuchSwitch"), QStringLiteral("1"));
    const clsParameters& p = Load();
    EXPECT_FALSE(p.RequireHouseStreet());
    EXPECT_FALSE(p.RequireMobileNo());
    EXPECT_EQ(p.ERHeightUnit(), "cm.");
    EXPECT_FALSE(p.RequireBrgy());
    EXPECT_TRUE(Ui().Boxes().isEmpty());
}

TEST_F(SwitchTableTest, RepeatedKeysFlagsTakeAnyOneOthersTakeTheLastRow)
{
    const struct {
        const char* key;
        QStringList values;  // in the order the rows were written
        Reader reader;
        QString expected;
    } cases[] = {
        {"ERRequireHouseStreet", {"1", "0"}, SWITCH(RequireHouseStreet), "true"},
        {"ERRequireHouseStreet", {"0", "1"}, SWITCH(RequireHouseStreet), "true"},
        {"ERRequireServices", {"0", "1"}, SWITCH(RequireServices), "false"},
        {"ERCarryParentsInfo", {"1", "0"}, SWITCH(CarryParentsInfo), "false"},
        {"ERCarryParentsInfo", {"0", "1"}, SWITCH(CarryParentsInfo), "true"},
        {"ERHeightUnit", {"in.", "ft."}, SWITCH(ERHeightUnit), "ft."},
        {"ERHeightUnit", {"in.", ""}, SWITCH(ERHeightUnit), "in."},
        {"DefaultDosage", {"BID", ""}, SWITCH(DefaultDosage), ""},
        {"SystolicMax", {"200", "220"}, SWITCH(SystolicMax), "220"},
    };
    for (const auto& c : cases) {
        ClearSwitches();
        for (const QString& value : c.values)
            AddSwitch(QString::fromLatin1(c.key), value);
        EXPECT_EQ(c.reader.read(Load()), c.expected) << c.key << " rows " << c.values.join(u',').toStdString();
    }
}

TEST_F(SwitchTableTest, NumberThatDoesNotConvertShowsTheErrorBoxAndStopsTheLoad)
{
    const struct {
        const char* value;
        const char* reason;
    } cases[] = {{"abc", "\"abc\" is not a number"}, {"40000", "40000 is out of range"}};
    for (const auto& c : cases) {
        ClearSwitches();
        AddSwitch(QStringLiteral("ERRequireHouseStreet"), QStringLiteral("1"));
        AddSwitch(QStringLiteral("SystolicMax"), QString::fromLatin1(c.value));
        AddSwitch(QStringLiteral("ERRequireMobileNo"), QStringLiteral("1"));
        Ui().Answer(ui::Button::Ok);
        const clsParameters& p = Load();
        EXPECT_TRUE(p.RequireHouseStreet()) << "a row read before the failure keeps its value";
        EXPECT_EQ(p.SystolicMax(), 300);
        EXPECT_FALSE(p.RequireMobileNo()) << "rows after the failure are not applied";
        ASSERT_FALSE(Ui().Boxes().isEmpty());
        EXPECT_EQ(Ui().Boxes().last().title, "Notification");
        EXPECT_TRUE(Ui().Boxes().last().text.contains(QLatin1String(c.reason))) << Ui().Boxes().last().text.toStdString();
        EXPECT_TRUE(Ui().Boxes().last().text.endsWith(QLatin1String("Please notify your IT department.")));
    }
}

TEST_F(SwitchTableTest, ReloadStartsFromTheDefaultsSoChangedAndRemovedRowsTakeEffect)
{
    AddSwitch(QStringLiteral("ERRequireHouseStreet"), QStringLiteral("1"));
    AddSwitch(QStringLiteral("ERHeightUnit"), QStringLiteral("in."));
    EXPECT_TRUE(Load().RequireHouseStreet());

    Db().Execute(QStringLiteral("UPDATE STATION..tbNurseSetup SET value = '0' WHERE Field = 'ERRequireHouseStreet'"));
    Db().Execute(QStringLiteral("DELETE FROM STATION..tbNurseSetup WHERE Field = 'ERHeightUnit'"));
    const clsParameters& p = Load();
    EXPECT_FALSE(p.RequireHouseStreet());
    EXPECT_EQ(p.ERHeightUnit(), "cm.");
}

TEST_F(SwitchTableTest, WithoutAConnectionTheDefaultsStandAndTheErrorBoxShows)
{
    session::App().session.connection = nullptr;
    Ui().Answer(ui::Button::Ok);
    const clsParameters& p = Load();
    EXPECT_TRUE(p.RequireServices());
    EXPECT_EQ(p.SystolicMax(), 300);
    ASSERT_EQ(Ui().Boxes().size(), 1);
    EXPECT_EQ(Ui().Boxes()[0].text, "Not connected to the hospital server.\n\nPlease notify your IT department.");
}

}  // namespace
