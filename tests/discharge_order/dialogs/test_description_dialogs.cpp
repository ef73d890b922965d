#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTableView>
#include <QTableWidget>

#include "discharge_order/dialogs/frmPHICRVS.h"
#include "discharge_order/dialogs/frmSpecificDiagnosis.h"
#include "discharge_order/dialogs/frmSpecificProcedure.h"
#include "tests/discharge_order/CaseRateWindowFixture.h"
#include "tests/support/Keys.h"

namespace {

// Each row as the grid shows it, its cells joined by "|".
QStringList GridRows(const QTableView& grid)
{
    const QAbstractItemModel& model = *grid.model();
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells << model.index(row, column).data().toString();
        rows << cells.join(u'|');
    }
    return rows;
}

// The procedure case rates the search finds among: in both tables, without a scale row, without a
// package, with an apostrophe, and one no longer active.
class RVSSearchTest : public DischargeOrderTest {
protected:
    void SetUp() override
    {
        DischargeOrderTest::SetUp();
        InsertRow("MEDICARE..tbMed_Procedures", {{"RVSCode", "47562"}, {"Description", "Laparoscopic cholecystectomy"}, {"PackageID", "PCR-APPX"}});
        InsertRow("MEDICARE..tbMedRVS", {{"node_key", "12001"}, {"description", "SIMPLE REPAIR"}, {"Unit", "8"}});
        InsertRow("MEDICARE..tbMed_Procedures", {{"RVSCode", "12001"}, {"Description", "Simple repair of wounds"}});
        InsertRow("MEDICARE..tbMed_Procedures", {{"RVSCode", "20100"}, {"Description", "Repair of O'Donoghue's triad"}, {"PackageID", "PCR-APPX"}});
        InsertRow("MEDICARE..tbMed_Procedures", {{"RVSCode", "10060"}, {"Description", "Incision and drainage of abscess"}, {"PackageID", "PCR-APPX"},
                                                 {"Status", "0"}});
    }
    std::unique_ptr<frmPHICRVS> Search(const QString& key)
    {
        auto search = std::make_unique<frmPHICRVS>();
        search->SetKey(key);
        search->Form_Load();
        return search;
    }
};

// Code or description anywhere, active only, every active one for a blank key; each match with its unit
// and first-case-rate fees, then one empty row.
TEST_F(RVSSearchTest, FindsActiveProceduresByCodeOrDescription)
{
    const QString appendectomy = "|44950|APPENDECTOMY|90|7000|3000";
    const QString cholecystectomy = "|47562|LAPAROSCOPIC CHOLECYSTECTOMY||7000|3000";
    const QString repair = "|12001|SIMPLE REPAIR OF WOUNDS|8|0|0";
    const QString triad = "|20100|REPAIR OF O'DONOGHUE'S TRIAD||7000|3000";
    const QString empty = "|||||";
    const struct {
        const char* key;
        QStringList rows;
    } cases[] = {
        {"APPEND", {appendectomy, empty}},
        {"4495", {appendectomy, empty}},
        {"REPAIR", {repair, triad, empty}},
        {"O'DONOGHUE", {triad, empty}},
        {"", {appendectomy, cholecystectomy, repair, triad, empty}},
        {"  ", {appendectomy, cholecystectomy, repair, triad, empty}},
        {"REP_IR", {repair, triad, empty}},  // the pattern's wildcards still act
    };
    for (const auto& c : cases) {
        auto search = Search(c.key);
        QStringList rows = GridRows(*search->mshflexEntry);
        EXPECT_EQ(rows, c.rows) << c.key;
        EXPECT_EQ(search->mshflexEntry->model()->columnCount(), 6);
    }
    EXPECT_TRUE(BoxTexts().isEmpty());

    // An inactive procedure is not found: the grid keeps its empty row and the nurse is told.
    Ui().Answer(ui::Button::Ok);
    auto search = Search("DRAINAGE");
    EXPECT_EQ(GridRows(*search->mshflexEntry), QStringList{empty});
    EXPECT_EQ(BoxTexts(), QStringList{"Sorry, no match for code or description was found."});

    // A search from the window takes the key box's text, typed in capitals.
    search->txtKey->clear();
    Type(*search->txtKey, "chole");
    EXPECT_EQ(search->txtKey->text(), "CHOLE");
    Press(*search->txtKey, Qt::Key_Return, "\r");
    EXPECT_EQ(GridRows(*search->mshflexEntry), (QStringList{cholecystectomy, empty}));
}

// Select hands back the current row's code, description and unit; the trailing row and Close hand back
// nothing.
TEST_F(RVSSearchTest, SelectOrCloseHandsBackTheChoice)
{
    const struct {
        const char* name;
        int row;  // -1: Close
        QStringList choice;
    } cases[] = {
        {"a listed row", 0, {"44950", "APPENDECTOMY", "90"}},
        {"the empty row", 1, {"", "", ""}},
        {"closed", -1, {"", "", ""}},
    };
    for (const auto& c : cases) {
        Ui().OnModal("frmPHICRVS", [row = c.row](QDialog& dialog) {
            auto& search = static_cast<frmPHICRVS&>(dialog);
            if (row < 0) {
                search.cmdClose_Click();
                return;
            }
            search.mshflexEntry->setCurrentIndex(search.mshflexEntry->model()->index(row, 1));
            search.cmdSelect_Click();
        });
        const frmPHICRVS::Choice choice = frmPHICRVS::Choose("APPEND");
        EXPECT_EQ((QStringList{choice.PHICCode, choice.PHICDescription, choice.Unit}), c.choice) << c.name;
    }
}

// The description dialogs write into the order's current diagnosis row.
class DescriptionDialogsTest : public CaseRateWindowTest {
protected:
    void SetUp() override
    {
        CaseRateWindowTest::SetUp();
        Open();
    }
    // Row 1 of the grid made current: a diagnosis, or a procedure row when an RVS code is given.
    void CurrentRow(const QString& rvs)
    {
        Code(1, "K35.8", "APPENDECTOMY", "7,000", "3,000");
        Put(*W().mshflxICD, 1, 0, "HIDDEN BEFORE");
        Put(*W().mshflxICD, 1, 2, rvs);
        Put(*W().mshflxICD, 1, 4, "RVS BEFORE");
        W().mshflxICD->setCurrentCell(1, 3);
    }
    QStringList Cells()
    {
        return {Cell(0), Cell(3), Cell(4)};
    }
    QString Cell(int column) { return W().mshflxICD->item(1, column) ? W().mshflxICD->item(1, column)->text() : QString(); }
};

TEST_F(DescriptionDialogsTest, OkWritesTheWordingWhereTheSiteKeepsIt)
{
    const struct {
        const char* site;
        const char* rvs;
        QStringList diagnosis;  // columns 0, 3, 4 after the diagnosis dialog's OK
        QStringList procedure;  // after the procedure dialog's OK
    } cases[] = {
        {"TOVE", "", {" CHOSEN ", " CHOSEN ", "RVS BEFORE"}, {"HIDDEN BEFORE", " CHOSEN ", "RVS BEFORE"}},
        {"TOVE", "44950", {" CHOSEN ", "K35.8 DESCRIPTION", "RVS BEFORE"}, {"HIDDEN BEFORE", " CHOSEN ", "RVS BEFORE"}},
        {"BRLO", "", {" CHOSEN ", " CHOSEN ", "RVS BEFORE"}, {"HIDDEN BEFORE", "K35.8 DESCRIPTION", " CHOSEN "}},
        {"BRLO", "44950", {" CHOSEN ", " CHOSEN ", "RVS BEFORE"}, {"HIDDEN BEFORE", "K35.8 DESCRIPTION", " CHOSEN "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.site) + " rvs " + c.rvs);
        session::App().site.SiteCode = c.site;
        CurrentRow(c.rvs);
        frmSpecificDiagnosis diagnosis(&W());
        diagnosis.txtFinal->setText(" CHOSEN ");
        diagnosis.cmdOk_Click();
        EXPECT_EQ(Cells(), c.diagnosis);
        EXPECT_EQ(diagnosis.result(), QDialog::Accepted);

        CurrentRow(c.rvs);
        frmSpecificProcedure procedure(&W());
        procedure.txtProcedure->setText(" CHOSEN ");
        procedure.cmdOk_Click();
        EXPECT_EQ(Cells(), c.procedure);
    }
    EXPECT_FALSE(W().blnCanceled);
}

TEST_F(DescriptionDialogsTest, EmptyWordingIsRefusedAndCancelWritesNothing)
{
    CurrentRow("");
    const QStringList before = Cells();
    {
        frmSpecificDiagnosis diagnosis(&W());
        diagnosis.txtFinal->setText("   ");
        diagnosis.show();
        Ui().Answer(ui::Button::Ok);
        diagnosis.cmdOk_Click();
        EXPECT_TRUE(diagnosis.isVisible());
        frmSpecificProcedure procedure(&W());
        procedure.show();
        Ui().Answer(ui::Button::Ok);
        procedure.cmdOk_Click();
        EXPECT_TRUE(procedure.isVisible());
    }
    EXPECT_EQ(BoxTexts(), (QStringList{"Please provide description of final diagnosis.", "Please enter the Final RVS Description."}));
    EXPECT_EQ(Cells(), before);

    for (const bool onDiagnosis : {true, false}) {
        W().blnCanceled = false;
        if (onDiagnosis) {
            frmSpecificDiagnosis diagnosis(&W());
            diagnosis.txtFinal->setText("TYPED");
            diagnosis.cmdCancel_Click();
        } else {
            frmSpecificProcedure procedure(&W());
            procedure.txtProcedure->setText("TYPED");
            procedure.cmdCancel_Click();
        }
        EXPECT_TRUE(W().blnCanceled) << onDiagnosis;
        EXPECT_EQ(Cells(), before);
    }
}

// The list from the code's sub-descriptions or the description's wordings; the final box is picked into
// first, unless the list has nothing to pick; typed keys are capitals unless the site keeps the case.
TEST_F(DescriptionDialogsTest, ListAndFinalBox)
{
    Db().Execute("INSERT INTO STATION..TBPHICSUBDESC (CODE, SubDesc, [Order]) VALUES ('J18.9', 'SECOND WORDING', 2), ('J18.9', 'FIRST WORDING', 1)");
    frmSpecificDiagnosis diagnosis(&W());
    const auto list = [&] { return GridRows(*diagnosis.flxDiagnoses); };
    EXPECT_TRUE(diagnosis.LoadPHICSubDescriptions("IGNORED; TEXT", " J18.9 ", kDecideOnly));
    EXPECT_EQ(list(), (QStringList{"FIRST WORDING", "SECOND WORDING"}));
    EXPECT_FALSE(diagnosis.LoadPHICSubDescriptions("ONE WORDING", "A91", kDecideOnly));
    EXPECT_EQ(list(), QStringList{});
    diagnosis.SplitDiagnosis("ONE WORDING", "A91");
    EXPECT_EQ(list(), QStringList{"ONE WORDING"});
    diagnosis.SplitDiagnosis("", "A91");
    EXPECT_EQ(list(), QStringList{});
    diagnosis.Form_Activate();
    EXPECT_TRUE(diagnosis.txtFinal->isEnabled()) << "nothing to pick: the wording is typed";

    frmSpecificDiagnosis fresh(&W());
    fresh.SetDiagnosis("  THE SAVED WORDING ");
    EXPECT_EQ(GridRows(*fresh.flxDiagnoses), QStringList{"THE SAVED WORDING"});
    fresh.Form_Activate();
    EXPECT_FALSE(fresh.txtFinal->isEnabled());
    EXPECT_EQ(fresh.txtFinal->palette().color(QPalette::Base), QColor(192, 192, 192));
    fresh.flxDiagnoses->setCurrentCell(0, 0);
    fresh.flxDiagnoses_DblClick();
    EXPECT_EQ(fresh.txtFinal->text(), "THE SAVED WORDING");
    EXPECT_TRUE(fresh.txtFinal->isEnabled());
    EXPECT_EQ(fresh.txtFinal->palette().color(QPalette::Base), QColor(255, 255, 255));

    for (const bool keepCase : {false, true}) {
        SetSwitch("DisableAutoUCaseHBPS", keepCase ? "1" : "");
        fresh.txtFinal->clear();
        Type(*fresh.txtFinal, "cap ñ");
        frmSpecificProcedure procedure(&W());
        Type(*procedure.txtProcedure, "lap");
        EXPECT_EQ(fresh.txtFinal->text(), keepCase ? "cap ñ" : "CAP Ñ");
        EXPECT_EQ(procedure.txtProcedure->text(), keepCase ? "lap" : "LAP");
    }
}

}  // namespace
