// The main window's commands open the patient look-ups, and on the demo hospital each look-up has rows.
#include <QMdiArea>
#include <QTableWidget>

#include "patients/lookups/ERAdmissionData.h"
#include "patients/lookups/LookupCommands.h"
#include "patients/lookups/OPDCommunicationData.h"
#include "patients/lookups/PatientIndexData.h"
#include "patients/lookups/RegisteredPatientsData.h"
#include "patients/lookups/frmListERAdmission.h"
#include "patients/lookups/frmOPDCommunication.h"
#include "patients/lookups/frmPatientIndex.h"
#include "platform/server/EmbeddedServer.h"
#include "session/mainwindow/MainWindowControls.h"
#include "session/shared/MenuCommands.h"
#include "session/mainwindow/mdiERMenu.h"
#include "session/core/FormInstance.h"
#include "tests/patients/PatientsFixture.h"

namespace {

class LookupCommandsTest : public PatientsTest {
protected:
    void SetUp() override
    {
        PatientsTest::SetUp();
        server::LoadDemoData(Db());
        patients::WireLookupCommands();
    }
};

TEST_F(LookupCommandsTest, EveryWiredNameIsAControlThatRunsACommand)
{
    const QStringList names = session::WiredCommandNames();
    EXPECT_EQ(names.size(), 3);
    for (const QString& name : names) {
        const session::ControlKind kind = session::KindOfControl(name);
        EXPECT_TRUE(kind == session::ControlKind::MenuItem || kind == session::ControlKind::MemberCommand) << name.toStdString();
    }
}

TEST_F(LookupCommandsTest, TheMenuCommandsOpenTheWindowsOverTheDemoHospital)
{
    session::mdiERMenu main;
    Ui().OnModal(QStringLiteral("frmListERAdmission"), [](QDialog& dialog) {
        auto& window = static_cast<frmListERAdmission&>(dialog);
        EXPECT_GE(window.mshflexList->rowCount(), 2);
        EXPECT_TRUE(window.mshflexList->isEnabled());
    });
    main.Click(QStringLiteral("mnuERPatientAdmission"));

    Ui().OnModal(QStringLiteral("frmPatientIndex"), [this](QDialog& dialog) {
        auto& window = static_cast<frmPatientIndex&>(dialog);
        window.txtHospNum->setText(QStringLiteral("100003"));
        bool cancel = false;
        window.txtHospNum_Validate(cancel);
        EXPECT_EQ(Column(*window.grdAdmissionList, 2), QStringList({"2600002B", "2514001B", "2514002B"}));
        EXPECT_EQ(window.grdUpdates->rowCount(), 7) << "four updates and the registration of each of three visits";
    });
    main.Click(QStringLiteral("mnuUpdatePatient"));

    main.Click(QStringLiteral("cmdOPDCom"));
    ASSERT_TRUE(session::FormInstance<frmOPDCommunication>::Loaded());
    EXPECT_EQ(frmOPDCommunication::Instance().flxOPDPxList->rowCount(), 2);
    EXPECT_EQ(main.MdiArea()->subWindowList().size(), 1) << "a child window of the main window";
}

TEST_F(LookupCommandsTest, TheDemoHospitalHasRowsForEveryList)
{
    EXPECT_GE(patients::AdmissionRequests().RecordCount(), 2);
    EXPECT_GE(patients::WaitingOPDReferrals().RecordCount(), 2);
    EXPECT_GE(patients::RegisteredERPatients(false, {}, {}, {}).RecordCount(), 12);
    EXPECT_GE(patients::RegisteredERPatients(true, {}, {}, {}).RecordCount(), 8);
    EXPECT_EQ(patients::PastConsultations(QStringLiteral("100003")).RecordCount(), 3);
}

}  // namespace
