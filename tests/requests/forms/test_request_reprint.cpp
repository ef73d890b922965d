// "REQUEST FORM REPRINTING" and the pharmacy / central-supply request form: the transactions listed, the
// items of the one clicked, what a reprint hands the report and what the form then shows, and the first
// print the request windows make after their save.
#include <QPushButton>
#include <QTableWidget>
#include <QTextDocument>

#include "platform/reports/Report.h"
#include "requests/forms/PHCSRequestForm.h"
#include "requests/forms/frmRequestReprint.h"
#include "tests/requests/RequestRows.h"
#include "tests/requests/RequestsFixture.h"
#include "tests/support/FailingStatements.h"

namespace {

class RequestReprintTest : public RequestsTest {
protected:
    void SetUp() override
    {
        RequestsTest::SetUp();
        header_.txtPatient = QStringLiteral("SANTOS, ANA");
        header_.txtPno = QStringLiteral("100001");
        header_.txtID = QStringLiteral("2600001B");
        header_.txtAge = QStringLiteral("34");
        header_.txtSex = QStringLiteral("F");
        header_.txtRoom = QStringLiteral("ER-3");
        // Two saves of supplies, a medicine save and another visit's supplies.
        first_ = SendSupplyRequest(Db(), "CS", "2600001B", "C100", "GAUZE PAD", 2, FixedNow().addSecs(-3600), TestUser());
        SendSupplyRequest(Db(), "CS", "2600001B", "C200", "IV CANNULA G22", 1, FixedNow().addSecs(-3600), TestUser());
        SendSupplyRequest(Db(), "CS", "2600001B", "C300", "MICROPORE TAPE", 1, FixedNow(), TestUser());
        SendSupplyRequest(Db(), "PH", "2600001B", "P100", "PARACETAMOL 500MG", 10, FixedNow(), TestUser(), "Q4H");
        SendSupplyRequest(Db(), "CS", "2600002B", "C100", "GAUZE PAD", 5, FixedNow(), TestUser());
    }

    void Run(const QString& revenueId, std::function<void(frmRequestReprint&)> steps)
    {
        Ui().OnModal(QStringLiteral("frmRequestReprint"), [steps](QDialog& d) { steps(static_cast<frmRequestReprint&>(d)); });
        frmRequestReprint::Show(revenueId, header_, QStringLiteral("PERSONAL"));
    }
    static QString Cell(QTableWidget* grid, int row, int column)
    {
        return grid->item(row, column) ? grid->item(row, column)->text() : QString();
    }
    static void Click(frmRequestReprint& w, int row)
    {
        w.mshPerTransaction->setCurrentCell(row, 1);
        w.mshPerTransaction_Click();
    }
    // The modal report window the form is shown in, closed again.
    void CloseReportWindow()
    {
        Ui().OnModal(QStringLiteral("frmReportMedicationsheet"), [](QDialog& window) { window.accept(); });
    }
    QString RenderedText(int opening) { return Reports().Openings()[opening].report->Document().toPlainText(); }

    session::PatientHeader header_;
    QString first_;
};

TEST_F(RequestReprintTest, ListsTransactionsAndReprintsTheOneWhoseItemsAreShown)
{
    Run("CS", [this](frmRequestReprint& w) {
        ASSERT_EQ(w.mshPerTransaction->rowCount(), 2);  // newest first
        EXPECT_EQ(Cell(w.mshPerTransaction, 0, 3), "1");
        EXPECT_EQ(Cell(w.mshPerTransaction, 1, 3), "2");
        EXPECT_TRUE(w.mshDetailed->isColumnHidden(3));  // no frequency for supplies

        Click(w, 1);
        ASSERT_EQ(w.mshDetailed->rowCount(), 2);
        EXPECT_EQ(Cell(w.mshDetailed, 0, 1), "C100");
        EXPECT_EQ(Cell(w.mshDetailed, 1, 2), "IV CANNULA G22");

        // The transaction list's current row moves, but the items shown are what is reprinted.
        w.mshPerTransaction->setCurrentCell(0, 1);
        ScriptValidation(true);
        CloseReportWindow();
        w.cmdPrint_Click();
        w.reject();
    });
    ASSERT_EQ(Reports().Openings().size(), 1);
    const reports::Opening& opening = Reports().Openings()[0];
    EXPECT_EQ(opening.name.section('/', -1), "PHCSRequest.RPT");
    EXPECT_EQ(opening.caption, "CENTRAL SUPPLIES REQUEST FORM");
    EXPECT_EQ(opening.outcome, reports::Opening::Outcome::ShownModal);
    const QVariantList expected{"DUPLICATE COPY", "SANTOS, ANA", "100001", "34/F", "", "PERSONAL", "ER-3",
                                "DELA CRUZ, JUANA SANTOS", "CS", "2600001B", TestUser(), true, first_};
    EXPECT_EQ(opening.values, expected);
    const QString text = RenderedText(0);
    EXPECT_TRUE(text.contains("GAUZE PAD")) << qPrintable(text);
    EXPECT_TRUE(text.contains("IV CANNULA G22"));
    EXPECT_FALSE(text.contains("MICROPORE TAPE"));
}

TEST_F(RequestReprintTest, NothingChosenRefusedValidationAndAnEmptyList)
{
    Run("PH", [this](frmRequestReprint& w) {
        EXPECT_FALSE(w.mshDetailed->isColumnHidden(3));
        Ui().Answer(ui::Button::Ok);
        w.cmdPrint_Click();
        EXPECT_EQ(Ui().Boxes().last().text, "Please select request transaction to reprint.");

        Click(w, 0);
        EXPECT_EQ(Cell(w.mshDetailed, 0, 3), "Q4H");
        ScriptValidation(false);
        w.cmdPrint_Click();
        w.reject();
    });
    EXPECT_TRUE(Reports().Openings().isEmpty());

    header_.txtID = QStringLiteral("2600009B");
    Run("PH", [this](frmRequestReprint& w) {
        EXPECT_EQ(w.mshPerTransaction->rowCount(), 1);
        EXPECT_EQ(Cell(w.mshPerTransaction, 0, 1), "");
        Click(w, 0);
        Ui().Answer(ui::Button::Ok);
        w.cmdPrint_Click();
        EXPECT_EQ(Ui().Boxes().last().text, "Please select request transaction to reprint.");
        w.reject();
    });
}

// The items of a transaction that cannot be read are told; the reprint then still prints what is shown.
TEST_F(RequestReprintTest, AnItemListThatCannotBeReadShowsTheErrorBox)
{
    Run("CS", [this](frmRequestReprint& w) {
        Click(w, 1);
        {
            FailingStatements failing(Db(), QStringLiteral("GetRequestByRevenueID"));
            Ui().Answer(ui::Button::Ok);
            Click(w, 0);
            EXPECT_TRUE(Ui().Boxes().last().text.contains(FailingStatements::Text()));
        }
        EXPECT_EQ(Cell(w.mshDetailed, 0, 1), "C100");
        ScriptValidation(true);
        CloseReportWindow();
        w.cmdPrint_Click();
        w.reject();
    });
    ASSERT_EQ(Reports().Openings().size(), 1);
    EXPECT_EQ(Reports().Openings()[0].values.value(12), first_);
}

// The request windows' own print after their save: the nurse's last transaction of the department.
TEST_F(RequestReprintTest, TheFirstPrintShowsTheTransactionJustSaved)
{
    requests::PHCSRequestForm form{QStringLiteral("CS"), header_, QStringLiteral("PERSONAL"), false, {}, {.EmployeeCode = TestUser()}};
    CloseReportWindow();
    EXPECT_TRUE(requests::PrintPHCSRequest(form, QStringLiteral("CSSR REQUEST FORM")));
    ASSERT_EQ(Reports().Openings().size(), 1);
    EXPECT_EQ(Reports().Openings()[0].values.value(0), "ORIGINAL COPY");
    EXPECT_EQ(Reports().Openings()[0].values.value(11), false);
    EXPECT_EQ(Reports().Openings()[0].values.value(12), "");
    const QString text = RenderedText(0);
    EXPECT_TRUE(text.contains("MICROPORE TAPE")) << qPrintable(text);
    EXPECT_FALSE(text.contains("GAUZE PAD"));

    // A report that cannot be opened is told, and answered false.
    Ui().Answer(ui::Button::Ok);
    session::App().frame.ProgramFolder = ProgramFolder() + QStringLiteral("/missing");
    EXPECT_FALSE(requests::PrintPHCSRequest(form, QStringLiteral("CSSR REQUEST FORM")));
}

}  // namespace
