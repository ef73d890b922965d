// The registration window's set-up per site and switch: what shows, what a site renames and what turns
// red, as the window stands after an opening.
#include <QComboBox>
#include <QDateEdit>
#include <QRadioButton>

#include "registration/rules/DateRules.h"

#include "registration/rules/KeyRules.h"
#include "registration/rules/RegistrationSetup.h"
#include "tests/registration/RegistrationFixture.h"

namespace {

using ui::CaptionColour;

struct Expect {
    const char* control;
    enum { Visible, Hidden, Caption, Colour } what;
    const char* caption = nullptr;
    CaptionColour colour = CaptionColour::Default;
};

Expect Visible(const char* control)
{
    return {control, Expect::Visible};
}
Expect Hidden(const char* control)
{
    return {control, Expect::Hidden};
}
Expect Titled(const char* control, const char* caption)
{
    return {control, Expect::Caption, caption};
}
Expect Painted(const char* control, CaptionColour colour)
{
    return {control, Expect::Colour, nullptr, colour};
}

class SetupTest : public RegistrationTest {
protected:
    void Check(frmRegister& window, const QString& site, const std::vector<Expect>& expectations)
    {
        for (const Expect& e : expectations) {
            const QString name = QString::fromLatin1(e.control);
            SCOPED_TRACE((site + QStringLiteral(": ") + name).toStdString());
            switch (e.what) {
            case Expect::Visible: EXPECT_TRUE(Shown(window, name)); break;
            case Expect::Hidden: EXPECT_FALSE(Shown(window, name)); break;
            case Expect::Caption: EXPECT_EQ(Caption(window, name), QString::fromUtf8(e.caption)); break;
            case Expect::Colour: EXPECT_EQ(int(Colour(window, name)), int(e.colour)); break;
            }
        }
    }
};

TEST_F(SetupTest, EachSiteGetsItsLayoutCaptionsAndRequiredMarks)
{
    const struct {
        const char* site;
        std::vector<Expect> expect;
    } sites[] = {
        {"DEMO",  // a site no rule names: the common layout
         {Visible("tabRegistration(2)"), Hidden("tabRegistration(3)"), Hidden("tabRegistration(4)"),
          Visible("fraERClassification"), Visible("fraTypeAdmission"), Hidden("pctClass"), Hidden("fraInformant"),
          Titled("optAccountType(0)", "Company"), Titled("optAccountType(1)", "Personal"), Visible("txtLOANum"),
          Hidden("lblActionSlip"), Visible("txtDoctor(4)"), Titled("fraSex", "Sex"), Titled("fraBroughtBy", "Brought By"),
          Painted("fraBroughtBy", CaptionColour::Red), Painted("fraService(0)", CaptionColour::Red),
          Painted("fraDoctors", CaptionColour::Red), Painted("fraChiefComplaints", CaptionColour::Red),
          Painted("lblpersonal(2)", CaptionColour::Red), Painted("lblpersonal(3)", CaptionColour::Red),
          Painted("lblpersonal(10)", CaptionColour::Default), Painted("fraTypeAdmission", CaptionColour::Navy),
          Titled("lblConsultation(2)", "Height              cm."), Hidden("chkSBP"), Hidden("chkSepsis"),
          Hidden("Toolbar1.ManualEntry"), Hidden("chkRenal"), Hidden("cmdSearchReferral")}},
        {"VQ",
         {Hidden("tabRegistration(2)"), Visible("tabRegistration(3)"), Hidden("tabRegistration(4)"),
          Hidden("fraERClassification"), Hidden("fraTypeAdmission"), Titled("optAccountType(0)", "COA"),
          Titled("optAccountType(1)", "Pay"), Hidden("lblConsultation(8)"), Hidden("txtLOANum"),
          Visible("lblActionSlip"), Visible("txtActionSlipNo"), Visible("fraInformant"), Hidden("fraPxCategory")}},
        {"BRLO",
         {Titled("fraSex", "Born as/Sex"), Titled("optBrought(3)", "Ambul. (Coord)"), Visible("optBrought(5)"),
          Titled("optBrought(5)", "Ambul. (Uncoord)"), Visible("pctClass"), Hidden("fraTypeAdmission"),
          Hidden("fraERClassification"), Painted("lblpersonal(3)", CaptionColour::Black),
          Painted("lblpersonal(2)", CaptionColour::Red), Visible("lblMSSNum(0)"), Visible("lblMSSNum(1)"),
          Painted("lblMSSNum(1)", CaptionColour::Black)}},
        {"NYBOR",
         {Titled("fraBroughtBy", "Mode of Arrival"), Titled("tabRegistration(1)", "Admission Information"),
          Titled("tabRegistration(2)", "Account Information"), Titled("tabRegistration(0)", "Personal Information")}},
        {"ZELT",
         {Visible("txtDoctor(1)"), Visible("txtDoctor(6)"), Visible("lblDoctor(4)"), Hidden("lblDoctor(1)"),
          Hidden("lblDoctor(3)"), Hidden("txtDoctor(2)"), Hidden("txtDoctor(4)"), Hidden("txtDoctor(7)"),
          Hidden("txtDoctor(9)"), Hidden("cmdSearchDoctor(2)"), Hidden("cmdSearchDoctor(4)")}},
        {"TOVE",
         {Visible("tabRegistration(2)"), Visible("tabRegistration(3)"), Visible("frmMember(2)"),
          Titled("optAccountType(0)", "COA"), Titled("optAccountType(1)", "Pay"), Visible("fraTypeAdmission"),
          Visible("fraERClassification")}},
        {"PEVLO",
         {Painted("lblpersonal(2)", CaptionColour::Black), Painted("lblpersonal(3)", CaptionColour::Black),
          Painted("lblpersonal(9)", CaptionColour::Red), Painted("lblpersonal(10)", CaptionColour::Red)}},
        {"DUV", {Painted("lblpersonal(4)", CaptionColour::Red), Painted("fraTypeAdmission", CaptionColour::Red)}},
        {"TAVEN",
         {Painted("lblpersonal(0)", CaptionColour::Red), Painted("lblpersonal(5)", CaptionColour::Red),
          Painted("lblpersonal(7)", CaptionColour::Red), Painted("lblpersonal(12)", CaptionColour::Red),
          Painted("lblpersonal(13)", CaptionColour::Red), Painted("lblpersonal(14)", CaptionColour::Red),
          Painted("lblpersonal(37)", CaptionColour::Red), Painted("lblpersonal(30)", CaptionColour::Red),
          Painted("lblpersonal(4)", CaptionColour::Black)}},
    };
    // One window through every site, as Ignore rebuilds it: no site's layout may linger into the next.
    frmRegister& window = Open();
    for (const auto& s : sites) {
        SetSite(QString::fromLatin1(s.site));
        window.Form_Load();
        Check(window, QString::fromLatin1(s.site), s.expect);
    }
}

TEST_F(SetupTest, SwitchesAndSettingsShowHideAndMarkTheirEntries)
{
    const struct {
        const char* name;
        std::vector<std::pair<const char*, const char*>> switches;
        QVariantMap station;
        QVariantMap hospital;
        QString regType;
        std::vector<Expect> expect;
    } cases[] = {
        {"sepsis screening", {{"EREnableCAPMonitoring", "1"}}, {}, {}, {},
         {Visible("chkPR"), Visible("chkRR"), Visible("chkTemp"), Visible("chkSBP"), Visible("chkDBP"), Visible("chkSepsis")}},
        {"renal tag and referral search", {{"ERRenalTag", "1"}, {"ERSearchReferral", "1"}}, {}, {}, {},
         {Visible("chkRenal"), Visible("cmdSearchReferral")}},
        {"manual number for type M", {{"ERAllowEnterManualHospnum", "1"}}, {}, {}, "M", {Visible("Toolbar1.ManualEntry")}},
        {"manual number not for type A", {{"ERAllowEnterManualHospnum", "1"}}, {}, {}, "A", {Hidden("Toolbar1.ManualEntry")}},
        {"manual number switch off", {}, {}, {}, "M", {Hidden("Toolbar1.ManualEntry")}},
        {"optional frames", {{"ERRequireServices", "0"}, {"ERRequireDoctors", "0"}, {"ERRequireBroughtBy", "0"}}, {}, {}, {},
         {Painted("fraService(0)", CaptionColour::Navy), Painted("fraDoctors", CaptionColour::Navy),
          Painted("fraBroughtBy", CaptionColour::Navy), Painted("fraHowADM", CaptionColour::Red)}},
        {"required answers",
         {{"ERRequirePHIC", "1"}, {"ERRequireSC", "1"}, {"ERRequireMobileNo", "1"}, {"ERRequireBrgy", "1"},
          {"ERRequireHouseStreet", "1"}, {"ERRequireTypeofAdmission", "1"}, {"ERRequireMedicoLegal", "1"}},
         {}, {}, {},
         {Painted("fraPhilhealth", CaptionColour::Red), Painted("fraSC", CaptionColour::Red),
          Painted("fraSCcard", CaptionColour::Red), Painted("fraHMO", CaptionColour::Navy),
          Painted("lblpersonal(5)", CaptionColour::Red), Painted("lblpersonal(10)", CaptionColour::Red),
          Painted("lblpersonal(9)", CaptionColour::Red), Painted("fraTypeAdmission", CaptionColour::Red),
          Painted("frmMember(4)", CaptionColour::Red), Painted("frmMember(9)", CaptionColour::Navy)}},
        {"additional information", {{"ERShowAddlInfo", "1"}, {"ERTimeSeenArrived", "1"}, {"ERVehicularAccident", "1"}},
         {}, {}, {},
         {Visible("tabRegistration(4)"), Visible("frmMember(7)"), Visible("frmMember(8)"), Visible("frmMember(9)")}},
        {"admitting diagnosis in place of the classification",
         {{"EREnableShowAdmDx", "1"}, {"ERRequiredAdmDiagnosisRegistration", "1"}, {"EREnablePxCategory", "1"},
          {"ERWorkingDiagnosis", "1"}},
         {}, {}, {},
         {Visible("frAdmDiagnosis"), Painted("frAdmDiagnosis", CaptionColour::Red), Hidden("fraERClassification"),
          Hidden("fraPxCategory"), Visible("frWorkingDiagnosis")}},
        {"member tab by switch, without seafarers", {{"ERShowTabIndex4", "1"}}, {}, {}, {},
         {Visible("tabRegistration(3)"), Hidden("frmMember(2)")}},
        {"a seafarers' hospital", {}, {}, {{"Seafarer", 1}}, {},
         {Visible("tabRegistration(3)"), Visible("frmMember(2)"), Titled("optAccountType(0)", "COA"),
          Visible("fraTypeAdmission")}},
        {"vital signs required and approval number", {{"ShowApprovalNo", "1"}}, {{"ERMustVSRegistration", 1}}, {}, {},
         {Painted("fraVital", CaptionColour::Red), Visible("lblConsultation(11)"), Visible("txtApprovalNo")}},
        {"urgent care rate and height unit", {{"ERRateAUrgentCare", "1"}, {"ERHeightUnit", "in."}}, {}, {}, {},
         {Titled("optCase(0)", "Urgent Care Rate"), Titled("optCase(1)", "ER Rate"),
          Titled("lblConsultation(2)", "Height              in.")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Db().Execute(QStringLiteral("DELETE FROM STATION..tbNurseSetup"));
        for (const auto& [key, value] : c.switches)
            SetSwitch(QString::fromLatin1(key), QString::fromLatin1(value));
        SetStationSettings(c.station);
        SetSite(QStringLiteral("DEMO"), c.hospital);
        registration::Registration().strRegType = c.regType;
        Check(Open(), QString::fromLatin1(c.name), c.expect);
    }
}

TEST_F(SetupTest, SetupPresetsTheDatesAndLeavesOnlyTheLastNameOpen)
{
    SetSwitch(QStringLiteral("ERTimeSeenArrived"), QStringLiteral("1"));
    SetStationSettings({{QStringLiteral("ERAllowEditAdmTime"), 1}, {QStringLiteral("ERPersonalAsCharge"), 1}});
    frmRegister& window = Open();
    EXPECT_EQ(window.dtpDateRegister[0]->date(), FixedNow().date());
    EXPECT_EQ(window.dtpDateRegister[0]->maximumDateTime().date(), FixedNow().date());
    // Their own switch is on; their frame opens with the rest of the entry area.
    EXPECT_TRUE(window.dtpDateRegister[0]->isEnabledTo(window.fraHospital));
    EXPECT_FALSE(window.fraHospital->isEnabled());
    EXPECT_EQ(window.dtpDOA->date(), FixedNow().date());
    EXPECT_TRUE(window.optClass[2]->isChecked());
    EXPECT_FALSE(window.tabRegistration->isEnabled());
    EXPECT_FALSE(window.txtName[1]->isEnabled());
    EXPECT_TRUE(window.txtName[0]->isEnabled());
    EXPECT_EQ(window.tabRegistration->currentIndex(), 0);
    EXPECT_EQ(window.mskBirthDate->inputMask().left(10), QStringLiteral("99/99/9999"));
}

TEST_F(SetupTest, IgnoreRereadsTheSwitchesAndRebuildsTheLayout)
{
    frmRegister& window = Open();
    ASSERT_FALSE(Shown(window, QStringLiteral("cmdSearchReferral")));
    SetSwitch(QStringLiteral("ERSearchReferral"), QStringLiteral("1"));
    Ui().Answer(ui::Button::Yes);
    window.cmdIgnore_Click();
    EXPECT_TRUE(Shown(window, QStringLiteral("cmdSearchReferral")));
    Ui().Answer(ui::Button::Yes);
    window.cmdIgnore_Click();  // again: still one button, still shown
    EXPECT_TRUE(Shown(window, QStringLiteral("cmdSearchReferral")));
}

TEST_F(SetupTest, PatientCategoryListsHoldEveryActiveCatalogueRow)
{
    // More rows than the fixed arrays of old ever held, and an inactive one that never shows.
    for (int i = 1; i <= 25; ++i)
        InsertRow(QStringLiteral("BUILD_FILE..tbcoPatientClass"),
                  {{"ClassCode", QStringLiteral("C%1").arg(i)}, {"Classification", QStringLiteral("CLASS %1").arg(i)}, {"STATUS", 1}});
    InsertRow(QStringLiteral("BUILD_FILE..tbcoPatientClass"), {{"ClassCode", "X"}, {"Classification", "OLD"}, {"STATUS", 0}});
    for (int i = 1; i <= 23; ++i)
        InsertRow(QStringLiteral("BUILD_FILE..tbCoAdmissionType"),
                  {{"AdmissionTypeID", QStringLiteral("T%1").arg(i)}, {"AdmissionType", QStringLiteral("TYPE %1").arg(i)}, {"Status", "1"}});
    SetSwitch(QStringLiteral("EREnablePxCategory"), QStringLiteral("1"));
    frmRegister& window = Open();
    ASSERT_EQ(window.cboClass->count(), 25);
    EXPECT_EQ(window.PatientClassCodes.size(), 25);
    EXPECT_EQ(window.cboClass->itemText(24), QStringLiteral("CLASS 25"));
    EXPECT_EQ(window.PatientClassCodes.at(24), QStringLiteral("C25"));
    EXPECT_EQ(window.cboType->count(), 23);
    EXPECT_EQ(window.AdmissionTypeIDs.at(22), QStringLiteral("T23"));
    EXPECT_EQ(window.cboClass->currentIndex(), -1);
    // A second set-up fills them afresh, never twice over.
    window.Form_Load();
    EXPECT_EQ(window.cboClass->count(), 25);
}

TEST_F(SetupTest, EveryNameTheTablesUseIsAControlOfTheWindow)
{
    frmRegister& window = Open();
    for (const registration::SetupRule& rule : registration::SetupTable())
        EXPECT_NE(window.Control(QString::fromLatin1(rule.control)), nullptr) << "set-up step " << rule.step << ": " << rule.control;
    for (const registration::BoxKeyRule& rule : registration::KeyRuleTable())
        EXPECT_NE(window.Control(QString::fromLatin1(rule.box)), nullptr) << "key rule: " << rule.box;
}

TEST(BirthDateMask, FollowsTheWorkstationsDateSeparator)
{
    EXPECT_EQ(registration::WorkstationDateSeparator(QLocale(QLocale::English, QLocale::UnitedStates)), u'/');
    EXPECT_EQ(registration::WorkstationDateSeparator(QLocale(QLocale::Dutch, QLocale::Netherlands)), u'-');
}

}  // namespace
