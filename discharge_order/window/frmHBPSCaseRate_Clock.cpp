// The server's clock over the status bar, the With Operation option, the most common diagnoses report, and
// the timers stopped with the window.
#include <QDateEdit>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimeEdit>
#include <QTimer>

#include "discharge_order/data/DischargeOrderData.h"
#include "discharge_order/window/GridCells.h"
#include "discharge_order/OrderOpening.h"
#include "discharge_order/window/frmHBPSCaseRate.h"
#include "platform/db/Connection.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/reports/Reports.h"
#include "session/shared/database/ServerClockHelpers.h"

using namespace discharge_order;

void frmHBPSCaseRate::tmrServerDateTime_Timer()
{
    // A tick while a save holds its transaction waits for the next; a clock that cannot be read keeps the
    // last time shown, and the window works on: a box every second would bury it.
    if (session::Db().TransactionLevel() > 0)
        return;
    try {
        modGlobals::RefreshServerDate();
        ShowServerDateTime();
    } catch (const std::exception&) {
    }
}

void frmHBPSCaseRate::ShowServerDateTime()
{
    lblServerDateTime->setText(ServerClockText(session::App().session.ServerNow));
}

void frmHBPSCaseRate::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        tmrServerDateTime_Timer();
    QDialog::changeEvent(event);
}

void frmHBPSCaseRate::done(int result)
{
    Timer1->stop();
    tmrServerDateTime->stop();
    QDialog::done(result);
}

void frmHBPSCaseRate::optWithOperation_Click()
{
    modGlobals::Trap([this] {
        const QSignalBlocker quiet(dtpOperation);
        dtpOperation->setDateRange(AdmissionDay(), session::App().session.ServerNow.date());
        const bool with = optWithOperation[0]->isChecked();
        for (QWidget* box : std::initializer_list<QWidget*>{dtpOperation, dtpOperTime, txtOperation})
            box->setEnabled(with);
        ShowOperationTextColour();
    });
}

void frmHBPSCaseRate::ShowOperationTextColour()
{
    // Every opening asks for the colour the box most often has already; a palette set anew is not cheap.
    const QColor base = txtOperation->isEnabled() ? QColor(255, 255, 255) : QColor(224, 224, 224);
    if (txtOperation->palette().color(QPalette::Base) == base && txtOperation->testAttribute(Qt::WA_SetPalette))
        return;
    QPalette palette = txtOperation->palette();
    palette.setColor(QPalette::Base, base);
    txtOperation->setPalette(palette);
}

void frmHBPSCaseRate::cmdCommon_Click()
{
    modGlobals::Trap([] {
        modGlobals::OpenCrystalReport(modGlobals::ReportsFolder() + QStringLiteral("/TopICD10.rpt"), {});
        modGlobals::ShowReportViewer(false, QStringLiteral("Most Common ICD10's per Sub-specialty"), false, false, 0);
    });
}
