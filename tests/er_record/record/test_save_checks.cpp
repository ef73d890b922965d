// What the save makes of the window's options, and its checks in order, without a window.
#include <gtest/gtest.h>

#include "er_record/record/SaveChecks.h"
#include "er_record/record/SaveDerivation.h"

using namespace er_record;

TEST(SaveDerivation, LetterClassificationAndProcedures)
{
    const struct {
        const char* site;
        bool acc, q4;
        int category, erClass;
        QList<int> procedures;
        const char* letter;
        const char* classification;
        QStringList ids;
    } cases[] = {
        {"DEMO", false, false, 4, 7, {}, "F", "7", {}},
        {"TOVE", false, false, 3, 4, {}, " ", "4", {}},
        {"DEMO", false, false, -1, 0, {}, "", "0", {}},
        {"DEMO", false, false, 0, 10, {}, "E", "", {}},
        {"DEMO", true, false, 0, 10, {}, "E", "10", {}},
        {"DEMO", false, false, 0, 12, {}, "E", "", {}},
        {"DEMO", false, true, 0, 12, {}, "E", "12", {}},
        {"PRUNT", false, false, 0, 12, {}, "E", "12", {}},
        {"BRLO", true, true, 0, 3, {3, 9}, "S", "", {"3", "9"}},
        {"BRLO", false, false, 0, 7, {}, "F", "", {}},
        {"BRLO", false, false, 0, -1, {12}, "", "", {"12"}},
    };
    for (const auto& c : cases) {
        const Derivation d = Derive({QString::fromLatin1(c.site), c.acc, c.q4, c.category, c.erClass, c.procedures});
        SCOPED_TRACE(QStringLiteral("%1 %2/%3").arg(QLatin1String(c.site)).arg(c.category).arg(c.erClass).toStdString());
        EXPECT_EQ(d.category, QLatin1String(c.letter));
        EXPECT_EQ(d.classification, QLatin1String(c.classification));
        EXPECT_EQ(d.classIds, c.ids);
    }
}

namespace {

// A consultation ready to save: every check passes.
SaveEntries Passing()
{
    SaveEntries e;
    e.site = QStringLiteral("DEMO");
    e.derived = {QStringLiteral("E"), QStringLiteral("0"), {}};
    e.dischargeShown = QStringLiteral("12/14/2026");
    e.dischargeTime = QTime(9, 30);
    e.admission = QDateTime(QDate(2026, 12, 14), QTime(8, 0));
    e.findings = QStringLiteral("FEVER");
    return e;
}

struct Server {
    bool closed = true, unpaid = false, sameDay = false;
    QStringList asked;
    ServerAnswers Answers()
    {
        return {[this] { asked << "account"; return closed; }, [this] { asked << "unpaid"; return unpaid; },
                [this] { asked << "same day"; return sameDay; }};
    }
};

}  // namespace

TEST(SaveChecks, EachRefusalWithItsMessageTabAndFocus)
{
    const struct {
        const char* what;
        std::function<void(SaveEntries&, Server&)> make;
        const char* message;
        int tab;
        const char* focus;
    } cases[] = {
        {"account open", [](SaveEntries& e, Server& s) { e.DcrOnlyBilled = true; s.closed = false; },
         "You can't discharge patient right now.\n\nPlease contact the Billing department to close patient's account.", -1, ""},
        {"unpaid", [](SaveEntries& e, Server& s) { e.ChkUnpaidAssessResultEntry = true; s.unpaid = true; },
         "You can't discharge patient right now. There are still unpaid assessments.", -1, ""},
        {"same day", [](SaveEntries& e, Server& s) { e.CheckSameDayForAdmission = true; e.derived.category = "A"; s.sameDay = true; },
         "Patient has current pending request for admission. Please double-check list.", -1, ""},
        {"no category", [](SaveEntries& e, Server&) { e.derived.category.clear(); }, "Please indicate Patient Category.", 0, ""},
        {"no class", [](SaveEntries& e, Server&) { e.derived.classification.clear(); }, "Please indicate ER Classification.", 0, ""},
        {"six procedures", [](SaveEntries& e, Server&) { e.site = "BRLO"; e.derived = {"E", "", {"3", "4", "5", "6", "9", "12"}}; },
         "Please select at most five ER procedures.", 0, ""},
        {"no reason", [](SaveEntries& e, Server&) { e.derived.classification = "7"; e.referredTo = "CITY"; },
         "Please indicate reason of referral.", 0, "txtReasonofReferral"},
        {"nowhere", [](SaveEntries& e, Server&) { e.derived.classification = "7"; e.reason = " "; },
         "Please indicate where the patient was referred to.", 0, "txtReferredTo"},
        {"BRLO referral", [](SaveEntries& e, Server&) { e.site = "BRLO"; e.derived = {"F", "", {}}; },
         "Please indicate reason of referral.", 0, "txtReasonofReferral"},
        {"no date", [](SaveEntries& e, Server&) { e.dischargeShown = "  /  /    "; }, "Please provide discharge date.", 0, ""},
        {"at admission", [](SaveEntries& e, Server&) { e.dischargeTime = QTime(8, 0); },
         "You can't discharge this patient earlier than the date and time of admission.", 0, ""},
        {"no findings", [](SaveEntries& e, Server&) { e.ERMustDiagnosis = true; e.findings = "  "; },
         "Please provide diagnosis/findings for the patient.", 1, "txtFindings"},
        {"short findings", [](SaveEntries& e, Server&) { e.ERMustDiagnosis = true; e.findings = " AB "; },
         "Description of Diagnosis/findings is too short.", -1, ""},
        {"admission findings", [](SaveEntries& e, Server&) { e.RequireAdmDiagIfForAdm = true; e.findings.clear(); },
         "Please provide diagnosis/findings for the patient.", 1, "txtFindings"},
        {"complaints", [](SaveEntries& e, Server&) { e.ERMustComplaints = true; e.complaintIds = {" ", "", ""}; },
         "Please provide chief complaints of the patient.", 1, "txtChiefComplaints"},
        {"condition", [](SaveEntries& e, Server&) { e.ShowConditionDischarge = true; }, "Please provide condition on discharge.", 0, ""},
        {"precaution", [](SaveEntries& e, Server&) { e.RequireNewPrecaution = true; },
         "Please provide infection control for patient.", 3, ""},
        {"death type", [](SaveEntries& e, Server&) { e.deathTabShown = true; }, "Please select type of death.", 2, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SaveEntries e = Passing();
        Server server;
        c.make(e, server);
        const auto answer = RunSaveChecks(e, server.Answers(), [](const CheckAnswer&) { return true; });
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->kind, CheckKind::Refuse);
        EXPECT_EQ(answer->text, QLatin1String(c.message));
        EXPECT_EQ(answer->tab, c.tab);
        EXPECT_EQ(answer->focus, QLatin1String(c.focus));
    }
    Server server;
    EXPECT_FALSE(RunSaveChecks(Passing(), server.Answers(), [](const CheckAnswer&) { return true; }));
}

TEST(SaveChecks, TheFirstRefusalWinsAndQuestionsComeInTheirPlace)
{
    SaveEntries e = Passing();
    e.derived.category.clear();
    e.ShowConditionDischarge = true;
    Server server;
    EXPECT_EQ(RunSaveChecks(e, server.Answers(), [](const CheckAnswer&) { return true; })->text,
              QStringLiteral("Please indicate Patient Category."));

    e = Passing();
    e.ValidateNotForAdmission = true;
    e.deathTabShown = true;
    QStringList asked;
    const auto no = RunSaveChecks(e, server.Answers(), [&](const CheckAnswer& q) { asked << q.text; return false; });
    ASSERT_TRUE(no);
    EXPECT_EQ(no->kind, CheckKind::Ask);
    EXPECT_EQ(no->followUp, QStringLiteral("If patient is for admission, please tag it as 'For Admission'."));
    EXPECT_EQ(asked, QStringList{"You tagged patient for discharge. Are you sure patient is not for admission?"});
    const auto yes = RunSaveChecks(e, server.Answers(), [](const CheckAnswer&) { return true; });
    EXPECT_EQ(yes->text, QStringLiteral("Please select type of death."));
}

TEST(SaveChecks, ExceptionsThatLetASavePass)
{
    const struct {
        const char* what;
        std::function<void(SaveEntries&)> make;
    } cases[] = {
        {"referred to the ACC needs no findings",
         [](SaveEntries& e) { e.ShowReferredACC = e.ERMustDiagnosis = e.ERMustComplaints = true; e.derived.classification = "10"; e.findings.clear(); }},
        {"no date for admission under ERNoDcrDateForAdm",
         [](SaveEntries& e) { e.ERNoDcrDateForAdm = e.class2Chosen = true; e.dischargeShown = "  /  /    "; }},
        {"one character with RequireAdmDiagIfForAdm alone", [](SaveEntries& e) { e.RequireAdmDiagIfForAdm = true; e.findings = "X"; }},
        {"a blank reason passes", [](SaveEntries& e) { e.derived.classification = "7"; e.reason = " "; e.referredTo = " "; }},
        {"a complaint code is enough", [](SaveEntries& e) { e.ERMustComplaints = true; e.complaintIds = {"", "CC01", ""}; }},
        {"admission with the account open", [](SaveEntries& e) { e.DcrOnlyBilled = true; e.derived.category = "A"; }},
        {"TOVE's blank category", [](SaveEntries& e) { e.site = "TOVE"; e.derived.category = " "; }},
    };
    for (const auto& c : cases) {
        SaveEntries e = Passing();
        c.make(e);
        Server server;
        server.closed = false;
        EXPECT_FALSE(RunSaveChecks(e, server.Answers(), [](const CheckAnswer&) { return true; })) << c.what;
    }
}

TEST(SaveChecks, AnEmptyDateForAdmissionGoesToTheDateBox)
{
    SaveEntries e = Passing();
    e.derived.category = QStringLiteral("A");
    e.dischargeShown = QStringLiteral("  /  /    ");
    Server server;
    EXPECT_EQ(RunSaveChecks(e, server.Answers(), [](const CheckAnswer&) { return true; })->kind, CheckKind::ValidateDate);
}
