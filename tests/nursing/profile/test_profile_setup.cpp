// What the chart's load shows of the profile: the NYBOR site's reduced tab, the chief-complaint frame per
// kind of stay, and the past-history box or check boxes by the hospital setting.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "session/settings/HospitalSettings.h"
#include "tests/nursing/profile/ProfileFixture.h"

namespace {

using nursing::profile::ProfilePage;

// At NYBOR only the admitting diagnosis remains, through Edit too; the hidden boxes are still loaded and
// written back. Elsewhere everything shows, and the chief-complaint codes only for an ER visit.
TEST_F(ProfileTest, TheSiteAndTheKindOfStayDecideWhatTheProfileShows)
{
    const QString hospNum = build::AddPatient(Db());
    const QString visit = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum}});
    const QString admission = build::AddAdmission(Db(), {.HospNum = hospNum});
    build::InsertRow(Db(), QStringLiteral("PATIENT_DATA..tbMasterAllergies"),
                     {{"Hospnum", hospNum}, {"AllergyID1", "F1"}, {"Others", "LATEX"}});
    struct Case {
        const char* site;
        bool inPatients;
        bool reduced;
        bool chiefCodes;
    } const cases[] = {
        {"NYBOR", false, true, false},
        {"NYBOR", true, true, false},
        {"BRLO", false, false, true},
        {"BRLO", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.site) + (c.inPatients ? " admission" : " ER visit"));
        session::App().site.SiteCode = QLatin1String(c.site);
        ProfilePage& page = OpenProfile(hospNum, c.inPatients ? admission : visit, c.inPatients);
        for (int pass = 0; pass < 2; ++pass) {  // as loaded, then in edit mode
            SCOPED_TRACE(pass == 0 ? "loaded" : "editing");
            for (int tab : {1, 2, 4})
                EXPECT_EQ(page.tabPatientProfile->isTabVisible(tab), !c.reduced) << tab;
            EXPECT_TRUE(page.tabPatientProfile->isTabVisible(0));
            EXPECT_TRUE(page.tabPatientProfile->isTabVisible(3));
            for (QWidget* w : std::initializer_list<QWidget*>{page.fraPastMedical, page.fraAllergies, page.fraPersonalSocial, page.fraFamHistory,
                                                              page.fraHistory, page.txtChiefComplaints, page.txtMannerOfAdmission,
                                                              page.lblAdmInfo[0], page.lblAdmInfo[1]})
                EXPECT_EQ(w->isHidden(), c.reduced) << w->objectName().toStdString();
            EXPECT_EQ(page.fraChiefComplaints->isHidden(), !c.chiefCodes);
            EXPECT_FALSE(page.fraAdmInfo->isHidden());
            EXPECT_FALSE(page.txtADMDiagnosis->isHidden());
            page.cmdUpdate_Click();
        }
        // Hidden or not, the allergies are loaded and saved back as stored.
        EXPECT_TRUE(page.chkAllergy[0]->isChecked());
        EXPECT_EQ(page.txtAllergyOthers->text(), QStringLiteral("LATEX"));
        Save(page);
        EXPECT_EQ(Row(QStringLiteral("SELECT AllergyID1, Others FROM PATIENT_DATA..tbMasterAllergies WHERE Hospnum = ?"), {hospNum}),
                  QStringLiteral("F1|LATEX"));
        session::FormInstance<chart::frmFinal>::Unload();
    }
}

// The hospital setting chooses between typing the past history and ticking it; ticking waits for Edit.
TEST_F(ProfileTest, PastHistoryIsTypedOrTickedByTheHospitalSetting)
{
    const QString hospNum = build::AddPatient(Db());
    const QString visit = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum}});
    session::App().site.SiteCode = QStringLiteral("BRLO");
    for (const bool freeText : {true, false}) {
        SCOPED_TRACE(freeText ? "typed" : "ticked");
        session::SiteSettings().IsAllowERPastHistoryFreeTextTyping = freeText;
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

}  // namespace
