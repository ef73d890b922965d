#include "charges/posting/ChargeSlipPrint.h"

#include <QDir>

#include "platform/ui/MsgBox.h"
#include "session/reports/Reports.h"
#include "session/settings/HospitalSettings.h"

namespace charges {

QVariantList ChargeSlipValues(const ChargeSlipPrint& slip, SlipPaper paper)
{
    QVariantList values{slip.slipNumber, slip.patientName, slip.hospNum, slip.ageSex,   slip.membership, slip.company,
                        slip.room,       slip.idNum,       slip.dateText, slip.dateText, slip.doctor,     slip.admType,
                        slip.userName,   slip.postedBy,    slip.signedBy, slip.copy};
    if (paper == SlipPaper::Blank)
        values << QString() << slip.patientClass << slip.oldHospNum;
    return values;
}

SlipPaper AskSlipPaper(const QString& question, const QString& title)
{
    if (session::SiteSettings().HideERPreprinted)
        return SlipPaper::Blank;
    return ui::MsgBox(ui::Icon::Information, ui::Buttons::YesNo, title, question, ui::DefaultButton::Second) == ui::Button::Yes
               ? SlipPaper::Preprinted
               : SlipPaper::Blank;
}

void PrintChargeSlip(const ChargeSlipPrint& slip, SlipPaper paper, const QString& caption)
{
    const QString file = paper == SlipPaper::Preprinted ? kPreprintedSlip : kBlankSlip;
    modGlobals::OpenCrystalReport(QDir(modGlobals::ReportsFolder()).filePath(file), ChargeSlipValues(slip, paper));
    modGlobals::ShowReportViewer(false, caption, false, false, 125);
}

}  // namespace charges
