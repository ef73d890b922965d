// The laboratory request form printed again: from the main menu by print group, at BRLO from the posted
// exams of the chart's visit, and the BRLO print after a save. What each hands the report engine, and
// the lines each writes for the form.
#include <QPushButton>
#include <QTableWidget>

#include "requests/RequestGlobals.h"
#include "requests/forms/frmPrintRequestForm.h"
#include "requests/forms/frmReprintLabForm.h"
#include "requests/forms/frmReprintLabFormBRLO.h"
#include "tests/requests/RequestsFixture.h"
#include "tests/support/PickKeyForTests.h"

namespace {

class LabFormReprintTest : public RequestsTest {
protected:
    void SetUp() override
    {
        RequestsTest::SetUp();
        InsertRow(QStringLiteral("LABORATORY..tbLabSection"), {{"SectionID", "HE"}, {"SectionName", "HEMATOLOGY"}});
        idNum = build::AddErVisit(Db(), {});
        // One save of two exams in print group PG1 (the stat one first, with the doctor who asked), charged on
        // one slip, and an older routine exam of another group.
        AddRequest("L001", "COMPLETE BLOOD COUNT", "Y", "PG1", "LB0001", "HE", "1");
        AddRequest("L010", "FASTING BLOOD SUGAR", "N", "PG1", "LB0001", "CH", "0");
        AddRequest("L030", "BLOOD TYPING", "N", "PG0", "LB0000", "BB", "0");
        patient_.header.txtPatient = QStringLiteral("SANTOS, ANA");
        patient_.header.txtPno = QStringLiteral("100001");
        patient_.header.txtID = idNum;
        patient_.header.txtAge = QStringLiteral("34");
        patient_.header.txtSex = QStringLiteral("F");
        patient_.header.txtRoom = QStringLiteral("ER-3");
        patient_.accommodation = QStringLiteral("OPD/HEMODIALYSIS");
        patient_.accountNumber = QStringLiteral("HMO001");
        // The chart's stay has its attending doctor; the chart loaded last (another patient's) had another.
        patient_.header.stay.AttendingDoctorCode = QStringLiteral("D001");
        session::App().patient.CurrentPatient(PickKeyForTests()).AttendingDoctorCode = QStringLiteral("D777");
    }
    void AddRequest(const char* code, const char* name, const char* stat, const char* group, const char* slip, const char* section,
                    const char* transplant)
    {
        InsertRow(QStringLiteral("STATION..tbNurseCommunicationFile"),
                  {{"IDNum", idNum}, {"HospNum", "100001"}, {"RevenueID", "LB"}, {"ItemID", code}, {"Description", name},
                   {"Quantity", 1}, {"RequestDate", FixedNow()}, {"RequestBy", "NURSE2"}, {"StationID", "ER"}, {"Stat", stat},
                   {"RecordStatus", ""}, {"PRINTGROUP", group}, {"ReferenceNum", slip}, {"SectionID", section},
                   {"SpecimenID", "S01"}, {"TransplantCode", transplant}, {"DialysisCode", "2"}, {"DoctorName", "GARCIA, MARIA"}});
    }
    QStringList FormLines(const QString& owner)
    {
        QStringList exams;
        for (db::Recordset rs = Db().Open(QStringLiteral("SELECT ExamID FROM LABORATORY..tbLabRequestForm WHERE OwnerID = ? ORDER BY LineID"),
                                          {owner});
             !rs.Eof(); rs.MoveNext())
            exams << rs.Text(0);
        return exams;
    }
    static int RowOf(QTableWidget& grid, int column, const QString& text)
    {
        for (int row = 0; row < grid.rowCount(); ++row)
            if (grid.item(row, column) && grid.item(row, column)->text() == text)
                return row;
        return -1;
    }

    QString idNum;
    requests::ChartFormPatient patient_;
};

TEST_F(LabFormReprintTest, TheMainMenuReprintRebuildsOnePrintGroupWithTheRequestsOwnDoctor)
{
    Ui().Answer(ui::Button::Ok);
    OpenLabRequestFormReprint();
    EXPECT_EQ(Ui().Boxes().last().text, "Please select patient.");

    auto& current = session::App().patient.CurrentPatient(PickKeyForTests());
    current.IdNum = idNum;
    current.HospNum = QStringLiteral("100001");
    current.PatientName = QStringLiteral("SANTOS, ANA");
    Ui().OnModal(QStringLiteral("frmReprintLabForm"), [this](QDialog& dialog) {
        auto& w = static_cast<frmReprintLabForm&>(dialog);
        EXPECT_EQ(w.windowTitle(), "List of Requested Laboratory Exams - SANTOS, ANA");
        QTableWidget& list = *w.mshflexLabList;
        ASSERT_EQ(list.rowCount(), 4);  // three requests and the empty last row
        EXPECT_EQ(list.item(RowOf(list, 1, "L001"), 6)->text(), "STAT");
        EXPECT_EQ(list.item(RowOf(list, 1, "L030"), 6)->text(), "ROUTINE");

        list.setCurrentCell(3, 1);
        Ui().Answer(ui::Button::Ok);
        w.cmdOption_Click(0);
        EXPECT_EQ(Ui().Boxes().last().text, "No laboratory exams was selected.");

        list.setCurrentCell(RowOf(list, 1, "L010"), 1);
        ScriptValidation(true);
        Ui().OnModal(QStringLiteral("frmReportMedicationsheet"), [](QDialog& window) { window.accept(); });
        w.cmdOption_Click(0);
        w.cmdOption_Click(1);
    });
    OpenLabRequestFormReprint();

    ASSERT_EQ(Reports().Openings().size(), 1);
    const reports::Opening& form = Reports().Openings()[0];
    EXPECT_EQ(form.name.section('/', -1), "LabRequestForm.RPT");
    EXPECT_EQ(form.caption, "REPRINT LABORATORY REQUEST FORM");
    EXPECT_EQ(form.outcome, reports::Opening::Outcome::ShownModal);
    ASSERT_EQ(form.values.size(), 19);
    EXPECT_EQ(form.values[3], idNum);
    EXPECT_EQ(form.values[4], "SANTOS, ANA");
    EXPECT_EQ(form.values[8], "OPD/HEMODIALYSIS");
    EXPECT_EQ(form.values[9], "LB0001");
    EXPECT_EQ(form.values[11], "STAT");  // the first row's priority
    EXPECT_EQ(form.values[12], "Transplant");
    EXPECT_EQ(form.values[13], "Post-Dialysis");
    EXPECT_EQ(form.values[14], "GARCIA, MARIA");  // the requests' own doctor
    EXPECT_EQ(form.values[15], "Out-Patient");    // the visit's kind
    EXPECT_EQ(form.values[16], TestUser());
    EXPECT_EQ(form.values[17], "CH");             // the last line's section
    EXPECT_EQ(form.values[18], "D");
    EXPECT_EQ(FormLines(TestUser()), (QStringList{"L001", "L010"}));
}

TEST_F(LabFormReprintTest, TheBRLOReprintPrintsThePickedChargeSlipOnly)
{
    Ui().OnModal(QStringLiteral("frmReprintLabFormBRLO"), [this](QDialog& dialog) {
        auto& w = static_cast<frmReprintLabFormBRLO&>(dialog);
        QTableWidget& list = *w.mshflexLabList;
        ASSERT_EQ(list.rowCount(), 3);
        // Nothing picked yet: no reprint of whatever row 1 holds.
        Ui().Answer(ui::Button::Ok);
        w.cmdOption_Click(0);
        EXPECT_EQ(Ui().Boxes().last().text, "No laboratory exams was selected.");
        EXPECT_TRUE(Reports().Openings().isEmpty());

        list.selectRow(RowOf(list, 1, "L030"));
        w.mshflexLabList_Click();
        w.cmdOption_Click(0);
        w.cmdOption_Click(1);
    });
    frmReprintLabFormBRLO::Show(patient_, QStringLiteral("DR. ATTENDING"));

    ASSERT_EQ(Reports().Openings().size(), 1);
    const reports::Opening& form = Reports().Openings()[0];
    EXPECT_EQ(form.name.section('/', -1), "LabRequestForm_Reprint.RPT");
    EXPECT_EQ(form.outcome, reports::Opening::Outcome::Printed);
    ASSERT_EQ(form.values.size(), 18);
    EXPECT_EQ(form.values[9], "LB0000");
    EXPECT_EQ(form.values[11], "ROUTINE");
    EXPECT_EQ(form.values[14], "DR. ATTENDING");
    EXPECT_EQ(form.values[15], "Out-Patient");
    EXPECT_EQ(form.values[16], TestUser());
    EXPECT_EQ(form.values[17], "BB");
    EXPECT_EQ(FormLines(TestUser()), (QStringList{"L030"}));
    EXPECT_EQ(Db().Open(QStringLiteral("SELECT DoctorCode FROM LABORATORY..tbLabRequestForm WHERE OwnerID = ?"), {TestUser()}).Text(0),
              "D001");
    EXPECT_TRUE(PdfText(form.printedPdf).contains("BLOOD TYPING"));
}

// After a BRLO save: REPRINT prints the form of the save's charge slip under the save's owner, whose
// lines the form shows, and the requesting doctor the save was given; OK prints nothing.
TEST_F(LabFormReprintTest, TheBRLOPrintAfterASaveUsesTheSavesOwner)
{
    requests::Requests().RequestReferenceNum = QStringLiteral(" LB0001 ");
    Ui().OnModal(QStringLiteral("frmPrintRequestForm"), [](QDialog& dialog) { static_cast<frmPrintRequestForm&>(dialog).cmdOption_Click(0); });
    frmPrintRequestForm::Show(patient_, QStringLiteral("NURSE2"), QStringLiteral("REYES, JOSE"));
    EXPECT_TRUE(Reports().Openings().isEmpty());

    Ui().OnModal(QStringLiteral("frmPrintRequestForm"), [](QDialog& dialog) { static_cast<frmPrintRequestForm&>(dialog).cmdOption_Click(1); });
    frmPrintRequestForm::Show(patient_, QStringLiteral("NURSE2"), QStringLiteral("REYES, JOSE"));
    ASSERT_EQ(Reports().Openings().size(), 1);
    const reports::Opening& form = Reports().Openings()[0];
    EXPECT_EQ(form.outcome, reports::Opening::Outcome::Printed);
    ASSERT_EQ(form.values.size(), 19);
    EXPECT_EQ(form.values[9], "LB0001");
    EXPECT_EQ(form.values[14], "REYES, JOSE");
    EXPECT_EQ(form.values[16], "NURSE2");
    EXPECT_EQ(FormLines(QStringLiteral("NURSE2")), (QStringList{"L001", "L010"}));
    EXPECT_TRUE(FormLines(TestUser()).isEmpty());
    const QString text = PdfText(form.printedPdf);
    EXPECT_TRUE(text.contains("COMPLETE BLOOD COUNT")) << qPrintable(text);
}

}  // namespace
