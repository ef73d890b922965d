// One call starts the whole program afresh: the program-wide values and every registry the subsystems
// keep (wired commands, links between windows, the chart opener, the look-up hooks, window instances); and
// the hand-over folders that programs leave in the temporary folder.
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <memory>

#include "app/ProgramWiring.h"
#include "patients/lookups/LinkedWindows.h"
#include "patients/list/PatientListCommands.h"
#include "registration/data/CodeLookup.h"
#include "registration/RegistrationGlobals.h"
#include "session/shared/MenuCommands.h"
#include "session/picklist/frmSearcher.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ErTest.h"
#include "tests/support/PickKeyForTests.h"

namespace {

using ProgramStateTest = ErTest;

TEST_F(ProgramStateTest, OneResetStartsEveryRegistryAfresh)
{
    app::WireProgram();
    session::WireSetter(QStringLiteral("lblCS_Visibility"), [](bool) {});
    patients::Links().UpdateERRecord = [] {};
    patients::Links().MedicalCertificate = [](const QString&, const QString&) {};
    int chartsOpened = 0;
    patients::SetChartOpener([&chartsOpened](patients::ChartTab, const patients::ChartStay&) { ++chartsOpened; });
    registration::SetPrcExpiredCheck([](const QString&) { return true; });
    registration::Registration().strRegType = QStringLiteral("M");
    session::App().patient.CurrentPatient(PickKeyForTests()).IdNum = QStringLiteral("2600002B");
    QPointer<frmSearcher> window = &frmSearcher::Instance();
    ASSERT_FALSE(session::WiredCommandNames().isEmpty());
    ASSERT_TRUE(patients::Links().RegistrationFromOPD);

    session::ResetProgramState();
    session::App().session.connection = &Db();

    EXPECT_EQ(session::WiredCommandNames(), QStringList());
    EXPECT_EQ(session::WiredSetterNames(), QStringList());
    EXPECT_FALSE(patients::Links().UpdateERRecord);
    EXPECT_FALSE(patients::Links().MedicalCertificate);
    EXPECT_FALSE(patients::Links().RegistrationFromOPD);
    EXPECT_FALSE(registration::IsPRCExpired(QStringLiteral("D001")));
    EXPECT_TRUE(registration::Registration().strRegType.isEmpty());
    EXPECT_TRUE(session::App().patient.CurrentPatient(PickKeyForTests()).IdNum.isEmpty());
    EXPECT_TRUE(window.isNull()) << "an open window instance is closed";
    EXPECT_FALSE(session::FormInstance<frmSearcher>::Loaded());
    Ui().Answer(ui::Button::Ok);
    patients::OpenChart(patients::ChartTab::Orders);
    EXPECT_EQ(chartsOpened, 0);
    ASSERT_EQ(Ui().Boxes().size(), 1);
    EXPECT_EQ(Ui().Boxes()[0].text, "The patient's chart is not available yet.");
}

// (): a program's start as far as its hand-over folder goes; says the folder and keeps running until its go.
int StartProgram(const QStringList&)
{
    Say(QFileInfo(session::HandOverFile(QStringLiteral("Trauma.jpg"))).absolutePath());
    SayReadyAndWaitForGo();
    return 0;
}
const ChildRoutineRegistration kStartProgram("start-program-for-hand-over", StartProgram);

class HandOverFoldersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp_.isValid());
        oldTemp_ = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(temp_.path()));  // the programs started here use this one
    }
    void TearDown() override
    {
        for (auto& program : programs_)
            if (program->state() != QProcess::NotRunning) {
                program->kill();
                program->waitForFinished();
            }
        oldTemp_.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", oldTemp_);
    }

    // Starts a program and answers its folder once it is set.
    QString Start()
    {
        programs_.push_back(StartChild(QStringLiteral("start-program-for-hand-over"), {}));
        QProcess& program = *programs_.back();
        QStringList lines;
        while (lines.size() < 2 && program.state() == QProcess::Running) {
            if (program.canReadLine())
                lines.append(QString::fromUtf8(program.readLine()).trimmed());
            else
                program.waitForReadyRead(1000);
        }
        EXPECT_EQ(lines.value(1), QStringLiteral("ready")) << lines.join(u'\n').toStdString();
        return lines.value(0);
    }

    QTemporaryDir temp_;
    QByteArray oldTemp_;
    std::vector<std::unique_ptr<QProcess>> programs_;
};

// A program killed before its end leaves its hand-over folder; the next program to start removes it and
// leaves those of programs still running.
TEST_F(HandOverFoldersTest, AStartRemovesTheFoldersOfKilledProgramsAndKeepsThoseOfRunningOnes)
{
    const QString killed = Start();
    const QString running = Start();
    ASSERT_TRUE(QFileInfo(killed).isDir());
    ASSERT_NE(killed, running);
    ASSERT_TRUE(QFile(QDir(killed).filePath(QStringLiteral("Trauma.jpg"))).open(QIODevice::WriteOnly));
    programs_[0]->kill();
    programs_[0]->waitForFinished();
    ASSERT_TRUE(QFileInfo(killed).isDir()) << "a killed program removes nothing";

    // Folders that are no program's, or whose program cannot be told, are left as they are.
    const QStringList others = {QStringLiteral("er-module-Ab12Cd"), QStringLiteral("er-module-notapid-Ab12Cd"),
                                QStringLiteral("other-999999-Ab12Cd")};
    for (const QString& other : others)
        ASSERT_TRUE(QDir(temp_.path()).mkdir(other));

    const QString started = Start();
    EXPECT_FALSE(QFileInfo::exists(killed)) << "the killed program's folder stayed";
    EXPECT_TRUE(QFileInfo(running).isDir()) << "a running program's folder went";
    EXPECT_TRUE(QFileInfo(started).isDir());
    for (const QString& other : others)
        EXPECT_TRUE(QFileInfo(QDir(temp_.path()).filePath(other)).isDir()) << other.toStdString();

    // A program that ends removes its own.
    programs_[1]->write("go\n");
    EXPECT_TRUE(programs_[1]->waitForFinished(60000));
    EXPECT_FALSE(QFileInfo::exists(running));
}

}  // namespace
