// The RFID card reader of the registration window: started by the set-up (opening and Ignore), stopped
// when the window closes, and the reply handler that turns a card into a patient search.
#include <QApplication>
#include <QLineEdit>
#include <QPointer>

#include "platform/devices/RfidReader.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/MsgBox.h"
#include "registration/window/frmRegister.h"
#include "session/settings/RfidSettingsFile.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/settings/clsParameters.h"

void frmRegister::StartRFIDReader()
{
    if (!commRFID) {
        commRFID = new devices::RfidReader(this);
        connect(commRFID, &devices::RfidReader::Received, this, &frmRegister::commRFID_OnComm);
        connect(commRFID, &devices::RfidReader::DeviceLost, this, [](const QString& reason) {
            ui::Notify(ui::Icon::Warning, QStringLiteral("Notification"),
                       QStringLiteral("The RFID scanner is no longer connected (") + reason +
                           QStringLiteral("). Cards are read again once the scanner is connected and the window is "
                                          "cleared with Ignore Entries."));
        });
    }
    // The file is read at every start, so a change made in the settings window counts from the next one.
    try {
        commRFID->Start(session::ReadRfidSettings(session::RfidSettingsPath()));
    } catch (const devices::SerialPortBusy&) {
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"),
                   QStringLiteral("RFID scanner is being used by another application."));
    } catch (...) {
        modGlobals::ShowErrorMessage();
    }
}

void frmRegister::StopRFIDReader()
{
    if (commRFID)
        modGlobals::Trap([this] { commRFID->Stop(); });
}

void frmRegister::commRFID_OnComm(const QString& received)
{
    const std::optional<QString> tag = devices::ParseRfidReply(received);
    if (!tag)
        return;
    // A person already in the window (found, or open for editing) keeps it: the card is not taken. Nor
    // while another window of the program is open over this one: the clerk is answering it.
    if (!txtHospital[0]->text().trimmed().isEmpty())
        return;
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != this)
        return;
    // A new patient being typed is not overwritten by a card held to the reader meanwhile: the clerk is
    // asked, and No leaves every box as typed. Yes clears the window, as Ignore Entries does, for the card.
    if (ui::HoldsTypedWork(*this)) {
        if (ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"),
                       QStringLiteral("An RFID card was read. Searching its patient will clear the information typed.\n\n"
                                      "Do you want to proceed?")) != ui::Button::Yes)
            return;
        QPointer<frmRegister> self(this);
        Form_Initialize();
        modGlobals::Trap([this] { Form_Load(); });
        if (!self || !txtHospital[0]->text().trimmed().isEmpty())
            return;
    }

    txtName[0]->setText(*tag);
    // The reader rests while the search runs; a search that found nobody leaves the window to a new
    // patient, and the reader starts again for the next card.
    StopRFIDReader();
    QPointer<frmRegister> self(this);
    cmdSearch_Click();
    if (self && txtHospital[0]->text().trimmed().isEmpty() && session::Switches().EnableRFID())
        StartRFIDReader();
}
