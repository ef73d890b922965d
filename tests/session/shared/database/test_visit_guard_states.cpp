// The guard's reads of the payer's states a window checked at its opening: the ER registration's class
// (cash "A", or for charges), and billing's cash basis of an admission by department, each as the
// openings read it, and none read where the server keeps no such flag.
#include "session/shared/database/VisitGuard.h"
#include "tests/support/ErTest.h"
#include "tests/support/WithoutAssumedNames.h"

namespace {

using modGlobals::VisitState;

class VisitGuardStatesTest : public ErTest {
protected:
    // Whether the guard of the one state refuses the visit now, in that state's words.
    bool Stands(const QString& idNum, VisitState state, const QString& department = {})
    {
        modGlobals::VisitGuard guard{idNum, {}};
        guard.Check(state, {ui::Icon::Warning, QStringLiteral("Notification"), QStringLiteral("refused")}, department);
        db::Transaction transaction(Db());
        try {
            modGlobals::GuardVisit(Db(), guard);
        } catch (const modGlobals::VisitRefused& refused) {
            EXPECT_EQ(refused.State(), state);
            EXPECT_EQ(refused.Words().text, "refused");
            return true;
        }
        return false;
    }
};

TEST_F(VisitGuardStatesTest, TheRegistrationsClassAsBillingRatesIt)
{
    const QString company = build::AddCompany(Db(), {});
    const struct {
        const char* what;
        QString idNum;
        bool cash;  // CashClass stands; ChargeClass stands for every other ER visit
    } cases[] = {
        {"a walk-in", build::AddErVisit(Db(), {.PatientClassification = "W"}), true},
        {"classed for charges", build::AddErVisit(Db(), {.PatientClassification = "C"}), false},
        {"a walk-in on a company's account", build::AddErVisit(Db(), {.visit = {.AccountNum = company}, .PatientClassification = "W"}),
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Stands(c.idNum, VisitState::CashClass), c.cash);
        EXPECT_EQ(Stands(c.idNum, VisitState::ChargeClass), !c.cash);
    }
    // An admission has no ER registration's class: neither refuses it.
    const QString admission = build::AddAdmission(Db(), {});
    EXPECT_FALSE(Stands(admission, VisitState::CashClass));
    EXPECT_FALSE(Stands(admission, VisitState::ChargeClass));
}

// The ER's flag counts an empty one as cash basis, the pharmacy's and central supply's only a flag set to 0;
// an admission without its second row is under none.
TEST_F(VisitGuardStatesTest, AnAdmissionsCashBasisByDepartment)
{
    const struct {
        const char* what;
        build::Admission admission;
        const char* department;
        bool underCashBasis;
    } cases[] = {
        {"the ER's flag empty", {.OkeyER = QVariant()}, "ER", true},
        {"the ER's flag 0", {.OkeyER = 0}, "ER", true},
        {"the ER's flag 1", {.OkeyER = 1}, "ER", false},
        {"no second row", {.withPatient2 = false}, "ER", false},
        {"the pharmacy's flag empty", {}, "PH", false},
        {"the pharmacy's flag 0", {.patient2 = {{"OkeyPH", 0}}}, "PH", true},
        {"central supply's flag 0", {.patient2 = {{"OkeyCS", 0}}}, "CS", true},
        {"central supply's flag 1", {.patient2 = {{"OkeyCS", 1}}}, "CS", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString admission = build::AddAdmission(Db(), c.admission);
        EXPECT_EQ(Stands(admission, VisitState::CashBasis, QLatin1String(c.department)), c.underCashBasis);
        EXPECT_EQ(Stands(admission, VisitState::NoCashBasis, QLatin1String(c.department)), !c.underCashBasis);
    }
}

// A server that keeps no ER flag: the window's own check at its opening was the one that counted, and the
// guard refuses for neither state.
TEST_F(VisitGuardStatesTest, WhereTheServerKeepsNoFlagNeitherStateIsRead)
{
    const QString admission = build::AddAdmission(Db(), {.OkeyER = 0});
    build::DropColumn(Db(), QStringLiteral("PATIENT_DATA..tbPatient2"), QStringLiteral("OkeyER"));
    EXPECT_FALSE(Stands(admission, VisitState::CashBasis, QStringLiteral("ER")));
    EXPECT_FALSE(Stands(admission, VisitState::NoCashBasis, QStringLiteral("ER")));
}

}  // namespace
