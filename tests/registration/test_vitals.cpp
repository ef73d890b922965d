// Vital signs at registration: the values' numbers, the two checks on Enter and the sepsis criteria.
#include <QCheckBox>

#include "registration/rules/VitalSignRules.h"
#include "tests/registration/RegistrationFixture.h"

namespace {

using registration::CriteriaFrom;
using registration::LeadingNumber;

TEST(VitalSignRules, LeadingNumbersAndTheTwoChecks)
{
    EXPECT_EQ(LeadingNumber(QStringLiteral("37/")), 37);
    EXPECT_EQ(LeadingNumber(QStringLiteral(" 36.5")), 36.5);
    EXPECT_EQ(LeadingNumber(QStringLiteral("1.2.3")), 1.2);
    EXPECT_EQ(LeadingNumber(QString()), 0);
    EXPECT_EQ(LeadingNumber(QStringLiteral("/5")), 0);

    EXPECT_TRUE(registration::BloodPressureAcceptable(QStringLiteral("120"), QStringLiteral("120")));
    EXPECT_FALSE(registration::BloodPressureAcceptable(QStringLiteral("120"), QStringLiteral("121")));
    EXPECT_TRUE(registration::BloodPressureAcceptable(QStringLiteral("120"), QString()));
    for (const char* temperature : {"37", "42", "39.5"})
        EXPECT_FALSE(registration::TemperatureNeedsConfirmation(QString::fromLatin1(temperature))) << temperature;
    for (const char* temperature : {"36.5", "42.5", "35"})
        EXPECT_TRUE(registration::TemperatureNeedsConfirmation(QString::fromLatin1(temperature))) << temperature;
}

TEST(VitalSignRules, CriteriaTickAtTheirThresholdsAndNeverForAnEmptyBox)
{
    const struct {
        const char *systolic, *diastolic, *temperature, *pulse, *respiratory;
        bool SBP, DBP, Temp, PR, RR;
    } cases[] = {
        {"", "", "", "", "", false, false, false, false, false},  // nothing measured ticks nothing
        {"90", "61", "40", "125", "30", false, false, false, false, false},
        {"89", "60", "40.1", "126", "31", true, true, true, true, true},
        {"120", "80", "36", "80", "20", false, false, true, false, false},
        {"120", "80", "36.1", "80", "20", false, false, false, false, false},
        {"0", "0", "0", "0", "0", true, true, true, false, false},  // a typed zero is a value
        {"85/", "", "37/", "", "", true, false, false, false, false},
    };
    for (const auto& c : cases) {
        const auto criteria = CriteriaFrom(QString::fromLatin1(c.systolic), QString::fromLatin1(c.diastolic),
                                           QString::fromLatin1(c.temperature), QString::fromLatin1(c.pulse),
                                           QString::fromLatin1(c.respiratory));
        SCOPED_TRACE(std::string(c.systolic) + "/" + c.diastolic + " T " + c.temperature + " PR " + c.pulse + " RR " + c.respiratory);
        EXPECT_EQ(criteria.SBP, c.SBP);
        EXPECT_EQ(criteria.DBP, c.DBP);
        EXPECT_EQ(criteria.Temp, c.Temp);
        EXPECT_EQ(criteria.PR, c.PR);
        EXPECT_EQ(criteria.RR, c.RR);
    }
}

class VitalsTest : public RegistrationTest {};

TEST_F(VitalsTest, TheCriteriaFollowTheValuesAndAClearedWindowCarriesNone)
{
    SetSwitch(QStringLiteral("EREnableCAPMonitoring"), QStringLiteral("1"));
    frmRegister& window = OpenForEntry();
    Type(*window.txtBP[0], QStringLiteral("85"));
    Type(*window.txtBP[1], QStringLiteral("55"));
    Type(*window.txtTemperature, QStringLiteral("40.5"));
    Type(*window.txtPulse, QStringLiteral("130"));
    Type(*window.txtRespiratory, QStringLiteral("32"));
    for (QCheckBox* box : {window.chkSBP, window.chkDBP, window.chkTemp, window.chkPR, window.chkRR})
        EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_FALSE(window.chkSBP->isEnabled());  // only the values tick them
    window.chkSepsis->setChecked(true);

    window.Form_Initialize();
    for (QCheckBox* box : {window.chkSBP, window.chkDBP, window.chkTemp, window.chkPR, window.chkRR, window.chkSepsis})
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
}

TEST_F(VitalsTest, WithoutScreeningTheCriteriaNeverChange)
{
    frmRegister& window = OpenForEntry();
    Type(*window.txtBP[0], QStringLiteral("70"));
    EXPECT_FALSE(window.chkSBP->isChecked());
    EXPECT_TRUE(window.chkSBP->isHidden());
}

TEST_F(VitalsTest, ADiastolicAboveTheSystolicIsRefusedOnEnter)
{
    frmRegister& window = OpenForEntry();
    window.tabRegistration->setCurrentIndex(1);
    AnswerOk();
    window.txtBP[0]->setText(QStringLiteral("120"));
    window.txtBP[1]->setText(QStringLiteral("121"));
    window.txtBP[1]->setFocus();
    PressEnter(*window.txtBP[1]);
    EXPECT_EQ(BoxTitles(Ui().Boxes()),
              QStringList{QStringLiteral("Please verify blood pressure. Systolic must always be higher than diastolic.")});
    EXPECT_TRUE(window.txtBP[0]->text().isEmpty());
    EXPECT_TRUE(window.txtBP[1]->text().isEmpty());
    EXPECT_EQ(window.focusWidget(), window.txtBP[0]);

    window.txtBP[0]->setText(QStringLiteral("120"));
    window.txtBP[1]->setText(QStringLiteral("120"));
    PressEnter(*window.txtBP[1]);  // equal values pass and move on
    EXPECT_EQ(window.focusWidget(), window.txtTemperature);
}

TEST_F(VitalsTest, AnUnlikelyTemperatureIsConfirmedBeforeMovingOn)
{
    frmRegister& window = OpenForEntry();
    window.tabRegistration->setCurrentIndex(1);
    window.txtTemperature->setFocus();
    window.txtTemperature->setText(QStringLiteral("36.5"));
    Ui().Answer(ui::Button::No);
    PressEnter(*window.txtTemperature);
    EXPECT_EQ(window.focusWidget(), window.txtTemperature);
    Ui().Answer(ui::Button::Yes);
    PressEnter(*window.txtTemperature);
    EXPECT_EQ(window.focusWidget(), window.txtPulse);
    ASSERT_EQ(Ui().Boxes().size(), 2);
    EXPECT_EQ(Ui().Boxes().at(0).text, QStringLiteral("Is this entry correct?"));
    EXPECT_EQ(Ui().Boxes().at(0).title, QStringLiteral("Confirmation"));

    window.txtTemperature->setFocus();
    window.txtTemperature->setText(QStringLiteral("38"));
    PressEnter(*window.txtTemperature);  // a likely one moves on without a question
    EXPECT_EQ(window.focusWidget(), window.txtPulse);
    EXPECT_EQ(Ui().Boxes().size(), 2);
}

}  // namespace
