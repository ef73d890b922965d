// "Other Request Details" driven offscreen: what it shows per department and site, the specimen of a
// laboratory exam, the STAT preset, the morning pick-up, the BRLO status boxes, the reason of procedure,
// the scheduled moment, and what a caller reads after Continue or any other close.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimeEdit>

#include "platform/db/Connection.h"
#include "requests/RequestData.h"
#include "requests/RequestGlobals.h"
#include "requests/details/RemarksRules.h"
#include "requests/details/frmRemarks.h"
#include "tests/requests/RequestsFixture.h"
#include "tests/support/Keys.h"
#include "session/settings/HospitalSettings.h"
#include "session/checks/CheckValues.h"

namespace {

using requests::Requests;

class RemarksTest : public RequestsTest {
protected:
    // Runs the window for the department and exam with the user's steps; answers whether Continue closed it.
    bool Run(const QString& dept, const QString& exam, std::function<void(frmRemarks&)> steps)
    {
        Ui().OnModal(QStringLiteral("frmRemarks"), [steps](QDialog& dialog) { steps(static_cast<frmRemarks&>(dialog)); });
        return frmRemarks::Show(stay_, dept, exam);
    }
    // The chart's stay the window is opened for, as the chart's header load leaves it.
    session::StayValues stay_ = [] {
        session::StayValues stay;
        stay.TransplantCode = QStringLiteral("0");
        stay.DialysisCode = QStringLiteral("0");
        stay.TransplantLabel = QStringLiteral("Non_Transplant");
        stay.DialysisLabel = QStringLiteral("None");
        return stay;
    }();
    static const requests::RequestDetails& Details() { return Requests().details; }
    static QString Specimen() { return session::Checks().SpecimenCode; }
};

// Whether the control shows when its window does.
bool Shown(const QWidget* control)
{
    return control->isVisibleTo(control->window());
}

TEST_F(RemarksTest, ControlsShownByDepartmentSiteAndSwitch)
{
    struct Case {
        const char* dept;
        const char* site;
        bool scheduled;
        QStringList shown;
        QStringList hidden;
    };
    const Case cases[] = {
        {"LB", "DEMO", false, {"fraSpecimen", "chkAMPickUp"}, {"chkPortable", "fraPT", "cboTransplant", "chkToInclude", "fmaTestDateandTime"}},
        {"XR", "DEMO", true, {"chkPortable", "fraSpecimen", "fmaTestDateandTime"}, {"fraPT", "lblDialysis", "chkToInclude"}},
        {"US", "BRLO", false, {"chkPortable", "cboTransplant", "cboDialysis", "lblTransplant"}, {"chkToInclude", "fraPT"}},
        {"PT", "DEMO", false, {"fraPT"}, {"fraSpecimen", "chkPortable"}},
        {"LB", "BRLO", false, {"chkToInclude", "cboDialysis", "fraSpecimen"}, {"chkPortable"}},
        {"CT", "GYF", false, {"fraSpecimen"}, {"chkPortable", "cboTransplant", "fraPT"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dept) + " at " + c.site);
        session::App().site.SiteCode = QString::fromLatin1(c.site);
        SetSwitch(QStringLiteral("ShowSchedExamReq"), c.scheduled ? "1" : "0");
        const QString exam = QString::fromLatin1(c.dept) == QLatin1String("LB") ? QStringLiteral("L001") : QString();
        Run(c.dept, exam, [&](frmRemarks& w) {
            for (const QString& name : c.shown)
                EXPECT_TRUE(Shown(w.findChild<QWidget*>(name))) << name.toStdString();
            for (const QString& name : c.hidden)
                EXPECT_FALSE(Shown(w.findChild<QWidget*>(name))) << name.toStdString();
            const bool laboratory = QString::fromLatin1(c.dept) == QLatin1String("LB");
            EXPECT_EQ(w.cmdSpecimen->isEnabled(), laboratory);
            EXPECT_EQ(w.lblSpecimen[1]->isEnabled(), laboratory);
            EXPECT_EQ(w.lblRemarks->text(), QString::fromLatin1(c.site) == QLatin1String("GYF")
                                                 ? "Remarks (PLS. CONFIRM TO NURSE ON DUTY)"
                                                 : "Remarks ( Excluding Additional Requests )");
        });
    }
    // Every control the table names is a control of the window.
    frmRemarks& window = frmRemarks::Instance();
    for (const requests::RemarksControlRule& rule : requests::RemarksControlRules())
        EXPECT_NE(window.findChild<QWidget*>(QString::fromLatin1(rule.control)), nullptr) << rule.control;
}

TEST_F(RemarksTest, SpecimenOfALaboratoryExam)
{
    // No specimen choice: "None" and code "0".
    EXPECT_TRUE(Run("LB", "L030", [](frmRemarks& w) {
        EXPECT_EQ(w.lblSpecimen[1]->text(), "None");
        EXPECT_FALSE(Shown(w.Picture1));
        w.Command1_Click();
    }));
    EXPECT_EQ(Specimen(), "0");

    // One specimen: shown and taken.
    EXPECT_TRUE(Run("LB", "L001", [](frmRemarks& w) {
        EXPECT_EQ(w.lblSpecimen[1]->text(), "WHOLE BLOOD (EDTA)");
        w.Command1_Click();
    }));
    EXPECT_EQ(Specimen(), "S01");

    // Several: the list opens, and Continue refuses until one is clicked.
    EXPECT_TRUE(Run("LB", "L010", [this](frmRemarks& w) {
        EXPECT_TRUE(Shown(w.Picture1));
        ASSERT_EQ(w.mshflexSpecimen->rowCount(), 2);
        EXPECT_EQ(w.mshflexSpecimen->item(1, 1)->text(), "PLASMA (FLUORIDE)");
        EXPECT_EQ(w.lblSpecimen[1]->text(), "");
        Ui().Answer(ui::Button::Ok);
        w.Command1_Click();
        ASSERT_EQ(Ui().Boxes().size(), 1);
        EXPECT_EQ(Ui().Boxes()[0].text, "Please select specimen.");
        EXPECT_EQ(Ui().Boxes()[0].icon, ui::Icon::Warning);
        EXPECT_TRUE(Shown(w.Picture1));
        EXPECT_EQ(w.result(), QDialog::Rejected);
        w.mshflexSpecimen_Click(1);
        EXPECT_FALSE(Shown(w.Picture1));
        EXPECT_EQ(w.lblSpecimen[1]->text(), "PLASMA (FLUORIDE)");
        w.Command1_Click();
    }));
    EXPECT_EQ(Specimen(), "S05");

    // Other departments keep "0".
    EXPECT_TRUE(Run("XR", "", [](frmRemarks& w) { w.Command1_Click(); }));
    EXPECT_EQ(Specimen(), "0");
}

TEST_F(RemarksTest, StatPresetBySettingSiteAndPatient)
{
    auto& app = session::App();
    session::SiteSettings().ERAutoRemarks = QStringLiteral("PLEASE PRIORITIZE");
    struct Case {
        const char* what;
        bool clinicalStat;
        const char* site;
        const char* patientType;
        bool stat;
        const char* remarks;
    };
    const Case cases[] = {
        {"preset to STAT", true, "DEMO", "O", true, "PLEASE PRIORITIZE"},
        {"no preset", false, "DEMO", "O", false, ""},
        {"BRLO opens on Routine", true, "BRLO", "O", false, ""},
        {"PEVLO in-patient may not start STAT", true, "PEVLO", "I", false, ""},
        {"PEVLO out-patient", true, "PEVLO", "O", true, "PLEASE PRIORITIZE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        session::SiteSettings().ERClinicalDFSTAT = c.clinicalStat;
        app.site.SiteCode = QString::fromLatin1(c.site);
        // The chart's stay: an admission for "I", an ER visit for "O".
        stay_.IdNum = QLatin1String(c.patientType) == QLatin1String("I") ? QStringLiteral("2600001") : QStringLiteral("2600001B");
        EXPECT_TRUE(Run("XR", "", [&](frmRemarks& w) {
            EXPECT_EQ(w.Option1[1]->isChecked(), c.stat);
            EXPECT_EQ(w.txtRemarks->toPlainText(), c.remarks);
            w.Command1_Click();
        }));
        EXPECT_EQ(Details().RequestIsStat, c.stat ? "Y" : "N");
        EXPECT_EQ(Details().RequestRemarks, c.remarks);
    }
    // Choosing Routine empties the remarks; choosing STAT puts the setting's text back.
    Run("XR", "", [](frmRemarks& w) {
        w.Option1[0]->click();
        EXPECT_EQ(w.txtRemarks->toPlainText(), "");
        w.Option1[1]->click();
        EXPECT_EQ(w.txtRemarks->toPlainText(), "PLEASE PRIORITIZE");
    });
}

TEST_F(RemarksTest, MorningPickUpAndPreviousSample)
{
    session::App().site.SiteCode = QStringLiteral("BRLO");
    EXPECT_TRUE(Run("LB", "L001", [](frmRemarks& w) {
        w.Option1[1]->click();
        w.chkAMPickUp->click();
        EXPECT_TRUE(w.Option1[0]->isChecked());
        EXPECT_FALSE(w.Option1[1]->isEnabled());
        EXPECT_EQ(w.txtRemarks->toPlainText(), "In AM PICK UP");
        EXPECT_FALSE(Shown(w.chkToInclude));

        w.chkAMPickUp->click();
        EXPECT_TRUE(w.Option1[1]->isEnabled());
        EXPECT_EQ(w.txtRemarks->toPlainText(), "");
        EXPECT_TRUE(Shown(w.chkToInclude));

        w.chkAMPickUp->click();
        w.Command1_Click();
    }));
    EXPECT_TRUE(Details().AMPickUp);
    EXPECT_FALSE(Details().IncludePreviousSample);
    EXPECT_EQ(Details().RequestIsStat, "N");
    EXPECT_EQ(Details().RequestRemarks, "In AM PICK UP");

    EXPECT_TRUE(Run("LB", "L001", [](frmRemarks& w) {
        w.chkToInclude->click();
        EXPECT_FALSE(Shown(w.chkAMPickUp));
        w.Command1_Click();
    }));
    EXPECT_TRUE(Details().IncludePreviousSample);
    EXPECT_FALSE(Details().AMPickUp);
}

// At BRLO the status boxes change the codes handed back; nothing reaches the server until the chart's
// request save sends the request, inside its transaction.
TEST_F(RemarksTest, TransplantAndDialysisAtBRLOAreHandedBackNotStored)
{
    const QString idNum = build::AddAdmission(Db(), {.TransplantID = "0", .DialysisID = "0"});
    auto& app = session::App();
    stay_.IdNum = idNum;
    app.site.SiteCode = QStringLiteral("BRLO");
    EXPECT_TRUE(Run("US", "", [](frmRemarks& w) {
        EXPECT_EQ(w.cboTransplant->currentText(), "Non_Transplant");
        EXPECT_EQ(w.cboDialysis->currentText(), "None");
        w.cboDialysis->setCurrentIndex(2);
        w.Command1_Click();
    }));
    EXPECT_EQ(Details().DialysisCode, "2");
    EXPECT_EQ(Details().TransplantCode, "0");  // the loaded label is no item: the loaded code stands
    db::Recordset stored = Db().Open(QStringLiteral("SELECT DialysisID FROM PATIENT_DATA..tbPatient2 WHERE IDNum = ?"), {idNum});
    EXPECT_EQ(stored.Text(0), "0");

    {
        db::Transaction transaction(Db());
        requests::data::SaveTransplantAndDialysis(Db(), idNum, Details().TransplantCode, Details().DialysisCode);
    }  // not committed: the request was not sent
    EXPECT_EQ(Db().Open(QStringLiteral("SELECT DialysisID FROM PATIENT_DATA..tbPatient2 WHERE IDNum = ?"), {idNum}).Text(0), "0");
    {
        db::Transaction transaction(Db());
        requests::data::SaveTransplantAndDialysis(Db(), idNum, Details().TransplantCode, Details().DialysisCode);
        transaction.Commit();
    }
    EXPECT_EQ(Db().Open(QStringLiteral("SELECT DialysisID FROM PATIENT_DATA..tbPatient2 WHERE IDNum = ?"), {idNum}).Text(0), "2");
}

TEST_F(RemarksTest, ReasonOfProcedureRequiredForImagingAtGYF)
{
    session::App().site.SiteCode = QStringLiteral("GYF");
    EXPECT_TRUE(Run("XR", "", [this](frmRemarks& w) {
        Ui().Answer(ui::Button::Ok);
        w.Command1_Click();
        ASSERT_EQ(Ui().Boxes().size(), 1);
        EXPECT_EQ(Ui().Boxes()[0].text, "Please enter reason of procedure.");
        EXPECT_EQ(Ui().Boxes()[0].icon, ui::Icon::Critical);
        EXPECT_EQ(w.DeptID, "XR");
        w.txtReason->setFocus();
        Type(*w.txtReason, "r/o fracture");
        w.chkPortable->click();
        w.Command1_Click();
    }));
    EXPECT_EQ(Details().RequestReason, "R/O FRACTURE");
    EXPECT_TRUE(Details().UsePortableMachine);
    // A laboratory exam needs none.
    EXPECT_TRUE(Run("LB", "L001", [](frmRemarks& w) { w.Command1_Click(); }));
    EXPECT_EQ(Ui().Boxes().size(), 1);
}

// A refused moment leaves the window as it was: its department and exam stay, so the next Continue
// checks the specimen again, and no result is written.
TEST_F(RemarksTest, ScheduledMomentRefusedThenTaken)
{
    SetSwitch(QStringLiteral("ShowSchedExamReq"), "1");
    EXPECT_TRUE(Run("LB", "L010", [this](frmRemarks& w) {
        EXPECT_EQ(w.dtpDateSched->date(), FixedNow().date());
        w.mshflexSpecimen_Click(0);
        w.txtRemarks->setPlainText(QStringLiteral("FASTING SINCE 10 PM"));
        w.dtpDateSched->setDate(FixedNow().date().addDays(-1));
        Ui().Answer(ui::Button::Ok);
        w.Command1_Click();
        ASSERT_EQ(Ui().Boxes().size(), 1);
        EXPECT_EQ(Ui().Boxes()[0].text, "Invalid date or time. Must not be earlier than the current date or time.");
        EXPECT_EQ(w.DeptID, "LB");
        EXPECT_EQ(w.ExamID, "L010");
        EXPECT_EQ(Details().RequestRemarks, "");
        EXPECT_EQ(Details().ScheduledTestDateTime, "");

        // The specimen is still checked on the next Continue.
        session::Checks().SpecimenCode.clear();
        Ui().Answer(ui::Button::Ok);
        w.Command1_Click();
        EXPECT_EQ(Ui().Boxes().last().text, "Please select specimen.");

        w.mshflexSpecimen_Click(0);
        w.dtpDateSched->setDate(QDate(2027, 1, 1));
        w.dtpTimeSched->setTime(QTime(7, 5, 0));
        w.Command1_Click();
    }));
    EXPECT_EQ(Details().ScheduledTestDateTime, "01/01/2027 07:05:00 AM");
    EXPECT_EQ(Details().RequestRemarks, "FASTING SINCE 10 PM");
    EXPECT_EQ(Specimen(), "S02");
    // The next showing starts at the chosen moment.
    Run("XR", "", [](frmRemarks& w) {
        EXPECT_EQ(w.dtpDateSched->date(), QDate(2027, 1, 1));
        EXPECT_EQ(w.dtpTimeSched->time(), QTime(7, 5, 0));
    });
}

// Any close but Continue tells the caller so, and leaves no previous exam's details to read.
TEST_F(RemarksTest, ClosedWithoutContinueHandsBackNothing)
{
    EXPECT_TRUE(Run("US", "", [](frmRemarks& w) {
        w.Option1[1]->click();
        w.txtRemarks->setPlainText(QStringLiteral("BEDSIDE"));
        w.chkPortable->click();
        w.Command1_Click();
    }));
    EXPECT_EQ(Details().RequestIsStat, "Y");
    EXPECT_FALSE(Run("LB", "L010", [](frmRemarks& w) { w.reject(); }));
    EXPECT_EQ(Details().RequestIsStat, "");
    EXPECT_EQ(Details().RequestRemarks, "");
    EXPECT_FALSE(Details().UsePortableMachine);
    EXPECT_EQ(Specimen(), "");  // several specimens, none picked
}

}  // namespace
