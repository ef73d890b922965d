// Two workstations saving one visit's profile at the same moment: each save lands whole, one after the
// other, so the tables hold one allergy row and one nurse profile, both from the same save. When both
// had loaded the profile before either saved, the second to write finds the first's save and is refused.
#include "nursing/profile/ProfileData.h"
#include "platform/server/EmbeddedServer.h"
#include "tests/nursing/profile/ProfileFixture.h"
#include "tests/support/ChildProcess.h"

namespace {

using nursing::profile::data::ProfileSave;

// A profile whose every text is the tag.
ProfileSave TaggedProfile(const QStringList& args)
{
    ProfileSave save;
    save.hospNum = args.value(1);
    save.idNum = args.value(2);
    const QString tag = args.value(3);
    save.allergyCodes.fill(QString());
    save.allergyCodes[0] = QStringLiteral("F1");
    save.allergyOthers = tag;
    save.profileValues << save.hospNum << save.idNum;
    for (int i = 2; i < 29; ++i)
        save.profileValues << (i == 23 ? QStringLiteral("12/14/2026 09:30:00 AM") : tag);
    save.briefHistory = tag;
    save.cf4 = QList<nursing::profile::data::ConditionRow>{{QStringLiteral("CVS"), QStringLiteral("Murmurs"), QStringLiteral("4"), tag}};
    return save;
}

// (file, hospital number, visit, tag): says "ready", waits for a line, saves a profile whose every text
// is the tag, and says "saved".
int SaveTaggedProfile(const QStringList& args)
{
    auto conn = server::Open(args.value(0), false);
    const ProfileSave save = TaggedProfile(args);
    if (!SayReadyAndWaitForGo())
        return 2;
    nursing::profile::data::SaveProfile(*conn, save);
    Say(QStringLiteral("saved"));
    return 0;
}
const ChildRoutineRegistration kSaveTaggedProfile("save-tagged-profile", SaveTaggedProfile);

// The same, as the page does it: what is stored is read first (the page's load), then, after the line,
// the save compares it; says "saved" or "refused".
int SaveLoadedProfile(const QStringList& args)
{
    auto conn = server::Open(args.value(0), false);
    const ProfileSave save = TaggedProfile(args);
    const auto loaded = nursing::profile::data::ReadStoredProfile(*conn, save.hospNum, save.idNum, false, true);
    if (!SayReadyAndWaitForGo())
        return 2;
    try {
        nursing::profile::data::SaveProfile(*conn, save, loaded);
        Say(QStringLiteral("saved"));
    } catch (const nursing::profile::data::ProfileChangedElsewhere&) {
        Say(QStringLiteral("refused"));
    }
    return 0;
}
const ChildRoutineRegistration kSaveLoadedProfile("save-loaded-profile", SaveLoadedProfile);

class WorkstationsTest : public ProfileTest {
protected:
    void SetUp() override
    {
        ProfileTest::SetUp();
        hospNum = build::AddPatient(Db());
        idNum = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum}});
    }

    // Runs the routine at two workstations, FIRST and OTHER (tags that fit the profile's columns of five),
    // both ready before either saves: what each said.
    QStringList BothAtOnce(const char* routine)
    {
        auto first = StartChild(routine, {HospitalPath(), hospNum, idNum, "FIRST"});
        auto second = StartChild(routine, {HospitalPath(), hospNum, idNum, "OTHER"});
        EXPECT_TRUE(GoTogether({first.get(), second.get()}));
        QStringList said = FinishChild(*first) + FinishChild(*second);
        said.sort();
        return said;
    }

    // The tables hold one save, whole: every row from the same workstation.
    void ExpectOneWholeSave()
    {
        EXPECT_EQ(CountRows(QStringLiteral("PATIENT_DATA..tbMasterAllergies")), 1);
        EXPECT_EQ(CountRows(QStringLiteral("STATION..tbNurseProfile")), 1);
        EXPECT_EQ(CountRows(QStringLiteral("PATIENT_DATA..tbPatientConditions")), 1);
        const QString winner = Row(QStringLiteral("SELECT Others FROM PATIENT_DATA..tbMasterAllergies"));
        EXPECT_TRUE(winner == QLatin1String("FIRST") || winner == QLatin1String("OTHER")) << winner.toStdString();
        EXPECT_EQ(Row(QStringLiteral("SELECT BriefHistory, PEskin FROM STATION..tbNurseProfile")), winner + QLatin1Char('|') + winner);
        EXPECT_EQ(Row(QStringLiteral("SELECT ConditionText FROM PATIENT_DATA..tbPatientConditions")), winner);
        EXPECT_EQ(Row(QStringLiteral("SELECT BriefHistory FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = ?"), {idNum}), winner);
    }

    QString hospNum;
    QString idNum;
};

TEST_F(WorkstationsTest, TwoWorkstationsSavingOneProfileAtOnceLeaveOneWholeSave)
{
    EXPECT_EQ(BothAtOnce("save-tagged-profile"), (QStringList{"saved", "saved"}));
    ExpectOneWholeSave();
}

TEST_F(WorkstationsTest, OfTwoWorkstationsThatLoadedOneProfileTheSecondToSaveIsRefused)
{
    EXPECT_EQ(BothAtOnce("save-loaded-profile"), (QStringList{"refused", "saved"}));
    ExpectOneWholeSave();
}

}  // namespace
