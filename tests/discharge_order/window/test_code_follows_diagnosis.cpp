// The final diagnoses grid keeps each row's operation with what came with it: an RVS code typed over
// another, or erased, takes the old operation's wording, package, fees and tag along; the diagnosis keeps
// its own wording for the save; a saved operation comes back when the order is reopened; and a code typed
// and not entered is named, not saved as something else.
#include <QLineEdit>

#include "discharge_order/window/GridCells.h"
#include "tests/discharge_order/CaseRateWindowFixture.h"
#include "tests/support/Keys.h"

using discharge_order::CaseRateTag;

namespace {

class CodeFollowsDiagnosisTest : public CaseRateWindowTest {
protected:
    void SetUp() override
    {
        CaseRateWindowTest::SetUp();
        SetSwitch("HBPSSearchRVS", "1");
        session::DischargeOrder().ERSaveButtonDischargeOrder = true;
        InsertRow("MEDICARE..tbMedPackage", {{"PackageID", "PCR-CHOL"}, {"Package", "Cholecystectomy"}, {"Amount", 20000}, {"PF", 6000},
                                              {"isAllowSecondCR", 0}});
        InsertRow("MEDICARE..tbMedRVS", {{"node_key", "47562"}, {"description", "LAPAROSCOPIC CHOLECYSTECTOMY"}, {"Unit", "120"}});
        InsertRow("MEDICARE..tbMed_Procedures", {{"RVSCode", "47562"}, {"Description", "Laparoscopic cholecystectomy"}, {"PackageID", "PCR-CHOL"}});
    }
    void Store(const QString& icd, const QString& rvs, const QString& caseType)
    {
        InsertRow("STATION..tbPxICDRVS", {{"IDNUM", idNum}, {"CASETYPE", caseType}, {"RVS", rvs}, {"ICD", icd},
                                          {"ICDDEScRIPTION", icd.isEmpty() ? QString() : icd + QStringLiteral(" AS SAVED")},
                                          {"RVSDESCRIPTION", QString()}});
    }
    void Post(const QString& rvs) { InsertRow("STATION..tbORMasterFile", {{"IDNUM", idNum}, {"PHICCODE", rvs}, {"OperationDate", "2026-12-14"}}); }

    // The nurse clicks the cell, types over what the box shows and, when asked, presses Enter.
    void TypeOver(int row, int column, const QString& text, bool enter)
    {
        W().mshflxICD->setCurrentCell(row, column);
        W().mshflxICD_Click(row, column);
        W().txtDiagEntry->selectAll();
        Type(*W().txtDiagEntry, text);
        if (enter)
            Press(*W().txtDiagEntry, Qt::Key_Return, QStringLiteral("\r"));
    }
    QString At(int row, int column) const { return discharge_order::Cell(*window->mshflxICD, row, column); }
};

TEST_F(CodeFollowsDiagnosisTest, EachRowIsSavedWithItsOwnOperationOrNone)
{
    const auto appendicitisOperated = [this] {
        Store("K35.8", "44950", "1");
        Post("44950");
    };
    const struct {
        const char* name;
        std::function<void()> stored;    // the order as saved before
        std::function<void()> typed;     // what the nurse does in the opened window
        QStringList refused;             // what the save says, when it refuses
        QStringList coded;               // the order's coded rows afterwards
    } cases[] = {
        {"an operation retyped and left without Enter", appendicitisOperated,
         [this] {
             TypeOver(0, 2, "4756", false);
             W().mshflxICD_Click(1, 3);
         },
         {}, {"||K35.8|K35.8 AS SAVED|"}},
        {"an operation retyped and saved with the box open", appendicitisOperated, [this] { TypeOver(0, 2, "4756", false); },
         {"The RVS Code typed in row 1 of the final diagnoses was not entered. Please press Enter to look it up, or erase it."},
         {"1|44950|K35.8|K35.8 AS SAVED|"}},
        {"another operation entered", appendicitisOperated, [this] { TypeOver(0, 2, "47562", true); },
         {}, {"|47562|K35.8|K35.8 AS SAVED|LAPAROSCOPIC CHOLECYSTECTOMY"}},
        {"an operation entered on a coded diagnosis", [] {},
         [this] {
             TypeOver(0, 1, "J18.9", true);
             TypeOver(0, 2, "44950", true);
         },
         {}, {"|44950|J18.9|PNEUMONIA, UNSPECIFIED ORGANISM|APPENDECTOMY"}},
        {"a typed operation reopened", [this] { Store("J18.9", "44950", "1"); }, [] {}, {}, {"1|44950|J18.9|J18.9 AS SAVED|APPENDECTOMY"}},
        {"a typed operation on a row of its own reopened", [this] { Store("", "47562", "1"); }, [] {}, {},
         {"1|47562|||LAPAROSCOPIC CHOLECYSTECTOMY"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Db().Execute("DELETE FROM STATION..tbPxICDRVS");
        Db().Execute("DELETE FROM STATION..tbORMasterFile");
        Db().Execute("DELETE FROM STATION..tbNurseDischargeNotice");
        c.stored();
        Open();
        c.typed();
        boxesSeen = BoxTexts().size();
        if (c.refused.isEmpty()) {
            ScriptValidation(true);
            ExpectNotices();
        } else {
            Ui().Answer(ui::Button::Ok);
        }
        W().setResult(-1);
        W().Command1_Click(0);
        const QStringList shown = Shown();
        if (c.refused.isEmpty()) {
            // Saved: the window stays open for its Send Final.
            EXPECT_TRUE(shown.join(u'|').contains(QStringLiteral("successfully updated"))) << shown.join('|').toStdString();
            EXPECT_EQ(W().result(), -1);
        } else {
            EXPECT_EQ(shown.join(u'|'), c.refused.join(u'|'));
            EXPECT_EQ(W().result(), -1);
        }
        EXPECT_EQ(Coded().join(u'|'), c.coded.join(u'|'));
    }
}

// On screen, a row shows its own operation's wording, package and fees, and a retyped operation takes its
// tag along: the first case rate's minimum fee is no longer the old operation's.
TEST_F(CodeFollowsDiagnosisTest, ARetypedOperationTakesItsFiguresAndTagAlong)
{
    Store("K35.8", "44950", "1");
    Post("44950");
    Open();
    ASSERT_EQ(W().Tag(0), CaseRateTag::First);
    ASSERT_EQ(W().CaseRate1MinimumPF, 3000);
    TypeOver(0, 2, "4", false);
    EXPECT_EQ(QStringList({At(0, 2), At(0, 3), At(0, 5), At(0, 6), At(0, 7)}).join(u'|'), "|K35.8 AS SAVED|No case rate.||");
    EXPECT_EQ(W().Tag(0), CaseRateTag::None);
    EXPECT_EQ(W().CaseRate1MinimumPF, 0);
    Press(*W().txtDiagEntry, Qt::Key_Backspace, QStringLiteral("\b"));
    Type(*W().txtDiagEntry, QStringLiteral("47562"));
    Press(*W().txtDiagEntry, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(QStringList({At(0, 0), At(0, 2), At(0, 3), At(0, 5), At(0, 6), At(0, 7)}).join(u'|'),
              "K35.8 AS SAVED|47562|LAPAROSCOPIC CHOLECYSTECTOMY|CHOLECYSTECTOMY|14,000|6,000");
}

}  // namespace
