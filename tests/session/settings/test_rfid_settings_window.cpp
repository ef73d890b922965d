// "CommPort Properties": the RFID reader's settings read from RFIDSettings.ini into the window, checked,
// and written back by OK.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "platform/devices/RfidReader.h"
#include "session/settings/RfidSettingsFile.h"
#include "session/dialogs/frmProperties.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "tests/support/ErTest.h"
#include "tests/support/PseudoTerminal.h"

namespace {

class RfidSettingsWindowTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        devices::SetSerialDeviceStem(ProgramFolder() + QStringLiteral("/ttyS"));
    }
    void TearDown() override
    {
        devices::SetSerialDeviceStem(QStringLiteral("/dev/ttyS"));
        ErTest::TearDown();
    }
    frmProperties& Load()
    {
        frmProperties& window = frmProperties::Instance();
        window.Form_Load();
        return window;
    }
    QString SettingsFile() const { return QDir(ProgramFolder()).filePath(QStringLiteral("RFIDSettings.ini")); }
    QByteArray SettingsText() const
    {
        QFile file(SettingsFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
    }
    void WriteSettingsText(const QByteArray& text)
    {
        QFile file(SettingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    static QStringList Items(const QComboBox& box)
    {
        QStringList items;
        for (int i = 0; i < box.count(); ++i)
            items << box.itemText(i);
        return items;
    }
    static void Choose(frmProperties& w, const char* port, const char* speed, const char* parity, const char* dataBit,
                       const char* stopBits, const char* power, const char* beeper)
    {
        w.cboPort->setEditText(QString::fromLatin1(port));
        w.cboSpeed->setEditText(QString::fromLatin1(speed));
        w.cboParity->setEditText(QString::fromLatin1(parity));
        w.cboDataBit->setEditText(QString::fromLatin1(dataBit));
        w.cboStopBits->setEditText(QString::fromLatin1(stopBits));
        w.txtPower->setText(QString::fromLatin1(power));
        w.cboBeep->setEditText(QString::fromLatin1(beeper));
    }
};

TEST_F(RfidSettingsWindowTest, OkWritesANewFileWithTheKeysInOrder)
{
    frmProperties& window = Load();
    for (QComboBox* box : {window.cboPort, window.cboSpeed, window.cboParity, window.cboDataBit, window.cboStopBits,
                           window.cboBeep})
        EXPECT_TRUE(box->currentText().isEmpty()) << box->objectName().toStdString();
    EXPECT_EQ(Items(*window.cboSpeed).size(), 16);
    EXPECT_EQ(Items(*window.cboParity), QStringList({"Even", "Odd", "None", "Mark", "Space"}));

    Choose(window, "Com1", "9600", "Even", "8", "1", "200", "High");
    Ui().Answer(ui::Button::Ok);
    window.cmdOK->click();

    EXPECT_EQ(SettingsText(), QByteArray("[RFID]\r\nPort=Com1\r\nSpeed=9600\r\nParity=Even\r\nDataBit=8\r\n"
                                         "StopBits=1\r\nPower=200\r\nBeeper=High\r\n"));
    ASSERT_EQ(Ui().Boxes().size(), 1);
    EXPECT_EQ(Ui().Boxes()[0].title, QStringLiteral("Settings"));
    EXPECT_EQ(Ui().Boxes()[0].text, QStringLiteral("Settings have been saved."));
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

TEST_F(RfidSettingsWindowTest, TheFilesValuesAreShownAndWrittenBackWithItsOtherLines)
{
    const QByteArray text = "; Card reader at the ER desk\r\n[RFID]\r\nPort = COM3\r\nSpeed=100\r\nParity=odd\r\n"
                            "DataBit=7\r\nStopBits=2\r\nPower=150\r\nBeeper=Quiet\r\n\r\n[Notes]\r\nBy=IT\r\n";
    WriteSettingsText(text);
    frmProperties& window = Load();
    EXPECT_EQ(window.cboPort->currentText(), QStringLiteral("COM3"));
    EXPECT_EQ(window.cboSpeed->currentText(), QStringLiteral("100"));  // not in the list, shown all the same
    EXPECT_EQ(window.cboParity->currentText(), QStringLiteral("odd"));
    EXPECT_EQ(window.cboStopBits->currentText(), QStringLiteral("2"));
    EXPECT_EQ(window.txtPower->text(), QStringLiteral("150"));
    EXPECT_EQ(window.cboBeep->currentText(), QStringLiteral("Quiet"));

    Ui().Answer(ui::Button::Ok);
    window.cmdOK->click();
    EXPECT_EQ(SettingsText(), text);

    window.cboBeep->setCurrentIndex(0);
    window.txtPower->setText(QStringLiteral("300"));
    Ui().Answer(ui::Button::Ok);
    window.cmdOK->click();
    QByteArray changed = text;
    changed.replace("Power=150", "Power=300").replace("Beeper=Quiet", "Beeper=High");
    EXPECT_EQ(SettingsText(), changed);
}

TEST_F(RfidSettingsWindowTest, PowerOutOfRangeOrNoBeeperIsRefusedAndNothingIsWritten)
{
    struct Case {
        const char* power;
        const char* beeper;
        const char* message;  // empty when accepted
    };
    const Case cases[] = {
        {"30", "Low", ""},
        {"300", "Low", ""},
        {"29.9", "Low", "Please enter value from 30 - 300 for Power Antenna."},
        {"300.5", "Low", "Please enter value from 30 - 300 for Power Antenna."},
        {"", "Low", "Please enter value from 30 - 300 for Power Antenna."},
        {"abc", "Low", "Please enter value from 30 - 300 for Power Antenna."},
        {"100", "  ", "Please select Beeper Level."},
    };
    frmProperties& window = Load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.power);
        Choose(window, "Com1", "9600", "None", "8", "1", c.power, c.beeper);
        const qsizetype before = Ui().Boxes().size();
        if (*c.message)
            Ui().Answer(ui::Button::Ok);
        const bool valid = window.ValidateRFIDSettings();
        EXPECT_EQ(valid, !*c.message);
        if (*c.message) {
            ASSERT_EQ(Ui().Boxes().size(), before + 1);
            EXPECT_EQ(Ui().Boxes().last().title, QStringLiteral("Setting"));
            EXPECT_EQ(Ui().Boxes().last().icon, ui::Icon::Critical);
            EXPECT_EQ(Ui().Boxes().last().text, QString::fromLatin1(c.message));
        }
    }
    Choose(window, "Com1", "9600", "None", "8", "1", "10", "Low");
    Ui().Answer(ui::Button::Ok);
    window.cmdOK->click();
    EXPECT_EQ(SettingsText(), QByteArray("<no file>"));
    EXPECT_NE(window.result(), QDialog::Accepted);
}

TEST_F(RfidSettingsWindowTest, AFileThatCannotBeWrittenIsReportedAndTheWindowStaysOpen)
{
    session::App().frame.ProgramFolder = ProgramFolder() + QStringLiteral("/no such folder");
    frmProperties& window = Load();
    Choose(window, "Com1", "9600", "None", "8", "1", "100", "Low");
    Ui().Answer(ui::Button::Ok);
    window.cmdOK->click();
    ASSERT_EQ(Ui().Boxes().size(), 1);
    EXPECT_EQ(Ui().Boxes()[0].title, QStringLiteral("Notification"));
    EXPECT_TRUE(Ui().Boxes()[0].text.contains(QStringLiteral("could not be written")));
    EXPECT_NE(window.result(), QDialog::Accepted);
}

TEST_F(RfidSettingsWindowTest, OnlyThePortsThatExistAreListed)
{
    // Com1 and Com4 are a working port, Com3 a device that is there but is no usable port; Com2 is
    // missing and must not hide the ports after it.
    PseudoTerminal port;
    ASSERT_TRUE(port.Valid());
    const QString stem = ProgramFolder() + QStringLiteral("/ttyS");
    ASSERT_TRUE(QFile::link(port.Device(), stem + QStringLiteral("0")));
    ASSERT_TRUE(QFile::link(port.Device(), stem + QStringLiteral("3")));
    QFile notAPort(stem + QStringLiteral("2"));
    ASSERT_TRUE(notAPort.open(QIODevice::WriteOnly));
    notAPort.close();

    frmProperties& window = Load();
    EXPECT_EQ(Items(*window.cboPort), QStringList({"Com1", "Com3", "Com4"}));
}

TEST_F(RfidSettingsWindowTest, ListsTakeNoTypingAndThePowerOnlyDigits)
{
    frmProperties& window = Load();
    auto type = [](QWidget& box, const QString& text) {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(&box, &press);
        }
    };
    type(*window.cboPort->lineEdit(), QStringLiteral("Com5"));
    EXPECT_TRUE(window.cboPort->currentText().isEmpty());
    type(*window.cboBeep, QStringLiteral("H"));
    EXPECT_TRUE(window.cboBeep->currentText().isEmpty());
    type(*window.cboDataBit->lineEdit(), QStringLiteral("7"));
    EXPECT_EQ(window.cboDataBit->currentText(), QStringLiteral("7"));
    type(*window.txtPower, QStringLiteral("1a2.b/3 "));
    EXPECT_EQ(window.txtPower->text(), QStringLiteral("12./3"));
}

}  // namespace
