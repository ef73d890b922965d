// What the chart's load shows of the profile: the past-history box or check boxes by the hospital setting.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "tests/nursing/profile/ProfileFixture.h"

namespace {

using nursing::profile::ProfilePage;

// The hospital setting chooses between typing the past history and ticking it; ticking waits for Edit.
TEST_F(ProfileTest, PastHistoryIsTypedOrTickedByTheHospitalSetting)
{
    const QString hospNum = build::AddPatient(Db());
    const QString visit = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum}});
    session::App().site.SiteCode = QStringLiteral("BRLO");
    for (const bool freeText : {true, false}) {
        SCOPED_TRACE(freeText ? "typed" : "ticked");
        // The chart reads the hospital's settings as it opens.
        if (Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET IsAllowERPastHistoryFreeTextTyping = ?"), {freeText ? 1 : 0}) == 0)
            InsertRow(QStringLiteral("PATIENT_DATA..tbHospitalInfo"), {{"IsAllowERPastHistoryFreeTextTyping", freeText ? 1 : 0}});
        ProfilePage& page = OpenProfile(hospNum, visit);
        EXPECT_EQ(page.txtPastHistory->isHidden(), !freeText);
        for (QCheckBox* box : page.chkPH)
            EXPECT_EQ(box->isHidden(), freeText);
        EXPECT_EQ(page.fraPastMedical->isEnabled(), freeText);
        page.cmdUpdate_Click();
        EXPECT_TRUE(page.fraPastMedical->isEnabled());
        page.chkPH[0]->click();
        EXPECT_TRUE(page.chkPH[0]->isChecked());
        session::FormInstance<chart::frmFinal>::Unload();
    }
}

// The height's caption on the profile carries the site's unit, as the chart's header does.
TEST_F(ProfileTest, TheHeightCaptionCarriesTheSitesUnitAsTheHeaderDoes)
{
    const QString hospNum = build::AddPatient(Db());
    const QString visit = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum}});
    const struct {
        const char* stored;
        const char* unit;
    } cases[] = {{"", "cm."}, {"in.", "in."}, {"ft.", "ft."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        SetSwitch(QStringLiteral("ERHeightUnit"), QLatin1String(c.stored));
        ProfilePage& page = OpenProfile(hospNum, visit);
        EXPECT_EQ(page.Label12->text(), QStringLiteral("Height (%1)").arg(QLatin1String(c.unit)));
        EXPECT_TRUE(chart::frmFinal::Instance().lblFinal[14]->text().endsWith(QLatin1String(c.unit)));
        session::FormInstance<chart::frmFinal>::Unload();
    }
}

}  // namespace
