// Each of the thirty-six patient and visit look-ups, as a table: what it answers when it finds its row,
// when it finds nothing, when its values hold apostrophes, and when the server fails (by its rule).
#include <QWidget>
#include <functional>

#include "session/lookups/LookupRules.h"
#include "session/lookups/PatientLookups.h"
#include "tests/session/lookups/LookupFixture.h"

namespace {

using namespace modGlobals;
using session::App;

// The numbers a look-up is asked about: a person, an ER visit, an in-patient admission, a company.
struct Keys {
    QString hosp, visit, admission, account;
};
const Keys kKeys{QStringLiteral("H1"), QStringLiteral("V1B"), QStringLiteral("A1"), QStringLiteral("C1")};
// Numbers that a statement built by pasting text would break on.
const Keys kQuoted{QStringLiteral("H'1"), QStringLiteral("V'1B"), QStringLiteral("A'1"), QStringLiteral("C'1")};

struct LookupCase {
    const char* name;
    // The rows with which the look-up finds what it looks for.
    std::function<void(db::Connection&)> seed;
    // Asks the look-up; its answer as text ("True"/"False" for a Boolean, the state it leaves for the two
    // that answer nothing).
    std::function<QString(const Keys&, db::Connection& hospital)> ask;
    const char* found;
    // For the two that answer nothing, the state after finding nothing; the others answer their rule's value.
    const char* nothingFound = nullptr;
};

QString ChartState()
{
    const auto& p = App().patient;
    return QStringList{p.TransplantCode, p.DialysisCode, p.TransplantLabel, p.DialysisLabel}.join(u'|');
}

QString StoredCodes(db::Connection& hospital, const QString& idNum)
{
    db::Recordset rs = hospital.Open(
        QStringLiteral("SELECT TransplantID, DialysisID FROM PATIENT_DATA..tbPatient2 WHERE IDNum = ?"), {idNum});
    return rs.Eof() ? QString() : rs.Text(0) + QLatin1Char('|') + rs.Text(1);
}

// A person H1, and an ER visit V1B of H1 with the given fields.
void Visit(db::Connection& conn, build::ErVisit visit = {}, build::Patient person = {})
{
    person.HospNum = kKeys.hosp;
    build::AddPatient(conn, person);
    visit.visit.IdNum = kKeys.visit;
    visit.visit.HospNum = kKeys.hosp;
    build::AddErVisit(conn, visit);
}

// A person H1 and an admission A1 of H1 with the given fields.
void Admission(db::Connection& conn, build::Admission admission = {})
{
    build::AddPatient(conn, {.HospNum = kKeys.hosp});
    admission.IdNum = kKeys.admission;
    admission.HospNum = kKeys.hosp;
    build::AddAdmission(conn, admission);
}

void Catalogue(db::Connection& conn, const QString& table, const QVariantMap& row)
{
    build::InsertRow(conn, table, row);
}

const QList<LookupCase>& Cases()
{
    static const QList<LookupCase> cases = {
        {"GetPatientFullName",
         [](db::Connection& c) { build::AddPatient(c, {.HospNum = kKeys.hosp, .LastName = "DELA CRUZ", .FirstName = "JUAN", .MiddleName = "SANTOS"}); },
         [](const Keys& k, db::Connection&) { return GetPatientFullName(k.hosp); }, "DELA CRUZ, JUAN SANTOS"},
        {"GetPatientSex", [](db::Connection& c) { build::AddPatient(c, {.HospNum = kKeys.hosp, .Sex = "F"}); },
         [](const Keys& k, db::Connection&) { return GetPatientSex(k.hosp); }, "F"},
        {"GetOldHospNum",
         [](db::Connection& c) { build::AddPatient(c, {.HospNum = kKeys.hosp, .more = {{"OldHospNum", "OLD-77"}}}); },
         [](const Keys& k, db::Connection&) { return GetOldHospNum(QStringLiteral(" ") + k.hosp + QStringLiteral(" ")); }, "OLD-77"},
        {"GetActiveHospNum", [](db::Connection& c) { Visit(c); }, [](const Keys& k, db::Connection&) { return GetActiveHospNum(k.visit); }, "H1"},
        {"ERMasterExists", [](db::Connection& c) { Visit(c); }, [](const Keys& k, db::Connection&) { return Text(ERMasterExists(k.visit, k.hosp)); },
         "True"},
        {"IsAccountClosed",
         [](db::Connection& c) { Visit(c, {.visit = {.outPatient = {{"BillingDate", QDateTime(QDate(2026, 12, 13), QTime(17, 0))}}}}); },
         [](const Keys& k, db::Connection&) {
             ConnectPatientComponent();
             return Text(IsAccountClosed(false, k.visit));
         },
         "True"},
        {"IsERCashBasis", [](db::Connection& c) { Admission(c, {.OkeyER = 0}); },
         [](const Keys& k, db::Connection&) { return Text(IsERCashBasis(k.admission + QStringLiteral(" "))); }, "True"},
        {"GetPatientAccountInfo",
         [](db::Connection& c) {
             build::AddCompany(c, {.AccountNum = kKeys.account, .Company = "PACIFIC HEALTH CARE"});
             Admission(c, {.AccountNum = kKeys.account, .AccountNumII = kKeys.hosp});
         },
         [](const Keys& k, db::Connection&) { return GetPatientAccountInfo(k.admission); }, "PACIFIC HEALTH CARE/PERSONAL"},
        {"IsOwnAccount", [](db::Connection& c) { Visit(c); }, [](const Keys& k, db::Connection&) { return Text(IsOwnAccount(k.visit + QStringLiteral(" "))); },
         "True"},
        {"HasLOAAndApprovalNo",
         [](db::Connection& c) { Visit(c, {.visit = {.AccountNum = kKeys.account, .LOANum = "LOA-1", .HMOApprovalNum = "AP-1"}}); },
         [](const Keys& k, db::Connection&) { return Text(HasLOAAndApprovalNo(k.hosp, k.visit)); }, "True"},
        {"GetInpatientAccount",
         [](db::Connection& c) {
             Visit(c);
             build::AddAdmission(c, {.IdNum = kKeys.admission, .HospNum = kKeys.hosp, .OPDIdNum = kKeys.visit});
         },
         [](const Keys& k, db::Connection&) { return GetInpatientAccount(k.visit); }, "A1"},
        {"HasPendingAdmittingCommunication",
         [](db::Connection& c) {
             Visit(c);
             Catalogue(c, "PATIENT_DATA..tbER_Admitting_Communication", {{"HospNum", kKeys.hosp}, {"OPDIDNum", kKeys.visit}});
         },
         [](const Keys& k, db::Connection&) { return Text(HasPendingAdmittingCommunication(k.hosp, k.visit)); }, "True"},
        {"IsForReceivableUpdate",
         [](db::Connection& c) { Visit(c, {.visit = {.outPatient = {{"BillingDate", QDateTime(QDate(2026, 12, 13), QTime(17, 0))}}}}); },
         [](const Keys& k, db::Connection&) { return Text(IsForReceivableUpdate(k.visit)); }, "True"},
        {"GetHowAdmittedText", [](db::Connection& c) { Visit(c, {.visit = {.HowAdm = "d"}}); },
         [](const Keys& k, db::Connection&) { return GetHowAdmittedText(k.visit); }, "Stretcher"},
        {"GetPatientsMedFlag", [](db::Connection& c) { Admission(c, {.PatientsMed = 1}); },
         [](const Keys& k, db::Connection&) { return Text(GetPatientsMedFlag(k.admission)); }, "True"},
        {"CheckIfHMO",
         [](db::Connection& c) {
             build::AddCompany(c, {.AccountNum = kKeys.account, .Class = "P"});
             Visit(c, {.visit = {.AccountNum = kKeys.account}});
         },
         [](const Keys& k, db::Connection&) { return Text(CheckIfHMO(k.visit)); }, "True"},
        {"IsVAAccount",
         [](db::Connection& c) {
             build::AddCompany(c, {.AccountNum = kKeys.account, .Class = "V"});
             Visit(c, {.visit = {.AccountNum = kKeys.account}});
         },
         [](const Keys& k, db::Connection&) { return Text(IsVAAccount(k.visit)); }, "True"},
        {"IsValidPHICPatient",
         [](db::Connection& c) {
             Catalogue(c, "MEDICARE..tbAdmPHICTable", {{"PHICCode", "EM"}, {"PHICDescription", "EMPLOYED"}});
             Visit(c, {.visit = {.MedicareType = "EM"}});
         },
         [](const Keys& k, db::Connection&) { return Text(IsValidPHICPatient(k.visit)); }, "True"},
        {"IsInternationalPatient",
         [](db::Connection& c) {
             Catalogue(c, "BUILD_FILE..tbCoNationality", {{"NationalityID", "AME"}, {"isInternational", 1}});
             Visit(c, {}, {.more = {{"NationalityID", "AME"}}});
         },
         [](const Keys& k, db::Connection&) { return Text(IsInternationalPatient(k.visit)); }, "True"},
        {"IsSeniorCitizen", [](db::Connection& c) { Visit(c, {}, {.BirthDate = QDate(1950, 3, 1)}); },
         [](const Keys& k, db::Connection&) { return Text(IsSeniorCitizen(k.visit)); }, "True"},
        {"IsCompanyClassS", [](db::Connection& c) { build::AddCompany(c, {.AccountNum = kKeys.account, .Class = "S"}); },
         [](const Keys& k, db::Connection&) { return Text(IsCompanyClassS(k.account + QStringLiteral(" "))); }, "True"},
        {"GetPatientClass", [](db::Connection& c) { Visit(c, {.PatientClassification = "P"}); },
         [](const Keys& k, db::Connection&) { return GetPatientClass(k.visit.left(k.visit.size() - 1) + QStringLiteral("b")); }, "PAY PATIENT"},
        {"GetOPDClassificationRateType",
         [](db::Connection& c) {
             build::AddCompany(c, {.AccountNum = kKeys.account, .Class = "P"});
             Visit(c, {.visit = {.AccountNum = kKeys.account}, .PatientClassification = "C"});
         },
         [](const Keys& k, db::Connection&) { return GetOPDClassificationRateType(k.visit); }, "H"},
        {"IsOPDRateTypeH",
         [](db::Connection& c) {
             build::AddCompany(c, {.AccountNum = kKeys.account, .Class = "P"});
             Visit(c, {.visit = {.AccountNum = kKeys.account}, .PatientClassification = "C"});
         },
         [](const Keys& k, db::Connection&) { return Text(IsOPDRateTypeH(k.visit)); }, "True"},
        {"GetPatientPrecautions", [](db::Connection& c) { Visit(c, {.visit = {.Precautions = "FALL PRECAUTION"}}); },
         [](const Keys& k, db::Connection&) { return GetPatientPrecautions(k.visit); }, "FALL PRECAUTION"},
        {"GetPatientProblemText",
         [](db::Connection& c) {
             Catalogue(c, "BUILD_FILE..tbPatientProblem", {{"PPCODE", "PP1"}, {"DESCRIPTION", "ANIMAL BITE"}, {"AllowSeparateClaim", "1"}});
             Catalogue(c, "STATION..tbPatientProblem", {{"IDNum", kKeys.visit}, {"PPCODE", "PP1"}});
         },
         [](const Keys& k, db::Connection&) { return GetPatientProblemText(k.visit); }, "ANIMAL BITE"},
        {"AllowsSeparateClaim",
         [](db::Connection& c) {
             Catalogue(c, "BUILD_FILE..tbPatientProblem", {{"PPCODE", "PP1"}, {"DESCRIPTION", "ANIMAL BITE"}, {"AllowSeparateClaim", "1"}});
             Catalogue(c, "STATION..tbPatientProblem", {{"IDNum", kKeys.visit}, {"PPCODE", "PP1"}});
         },
         [](const Keys& k, db::Connection&) { return Text(AllowsSeparateClaim(k.visit)); }, "True"},
        {"IsCF4Required",
         [](db::Connection& c) {
             Catalogue(c, "MEDICARE..tbAdmPHICTable", {{"PHICCode", "EM"}, {"PHICDescription", "EMPLOYED"}});
             Visit(c, {.visit = {.MedicareType = "EM"}});
         },
         [](const Keys& k, db::Connection&) { return Text(IsCF4Required(k.visit)); }, "True"},
        {"IsEmergencyCase", [](db::Connection& c) { Visit(c, {.isEmergencyCase = 1}); },
         [](const Keys& k, db::Connection&) { return Text(IsEmergencyCase(k.visit)); }, "True"},
        {"IsTaggedForOR", [](db::Connection& c) { Catalogue(c, "PATIENT_DATA..tbERForOR", {{"IDNum", kKeys.visit}}); },
         [](const Keys& k, db::Connection&) { return Text(IsTaggedForOR(k.visit + QStringLiteral(" "))); }, "True"},
        {"IsBlacklistedPatient", [](db::Connection& c) { build::AddPatient(c, {.HospNum = kKeys.hosp, .PatientStatus = "B"}); },
         [](const Keys& k, db::Connection&) { return Text(IsBlacklistedPatient(QStringLiteral(" ") + k.hosp)); }, "True"},
        {"HasPackage", [](db::Connection& c) { Admission(c, {.PackageId = "PKG1"}); },
         [](const Keys& k, db::Connection&) { return Text(HasPackage(k.admission)); }, "True"},
        {"GetPatientPackageName",
         [](db::Connection& c) {
             build::AddPackage(c, "PKG1", "DENGUE FEVER PACKAGE");
             Visit(c, {.visit = {.PackageID = "PKG1"}});
         },
         [](const Keys& k, db::Connection&) { return GetPatientPackageName(k.visit, QStringLiteral("O")); }, "DENGUE FEVER PACKAGE"},
        {"GetLastZPackageTransaction",
         [](db::Connection& c) {
             Catalogue(c, "BUILD_FILE..tbCoADmPackage", {{"PackageID", "Z1"}, {"Package", "Z-BENEFIT"}, {"isZPackage", 1}});
             Admission(c, {.PackageId = "Z1"});
         },
         [](const Keys& k, db::Connection&) { return Text(GetLastZPackageTransaction(k.hosp)); }, "True"},
        {"LoadPatientTags", [](db::Connection& c) { Admission(c, {.TransplantID = "1", .DialysisID = "2"}); },
         [](const Keys& k, db::Connection&) {
             QWidget chart;
             LoadPatientTags(chart, k.admission, QStringLiteral("Clinical Procedures"));
             return ChartState();
         },
         "1|2|Transplant|Post-Dialysis", "0|0|Non_Transplant|None"},
        {"SaveOtherInfo", [](db::Connection& c) { Visit(c); },
         [](const Keys& k, db::Connection& hospital) {
             SaveOtherInfo(k.visit, QStringLiteral("1"), QStringLiteral("0"));
             return StoredCodes(hospital, k.visit);
         },
         "1|0", ""},
    };
    return cases;
}

void PrintTo(const LookupCase& c, std::ostream* os)
{
    *os << c.name;
}

class LookupTableTest : public ErTest, public ::testing::WithParamInterface<LookupCase> {
protected:
    const LookupRule& Rule() const { return PatientLookupRule(GetParam().name); }
    QString NothingFound() const
    {
        return QString::fromLatin1(GetParam().nothingFound ? GetParam().nothingFound : Rule().nothingFound);
    }
};

TEST_P(LookupTableTest, FindsAnswersNothingFoundAndFailsByItsRule)
{
    const LookupCase& c = GetParam();

    // Nothing found, also for numbers holding apostrophes, which reach the server as values.
    EXPECT_EQ(c.ask(kKeys, Db()), NothingFound());
    EXPECT_EQ(c.ask(kQuoted, Db()), NothingFound());
    EXPECT_TRUE(Ui().Boxes().isEmpty());

    c.seed(Db());
    EXPECT_EQ(c.ask(kKeys, Db()), QString::fromLatin1(c.found));
    EXPECT_TRUE(Ui().Boxes().isEmpty());
}

TEST_P(LookupTableTest, ServerFailureFollowsTheRule)
{
    const LookupCase& c = GetParam();
    FailingConnection down;
    SessionConnectionSwap swap(down);
    const QString before = ChartState();
    switch (Rule().errors) {
    case LookupErrors::Caller:
        EXPECT_THROW(c.ask(kKeys, Db()), db::DbError);
        break;
    case LookupErrors::Box: {
        Ui().Answer(ui::Button::Ok);
        const QString answer = c.ask(kKeys, Db());
        ASSERT_EQ(Ui().Boxes().size(), 1);
        EXPECT_EQ(Ui().Boxes()[0].title, "Notification");
        EXPECT_TRUE(Ui().Boxes()[0].text.startsWith(FailingConnection::Text())) << Ui().Boxes()[0].text.toStdString();
        if (Rule().nothingFound) {
            EXPECT_EQ(answer, QString::fromLatin1(Rule().nothingFound));
        } else if (std::string_view(c.name) == "LoadPatientTags") {
            EXPECT_EQ(ChartState(), before);  // nothing changes
        }
        break;
    }
    case LookupErrors::Silent:
    case LookupErrors::Ignored:
        EXPECT_EQ(c.ask(kKeys, Db()), QString::fromLatin1(Rule().nothingFound));
        EXPECT_TRUE(Ui().Boxes().isEmpty());
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(PatientLookups, LookupTableTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.name); });

// The table above covers every look-up that has a rule, and every rule names a look-up of the table.
TEST(LookupRulesTest, EveryLookUpHasItsRuleAndItsCases)
{
    QStringList rules, cases;
    for (const LookupRule& rule : PatientLookupRules())
        rules.append(QString::fromLatin1(rule.name));
    for (const LookupCase& c : Cases())
        cases.append(QString::fromLatin1(c.name));
    EXPECT_EQ(rules.size(), kLookupCount);
    EXPECT_EQ(cases, rules);
    EXPECT_THROW(PatientLookupRule("GetNoSuchThing"), std::logic_error);
}

}  // namespace
