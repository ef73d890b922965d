#include "session/dialogs/frmProperties.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSerialPort>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/devices/RfidReader.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/WindowHelpers.h"
#include "session/settings/RfidSettingsFile.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/shared/TextHelpers.h"

namespace {

constexpr int kPortsProbed = 16;
constexpr double kLeastPower = 30;
constexpr double kMostPower = 300;

QComboBox* ListBox(const QString& name, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    // A value read from the file shows as it is, in the list or not.
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMinimumContentsLength(10);
    return box;
}

void Fill(QComboBox& box, const QStringList& items)
{
    box.addItems(items);
    box.setCurrentIndex(-1);
    box.setEditText(QString());
}

// A serial port that the workstation has: one that opens, or one that fails for another reason than
// not being there (held by another program, for one).
bool PortExists(QSerialPort& port, int number)
{
    port.setPortName(devices::SerialDeviceName(number));
    const bool opened = port.open(QIODevice::ReadWrite);
    const bool exists = opened || !devices::IsMissingPortError(port.error());
    if (opened)
        port.close();
    port.clearError();
    return exists;
}

}  // namespace

frmProperties::frmProperties()
{
    setObjectName(QStringLiteral("frmProperties"));
    setWindowTitle(QStringLiteral("CommPort Properties"));

    tabSettings = new QTabWidget(this);
    tabSettings->setObjectName(QStringLiteral("tabSettings"));
    fraSettings = new QGroupBox(tabSettings);
    fraSettings->setObjectName(QStringLiteral("fraSettings"));
    fraSettings->setFlat(true);
    tabSettings->addTab(fraSettings, QStringLiteral("Properties"));

    fraConnection = new QGroupBox(QStringLiteral("Connection Preferences"), fraSettings);
    fraConnection->setObjectName(QStringLiteral("fraConnection"));
    cboPort = ListBox(QStringLiteral("cboPort"), fraConnection);
    cboSpeed = ListBox(QStringLiteral("cboSpeed"), fraConnection);
    cboParity = ListBox(QStringLiteral("cboParity"), fraConnection);
    cboDataBit = ListBox(QStringLiteral("cboDataBit"), fraConnection);
    cboStopBits = ListBox(QStringLiteral("cboStopBits"), fraConnection);
    auto* connection = new QFormLayout(fraConnection);
    connection->addRow(QStringLiteral("Port:"), cboPort);
    connection->addRow(QStringLiteral("Baud Rate:"), cboSpeed);
    connection->addRow(QStringLiteral("Parity:"), cboParity);
    connection->addRow(QStringLiteral("Data Bit:"), cboDataBit);
    connection->addRow(QStringLiteral("Stop Bits:"), cboStopBits);

    fraScanner = new QGroupBox(QStringLiteral("Scanner Settings"), fraSettings);
    fraScanner->setObjectName(QStringLiteral("fraScanner"));
    txtPower = new QLineEdit(fraScanner);
    txtPower->setObjectName(QStringLiteral("txtPower"));
    cboBeep = ListBox(QStringLiteral("cboBeep"), fraScanner);
    auto* scanner = new QFormLayout(fraScanner);
    scanner->addRow(QStringLiteral("Antenna Power:"), txtPower);
    scanner->addRow(QStringLiteral("Beeper Level:"), cboBeep);

    auto* frames = new QVBoxLayout(fraSettings);
    frames->addWidget(fraConnection);
    frames->addWidget(fraScanner);

    cmdOK = modGlobals::CommandButton(QStringLiteral("OK"), QStringLiteral("cmdOK"), this);
    cmdCancel = modGlobals::CommandButton(QStringLiteral("Cancel"), QStringLiteral("cmdCancel"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabSettings);
    layout->addLayout(modGlobals::ButtonRow({cmdOK, cmdCancel}));

    connect(cmdOK, &QPushButton::clicked, this, &frmProperties::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmProperties::cmdCancel_Click);
    ui::OnEscape(*this, *cmdCancel);

    // These lists change only by a pick with the mouse; the data bits may also be typed.
    for (QComboBox* box : {cboPort, cboSpeed, cboParity, cboStopBits, cboBeep}) {
        box->installEventFilter(this);
        box->lineEdit()->installEventFilter(this);
    }
    modGlobals::OnKeyPress(*txtPower, [](int& keyAscii) {
        const bool digit = keyAscii >= '0' && keyAscii <= '9';
        if (!digit && keyAscii != 8 && keyAscii != '.' && keyAscii != '/')
            keyAscii = 0;
    });
}

frmProperties& frmProperties::Instance()
{
    return session::FormInstance<frmProperties>::Get();
}

void frmProperties::Show()
{
    session::FormInstance<frmProperties>::ShowModal([](frmProperties& window) {
        modGlobals::Trap([&] { window.Form_Load(); });
    });
}

void frmProperties::Form_Load()
{
    adjustSize();
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    SettingsFilePath = session::RfidSettingsPath();
    LoadRFIDSettings();
}

void frmProperties::LoadRFIDSettings()
{
    QSerialPort commPorts;
    for (int number = 1; number <= kPortsProbed; ++number)
        if (PortExists(commPorts, number))
            cboPort->addItem(QStringLiteral("Com") + QString::number(number));
    cboPort->setCurrentIndex(-1);
    Fill(*cboSpeed, {QStringLiteral("110"), QStringLiteral("300"), QStringLiteral("600"), QStringLiteral("1200"),
                     QStringLiteral("2400"), QStringLiteral("4800"), QStringLiteral("9600"), QStringLiteral("14400"),
                     QStringLiteral("19200"), QStringLiteral("28800"), QStringLiteral("38400"), QStringLiteral("56000"),
                     QStringLiteral("57600"), QStringLiteral("115200"), QStringLiteral("128000"),
                     QStringLiteral("256000")});
    Fill(*cboParity, {QStringLiteral("Even"), QStringLiteral("Odd"), QStringLiteral("None"), QStringLiteral("Mark"),
                      QStringLiteral("Space")});
    Fill(*cboDataBit, {QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")});
    Fill(*cboStopBits, {QStringLiteral("1"), QStringLiteral("1.5"), QStringLiteral("2")});
    Fill(*cboBeep, {QStringLiteral("High"), QStringLiteral("Medium"), QStringLiteral("Low"), QStringLiteral("Quiet")});

    const devices::RfidSettings settings = session::ReadRfidSettings(SettingsFilePath);
    cboPort->setEditText(settings.Port);
    cboSpeed->setEditText(settings.Speed);
    cboParity->setEditText(settings.Parity);
    cboDataBit->setEditText(settings.DataBit);
    cboStopBits->setEditText(settings.StopBits);
    txtPower->setText(settings.Power);
    cboBeep->setEditText(settings.Beeper);
}

bool frmProperties::ValidateRFIDSettings()
{
    const double power = modGlobals::LeadingNumber(txtPower->text());
    QString problem;
    if (power < kLeastPower || power > kMostPower)
        problem = QStringLiteral("Please enter value from 30 - 300 for Power Antenna.");
    else if (cboBeep->currentText().trimmed().isEmpty())
        problem = QStringLiteral("Please select Beeper Level.");
    if (problem.isEmpty())
        return true;
    ui::Notify(ui::Icon::Critical, QStringLiteral("Setting"), problem);
    return false;
}

void frmProperties::cmdOK_Click()
{
    if (!ValidateRFIDSettings())
        return;
    const devices::RfidSettings settings{cboPort->currentText(),    cboSpeed->currentText(),
                                         cboParity->currentText(),  cboDataBit->currentText(),
                                         cboStopBits->currentText(), txtPower->text(),
                                         cboBeep->currentText()};
    // A file that could not be written is said so, and the window stays open with what was chosen.
    QString error;
    if (!session::WriteRfidSettings(SettingsFilePath, settings, &error)) {
        modGlobals::ShowErrorMessage(SettingsFilePath + QStringLiteral(" could not be written: ") + error);
        return;
    }
    ui::Notify(ui::Icon::Information, QStringLiteral("Settings"), QStringLiteral("Settings have been saved."));
    accept();
}

void frmProperties::cmdCancel_Click()
{
    reject();
}

bool frmProperties::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Esc changes no list: it goes on to the window, whose Cancel it is.
        const bool passes = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab || key == Qt::Key_Backtab ||
                            key == Qt::Key_Escape;
        if (!passes)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}
