#pragma once
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

// The RFID card reader on a serial port: its settings as the settings file keeps them, the command
// lines it is sent, and the parsing of its tag replies.
namespace devices {

// The reader's settings, each as the settings file writes it ("Com3", "9600", "Even", "8", "1", "200",
// "High").
struct RfidSettings {
    QString Port;
    QString Speed;
    QString Parity;
    QString DataBit;
    QString StopBits;
    QString Power;
    QString Beeper;
};

// Parity words, in any letter case, give "e", "o", "n", "m" or "s"; any other word gives "".
QString RfidParityLetter(const QString& parity);
// High "0", Medium "1", Low "2", Quiet "3" in any letter case; any other value, empty included, "0".
QString RfidBeeperCode(const QString& beeper);
// The lines sent when the reader starts, in order.
QStringList RfidStartCommands(const QString& power, const QString& beeperCode);
inline const QString kRfidStopCommand = QStringLiteral("abort");

// The card's tag in a reply: the reply split at commas needs at least three fields with the first two
// empty; the tag is the third field, at most its first eight characters. Nothing for any other reply.
std::optional<QString> ParseRfidReply(const QString& reply);

// The device of a serial port number: COM1 is the workstation's first serial device (/dev/ttyS0).
QString SerialDeviceName(int portNumber);
// The device a port setting names: "Com" and a number in any letter case, or the number alone, is that
// port; a full device path ("/dev/ttyUSB0") is taken as it is. Empty for anything else.
QString SerialDeviceForPort(const QString& port);
// Where port numbers map to: the stem the number is appended to, less one ("/dev/ttyS" by default).
// Tests point it at a folder of their own.
void SetSerialDeviceStem(const QString& stem);

// Opening failed because another program holds the port.
struct SerialPortBusy : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// Whether a port that failed to open is absent, rather than present but unusable.
bool IsMissingPortError(QSerialPort::SerialPortError error);

class RfidReader : public QObject {
    Q_OBJECT
public:
    explicit RfidReader(QObject* parent = nullptr);
    // Stops a running reader.
    ~RfidReader() override;

    // Closes the port if open, opens it with the settings and starts the inventory. Throws
    // SerialPortBusy when another program holds the port, std::runtime_error (with the port's name and
    // the reason) for a port that does not exist or settings the port refuses; the lines not yet sent
    // are then not sent and the port is left closed.
    void Start(const RfidSettings& settings);
    // Sends "abort" and closes the port; a closed port is left alone. A device that no longer takes the
    // line is gone: the port closes all the same, DeviceLost says so, and nothing is thrown.
    void Stop();
    bool IsOpen() const { return port_.isOpen(); }
    // The device opened last, as the port setting named it.
    const QString& DeviceName() const { return device_; }

Q_SIGNALS:
    // One line the reader sent, without its line end, however the port's reads cut it.
    void Received(const QString& text);
    // The device went away (unplugged, switched off): the port is closed; the reason is the port's.
    void DeviceLost(const QString& reason);

private:
    void Send(const QString& line);
    void TakeReceived();
    void Lose(const QString& reason);

    QSerialPort port_;
    QString device_;
    QByteArray pending_;  // the reply begun after the last line end
};

}  // namespace devices
