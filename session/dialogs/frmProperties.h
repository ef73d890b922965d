#pragma once
#include <QDialog>
#include <QString>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

// "CommPort Properties": the RFID card reader's port, line settings, antenna power and beeper level,
// kept in RFIDSettings.ini in the program folder. Loaded afresh at each opening (the port probe and the
// reading of the file run every time), shown modally, unloaded when it closes.
class frmProperties : public QDialog {
    Q_OBJECT
public:
    frmProperties();

    static frmProperties& Instance();
    // Loads the window, runs it modally and unloads it: the main menu's "RFID Settings".
    static void Show();

    // The load: centres the window, sets SettingsFilePath and runs LoadRFIDSettings.
    void Form_Load();
    // Lists the ports that exist (Com1 to Com16, held by another program or not), fills the other
    // lists and puts the file's values into the boxes. Every step on its own: a failing one is skipped.
    void LoadRFIDSettings();
    // False, with the message shown, when the power or the beeper level is not acceptable.
    bool ValidateRFIDSettings();
    void cmdOK_Click();
    void cmdCancel_Click();

    QString SettingsFilePath;

    QTabWidget* tabSettings;
    QGroupBox* fraSettings;
    QGroupBox* fraConnection;
    QComboBox *cboPort, *cboSpeed, *cboParity, *cboDataBit, *cboStopBits;
    QGroupBox* fraScanner;
    QLineEdit* txtPower;
    QComboBox* cboBeep;
    QPushButton *cmdOK, *cmdCancel;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
