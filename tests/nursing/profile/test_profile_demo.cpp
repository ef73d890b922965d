// The demo hospital's profiles: opened and saved at once, each is written back as it was stored, but
// for the save's own stamp (who saved it and when).
#include "platform/server/EmbeddedServer.h"
#include "tests/nursing/profile/ProfileFixture.h"

namespace {

TEST_F(ProfileTest, EachDemoProfileLoadedAndSavedStaysAsStored)
{
    server::LoadDemoData(Db());
    SetSwitch(QStringLiteral("EREnablePECF4Format"), QStringLiteral("1"));
    const struct {
        const char* hospNum;
        const char* idNum;
        bool admission;
    } profiles[] = {{"100004", "2600001B", false}, {"100049", "2650001", true}};
    const QStringList stamp{QStringLiteral("Transdate"), QStringLiteral("UserID")};
    for (const auto& profile : profiles) {
        SCOPED_TRACE(profile.idNum);
        const std::string before = Snapshot(stamp);
        nursing::profile::ProfilePage& page = OpenProfile(QLatin1String(profile.hospNum), QLatin1String(profile.idNum), profile.admission);
        EXPECT_TRUE(page.chkPH[11]->isChecked() || page.chkPH[10]->isChecked());
        Save(page);
        EXPECT_EQ(Snapshot(stamp), before);
        session::FormInstance<chart::frmFinal>::Unload();
    }
}

}  // namespace
