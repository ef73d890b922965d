// The medical certificate: its texts loaded, saved with the log row in one transaction, and printed.
#include <QDir>

#include "er_record/certificate/MedicalCertificateSave.h"
#include "er_record/certificate/frmMedCert.h"
#include "patients/lookups/LinkedWindows.h"
#include "platform/reports/Report.h"
#include "er_record/ERRecordCommands.h"
#include "session/shared/MenuCommands.h"
#include "tests/er_record/ERRecordFixture.h"
#include "tests/support/FailingStatements.h"
#include "tests/support/PickKeyForTests.h"

namespace {

using er_record::frmMedCert;

class MedicalCertificateTest : public ERRecordTest {
protected:
    void SetUp() override
    {
        ERRecordTest::SetUp();
        idNum_ = AddVisit({}, {{"DischargeRemarks", "REST FOR 3 DAYS"}}, {{"Findings", "DENGUE FEVER"}, {"Medications", "PARACETAMOL"}});
    }
    void TearDown() override
    {
        frmMedCert::Unload();
        ERRecordTest::TearDown();
    }

    frmMedCert& OpenCertificate(const QString& idNum, const QString& name = QStringLiteral("REYES, ANA CRUZ"))
    {
        frmMedCert& w = frmMedCert::Instance();
        w.IdNum = idNum;
        w.PName = name;
        w.Form_Load();
        return w;
    }
    QStringList Stored(const QString& idNum)
    {
        const db::Recordset h = Db().Open(QStringLiteral("SELECT Findings, Medications FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = ?"), {idNum});
        const db::Recordset e = Db().Open(QStringLiteral("SELECT DischargeRemarks FROM PATIENT_DATA..tbERMaster WHERE IDNum = ?"), {idNum});
        const auto text = [](const db::Recordset& rs, const char* column) { return rs.Eof() ? QStringLiteral("(no row)") : rs.Text(QLatin1String(column)); };
        return {text(h, "Findings"), text(h, "Medications"), text(e, "DischargeRemarks")};
    }
    int CertificateLogRows()
    {
        return Db().Open(QStringLiteral("SELECT COUNT(*) FROM STATION..tbStationLogs WHERE Remarks LIKE 'Print Medical Certificate:%'")).Int(0);
    }

    QString idNum_;
};

TEST_F(MedicalCertificateTest, OpeningShowsTheStoredTextsAndTypedApostrophesBecomeBackquotes)
{
    frmMedCert& w = OpenCertificate(idNum_);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Medical Certificate - REYES, ANA CRUZ (") + idNum_ + u')');
    EXPECT_EQ(w.txtFindings->toPlainText(), QStringLiteral("DENGUE FEVER"));
    EXPECT_EQ(w.txtMedications->toPlainText(), QStringLiteral("PARACETAMOL"));
    EXPECT_EQ(w.txtRemarks->toPlainText(), QStringLiteral("REST FOR 3 DAYS"));
    w.txtRemarks->moveCursor(QTextCursor::End);
    Type(*w.txtRemarks, QStringLiteral(", DON'T"));
    EXPECT_EQ(w.txtRemarks->toPlainText(), QStringLiteral("REST FOR 3 DAYS, DON`T"));
    frmMedCert::Unload();
    EXPECT_EQ(OpenCertificate(idNum_, QString()).windowTitle(), QStringLiteral("Medical Certificate -  (") + idNum_ + u')');
}

TEST_F(MedicalCertificateTest, SaveAndPrintWritesTheTextsAndLogRowThenPrintsTheCertificate)
{
    frmMedCert& w = OpenCertificate(idNum_);
    w.txtFindings->setPlainText(QStringLiteral("DENGUE FEVER WITHOUT WARNING SIGNS"));
    w.txtRemarks->setPlainText(QStringLiteral("O'BRIEN'S CLINIC FOLLOW-UP"));  // pasted: the apostrophe stays

    ScriptValidation(false);  // nobody signs in: nothing happens, the window stays
    w.cmdMedOption_Click(0);
    EXPECT_EQ(Stored(idNum_), QStringList({"DENGUE FEVER", "PARACETAMOL", "REST FOR 3 DAYS"}));
    EXPECT_TRUE(Reports().Openings().isEmpty());
    EXPECT_NE(w.result(), QDialog::Accepted);

    ScriptValidation(true);
    Ui().OnModal(QStringLiteral("frmReportMedicationsheet"), [](QDialog& sheet) { sheet.close(); });
    w.cmdMedOption_Click(0);
    EXPECT_TRUE(BoxTexts().isEmpty());
    EXPECT_EQ(Stored(idNum_), QStringList({"DENGUE FEVER WITHOUT WARNING SIGNS", "PARACETAMOL", "O'BRIEN'S CLINIC FOLLOW-UP"}));
    const db::Recordset log = StationLog();
    ASSERT_EQ(log.RecordCount(), 1);
    EXPECT_EQ(log.Text(QStringLiteral("Remarks")),
              QStringLiteral("Print Medical Certificate:DENGUE FEVER WITHOUT WARNING SIGNS;PARACETAMOL;O'BRIEN'S CLINIC FOLLOW-UP"));
    EXPECT_EQ(log.Text(QStringLiteral("UserID")), TestUser());
    EXPECT_EQ(log.Text(QStringLiteral("Idnum")), idNum_);

    ASSERT_EQ(Reports().Openings().size(), 1);
    const reports::Opening& certificate = Reports().Openings()[0];
    EXPECT_TRUE(certificate.name.endsWith(QStringLiteral("CertificateOutPatient.rpt")));
    EXPECT_EQ(certificate.values, QVariantList{idNum_});
    EXPECT_EQ(certificate.caption, QStringLiteral("Medical Certificate"));
    EXPECT_EQ(certificate.outcome, reports::Opening::Outcome::ShownModal);
    EXPECT_EQ(w.result(), QDialog::Accepted);
    const QString pdf = QDir(ProgramFolder()).filePath(QStringLiteral("certificate.pdf"));
    certificate.report->WritePdf(pdf);
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("MEDICAL CERTIFICATE"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("DENGUE FEVER WITHOUT WARNING SIGNS"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("ANA CRUZ REYES"))) << text.toStdString();
}

TEST_F(MedicalCertificateTest, AVisitWithoutItsRecordsOrChangedElsewhereIsRefusedAndNothingWrittenOrPrinted)
{
    const QString noErRow = AddVisit();
    Db().Execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbERMaster WHERE IDNum = ?"), {noErRow});
    const QString noHistory = AddVisit();
    Db().Execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = ?"), {noHistory});
    struct Case {
        const char* name;
        QString idNum;
        std::function<void()> meanwhile;
        QString box;
    };
    const Case cases[] = {
        {"no ER row", noErRow, [] {}, er_record::kNoCertificateRecord},
        {"no history row", noHistory, [] {}, er_record::kNoCertificateRecord},
        {"the ER record saved at another workstation", idNum_,
         [this] {
             OpenSecondWorkstation()->Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatientHistory SET Findings = 'OTHER' WHERE IDNum = ?"),
                                              {idNum_});
         },
         er_record::kCertificateChangedElsewhere},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmMedCert& w = OpenCertificate(c.idNum);
        w.txtMedications->setPlainText(QStringLiteral("TYPED MEDICATIONS"));
        c.meanwhile();
        const QStringList stored = Stored(c.idNum);
        const int boxes = int(BoxTexts().size());
        ScriptValidation(true);
        Ui().Answer(ui::Button::Ok);
        w.cmdMedOption_Click(0);
        EXPECT_EQ(BoxTexts().mid(boxes), QStringList{c.box});
        EXPECT_EQ(Stored(c.idNum), stored);
        EXPECT_EQ(w.txtMedications->toPlainText(), QStringLiteral("TYPED MEDICATIONS")) << "what was typed stays";
        EXPECT_NE(w.result(), QDialog::Accepted);
        frmMedCert::Unload();
    }
    EXPECT_EQ(CertificateLogRows(), 0);
    EXPECT_TRUE(Reports().Openings().isEmpty());
}

TEST_F(MedicalCertificateTest, AFaultAtTheThirdUpdateLeavesFindingsAndMedicationsUnchanged)
{
    frmMedCert& w = OpenCertificate(idNum_);
    w.txtFindings->setPlainText(QStringLiteral("NEW FINDINGS"));
    w.txtMedications->setPlainText(QStringLiteral("NEW MEDICATIONS"));
    w.txtRemarks->setPlainText(QStringLiteral("NEW REMARKS"));
    {
        FailingStatements failing(Db(), QStringLiteral("SET DischargeRemarks"), FailingStatements::Transactions::Pass);
        ScriptValidation(true);
        Ui().Answer(ui::Button::Ok);
        w.cmdMedOption_Click(0);
        EXPECT_EQ(failing.Failures(), 1);
    }
    ASSERT_EQ(BoxTexts().size(), 1);
    EXPECT_TRUE(BoxTexts()[0].contains(FailingStatements::Text()));
    EXPECT_EQ(Stored(idNum_), QStringList({"DENGUE FEVER", "PARACETAMOL", "REST FOR 3 DAYS"}));
    EXPECT_EQ(CertificateLogRows(), 0);
    EXPECT_TRUE(Reports().Openings().isEmpty());
    EXPECT_TRUE(frmMedCert::Loaded());

    // Saved again once the server answers, each text as typed.
    ScriptValidation(true);
    Ui().OnModal(QStringLiteral("frmReportMedicationsheet"), [](QDialog& sheet) { sheet.close(); });
    w.cmdMedOption_Click(0);
    EXPECT_EQ(Stored(idNum_), QStringList({"NEW FINDINGS", "NEW MEDICATIONS", "NEW REMARKS"}));
    EXPECT_EQ(CertificateLogRows(), 1);
}

TEST_F(MedicalCertificateTest, TheMenuAndThePatientIndexOpenItForTheirVisit)
{
    er_record::WireERRecordCommands();
    session::App().patient.CurrentPatient(PickKeyForTests()).IdNum = idNum_;
    session::App().patient.CurrentPatient(PickKeyForTests()).PatientName = QStringLiteral("REYES, ANA CRUZ");
    QStringList titles;
    const auto close = [&titles](QDialog& d) {
        titles << d.windowTitle();
        d.reject();
    };
    Ui().OnModal(QStringLiteral("frmMedCert"), close);
    session::WiredCommand(QStringLiteral("mnuMedCertificate"))();
    const QString other = AddVisit();
    Ui().OnModal(QStringLiteral("frmMedCert"), close);
    patients::ShowMedicalCertificate(other, QStringLiteral("INDEX NAME"));
    EXPECT_EQ(titles, QStringList({QStringLiteral("Medical Certificate - REYES, ANA CRUZ (") + idNum_ + u')',
                                   QStringLiteral("Medical Certificate - INDEX NAME (") + other + u')'}));
    EXPECT_EQ(CertificateLogRows(), 0) << "Close writes nothing";
}

}  // namespace
