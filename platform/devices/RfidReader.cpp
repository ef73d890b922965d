#include "platform/devices/RfidReader.h"

#include <QRegularExpression>
#include <algorithm>

namespace devices {

namespace {

QString& DeviceStem()
{
    static QString stem = QStringLiteral("/dev/ttyS");
    return stem;
}

std::optional<QSerialPort::Parity> ParityOf(const QString& letter)
{
    if (letter == u'e')
        return QSerialPort::EvenParity;
    if (letter == u'o')
        return QSerialPort::OddParity;
    if (letter == u'n')
        return QSerialPort::NoParity;
    if (letter == u'm')
        return QSerialPort::MarkParity;
    if (letter == u's')
        return QSerialPort::SpaceParity;
    return std::nullopt;
}

std::optional<QSerialPort::DataBits> DataBitsOf(const QString& text)
{
    bool ok = false;
    const int bits = text.trimmed().toInt(&ok);
    if (!ok || bits < 5 || bits > 8)
        return std::nullopt;
    return QSerialPort::DataBits(bits);
}

std::optional<QSerialPort::StopBits> StopBitsOf(const QString& text)
{
    const QString stop = text.trimmed();
    if (stop == u'1')
        return QSerialPort::OneStop;
    if (stop == QLatin1String("1.5"))
        return QSerialPort::OneAndHalfStop;
    if (stop == u'2')
        return QSerialPort::TwoStop;
    return std::nullopt;
}

}  // namespace

QString RfidParityLetter(const QString& parity)
{
    static const QStringList words{QStringLiteral("EVEN"), QStringLiteral("ODD"), QStringLiteral("NONE"),
                                   QStringLiteral("MARK"), QStringLiteral("SPACE")};
    const QString word = parity.toUpper();
    return words.contains(word) ? word.left(1).toLower() : QString();
}

QString RfidBeeperCode(const QString& beeper)
{
    static const QStringList levels{QStringLiteral("HIGH"), QStringLiteral("MEDIUM"), QStringLiteral("LOW"),
                                    QStringLiteral("QUIET")};
    return QString::number(std::max<qsizetype>(0, levels.indexOf(beeper.toUpper())));
}

QStringList RfidStartCommands(const QString& power, const QString& beeperCode)
{
    return {QStringLiteral("connect"), QStringLiteral("setantennaconfiguration .power ") + power,
            QStringLiteral("setattr .attnum 140 .atttype B .attvalue ") + beeperCode, QStringLiteral("inventory")};
}

std::optional<QString> ParseRfidReply(const QString& reply)
{
    const QStringList fields = reply.split(u',');
    if (fields.size() < 3 || !(fields[0] + fields[1]).isEmpty())
        return std::nullopt;
    // A reply that ends with the tag carries the line break after it; it is no part of the tag.
    return fields[2].trimmed().left(8);
}

QString SerialDeviceName(int portNumber)
{
    return DeviceStem() + QString::number(portNumber - 1);
}

QString SerialDeviceForPort(const QString& port)
{
    const QString setting = port.trimmed();
    if (setting.startsWith(u'/'))
        return setting;
    static const QRegularExpression numbered(QStringLiteral("^(?:com)?0*([1-9][0-9]{0,2})$"),
                                             QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = numbered.match(setting);
    return match.hasMatch() ? SerialDeviceName(match.captured(1).toInt()) : QString();
}

void SetSerialDeviceStem(const QString& stem)
{
    DeviceStem() = stem;
}

bool IsMissingPortError(QSerialPort::SerialPortError error)
{
    return error == QSerialPort::DeviceNotFoundError;
}

RfidReader::RfidReader(QObject* parent) : QObject(parent)
{
    connect(&port_, &QSerialPort::readyRead, this, &RfidReader::TakeReceived);
    connect(&port_, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
        // An unplugged device fails every read from then on (the system's I/O error): the port is closed
        // rather than polled in vain.
        if ((error == QSerialPort::ResourceError || error == QSerialPort::ReadError) && port_.isOpen())
            Lose(port_.errorString());
    });
}

void RfidReader::TakeReceived()
{
    // A read gives whatever had arrived: part of a reply, or several. Replies end with CR, LF or both;
    // line noise (control bytes, bytes beyond ASCII) is no part of any reply.
    for (const char byte : port_.readAll()) {
        if (byte == '\r' || byte == '\n') {
            if (!pending_.isEmpty())
                Q_EMIT Received(QString::fromLatin1(pending_));
            pending_.clear();
        } else if (byte >= ' ' && byte < 0x7F) {
            pending_ += byte;
        }
    }
}

void RfidReader::Lose(const QString& reason)
{
    port_.close();
    port_.clearError();
    pending_.clear();
    Q_EMIT DeviceLost(reason);
}

RfidReader::~RfidReader()
{
    // Whoever listens may be going away with the reader.
    blockSignals(true);
    try {
        Stop();
    } catch (const std::exception&) {
        // The port closes with the reader all the same.
    }
}

void RfidReader::Start(const RfidSettings& settings)
{
    if (port_.isOpen())
        port_.close();
    pending_.clear();
    const QString parity = RfidParityLetter(settings.Parity);
    const QString beeper = RfidBeeperCode(settings.Beeper);
    device_ = SerialDeviceForPort(settings.Port);
    if (device_.isEmpty())
        throw std::runtime_error(QStringLiteral("The RFID reader's port \"%1\" names no serial port.")
                                     .arg(settings.Port).toStdString());

    bool speedOk = false;
    const int speed = settings.Speed.trimmed().toInt(&speedOk);
    const auto parityValue = ParityOf(parity);
    const auto dataBits = DataBitsOf(settings.DataBit);
    const auto stopBits = StopBitsOf(settings.StopBits);
    const QString line = QStringList{settings.Speed, parity, settings.DataBit, settings.StopBits}.join(u',');
    if (!speedOk || speed <= 0 || !parityValue || !dataBits || !stopBits)
        throw std::runtime_error(
            QStringLiteral("The RFID reader's port settings %1 are not valid.").arg(line).toStdString());

    const QString portName = QStringLiteral("%1 (%2)").arg(settings.Port.trimmed(), device_);
    port_.setPortName(device_);
    if (!port_.open(QIODevice::ReadWrite)) {
        const QSerialPort::SerialPortError error = port_.error();
        const QString reason = port_.errorString();
        port_.clearError();
        if (error == QSerialPort::PermissionError)
            throw SerialPortBusy(reason.toStdString());
        if (IsMissingPortError(error))
            throw std::runtime_error(
                QStringLiteral("The RFID reader's port %1 does not exist.").arg(portName).toStdString());
        throw std::runtime_error(
            QStringLiteral("The RFID reader's port %1 could not be opened: %2").arg(portName, reason).toStdString());
    }
    if (!port_.setBaudRate(speed) || !port_.setParity(*parityValue) || !port_.setDataBits(*dataBits) ||
        !port_.setStopBits(*stopBits)) {
        const QString reason = port_.errorString();
        port_.close();
        throw std::runtime_error(QStringLiteral("The RFID reader's port %1 refuses the settings %2: %3")
                                     .arg(portName, line, reason).toStdString());
    }
    for (const QString& command : RfidStartCommands(settings.Power, beeper))
        Send(command);
}

void RfidReader::Stop()
{
    if (!port_.isOpen())
        return;
    try {
        Send(kRfidStopCommand);
    } catch (const std::runtime_error& error) {
        Lose(QString::fromStdString(error.what()));
        return;
    }
    port_.close();
    pending_.clear();
}

void RfidReader::Send(const QString& line)
{
    const QByteArray bytes = line.toLatin1() + "\r\n";
    // Written out before the next line or the closing of the port, which would drop what is still queued.
    bool written = port_.write(bytes) == bytes.size();
    while (written && port_.bytesToWrite() > 0)
        written = port_.waitForBytesWritten(5000);
    if (!written) {
        const QString reason = port_.errorString();
        port_.close();
        throw std::runtime_error(
            QStringLiteral("The RFID reader did not take \"%1\": %2").arg(line, reason).toStdString());
    }
}

}  // namespace devices
