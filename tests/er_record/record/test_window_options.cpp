// Choosing a category, a classification and a precaution, and what each does to the rest of the window.
#include "tests/er_record/ERRecordFixture.h"

class WindowOptionsTest : public ERRecordTest {
protected:
    // A visit without disposition, opened with no category chosen.
    frmUpdateERRecord& OpenBlank()
    {
        SetSwitch(QStringLiteral("ERNoDefaultPatientCategory"), QStringLiteral("1"));
        return Open(AddVisit({{"OPDStatus", QVariant()}}, {{"ReasonofReferral", "STORED REASON"}, {"ReferredTo", "STORED"}}));
    }
};

TEST_F(WindowOptionsTest, ACategoryBringsItsClassDeathTabAndReferralFrames)
{
    const struct {
        const char* site;
        bool admDcr, showDeath;
        int category, erClass;
        bool deathTab, referral;
    } cases[] = {
        {"DEMO", false, true, 0, -1, false, false}, {"DEMO", false, true, 1, 2, true, false},
        {"DEMO", false, false, 1, 2, false, false}, {"DEMO", false, true, 6, 2, true, false},
        {"DEMO", false, true, 4, -1, false, false}, {"VQ", false, true, 1, -1, false, true},
        {"VQ", false, true, 5, -1, false, true},    {"VQ", false, true, 6, -1, false, false},
        {"DEMO", true, false, 0, 8, false, false},  {"DEMO", true, true, 1, 2, true, false},
        {"DEMO", true, false, 3, 8, false, false},  {"TOVE", true, false, 3, 4, false, false},
        {"DEMO", true, false, 4, 0, false, false},  {"DEMO", true, false, 5, 7, false, true},
        {"DEMO", true, false, 6, 0, false, false},
    };
    for (const auto& c : cases) {
        SetSite(QString::fromLatin1(c.site));
        SetSwitch(QStringLiteral("ERAdmDcrDisposition"), c.admDcr ? QStringLiteral("1") : QStringLiteral("0"));
        SetSwitch(QStringLiteral("ERShowDeathInfo"), c.showDeath ? QStringLiteral("1") : QStringLiteral("0"));
        frmUpdateERRecord& w = OpenBlank();
        SCOPED_TRACE(QStringLiteral("%1 adm %2 death %3 category %4")
                         .arg(QLatin1String(c.site))
                         .arg(int(c.admDcr))
                         .arg(int(c.showDeath))
                         .arg(c.category)
                         .toStdString());
        w.ChooseCategory(c.category);
        EXPECT_EQ(w.ChosenCategory(), c.category);
        EXPECT_EQ(w.ChosenERClass(), c.erClass);
        EXPECT_EQ(w.DeathTabShown(), c.deathTab);
        EXPECT_EQ(w.fraReferredTo->isEnabled(), c.referral);
        EXPECT_EQ(w.fraReason->isEnabled(), c.referral);
        // Only a classification chosen, or VQ's category rule, empties the referral; a category alone
        // leaves the stored texts in their disabled frames.
        if (!c.referral && (c.erClass >= 0 || QLatin1String(c.site) == QLatin1String("VQ"))) {
            EXPECT_TRUE(w.txtReferredTo->text().isEmpty());
        }
        frmUpdateERRecord::Unload();
    }
    EXPECT_TRUE(BoxTexts().isEmpty());
}

TEST_F(WindowOptionsTest, VQCaptionsTheReferralFramesByCategory)
{
    SetSite(QStringLiteral("VQ"));
    frmUpdateERRecord& w = OpenBlank();
    w.ChooseCategory(1);
    EXPECT_EQ(w.fraReason->title(), QStringLiteral("Reason of Transfer"));
    EXPECT_EQ(w.fraReferredTo->title(), QStringLiteral("Transferred To"));
    w.ChooseCategory(5);
    EXPECT_EQ(w.fraReason->title(), QStringLiteral("Reason of Referral"));
    EXPECT_EQ(w.fraReferredTo->title(), QStringLiteral("Referred To"));
    w.ChooseERClass(9);
    EXPECT_EQ(w.fraReferredTo->title(), QStringLiteral("Transferred To"));
    EXPECT_TRUE(w.fraReferredTo->isEnabled());
}

TEST_F(WindowOptionsTest, TheAdmissionQuestion)
{
    frmUpdateERRecord& w = OpenBlank();
    w.ChooseERClass(7);
    Ui().Answer(ui::Button::Yes);
    w.ChooseCategory(2);
    ASSERT_EQ(Ui().Boxes().size(), 1);
    const ui::BoxRecord& box = Ui().Boxes()[0];
    EXPECT_EQ(box.title, QStringLiteral("Confirmation"));
    EXPECT_EQ(box.icon, ui::Icon::Question);
    EXPECT_EQ(box.text, QStringLiteral("Are you sure that this patient is for admission? \n\nThis will prompt the Admitting "
                                       "department to admit this patient.\nPlease verify correctly that the discharge date "
                                       "is the same as current date."));
    EXPECT_EQ(w.ChosenCategory(), 2);
    EXPECT_EQ(w.ChosenERClass(), 0);
    EXPECT_FALSE(w.optERClass[7]->isEnabled());
    EXPECT_FALSE(w.optERClass[8]->isEnabled());

    w.ChooseCategory(0);
    EXPECT_TRUE(w.optERClass[7]->isEnabled());
    Ui().Answer(ui::Button::No);
    w.ChooseCategory(2);
    EXPECT_EQ(w.ChosenCategory(), -1);
    EXPECT_TRUE(w.optERClass[8]->isEnabled());
    // Choosing the chosen option runs nothing: no second question.
    Ui().Answer(ui::Button::Yes);
    w.ChooseCategory(2);
    w.ChooseCategory(2);
    EXPECT_EQ(Ui().Boxes().size(), 3);
}

TEST_F(WindowOptionsTest, BRLODeathClassesShowTheDeathTab)
{
    SetSite(QStringLiteral("BRLO"));
    SetSwitch(QStringLiteral("ERShowDeathInfo"), QStringLiteral("1"));
    frmUpdateERRecord& w = OpenBlank();
    w.ChooseERClass(1);
    EXPECT_TRUE(w.DeathTabShown());
    w.ChooseERClass(5);
    EXPECT_TRUE(w.DeathTabShown());
    w.ChooseERClass(7);
    EXPECT_FALSE(w.DeathTabShown());
    EXPECT_TRUE(w.fraReferredTo->isEnabled());
}

TEST_F(WindowOptionsTest, WithoutDischargeDateForAdmissionOnlyTheEmptiedDateComesBack)
{
    SetSwitch(QStringLiteral("ERNoDcrDateForAdm"), QStringLiteral("1"));
    frmUpdateERRecord& w = OpenBlank();
    w.mskDcrDate->setText(QStringLiteral("12/13/2026"));
    w.ChooseERClass(3);
    EXPECT_EQ(w.mskDcrDate->text(), QStringLiteral("12/13/2026"));  // a typed date stays
    w.ChooseERClass(2);
    EXPECT_FALSE(w.mskDcrDate->isVisibleTo(&w));
    EXPECT_FALSE(w.lblDcrTime->isVisibleTo(&w));
    EXPECT_TRUE(w.mskDcrDate->text().remove(u'/').trimmed().isEmpty());
    EXPECT_TRUE(w.mskDcrDate_Validate());  // no check while hidden
    w.ChooseERClass(5);
    EXPECT_TRUE(w.mskDcrDate->isVisibleTo(&w));
    EXPECT_EQ(w.mskDcrDate->text(), QStringLiteral("12/14/2026"));
    EXPECT_EQ(w.dtpDcrTime->time(), QTime(9, 30));
    EXPECT_TRUE(BoxTexts().isEmpty());
}
