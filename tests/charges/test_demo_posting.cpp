// The demo hospital as a new user meets it in Post Charges: most open ER visits can be charged, and a
// few show each cash refusal.
#include <QLineEdit>

#include "charges/window/OpenChargePosting.h"
#include "charges/window/frmCharge.h"
#include "platform/server/EmbeddedServer.h"
#include "platform/ui/MsgBox.h"
#include "session/core/ProgramState.h"
#include "session/mainwindow/FamilyComponents.h"
#include "session/settings/HospitalSettings.h"
#include "tests/support/ErTest.h"
#include "tests/support/PickKeyForTests.h"

namespace {

class DemoPostingTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        server::LoadDemoData(Db());
        session::CreateFamilyComponents();
        session::SetUpCodeSearch();
        session::ConnectFamilyComponents([this] { return CurrentUser().ConnectionString(); });
        LoadHospitalSettings();
    }
    void TearDown() override
    {
        charges::frmCharge::Unload();
        ErTest::TearDown();
    }
};

TEST_F(DemoPostingTest, MostOpenVisitsCanBeChargedAndAFewShowTheCashRefusals)
{
    QStringList opened, refusals;
    for (db::Recordset visit = Db().Open("SELECT O.IDNum, O.HospNum FROM PATIENT_DATA..tbOutPatient O JOIN PATIENT_DATA..tbERMaster E "
                                         "ON E.IDNum = O.IDNum WHERE O.DcrDate IS NULL AND O.RecordStatus <> 'R' ORDER BY O.IDNum");
         !visit.Eof(); visit.MoveNext()) {
        auto& patient = session::App().patient.CurrentPatient(PickKeyForTests());
        patient.IdNum = visit.Text(0);
        patient.HospNum = visit.Text(1);
        patient.PatientType = QStringLiteral("O");
        session::PatientHeader header;
        header.txtID = visit.Text(0);
        header.txtPno = visit.Text(1);
        charges::frmCharge::Unload();
        const qsizetype boxes = Ui().Boxes().size();
        if (Ui().PendingAnswers() == 0)
            Ui().Answer(ui::Button::Ok);  // for a refusal, if one comes
        charges::OpenChargePosting(header);
        if (Ui().Boxes().size() > boxes) {
            EXPECT_EQ(Ui().Boxes().size(), boxes + 1);
            refusals << Ui().Boxes().last().text;
        } else {
            ASSERT_TRUE(charges::frmCharge::Loaded()) << visit.Text(0).toStdString();
            EXPECT_EQ(charges::frmCharge::Instance().txtId->text(), visit.Text(0));
            opened << visit.Text(0);
        }
    }
    // The answer kept for a refusal that did not come.
    if (Ui().PendingAnswers() > 0)
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("done"));
    EXPECT_GE(opened.size(), 3 * refusals.size()) << qPrintable(refusals.join('\n'));
    EXPECT_TRUE(opened.contains("2600001B")) << "the shift's first patient";
    for (const char* refusal : {"The patient's account has been placed under cash basis", "The patient's OPD registration is tag as OPD Cash"})
        EXPECT_FALSE(refusals.filter(QString::fromLatin1(refusal)).isEmpty()) << refusal;
}

}  // namespace
