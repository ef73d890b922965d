// The final diagnoses grid in the window: its saved rows, the tags' effects on the doctors' grids, a row
// cleared while its code is retyped, and coding a row by ICD or RVS code through the box over its cell.
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>

#include "components/codes/DiseaseCodes.h"
#include "discharge_order/dialogs/frmPHICRVS.h"
#include "discharge_order/dialogs/frmSpecificDiagnosis.h"
#include "discharge_order/dialogs/frmSpecificProcedure.h"
#include "discharge_order/window/GridCells.h"
#include "tests/discharge_order/CaseRateWindowFixture.h"
#include "tests/support/FailingStatements.h"

using discharge_order::Cell;
using discharge_order::CaseRateTag;

namespace {

// The ICD search as the nurse would answer it: the code picked (none for a closed search), every keyword
// it was asked kept.
class PickedICD : public DiseaseCodes::ICDCodeSearch {
public:
    bool ValidateICDCode(const QString& codeOrKeyword, const QString&) override
    {
        asked << codeOrKeyword;
        clsICD.ICDCode = picked;
        return !picked.isEmpty();
    }
    QString picked;
    QStringList asked;
};

class DiagnosesGridTest : public CaseRateWindowTest {
protected:
    void SetUp() override
    {
        CaseRateWindowTest::SetUp();
        search = std::make_shared<PickedICD>();
        session::App().components.ICDSearch = search;
    }
    QString At(int row, int column) const { return window->mshflxICD->item(row, column) ? window->mshflxICD->item(row, column)->text() : QString(); }
    void Store(const QString& icd, const QString& caseType)
    {
        InsertRow("STATION..tbPxICDRVS", {{"IDNUM", idNum}, {"CASETYPE", caseType}, {"RVS", ""}, {"ICD", icd}, {"ICDDEScRIPTION", ""}, {"RVSDESCRIPTION", ""}});
    }
    // Enter in the box over (row, column) with the text typed.
    void Type(int row, int column, const QString& text)
    {
        W().mshflxICD->setCurrentCell(row, column);
        W().txtDiagEntry->setText(text);
        W().txtDiagEntry_KeyDown(Qt::Key_Return);
    }
    void Menu(int row, int choice)
    {
        W().mshflxICD->setCurrentCell(row, 1);
        W().CaseRateMenuChoice = choice;
        W().ActOnMenuChoice();
    }
    std::shared_ptr<PickedICD> search;
};

// A visit without diagnoses shows nine empty rows; saved ones show their package, fees and description,
// a code without package "No case rate." in red.
TEST_F(DiagnosesGridTest, SavedDiagnosesWithTheirPackages)
{
    Open();
    EXPECT_EQ(W().mshflxICD->rowCount(), 9);
    EXPECT_EQ(W().lblCase1->text(), "Attending Doctor:");
    window.reset();
    for (const char* code : {"J18.9", "R50.9", "A91", "J18.9X", "I10", "A09", "K35.8", "B99", "Z01", "Z02", "Z03"})
        Store(QString::fromLatin1(code), "");
    Open();
    // One row per diagnosis, and the empty row the operations' loading adds below a full grid.
    EXPECT_EQ(W().mshflxICD->rowCount(), 12);
    EXPECT_EQ(At(0, 3), "PNEUMONIA, UNSPECIFIED ORGANISM");  // the case rate's description, upper-cased
    EXPECT_EQ(At(0, 0), At(0, 3));
    EXPECT_EQ(At(0, 5), "PNEUMONIA, MODERATE RISK");
    EXPECT_EQ(W().mshflxICD->item(0, 5)->foreground().color(), QColor(Qt::blue));
    EXPECT_EQ(QStringList({At(0, 6), At(0, 7)}), QStringList({"10,500", "4,500"}));
    EXPECT_EQ(At(1, 3), "FEVER, UNSPECIFIED");  // the catalogue's
    EXPECT_EQ(At(1, 5), "No case rate.");
    EXPECT_EQ(W().mshflxICD->item(1, 5)->foreground().color(), QColor(Qt::red));
    EXPECT_EQ(QStringList({At(1, 6), At(1, 7)}), QStringList({"", ""}));
}

// Tagging clears every amount of the case rate's doctors, Untag only the first; the second case rate's
// grid opens and closes with its tag.
TEST_F(DiagnosesGridTest, TagsClearTheDoctorsAmounts)
{
    Store("J18.9", "");
    Store("A91", "");
    Open();
    Doctor(*W().flxCaseRate1Dr, 0, "D101", "REYES, ANA B", "4,500");
    Doctor(*W().flxCaseRate1Dr, 1, "D102", "LIM, ANA B", "1,000");
    Doctor(*W().flxCaseRate2Dr, 0, "D103", "CRUZ, ANA B", "2,000");
    const auto amounts = [](const QTableWidget& grid) {
        QStringList shown;
        for (int row = 0; row < grid.rowCount(); ++row)
            shown << (grid.item(row, 2) ? grid.item(row, 2)->text() : QString());
        return shown;
    };
    Menu(0, 0);
    EXPECT_EQ(amounts(*W().flxCaseRate1Dr), QStringList({"", ""}));
    EXPECT_EQ(W().lblCase1->text(), "Case Rate1 Doctor:");
    Doctor(*W().flxCaseRate1Dr, 0, "D101", "REYES, ANA B", "4,500");
    Doctor(*W().flxCaseRate1Dr, 1, "D102", "LIM, ANA B", "1,000");
    Menu(1, 1);
    EXPECT_TRUE(W().flxCaseRate2Dr->isEnabled());
    EXPECT_EQ(amounts(*W().flxCaseRate2Dr), QStringList({""}));
    EXPECT_EQ(QStringList({At(1, 6), At(1, 7)}), QStringList({"11,200", "4,800"}));
    EXPECT_EQ(W().lblHF->text(), "21,700");
    Menu(0, 2);
    EXPECT_EQ(amounts(*W().flxCaseRate1Dr), QStringList({"", "1,000"}));
    EXPECT_EQ(W().lblCase1->text(), "Attending Doctor:");
    Menu(1, 2);
    EXPECT_FALSE(W().flxCaseRate2Dr->isEnabled());
    EXPECT_EQ(W().CaseRate1MinimumPF + W().CaseRate2MinimumPF, 0);
    EXPECT_EQ(W().lblPF->text(), "");
}

// A refused second case rate says so and leaves the existing one, above or below the clicked row.
TEST_F(DiagnosesGridTest, RefusedSecondCaseRateKeepsTheExistingOne)
{
    for (int second : {0, 2}) {
        SCOPED_TRACE(second);
        Db().Execute("DELETE FROM STATION..tbPxICDRVS");
        const char* codes[3] = {"A91", "I10", "A91"};
        codes[2 - second] = "J18.9";
        for (const char* code : codes)
            Store(QString::fromLatin1(code), "");
        InsertRow("MEDICARE..tbMedPackage", {{"PackageID", "MCR-HPN"}, {"Package", "Hypertension"}, {"Amount", 9000}, {"PF", 2700}, {"isAllowSecondCR", 0}});
        InsertRow("MEDICARE..tbMed_MedicalCaseRates", {{"ICDCode", "I10"}, {"Description", "Hypertension"}, {"PackageID", "MCR-HPN"}});
        Open();
        Menu(second, 1);
        ExpectNotices();
        Menu(1, 1);
        EXPECT_EQ(Shown(), QStringList{"Case rate HYPERTENSION is not allowed for PHIC Second Case Rate."});
        EXPECT_EQ(W().Tag(second), CaseRateTag::Second);
        EXPECT_EQ(W().Tag(1), CaseRateTag::None);
        Db().Execute("DELETE FROM MEDICARE..tbMedPackage WHERE PackageID = 'MCR-HPN'");
        Db().Execute("DELETE FROM MEDICARE..tbMed_MedicalCaseRates WHERE ICDCode = 'I10'");
    }
}

// The first key that changes a code clears what hangs on it: a diagnosis row loses its case rate and tag,
// an operation row only its diagnosis; the RVS column its code and description.
TEST_F(DiagnosesGridTest, RetypingACodeClearsWhatDependsOnIt)
{
    struct Case {
        const char* name;
        int column;
        bool rvs;
        const char* site;
        CaseRateTag tag;
        bool otherAllowsSecond;
        QStringList cells;  // columns 0 to 5 after the key
        CaseRateTag after;
        bool doctor2Kept;
    } cases[] = {
        {"first case rate", 1, false, "", CaseRateTag::First, false, {"", "", "", "", "", ""}, CaseRateTag::None, false},
        {"second, no other may be", 1, false, "", CaseRateTag::Second, false, {"", "", "", "", "", ""}, CaseRateTag::None, false},
        {"second, another may be", 1, false, "", CaseRateTag::Second, true, {"", "", "", "", "", ""}, CaseRateTag::None, true},
        {"operation row keeps all", 1, true, "", CaseRateTag::First, false, {"", "", "44950", "APPENDECTOMY", "90", "APPENDECTOMY"}, CaseRateTag::First, true},
        {"BRLO", 1, false, "BRLO", CaseRateTag::None, false, {"", "", "", "", "90", "PNEUMONIA"}, CaseRateTag::None, true},
        // The operation goes with its wording, package and tag: the row is its diagnosis again.
        {"RVS column", 2, true, "", CaseRateTag::First, false, {"DX", "J18.9", "", "DX", "", "PNEUMONIA, MODERATE RISK"}, CaseRateTag::None, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session::App().site.SiteCode = QString::fromLatin1(c.site);
        Open();
        const QStringList cells{"DX", "J18.9", c.rvs ? "44950" : "", c.rvs ? "APPENDECTOMY" : "PNEUMONIA", "90", c.rvs ? "APPENDECTOMY" : "PNEUMONIA"};
        for (int column = 0; column < cells.size(); ++column)
            Put(*W().mshflxICD, 0, column, cells[column]);
        if (c.otherAllowsSecond)
            Code(3, "A91", "DENGUE HEMORRHAGIC FEVER", "11,200", "4,800");
        W().SetTag(0, c.tag);
        Doctor(*W().flxCaseRate1Dr, 0, "D101", "REYES, ANA B", "4,500");
        Doctor(*W().flxCaseRate2Dr, 0, "D103", "CRUZ, ANA B", "2,000");
        W().flxCaseRate2Dr->setEnabled(true);
        W().mshflxICD->setCurrentCell(0, c.column);
        W().txtDiagEntry->setText("J1");
        W().txtDiagEntry_KeyUp();
        QStringList shown;
        for (int column = 0; column < 6; ++column)
            shown << At(0, column);
        EXPECT_EQ(shown, c.cells);
        EXPECT_EQ(W().Tag(0), c.after);
        EXPECT_EQ(W().flxCaseRate1Dr->item(0, 2)->text(), c.tag == CaseRateTag::First && c.after == CaseRateTag::None ? "" : "4,500");
        EXPECT_EQ(W().flxCaseRate2Dr->isEnabled(), !(c.tag == CaseRateTag::Second && c.after == CaseRateTag::None));
        EXPECT_EQ(W().flxCaseRate2Dr->item(0, 0)->text(), c.doctor2Kept ? "D103" : "");
        EXPECT_EQ(W().mshflxICD->currentRow(), 0);
    }
}

// Enter on the ICD column: the keyword's length, the search's answer, a code listed twice, the specific
// description dialog, a code without package, an operation row and BRLO.
TEST_F(DiagnosesGridTest, EnteringAnICDCode)
{
    struct Case {
        const char* name;
        const char* typed;
        const char* picked;
        const char* site;
        bool operationRow;
        int subDescriptions;  // 0 none; 1 chosen; 2 cancelled
        QStringList asked;
        QStringList cells;  // columns 0, 1, 3, 5, 6, 7 after Enter
        QStringList shown;
    } cases[] = {
        {"short keyword", "PN", "J18.9", "", false, 0, {}, {"", "", "", "", "", ""},
         {"Please enter at least three characters for the search keyword."}},
        {"empty goes on", "", "J18.9", "", false, 0, {""}, {"", "J18.9", "PNEUMONIA, UNSPECIFIED ORGANISM", "PNEUMONIA, MODERATE RISK", "10,500", "4,500"}, {}},
        {"search closed", "PNEU", "", "", false, 0, {"PNEU"}, {"", "", "", "", "", ""}, {}},
        {"listed in another row", "A91", "a91", "", false, 0, {"A91"}, {"", "", "", "", "", ""},
         {"A91 is already selected. Please double-check the code."}},
        {"specific description chosen", "J18", "J18.9", "", false, 1, {"J18"}, {"LOBAR PNEUMONIA", "J18.9", "LOBAR PNEUMONIA", "PNEUMONIA, MODERATE RISK", "10,500", "4,500"}, {}},
        {"specific description cancelled", "J18", "J18.9", "", false, 2, {"J18"}, {"", "", "", "", "", ""}, {}},
        {"no package", "FEVER", "R50.9", "", false, 0, {"FEVER"}, {"", "R50.9", "FEVER, UNSPECIFIED", "No case rate.", "", ""}, {}},
        {"operation row", "K35", "K35.8", "", true, 0, {"K35"}, {"ACUTE APPENDICITIS", "K35.8", "APPENDECTOMY", "APPENDECTOMY", "7,000", "3,000"}, {}},
        {"BRLO", "J18.9", "J18.9", "BRLO", true, 0, {"J18.9"}, {"", "J18.9", "PNEUMONIA, UNSPECIFIED ORGANISM", "APPENDECTOMY", "7,000", "3,000"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session::App().site.SiteCode = QString::fromLatin1(c.site);
        Db().Execute("DELETE FROM STATION..TBPHICSUBDESC");
        if (c.subDescriptions != 0) {
            Db().Execute("INSERT INTO STATION..TBPHICSUBDESC (CODE, SubDesc, [Order]) VALUES ('J18.9', 'LOBAR PNEUMONIA', 1)");
            const bool cancel = c.subDescriptions == 2;
            Ui().OnModal("frmSpecificDiagnosis", [cancel](QDialog& dialog) {
                auto& specific = static_cast<frmSpecificDiagnosis&>(dialog);
                if (cancel) {
                    specific.cmdCancel_Click();
                    return;
                }
                specific.flxDiagnoses->setCurrentCell(0, 0);
                specific.flxDiagnoses_DblClick();
                specific.cmdOk_Click();
            });
        }
        Open();
        Code(1, "A91", "DENGUE HEMORRHAGIC FEVER", "11,200", "4,800");
        if (c.operationRow) {
            Put(*W().mshflxICD, 0, 2, "44950");
            Put(*W().mshflxICD, 0, 3, "APPENDECTOMY");
            Put(*W().mshflxICD, 0, 5, "APPENDECTOMY");
            Put(*W().mshflxICD, 0, 6, "7,000");
            Put(*W().mshflxICD, 0, 7, "3,000");
            W().SetTag(0, CaseRateTag::First);
        }
        search->picked = QString::fromLatin1(c.picked);
        search->asked.clear();
        ExpectNotices(int(c.shown.size()));
        Type(0, 1, QString::fromLatin1(c.typed));
        EXPECT_EQ(search->asked, c.asked);
        QStringList cells;
        for (int column : {0, 1, 3, 5, 6, 7})
            cells << At(0, column);
        EXPECT_EQ(cells, c.cells);
        EXPECT_EQ(Shown(), c.shown);
        if (c.operationRow && QString::fromLatin1(c.site).isEmpty()) {
            EXPECT_EQ(W().Tag(0), CaseRateTag::First);
        }
        EXPECT_TRUE(W().mshflxICD->isEnabled());
    }
}

// A code entered into the last row adds one and scrolls past the tenth; one entered higher up keeps
// every row.
TEST_F(DiagnosesGridTest, EnteringIntoTheLastRowOrAbove)
{
    Open();
    W().mshflxICD->setFixedHeight(160);
    W().show();
    QCoreApplication::processEvents();
    for (int row = 0; row < 8; ++row)
        Code(row, QStringLiteral("Z%1").arg(row), "No case rate.", "", "");
    search->picked = "R50.9";
    Type(8, 1, "R50");
    EXPECT_EQ(W().mshflxICD->rowCount(), 10);
    EXPECT_EQ(W().mshflxICD->verticalScrollBar()->value(), 2);
    search->picked = "J18.9";
    Type(9, 1, "J18");
    Code(10, "Z10", "No case rate.", "", "");
    Code(11, "Z11", "No case rate.", "", "");
    Code(12, "Z12", "No case rate.", "", "");
    search->picked = "A91";
    Type(11, 1, "A91");
    EXPECT_EQ(W().mshflxICD->rowCount(), 13);
    QStringList codes;
    for (int row = 0; row < 13; ++row)
        codes << At(row, 1);
    EXPECT_EQ(codes.mid(8), QStringList({"R50.9", "J18.9", "Z10", "A91", "Z12"}));
    W().hide();
}

// The RVS column (where RVS entry is allowed): a known code is written at once, else the search opens on
// the text; a code listed in another row is refused and cleared.
TEST_F(DiagnosesGridTest, EnteringAnRVSCode)
{
    SetSwitch("HBPSSearchRVS", "1");
    InsertRow("MEDICARE..tbMedRVS", {{"node_key", "47562"}, {"description", "LAPAROSCOPIC CHOLECYSTECTOMY"}, {"Unit", "120"}});
    InsertRow("MEDICARE..tbMed_Procedures", {{"RVSCode", "47562"}, {"Description", "Laparoscopic cholecystectomy"}, {"PackageID", "PCR-APPX"}});
    InsertRow("MEDICARE..tbMed_Procedures", {{"RVSCode", "11040"}, {"Description", "Debridement, skin"}});
    struct Case {
        const char* name;
        const char* typed;
        bool pick;  // the search's first row, else Close
        QStringList cells;  // columns 2 and 4
        bool searchOpened;
        bool boxOpen;
        QStringList shown;
    } cases[] = {
        {"exact code", "44950", false, {"44950", "APPENDECTOMY"}, false, false, {}},
        {"picked in the search", "CHOLE", true, {"47562", "LAPAROSCOPIC CHOLECYSTECTOMY"}, true, false, {}},
        {"search closed", "CHOLE", false, {"", ""}, true, true, {}},
        {"listed in another row", "DEBRID", true, {"", ""}, true, false, {"11040 already exists. Please double-check the code."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        Put(*W().mshflxICD, 2, 2, "11040");
        auto keys = std::make_shared<QStringList>();
        if (c.searchOpened)
            Ui().OnModal("frmPHICRVS", [keys, pick = c.pick](QDialog& dialog) {
                auto& search = static_cast<frmPHICRVS&>(dialog);
                *keys << search.txtKey->text();
                if (!pick) {
                    search.cmdClose_Click();
                    return;
                }
                search.mshflexEntry->setCurrentIndex(search.mshflexEntry->model()->index(0, 1));
                search.cmdSelect_Click();
            });
        W().txtDiagEntry->show();
        ExpectNotices(int(c.shown.size()));
        Type(0, 2, QString::fromLatin1(c.typed));
        EXPECT_EQ(QStringList({At(0, 2), At(0, 4)}), c.cells);
        EXPECT_EQ(*keys, c.searchOpened ? QStringList{QString::fromLatin1(c.typed)} : QStringList{});
        EXPECT_EQ(W().txtDiagEntry->isVisibleTo(W().mshflxICD), c.boxOpen);
        EXPECT_EQ(Shown(), c.shown);
    }
}

// The menu's edits open the description dialogs on the row's code and current wording.
TEST_F(DiagnosesGridTest, MenuEditsOpenTheDescriptionDialogs)
{
    Open();
    Code(0, "J18.9", "PNEUMONIA, MODERATE RISK", "10,500", "4,500");
    Put(*W().mshflxICD, 0, 2, "44950");
    Put(*W().mshflxICD, 0, 0, "PNEUMONIA AS WORDED");
    Put(*W().mshflxICD, 0, 3, "APPENDECTOMY AS WORDED");
    QStringList seen;
    Ui().OnModal("frmSpecificDiagnosis", [&seen](QDialog& dialog) {
        auto& specific = static_cast<frmSpecificDiagnosis&>(dialog);
        seen << specific.txtICD->text() << specific.txtFinal->text() << Cell(*specific.flxDiagnoses, 0, 0);
        specific.cmdCancel_Click();
    });
    Menu(0, 3);
    Ui().OnModal("frmSpecificProcedure", [&seen](QDialog& dialog) {
        auto& specific = static_cast<frmSpecificProcedure&>(dialog);
        seen << specific.txtRVS->text() << specific.txtOriginalProcedure->text() << specific.txtProcedure->text();
        specific.txtProcedure->setText("OPEN APPENDECTOMY");
        specific.cmdOk_Click();
    });
    Menu(0, 4);
    EXPECT_EQ(seen, QStringList({"J18.9", "PNEUMONIA AS WORDED", "PNEUMONIA, UNSPECIFIED ORGANISM", "44950", "APPENDECTOMY",
                                 "APPENDECTOMY AS WORDED"}));
    EXPECT_EQ(At(0, 3), "OPEN APPENDECTOMY");
}

// An error while Enter is handled shows the standard box and gives the grid back.
TEST_F(DiagnosesGridTest, AnErrorInEnterLeavesTheGridEnabled)
{
    Open();
    search->picked = "J18.9";
    Ui().Answer(ui::Button::Ok);
    {
        FailingStatements failing(Db(), QStringLiteral("tbMed_MedicalCaseRates"));
        Type(0, 1, "J18");
    }
    EXPECT_TRUE(W().mshflxICD->isEnabled());
    EXPECT_EQ(Shown().size(), 1);
    EXPECT_EQ(At(0, 1), "");
}

// Once the order may no longer change, a click opens no box.
TEST_F(DiagnosesGridTest, ClickOnASentOrderOpensNothing)
{
    Open();
    W().Command1[1]->setEnabled(false);
    Ui().Answer(ui::Button::Ok);
    W().mshflxICD_Click(0, 1);
    EXPECT_EQ(Shown(), QStringList{"Sorry, you're no longer allowed to alter this information."});
    EXPECT_TRUE(W().txtDiagEntry->isHidden());
}

}  // namespace
