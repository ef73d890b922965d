// The transplant and dialysis texts of the laboratory request form belong to the chart's patient: two
// charts in a row each print their own, and a form of another patient printed again from the main menu in
// between leaves the chart's patient as it was.
#include <QComboBox>
#include <QTextDocument>

#include "chart/window/frmFinal.h"
#include "platform/reports/Report.h"
#include "platform/ui/MsgBox.h"
#include "requests/forms/frmReprintLabForm.h"
#include "tests/chart/OrderingFixture.h"
#include "tests/requests/RequestingDoctorScript.h"
#include "tests/support/PickKeyForTests.h"

namespace {

class RequestFormLabelsTest : public OrderingTest {
protected:
    void SetUp() override
    {
        OrderingTest::SetUp();
        build::AddDoctor(Db(), {.DoctorID = QStringLiteral("D001")});  // the requesting doctor the saves pick
    }

    // A new ER visit of a new patient, with a transplant and dialysis row when codes are given, opened in the chart.
    void OpenPatient(const char* lastName, const char* transplant = nullptr, const char* dialysis = nullptr)
    {
        hospNum = build::AddPatient(Db(), {.LastName = lastName, .FirstName = "ANA"});
        idNum = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum}});
        if (transplant)
            InsertRow(QStringLiteral("PATIENT_DATA..tbPatient2"),
                      {{"IDNum", idNum}, {"HospNum", hospNum}, {"TransplantID", transplant}, {"DialysisID", dialysis}});
        auto& current = session::App().patient.CurrentPatient(PickKeyForTests());
        current.IdNum = idNum;
        current.HospNum = hospNum;
        current.PatientType = QStringLiteral("O");
        if (chart::frmFinal::Loaded())
            Ui().Answer(ui::Button::Yes);  // leaving the chart open on the patient before
        Open(hospNum, idNum);
    }
    // Orders sodium and saves; the request details' dialysis box as it opened, and the form printed.
    std::pair<QString, reports::Opening> OrderAndSave(const QString& exam = QStringLiteral("L013"))
    {
        QString shown;
        Continue([&shown](frmRemarks& remarks) { shown = remarks.cboDialysis->currentText(); });
        Click(Chart().LaboratoryList(), exam);
        ScriptRequestingDoctor(Ui());
        ScriptValidation(true);
        const qsizetype before = Reports().Openings().size();
        Chart().cmdSave_Click();
        EXPECT_EQ(Reports().Openings().size(), before + 1);
        return {shown, Reports().Openings().last()};
    }
    QString StoredDialysis()
    {
        return Db().Open(QStringLiteral("SELECT DialysisCode FROM STATION..tbNurseCommunicationFile WHERE IDNum = ?"), {idNum}).Text(0);
    }
};

TEST_F(RequestFormLabelsTest, EachChartPrintsItsOwnPatientsTransplantAndDialysis)
{
    SetRights(QStringLiteral("|1|2"));
    SetSwitch(QStringLiteral("ShowReprintLab"), "1");

    OpenPatient("DIALYSIS", "1", "2");
    const auto [shownA, formA] = OrderAndSave();
    EXPECT_EQ(shownA, "Post-Dialysis");
    EXPECT_EQ(formA.values[12].toString(), "Transplant");
    EXPECT_EQ(formA.values[13].toString(), "Post-Dialysis");
    const QString dialysisPatient = idNum;

    // A plain ER patient next: no transplant or dialysis row. The accommodation of an out-patient's form is
    // the fixed text it always is.
    OpenPatient("PLAIN");
    const auto [shownB, formB] = OrderAndSave();
    EXPECT_EQ(shownB, "None");
    EXPECT_EQ(formB.values[8].toString(), "OPD/HEMODIALYSIS");
    EXPECT_EQ(formB.values[12].toString(), "Non_Transplant");
    EXPECT_EQ(formB.values[13].toString(), "None");
    EXPECT_EQ(StoredDialysis(), "0");
    // The form says which is which: the fixed text is the accommodation, the dialysis text the patient's.
    const QString printed = formB.report->Document().toPlainText();
    EXPECT_TRUE(printed.contains("Accommodation: OPD/HEMODIALYSIS")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("Transplant: Non_Transplant    Dialysis: None")) << printed.toStdString();

    // The first patient's form printed again from the main menu while this chart stays open: it prints that
    // patient's texts, and this patient's next request keeps his own.
    Ui().OnModal(QStringLiteral("frmReprintLabForm"), [this](QDialog& dialog) {
        auto& w = static_cast<frmReprintLabForm&>(dialog);
        w.mshflexLabList->setCurrentCell(0, 1);
        ScriptValidation(true);
        Ui().OnModal(QStringLiteral("frmReportMedicationsheet"), [](QDialog& window) { window.accept(); });
        w.cmdOption_Click(0);
        w.cmdOption_Click(1);
    });
    session::StayValues reprinted;
    reprinted.IdNum = dialysisPatient;
    reprinted.PatientName = QStringLiteral("DIALYSIS, ANA");
    frmReprintLabForm::Show(reprinted);
    EXPECT_EQ(Reports().Openings().last().values[3].toString(), dialysisPatient);
    EXPECT_EQ(Reports().Openings().last().values[13].toString(), "Post-Dialysis");

    const auto [shownAgain, formAgain] = OrderAndSave(QStringLiteral("L014"));
    EXPECT_EQ(shownAgain, "None");
    EXPECT_EQ(formAgain.values[12].toString(), "Non_Transplant");
    EXPECT_EQ(formAgain.values[13].toString(), "None");
    EXPECT_EQ(Db().Open(QStringLiteral("SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile WHERE IDNum = ? AND DialysisCode <> '0'"),
                        {idNum}).Number(0), 0);
}

}  // namespace
