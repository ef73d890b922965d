// The look-ups whose answers follow a rule of their own: guarantors, LOA and approval numbers, closed
// accounts, cash basis, the CF4 requirement and the open visit of a number.
#include "session/lookups/PatientLookups.h"
#include "tests/session/lookups/LookupFixture.h"
#include "session/settings/HospitalSettings.h"

namespace {

using namespace modGlobals;
using session::App;

using AccountLookupsTest = ErTest;

TEST_F(AccountLookupsTest, GuarantorTextOfAnAdmission)
{
    build::AddCompany(Db(), {.AccountNum = "C1", .Company = "SAN ISIDRO BUILDERS"});
    const QString person = build::AddPatient(Db(), {.HospNum = "H1"});
    const struct {
        QString first, second;
        const char* text;
    } cases[] = {
        {"H1", "", "PERSONAL"},
        {"H1", "H1", "PERSONAL/PERSONAL"},
        {"C1", "H1", "SAN ISIDRO BUILDERS/PERSONAL"},
        {"H1", "C1", "PERSONAL/SAN ISIDRO BUILDERS"},
        {"C1", "   ", "SAN ISIDRO BUILDERS"},
        {"NOSUCH1", "NOSUCH2", "/"},
    };
    for (const auto& c : cases) {
        const QString idNum = build::AddAdmission(Db(), {.HospNum = person, .AccountNum = c.first, .AccountNumII = c.second});
        EXPECT_EQ(GetPatientAccountInfo(idNum), QString::fromLatin1(c.text)) << c.first.toStdString() << "/" << c.second.toStdString();
    }
}

TEST_F(AccountLookupsTest, PersonalVisitsNeedNoLoaWhileOthersNeedBoth)
{
    const QString person = build::AddPatient(Db(), {.HospNum = "H1"});
    const struct {
        QVariant account, loa, approval;
        bool answer;
    } cases[] = {
        {"H1", QVariant(), QVariant(), true},
        {QVariant(), QVariant(), QVariant(), true},
        {"HMO1", "LOA-1", "AP-1", true},
        {"HMO1", " ", " ", true},  // blanks count as given
        {"HMO1", "LOA-1", QVariant(), false},
        {"HMO1", QVariant(), "AP-1", false},
    };
    for (const auto& c : cases) {
        const QString idNum = build::AddOutPatientVisit(
            Db(), {.HospNum = person,
                   .outPatient = {{"AccountNum", c.account}, {"LOANum", c.loa}, {"HMOApprovalNum", c.approval}}});
        EXPECT_EQ(HasLOAAndApprovalNo(person, idNum), c.answer) << c.account.toString().toStdString() << " "
                                                                << c.loa.toString().toStdString();
    }
}

TEST_F(AccountLookupsTest, ClosedAccountIsToldOnlyWhenAsked)
{
    ConnectPatientComponent();
    const QString open = build::AddErVisit(Db());
    const QString billed =
        build::AddErVisit(Db(), {.visit = {.outPatient = {{"BillingDate", FixedNow().addSecs(-600)}}}});
    const QString admission = build::AddAdmission(Db(), {.patient = {{"BillingDate", FixedNow().addDays(-1)}}});
    EXPECT_FALSE(IsAccountClosed(true, open));
    EXPECT_TRUE(IsAccountClosed(false, billed));
    EXPECT_TRUE(Ui().Boxes().isEmpty());
    // The number's letter decides the table: an admission is looked for among the admissions.
    EXPECT_TRUE(IsAccountClosed(false, admission));

    Ui().Answer(ui::Button::Ok);
    EXPECT_TRUE(IsAccountClosed(true, billed));
    ASSERT_EQ(Ui().Boxes().size(), 1);
    EXPECT_EQ(Ui().Boxes()[0].icon, ui::Icon::Warning);
    EXPECT_EQ(Ui().Boxes()[0].title, "Notification");
    EXPECT_EQ(Ui().Boxes()[0].text, "The patient's account has already been closed. \n\nIf you have transactions to make, please "
                                    "notify the Billing staff immediately for further instructions.");
}

// The check reads the account afresh into the patient component, so a window reading the loaded visit or
// admission afterwards sees the billing that closed it meanwhile.
// The check reads the account as the server has it now, into a component of its own: what other windows
// loaded into the program's patient component stays as they loaded it.
TEST_F(AccountLookupsTest, ClosedAccountCheckReadsTheAccountAfreshAndLeavesTheLoadedAdmission)
{
    PersonFinder::clsPatientSearch& search = ConnectPatientComponent();
    const QString visit = build::AddErVisit(Db());
    const QString admission = build::AddAdmission(Db());
    ASSERT_TRUE(search.PatientClass.clsOutPatient.OpenOutPatient(visit));
    ASSERT_TRUE(search.ValidateAdmission(admission));
    const QDateTime billed = FixedNow().addSecs(-600);
    Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET BillingDate = ? WHERE IDNum = ?"), {billed, visit});
    Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET BillingDate = ? WHERE IDNum = ?"), {billed, admission});

    EXPECT_TRUE(IsAccountClosed(false, visit));
    EXPECT_FALSE(search.PatientClass.clsOutPatient.BillingDate.isValid());
    EXPECT_FALSE(search.Admission.BillingDate.isValid());

    EXPECT_TRUE(IsAccountClosed(false, admission));
    EXPECT_FALSE(search.Admission.BillingDate.isValid());

    // A zero billing date counts as none.
    Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET BillingDate = 0 WHERE IDNum = ?"), {admission});
    EXPECT_FALSE(IsAccountClosed(false, admission));
}

// Finding the admission reloads the settings: the setting that lets charges be posted is then fresh in
// the whole program. Not finding it reloads nothing.
TEST_F(AccountLookupsTest, CashBasisFollowsTheSettingAsTheDatabaseNowHasIt)
{
    const QString cash = build::AddAdmission(Db(), {.OkeyER = 0});
    const QString charge = build::AddAdmission(Db(), {.OkeyER = 1});
    const QString unset = build::AddAdmission(Db());
    InsertRow(QStringLiteral("PATIENT_DATA..tbHospitalInfo"), {{QStringLiteral("isAllowERPostChargesIfCashBasis"), 0}});
    EXPECT_TRUE(IsERCashBasis(cash));
    EXPECT_FALSE(IsERCashBasis(charge));
    EXPECT_TRUE(IsERCashBasis(unset));  // a null flag counts as 0

    Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET isAllowERPostChargesIfCashBasis = 1"));
    EXPECT_FALSE(IsERCashBasis(QStringLiteral("NO-SUCH-ADMISSION")));
    EXPECT_FALSE(session::SiteSettings().isAllowERPostChargesIfCashBasis);  // nothing reloaded
    EXPECT_FALSE(IsERCashBasis(cash));
    EXPECT_TRUE(session::SiteSettings().isAllowERPostChargesIfCashBasis);
}

// The switch's date is compared as a value: an admission before it needs no CF4 whatever the switch's
// text holds, and the PhilHealth check is then not asked.
TEST_F(AccountLookupsTest, CF4RequirementStartsOnTheSwitchDate)
{
    InsertRow(QStringLiteral("MEDICARE..tbAdmPHICTable"), {{QStringLiteral("PHICCode"), QStringLiteral("EM")}});
    const QString before = build::AddErVisit(Db(), {.visit = {.AdmDate = QDateTime(QDate(2025, 12, 31), QTime(23, 0)), .MedicareType = "EM"}});
    const QString on = build::AddErVisit(Db(), {.visit = {.AdmDate = QDateTime(QDate(2026, 1, 1), QTime(8, 0)), .MedicareType = "EM"}});
    const QString admission = build::AddAdmission(Db(), {.AdmDate = QDateTime(QDate(2026, 2, 1), QTime(8, 0)), .patient = {{"MedicareType", "EM"}}});
    SetSwitch(QStringLiteral("CF4RequireStart"), QStringLiteral("2026-01-01"));
    EXPECT_FALSE(IsCF4Required(before));
    EXPECT_TRUE(IsCF4Required(on));
    EXPECT_TRUE(IsCF4Required(admission));

    SetSwitch(QStringLiteral("CF4RequireStart"), QStringLiteral("2026-01-01' OR 'x' = 'x"));
    EXPECT_FALSE(IsCF4Required(before));
    EXPECT_TRUE(Ui().Boxes().isEmpty());
}

TEST_F(AccountLookupsTest, ActiveHospitalNumberOfAnOpenVisitOrAdmission)
{
    const QString person = build::AddPatient(Db(), {.HospNum = "H1"});
    const struct {
        QString idNum;
        const char* hospNum;
    } cases[] = {
        {build::AddErVisit(Db(), {.visit = {.HospNum = person}}), "H1"},
        {build::AddErVisit(Db(), {.visit = {.HospNum = person, .RecordStatus = "R"}}), ""},
        {build::AddErVisit(Db(), {.visit = {.HospNum = person, .DcrDate = FixedNow()}}), ""},
        {build::AddAdmission(Db(), {.HospNum = person}), "H1"},
        {build::AddAdmission(Db(), {.HospNum = person, .DcrDate = FixedNow()}), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetActiveHospNum(c.idNum), QString::fromLatin1(c.hospNum)) << c.idNum.toStdString();
    // Only an upper-case "B" as the very last character names a visit.
    EXPECT_EQ(GetActiveHospNum(cases[0].idNum.toLower()), "");
}

TEST_F(AccountLookupsTest, NamesAndHowAdmittedTexts)
{
    build::AddPatient(Db(), {.HospNum = "H1", .LastName = "O'BRIEN", .FirstName = "MARIA", .MiddleName = QString()});
    EXPECT_EQ(GetPatientFullName(QStringLiteral("H1")), "O'BRIEN, MARIA ");
    const struct {
        const char* howAdm;
        const char* text;
    } cases[] = {{"A", "Ambulatory"}, {"b", "Armborne"}, {"C", "Wheelchair"}, {"d", "Stretcher"}, {"E", ""}, {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(GetHowAdmittedText(build::AddOutPatientVisit(Db(), {.HowAdm = c.howAdm})), QString::fromLatin1(c.text)) << c.howAdm;
}

}  // namespace
