// The registration window's RFID card reader over a serial port: a pseudo-terminal stands in for the
// reader, so the test reads the command lines the reader receives and answers with card replies.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>

#include "platform/devices/RfidReader.h"
#include "registration/window/RegistrationCommands.h"
#include "session/mainwindow/FamilyComponents.h"
#include "session/shared/MenuCommands.h"
#include "session/settings/RfidSettingsFile.h"
#include "tests/registration/RegistrationFixture.h"
#include "tests/support/Builders.h"
#include "tests/support/PseudoTerminal.h"

namespace {

const QByteArray kStartLines =
    "connect\r\nsetantennaconfiguration .power 150\r\nsetattr .attnum 140 .atttype B .attvalue 2\r\ninventory\r\n";

class RfidReaderTest : public RegistrationTest {
protected:
    void SetUp() override
    {
        RegistrationTest::SetUp();
        session::CreateFamilyComponents();
        session::ConnectFamilyComponents([this] { return CurrentUser().ConnectionString(); });
        SetSwitch(QStringLiteral("EREnableRFID"), QStringLiteral("1"));
        // Port numbers name devices in the test's own folder.
        devices::SetSerialDeviceStem(ProgramFolder() + QStringLiteral("/ttyS"));
        ASSERT_TRUE(reader.Valid());
    }
    void TearDown() override
    {
        RegistrationTest::TearDown();
        devices::SetSerialDeviceStem(QStringLiteral("/dev/ttyS"));
    }

    // The settings file with the reader on port 3 (written in capitals), which is the pseudo-terminal
    // (a pseudo-terminal takes no parity).
    void ReaderOnPort3(const QString& port = QStringLiteral("COM3"), const QString& dataBits = QStringLiteral("8"))
    {
        ASSERT_TRUE(QFile::link(reader.Device(), ProgramFolder() + QStringLiteral("/ttyS2")));
        ASSERT_TRUE(session::WriteRfidSettings(session::RfidSettingsPath(),
                                               {port, QStringLiteral("9600"), QStringLiteral("None"), dataBits,
                                                QStringLiteral("1"), QStringLiteral("150"), QStringLiteral("Low")}));
    }
    // A card held to the reader; answers when the window has taken it into the last-name box.
    bool ShowCard(frmRegister& window, const QByteArray& reply)
    {
        reader.Write(reply);
        return PseudoTerminal::RunUntil([&] { return !window.txtName[0]->text().isEmpty(); });
    }

    PseudoTerminal reader;
};

TEST_F(RfidReaderTest, ACardOfNobodyOnFileStartsANewPatientAndTheReaderAgain)
{
    ReaderOnPort3();
    frmRegister& window = Open();
    EXPECT_EQ(reader.ReadUntil("inventory\r\n"), kStartLines);

    ASSERT_TRUE(ShowCard(window, ",,E20000172211014418901234,1,-61\r\n"));
    EXPECT_EQ(window.txtName[0]->text(), QStringLiteral("E2000017"));
    // The search ran: nobody on file, so the window is ready for a new patient.
    EXPECT_TRUE(window.optType[1]->isChecked());
    EXPECT_FALSE(window.SearchOnEnter);
    EXPECT_TRUE(window.txtHospital[0]->text().isEmpty());
    // Stopped for the search, started again for the next card.
    EXPECT_EQ(reader.ReadUntil("inventory\r\n"), "abort\r\n" + kStartLines);
    EXPECT_TRUE(Ui().Boxes().isEmpty());
}

TEST_F(RfidReaderTest, ACardOfAPatientOnFileFillsTheWindowAndTheReaderRests)
{
    const QString hospNum = build::AddPatient(Db(), {.LastName = "AB12CD34", .FirstName = "JUAN", .Sex = "M",
                                                     .BirthDate = QDate(1980, 5, 1)});
    ReaderOnPort3();
    frmRegister& window = Open();
    reader.ReadUntil("inventory\r\n");

    ASSERT_TRUE(ShowCard(window, ",,AB12CD34\r\n"));
    EXPECT_EQ(window.txtHospital[0]->text(), hospNum);
    EXPECT_EQ(window.txtName[1]->text(), QStringLiteral("JUAN"));
    EXPECT_EQ(reader.ReadUntil("abort\r\n"), "abort\r\n");
    EXPECT_FALSE(window.commRFID->IsOpen());
}

// A new patient being typed when a card is held to the reader: the clerk is asked first. No keeps every
// box as typed (the card's tag goes into none of them); Yes clears the window and searches the card.
TEST_F(RfidReaderTest, ACardReadWhileANewPatientIsTypedAsksFirst)
{
    const QString question = QStringLiteral("An RFID card was read. Searching its patient will clear the information typed.\n\n"
                                            "Do you want to proceed?");
    ReaderOnPort3();
    frmRegister& window = Open();
    reader.ReadUntil("inventory\r\n");
    // The last name searched (nobody on file), then the first name typed for the new patient.
    window.txtName[0]->setFocus();
    Type(*window.txtName[0], QStringLiteral("REYES"));
    Press(*window.txtName[0], Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_TRUE(window.optType[1]->isChecked());
    reader.ReadUntil("inventory\r\n");
    Type(*window.txtName[1], QStringLiteral("ROSARIO"));

    const auto cardShown = [&](const QByteArray& reply) {
        const qsizetype boxes = Ui().Boxes().size();
        const QString lastName = window.txtName[0]->text();
        reader.Write(reply);
        return PseudoTerminal::RunUntil([&] { return Ui().Boxes().size() > boxes || window.txtName[0]->text() != lastName; });
    };
    Ui().Answer(ui::Button::No);
    ASSERT_TRUE(cardShown(",,E28011606000020,1,-61\r\n"));
    ASSERT_FALSE(Ui().Boxes().isEmpty()) << window.txtName[0]->text().toStdString();
    EXPECT_EQ(Ui().Boxes().last().text, question);
    EXPECT_EQ(window.txtName[0]->text(), QStringLiteral("REYES"));
    EXPECT_EQ(window.txtName[1]->text(), QStringLiteral("ROSARIO"));

    Ui().Answer(ui::Button::Yes);
    ASSERT_TRUE(cardShown(",,E28011606000020,1,-61\r\n"));
    EXPECT_EQ(Ui().Boxes().last().text, question);
    ASSERT_TRUE(PseudoTerminal::RunUntil([&] { return window.txtName[0]->text() == QStringLiteral("E2801160"); }));
    EXPECT_TRUE(window.txtName[1]->text().isEmpty());
    EXPECT_TRUE(window.optType[1]->isChecked());
}

TEST_F(RfidReaderTest, ClosingTheWindowStopsTheReader)
{
    ReaderOnPort3();
    frmRegister& window = Open();
    reader.ReadUntil("inventory\r\n");
    window.close();
    EXPECT_EQ(reader.ReadUntil("abort\r\n"), "abort\r\n");
    EXPECT_FALSE(window.commRFID->IsOpen());
}

TEST_F(RfidReaderTest, WithTheSwitchOffThePortIsNeverOpened)
{
    SetSwitch(QStringLiteral("EREnableRFID"), QStringLiteral("0"));
    ReaderOnPort3();
    frmRegister& window = Open();
    EXPECT_EQ(window.commRFID, nullptr);
}

// A reader that cannot start is reported once, and the registration goes on without it.
TEST_F(RfidReaderTest, APortThatCannotBeUsedIsReportedAndTheWindowOpensWithoutTheReader)
{
    struct Case {
        const char* name;
        QString port;
        QString dataBits;
        bool holdPort;
        QString message;
    };
    const Case cases[] = {
        {"no such port", QStringLiteral("Com9"), QStringLiteral("8"), false, QStringLiteral("does not exist")},
        {"not a port name", QStringLiteral("Printer"), QStringLiteral("8"), false, QStringLiteral("names no serial port")},
        {"settings refused", QStringLiteral("COM3"), QStringLiteral("4"), false, QStringLiteral("are not valid")},
        // Named by its device path, the way the other program opened it.
        {"held by another program", reader.Device(), QStringLiteral("8"), true,
         QStringLiteral("RFID scanner is being used by another application.")},
    };
    ReaderOnPort3();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(session::WriteRfidSettings(session::RfidSettingsPath(),
                                               {c.port, QStringLiteral("9600"), QStringLiteral("None"), c.dataBits,
                                                QStringLiteral("1"), QStringLiteral("150"), QStringLiteral("Low")}));
        QSerialPort otherProgram(reader.Device());
        if (c.holdPort) {
            ASSERT_TRUE(otherProgram.open(QIODevice::ReadWrite));
        }
        const qsizetype boxesBefore = Ui().Boxes().size();
        AnswerOk();

        registration::WireRegistrationCommands();
        frmRegister* window = registration::OpenRegistration(QString(), false);
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(Ui().Boxes().size(), boxesBefore + 1);
        EXPECT_EQ(Ui().Boxes().last().title, QStringLiteral("Notification"));
        EXPECT_TRUE(Ui().Boxes().last().text.contains(c.message)) << Ui().Boxes().last().text.toStdString();
        EXPECT_FALSE(window->commRFID->IsOpen());
        // The clerk registers as without a reader.
        window->txtName[0]->setText(QStringLiteral("NOBODY"));
        window->cmdSearch_Click();
        EXPECT_TRUE(window->optType[1]->isChecked());
        frmRegister::Unload();
    }
}

TEST_F(RfidReaderTest, TheMenusRfidSettingsOpensThePortSettingsWindow)
{
    registration::WireRegistrationCommands();
    QString caption;
    Ui().OnModal(QStringLiteral("frmProperties"), [&](QDialog& window) { caption = window.windowTitle(); });
    session::WiredCommand(QStringLiteral("mnuRFID"))();
    EXPECT_EQ(caption, QStringLiteral("CommPort Properties"));
}

}  // namespace
