#include "requests/forms/PHCSRequestForm.h"

#include <QVariantList>

#include "session/core/Errors.h"
#include "session/reports/Reports.h"

namespace requests {

QVariantList PHCSRequestValues(const PHCSRequestForm& form)
{
    return {form.reprint ? QStringLiteral("DUPLICATE COPY") : QStringLiteral("ORIGINAL COPY"),
            form.header.txtPatient,
            form.header.txtPno,
            form.header.txtAge + QLatin1Char('/') + form.header.txtSex,
            QString(),
            form.account,
            form.header.txtRoom,
            form.signer.EmployeeName,
            form.revenueId,
            form.header.txtID,
            form.signer.EmployeeCode,
            form.reprint,
            form.reprint ? form.transactionKey : QString()};
}

bool PrintPHCSRequest(const PHCSRequestForm& form, const QString& caption)
{
    return modGlobals::Trap([&] {
        modGlobals::OpenCrystalReport(modGlobals::ReportsFolder() + QStringLiteral("/PHCSRequest.RPT"), PHCSRequestValues(form));
        modGlobals::ShowReportViewer(false, caption, false, true, 125);
    });
}

}  // namespace requests
