// The clinical departments' assessment: the save with every line's remarks and specimen and the slip's
// remark text, the checks that stop a save, a fault at any step leaving nothing behind, the list's reprint
// and revocation (a line processed meanwhile refused), the status rule, and the remarks and lab specimen
// dialog with none, one and three specimens.
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>

#include "assessment/AssessmentGlobals.h"
#include "assessment/AssessmentHeader.h"
#include "assessment/core/AssessmentStatus.h"
#include "assessment/clinical/frmAssessmentClinical.h"
#include "assessment/clinical/frmClinicalAssessmentRemarks.h"
#include "platform/reports/Report.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "tests/assessment/CashSaveFixture.h"
#include "tests/charges/Printing.h"
#include "tests/support/FailingStatements.h"
#include "tests/support/DialogKeyForTests.h"

namespace {

namespace list = assessment::list;
namespace ccol = itemgrid::clinicalassessment;
using assessment::frmAssessmentClinical;

TEST(ClinicalStatusRule, StatusesAndTheirRefusals)
{
    const QString revoked = QStringLiteral("Can't revoke this asssessment. It is already been REVOKED.");
    const QString cashier = QStringLiteral("Can't revoke this assessment. It is already been PROCESSED BY the CASHIER.");
    const struct {
        const char* status;
        QString refusal;
    } cases[] = {
        {"REVOKED", revoked}, {" REVOKED ", revoked}, {"revoked", cashier}, {"GIVEN", cashier}, {" given", cashier},
        {"OR-558201", cashier}, {"or-1", cashier},    {" OR-2", {}},       {"UNPAID", {}},    {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        EXPECT_EQ(assessment::ClinicalRevocationRefusal(QLatin1String(c.status)), c.refusal);
    }
}

class ClinicalAssessment : public CashSaveTest {
protected:
    struct Line {
        const char* dept;
        const char* item;
        const char* description;
        const char* quantity;
        const char* amount;
        const char* remarks = "";
        const char* specimen = "";
        const char* oxygenFlag = "";
    };

    void SetUp() override
    {
        CashSaveTest::SetUp();
        InsertRow("BUILD_FILE..tbCoLabExam", {{"LabExamID", "L001"}, {"LabExam", "COMPLETE BLOOD COUNT"}, {"RateA", 350}});
        InsertRow("BUILD_FILE..tbCoXrayExam", {{"XrayExamID", "X001"}, {"XrayExam", "CHEST PA"}, {"RateA", 450}});
        departments_.append({QStringLiteral("LB"), QStringLiteral("LABORATORY")});
        departments_.append({QStringLiteral("XR"), QStringLiteral("X-RAY")});
    }
    void TearDown() override
    {
        frmAssessmentClinical::Unload();
        CashSaveTest::TearDown();
    }
    frmAssessmentClinical& Clinical() { return frmAssessmentClinical::Instance(); }
    frmAssessmentClinical& OpenClinical()
    {
        session::PatientHeader header = HeaderOf(idNum);
        header.txtDoctor2 = QStringLiteral("GARCIA, MARIA");
        Clinical().Prepare(departments_, QStringLiteral("ER"), header);
        return Clinical();
    }
    void TypeLines(std::initializer_list<Line> lines)
    {
        itemgrid::ItemGridModel& grid = Clinical().entry->Grid();
        int row = 1;
        for (const Line& l : lines) {
            if (row >= grid.Rows())
                grid.AddItem();
            const double quantity = QString::fromLatin1(l.quantity).toDouble();
            const QString amount = QLatin1String(l.amount);
            grid.SetTextMatrix(row, ccol::Number, QString::number(row));
            grid.SetTextMatrix(row, ccol::Department, QLatin1String(l.dept));
            grid.SetTextMatrix(row, ccol::ItemCode, QLatin1String(l.item));
            grid.SetTextMatrix(row, ccol::Description, QLatin1String(l.description));
            grid.SetTextMatrix(row, ccol::Quantity, QLatin1String(l.quantity));
            grid.SetTextMatrix(row, ccol::UnitPrice, amount.isEmpty() ? QString() : QString::number(quantity > 0 ? amount.toDouble() / quantity : 0));
            grid.SetTextMatrix(row, ccol::Amount, amount);
            grid.SetTextMatrix(row, ccol::Remarks, QLatin1String(l.remarks));
            grid.SetTextMatrix(row, ccol::Specimen, QLatin1String(l.specimen));
            grid.SetTextMatrix(row, ccol::OxygenFlag, QLatin1String(l.oxygenFlag));
            if (QLatin1String(l.oxygenFlag) == QLatin1String("1")) {
                grid.SetTextMatrix(row, ccol::InitialReading, QStringLiteral("900"));
                grid.SetTextMatrix(row, ccol::LastReading, QStringLiteral("700"));
                grid.SetTextMatrix(row, ccol::TankNumber, QStringLiteral("4"));
            }
            ++row;
        }
        grid.AddItem();
    }
    void TypeThree()
    {
        TypeLines({{"LB", "L001", "COMPLETE BLOOD COUNT", "1", "350", "FASTING", "S01"},
                   {"XR", "X001", "CHEST PA", "1", "450"},
                   {"ER", "E001", "SUTURING, SIMPLE", "1", "800", "LEFT ARM"}});
    }
    // The signer, and the slip's modal window closed.
    void AnswerSave()
    {
        ScriptValidation(true);
        Ui().OnModal(QStringLiteral("frmReportMedicationsheet"), [](QDialog& window) { window.reject(); });
    }
    void Save() { Clinical().Command1_Click(0); }
    charges::PostedChargesModel& ClinicalList() { return *Clinical().assessmentList; }
    QString AddClinicalLine(const char* number, const char* dept, const char* item, const char* description, const char* remarks,
                            const char* recordStatus = "", const char* receipt = nullptr)
    {
        InsertRow("BILLING..tbCashAssessment",
                  {{"AssessNum", number}, {"IDNum", idNum}, {"RevenueID", dept}, {"ItemID", item}, {"Description", description},
                   {"Quantity", 1}, {"Amount", 300}, {"UserID", "ERNURSE"}, {"TransDate", FixedNow().addSecs(-600)},
                   {"StationID", "ER"}, {"RecordStatus", recordStatus}, {"Remarks", remarks},
                   {"ORNumber", receipt ? QVariant(receipt) : QVariant()}});
        return Db().Open("SELECT MAX(LineID) FROM BILLING..tbCashAssessment").Text(0);
    }
    int RowOf(const QString& key)
    {
        for (int row = 0; row < ClinicalList().PostedRows(); ++row)
            if (ClinicalList().Text(row, list::Key) == key)
                return row;
        ADD_FAILURE() << "no line " << key.toStdString();
        return -1;
    }
    void Select(const QString& key)
    {
        Clinical().mshflexList->setCurrentIndex(ClinicalList().index(RowOf(key), list::Key));
        Clinical().mshflexList_Click();
    }
    void SignWithReason(const QString& reason)
    {
        ScriptValidationWithReason(reason);
    }
};

// Three lines under one number with their remarks and specimen; the slip's remark text has their three
// parts; the number takes the seven-digit form once NewCSlipFormat is set.
TEST_F(ClinicalAssessment, LinesWithRemarksAndSpecimensUnderOneNumberAndTheSlip)
{
    OpenClinical();
    TypeThree();
    AnswerSave();
    Save();
    db::Recordset lines = Db().Open("SELECT AssessNum, RevenueID, Remarks, SpecimenID, Description FROM BILLING..tbCashAssessment "
                                    "WHERE IDNum = ? ORDER BY LineID", {idNum});
    QStringList saved;
    for (; !lines.Eof(); lines.MoveNext())
        saved << QStringList{lines.Text(0), lines.Text(1), lines.Text(2), lines.Text(3), lines.Text(4)}.join(u'|');
    EXPECT_EQ(saved, QStringList({"ER501|LB|FASTING|S01|COMPLETE BLOOD COUNT", "ER501|XR|||CHEST PA", "ER501|ER|LEFT ARM||SUTURING, SIMPLE"}));
    // Every column of every line: the visit's hospital number and admission number each in its own place.
    const QString hospNum = Db().Open("SELECT HospNum FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?", {idNum}).Text(0);
    EXPECT_NE(hospNum, idNum);
    const SavedLines visit{hospNum, idNum, "SANTOS, JUAN REYES", "ER501", "", ""};
    EXPECT_EQ(SavedAssessmentLines(Db(), idNum),
              QStringList({visit.Line("L001", "1", "350", "LB", "350", "COMPLETE BLOOD COUNT", "FASTING", "S01"),
                           visit.Line("X001", "1", "450", "XR", "450", "CHEST PA"),
                           visit.Line("E001", "1", "800", "ER", "800", "SUTURING, SIMPLE", "LEFT ARM")}));

    ASSERT_EQ(Reports().Openings().size(), 1);
    const reports::Opening& printed = Reports().Openings()[0];
    EXPECT_EQ(printed.name.section('/', -1), "Assessment_Slip_BlankForm.rpt");
    EXPECT_EQ(printed.caption, "Print Assessment Slip");
    EXPECT_EQ(printed.outcome, reports::Opening::Outcome::ShownModal);
    ASSERT_EQ(printed.values.size(), 17);
    EXPECT_EQ(printed.values[0], "ER501");
    EXPECT_EQ(printed.values[8], "12/14/2026 09:30:00 AM");
    EXPECT_EQ(printed.values[10], "GARCIA, MARIA");
    EXPECT_EQ(printed.values[15], "ORIGINAL COPY");
    EXPECT_EQ(printed.values[16], "FOR LB: FASTING, FOR XR: , FOR ER: LEFT ARM");
    const QString text = printed.report->Document().toPlainText();
    EXPECT_TRUE(text.contains("FOR LB: FASTING") && text.contains("CHEST PA") && text.contains("1,600.00")) << qPrintable(text);

    EXPECT_EQ(Clinical().entry->Grid().Rows(), 2);
    ASSERT_EQ(ClinicalList().PostedRows(), 3);
    EXPECT_EQ(ClinicalList().Text(0, list::Remarks), "FASTING");
    EXPECT_EQ(ClinicalList().Text(0, list::Department), "LB");

    SetSwitch("CSlipFormat", "0000000");
    TypeLines({{"LB", "L001", "COMPLETE BLOOD COUNT", "1", "350", "", "S01"}});
    AnswerSave();
    Save();
    EXPECT_EQ(Reports().Openings().last().values[0], "ER0000502");
}

// Each refusal writes nothing and draws no number; two blank lines are no duplicates.
TEST_F(ClinicalAssessment, TheChecksThatStopASaveWriteNothing)
{
    const auto ok = [this] { Ui().Answer(ui::Button::Ok); };
    const auto one = [this] { TypeLines({{"LB", "L001", "COMPLETE BLOOD COUNT", "1", "350", "", "S01"}}); };
    struct Case {
        const char* what;
        std::function<void()> type;
        std::function<void()> answers;
        QString lastBox;  // empty: no box at all
    };
    const Case cases[] = {
        {"one line without a department", [] {}, ok, "Can't save a blank data. Please enter charges first."},
        {"a described line without its quantity", [this] { TypeLines({{"XR", "X001", "CHEST PA", "", ""}}); }, ok,
         "Please enter quantity to request for CHEST PA."},
        {"departments without descriptions", [this] { TypeLines({{"LB", "", "", "", ""}, {"XR", "", "", "", ""}}); }, ok,
         "Can't save a blank data! Please enter charges first."},
        {"the same item twice", [this] {
             TypeLines({{"LB", "L001", "COMPLETE BLOOD COUNT", "1", "350"}, {"LB", "L001", "COMPLETE BLOOD COUNT", "1", "350"}});
         }, ok, "Please double-check list for duplicate items."},
        {"an item without its price", [this] { TypeLines({{"XR", "X001", "CHEST PA", "1", ""}}); }, ok,
         "Line 1 (CHEST PA) is not complete: it needs its quantity, unit price and amount before it can be saved."},
        {"the requesting doctor's window closed without a doctor",
         [this, one] {
             one();
             SetSwitch("ClinAssessRequireDx", "1");
         },
         [this] { Ui().OnModal(QStringLiteral("frmRequestingDoctor"), [](QDialog& dialog) { dialog.reject(); }); }, {}},
        {"the validation given up",
         [this, one] {
             one();
             SetSwitch("ClinAssessRequireDx", "0");
         },
         [this] {
             ScriptValidation(false);
             Ui().Answer(ui::Button::No);
         },
         "You have entered invalid user informtion. Entered charges were not saved! \r\nAre you sure you want to save these charges?"},
        // Half of a pasted emoji: the box names the box the user typed in, not the procedure's argument, before
        // anyone is asked to sign.
        {"a remark with a damaged character",
         [this] {
             TypeLines({{"XR", "X001", "CHEST PA", "1", "450"}, {"LB", "L001", "COMPLETE BLOOD COUNT", "1", "350", "", "S01"}});
             Clinical().entry->Grid().SetTextMatrix(2, ccol::Remarks, QStringLiteral("FASTING ") + QChar(0xDE00));
             SetSwitch("ClinAssessRequireDx", "0");
         },
         [this] { Ui().Answer(ui::Button::Ok); },
         "A damaged character (as text pasted from elsewhere can bring) in the remarks of line 2 (complete blood count) cannot "
         "be saved. Nothing was saved; please type it again."},
    };
    OpenClinical();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clinical().entry->SetUpEntryGrid();
        c.type();
        const QList<int> before = SaveTables();
        const auto boxes = Ui().Boxes().size();
        c.answers();
        Save();
        EXPECT_EQ(Ui().PendingAnswers(), 0);
        EXPECT_TRUE(Ui().PendingModals().isEmpty());
        if (c.lastBox.isEmpty())
            EXPECT_EQ(Ui().Boxes().size(), boxes);
        else
            EXPECT_EQ(BoxTexts().last().toStdString(), c.lastBox.toStdString());
        EXPECT_EQ(SaveTables(), before);
    }
    EXPECT_TRUE(Reports().Openings().isEmpty());

    // Line 1 emptied by F3 while another line stands, and the blank last line: no duplicates.
    Clinical().entry->SetUpEntryGrid();
    TypeLines({{"", "", "", "", ""}, {"LB", "L001", "COMPLETE BLOOD COUNT", "1", "350", "", "S01"}});
    AnswerSave();
    Save();
    EXPECT_EQ(CountRows("BILLING..tbCashAssessment"), 1);
}

// Whatever step fails, nothing of the assessment stays and the grid keeps its lines.
TEST_F(ClinicalAssessment, AFaultAtAnyStepLeavesNothingBehind)
{
    OpenClinical();
    TypeLines({{"LB", "L001", "COMPLETE BLOOD COUNT", "1", "350", "FASTING", "S01"},
               {"OX", "OX02", "OXYGEN, TANK (PER 100 PSI)", "200", "400", "", "", "1"}});
    const struct {
        const char* fragment;
        int passFirst;
    } steps[] = {{"tbERChargeSlip", 0}, {"tbERAssessPrint", 0}, {"sp_ER_AssessmentEntry", 1}, {"sp_Save_Oxygen_Monitoring", 0}};
    const QList<int> before = SaveTables();
    for (const auto& step : steps) {
        SCOPED_TRACE(step.fragment);
        ScriptValidation(true);
        Ui().Answer(ui::Button::Ok);
        {
            FailingStatements failing(Db(), QLatin1String(step.fragment), FailingStatements::Transactions::Pass);
            failing.PassFirst(step.passFirst);
            Save();
            EXPECT_GE(failing.Failures(), 1);
        }
        EXPECT_TRUE(BoxTexts().last().startsWith("Error while saving the assessment. ")) << qPrintable(BoxTexts().last());
        EXPECT_EQ(SaveTables(), before);
        EXPECT_EQ(Clinical().entry->Grid().TextMatrix(2, ccol::ItemCode), "OX02");
    }
    EXPECT_TRUE(Reports().Openings().isEmpty());
}

// Reprint: refused for a revoked line; the remark text of every line of the number, in the list's order,
// unless the remarks are kept per column.
TEST_F(ClinicalAssessment, ReprintWithTheRemarkTextOfTheAssessment)
{
    const QString first = AddClinicalLine("ER600", "LB", "L001", "COMPLETE BLOOD COUNT", "FASTING");
    AddClinicalLine("ER600", "XR", "X001", "CHEST PA", "");
    AddClinicalLine("ER600", "ER", "E001", "SUTURING, SIMPLE", "LEFT ARM");
    const QString revoked = AddClinicalLine("ER601", "ER", "E002", "SPLINT APPLICATION", "", "R");
    OpenClinical();
    Select(revoked);
    Ui().Answer(ui::Button::Ok);
    Clinical().cmdOption_Click(0);
    EXPECT_EQ(BoxTexts().last(), "Can't reprint this asssessment. It is already been REVOKED.");

    Select(first);
    ScriptValidation(true);
    Ui().OnModal(QStringLiteral("frmReportMedicationsheet"), [](QDialog& window) { window.reject(); });
    Clinical().cmdOption_Click(0);
    ASSERT_EQ(Reports().Openings().size(), 1);
    const reports::Opening& printed = Reports().Openings()[0];
    EXPECT_EQ(printed.caption, "Reprint Assessment Slip");
    const QVariantList expected{"ER600", "SANTOS, JUAN REYES", Clinical().frame3->txtPno->text(), " / ", "NON-MEMBER", "PERSONAL", "ER",
                                idNum, "12/14/2026 09:20:00 AM", "12/14/2026 09:20:00 AM", "GARCIA, MARIA", "EMERGENCY",
                                DialogResultsForTests().ValidatedEmployeeName, "ERNURSE", "ERNURSE", "REPRINTED COPY",
                                "FOR LB: FASTING, FOR XR: , FOR ER: LEFT ARM"};
    EXPECT_EQ(printed.values, expected);

    SetSwitch("ERAssessmentRemarksPerColumn", "1");
    ScriptValidation(true);
    Ui().OnModal(QStringLiteral("frmReportMedicationsheet"), [](QDialog& window) { window.reject(); });
    Clinical().cmdOption_Click(0);
    EXPECT_EQ(Reports().Openings().last().values[16], "");
}

// Revocation: the question, the signer's reason and right "22"; a line processed after the list was
// loaded is refused when it is read again; a processed line is refused before anything is asked.
TEST_F(ClinicalAssessment, RevocationAsksAndReadsTheStatusAgain)
{
    const QString open = AddClinicalLine("ER600", "LB", "L001", "COMPLETE BLOOD COUNT", "FASTING");
    const QString other = AddClinicalLine("ER600", "XR", "X001", "CHEST PA", "");
    const QString paid = AddClinicalLine("ER601", "ER", "E002", "SPLINT APPLICATION", "", "", "OR-77");
    Db().Execute("UPDATE PATIENT_DATA..tbHospitalInfo SET IsAllowEntryOfReasonForCancellation = 1");
    OpenClinical();

    Select(paid);
    Ui().Answer(ui::Button::Ok);
    Clinical().mshflexList_DblClick();
    EXPECT_EQ(BoxTexts().last(), "Can't revoke this assessment. It is already been PROCESSED BY the CASHIER.");

    // No right "22": refused after the signer's reason.
    Select(open);
    Ui().Answer(ui::Button::Yes);
    SignWithReason(QStringLiteral("WRONG EXAM"));
    Ui().Answer(ui::Button::Ok);
    Clinical().cmdOption_Click(1);
    EXPECT_EQ(BoxTexts().last(), "Sorry, you don't have access right to revoke assessments.");
    EXPECT_EQ(StatusOfLine(open), "|");

    GrantRights(TestUser(), QStringLiteral("|22"));
    Ui().Answer(ui::Button::Yes);
    SignWithReason(QStringLiteral("WRONG EXAM"));
    Ui().Answer(ui::Button::Ok);
    Press(*Clinical().mshflexList, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(BoxTexts().last(), "Assessment successfully revoked.");
    EXPECT_EQ(StatusOfLine(open), "R|WRONG EXAM");
    EXPECT_EQ(ClinicalList().Text(RowOf(open), list::Status), "REVOKED");

    // Paid after the load: refused, nothing written.
    Select(other);
    Db().Execute("UPDATE BILLING..tbCashAssessment SET ORNumber = 'OR-78' WHERE LineID = ?", {other});
    Ui().Answer(ui::Button::Yes);
    SignWithReason(QStringLiteral("WRONG EXAM"));
    Ui().Answer(ui::Button::Ok);
    Clinical().mshflexList_DblClick();
    EXPECT_EQ(BoxTexts().last(), "Can't revoke this assessment. It is already been PROCESSED BY the CASHIER.");
    EXPECT_EQ(StatusOfLine(other), "|");
    EXPECT_EQ(ClinicalList().Text(RowOf(other), list::Status), "OR-78");
}

class RemarksDialog : public ClinicalAssessment {
protected:
    void SetUp() override
    {
        ClinicalAssessment::SetUp();
        const char* specimens[][2] = {{"S01", "WHOLE BLOOD"}, {"S02", "SERUM"}, {"S05", "PLASMA"}};
        for (const auto& s : specimens)
            InsertRow("BUILD_FILE..tbCoSpecimen", {{"SpecimenID", s[0]}, {"Specimen", s[1]}});
        for (const char* specimen : {"S02", "S01", "S05"})
            InsertRow("BUILD_FILE..tbCoLabExamSpecimen", {{"LabExamID", "L040"}, {"SpecimenID", specimen}});
        InsertRow("BUILD_FILE..tbCoLabExamSpecimen", {{"LabExamID", "L001"}, {"SpecimenID", "S01"}});
    }
    // Shows the dialog for the line; inside it, `act` plays the user.
    void ShowFor(const char* exam, const char* dept, std::function<void(assessment::frmClinicalAssessmentRemarks&)> act)
    {
        Ui().OnModal(QStringLiteral("frmClinicalAssessmentRemarks"),
                     [act](QDialog& dialog) { act(static_cast<assessment::frmClinicalAssessmentRemarks&>(dialog)); });
        assessment::frmClinicalAssessmentRemarks::Show(QLatin1String(exam), QLatin1String(dept));
    }
    QString Results() { return assessment::Assessments().ClinicalSpecimenCode + u'|' + assessment::Assessments().ClinicalAssessmentRemarks; }
};

TEST_F(RemarksDialog, NoneOneAndThreeSpecimens)
{
    // Not a laboratory line: remarks only, apostrophes and line breaks made safe.
    ShowFor("E001", "ER", [](auto& dialog) {
        EXPECT_TRUE(dialog.fraSpecimen->isHidden());
        dialog.txtRemarks->setPlainText(QStringLiteral(" PATIENT'S\nOWN SUPPLY "));
        dialog.cmdOption->click();
    });
    EXPECT_EQ(Results(), "|PATIENT`S OWN SUPPLY");

    // No specimen for the exam: "None", code "0".
    ShowFor("L030", "LB", [](auto& dialog) {
        EXPECT_EQ(dialog.lblSpecimen[1]->text(), "None");
        dialog.cmdOption->click();
    });
    EXPECT_EQ(Results(), "0|");

    // One: shown at once, no list; closing without Ok keeps no remarks.
    ShowFor("L001", "LB", [](auto& dialog) {
        EXPECT_EQ(dialog.lblSpecimen[1]->text(), "WHOLE BLOOD");
        EXPECT_TRUE(dialog.Picture1->isHidden());
        dialog.txtRemarks->setPlainText(QStringLiteral("FASTING"));
        dialog.reject();
    });
    EXPECT_EQ(Results(), "S01|");

    // Three: the list opens; Ok and the close box refuse until one is picked.
    Ui().Answer(ui::Button::Ok);
    Ui().Answer(ui::Button::Ok);
    ShowFor("L040", "LB", [](auto& dialog) {
        EXPECT_FALSE(dialog.Picture1->isHidden());
        EXPECT_EQ(dialog.mshflexSpecimen->rowCount(), 3);
        dialog.cmdOption->click();
        dialog.reject();
        dialog.mshflexSpecimen_Click(2);
        EXPECT_EQ(dialog.lblSpecimen[1]->text(), dialog.mshflexSpecimen->item(2, 2)->text());
        dialog.cmdOption->click();
    });
    EXPECT_EQ(BoxTexts().mid(BoxTexts().size() - 2), QStringList({"Please select specimen.", "Please select specimen."}));
    EXPECT_FALSE(assessment::Assessments().ClinicalSpecimenCode.isEmpty());
    EXPECT_NE(assessment::Assessments().ClinicalSpecimenCode, "0");
}

}  // namespace
