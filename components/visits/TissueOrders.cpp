#include "components/visits/TissueOrders.h"

#include "platform/ui/MsgBox.h"

namespace TissueOrders {

namespace {

FormOpener& FormOpenerSlot()
{
    static FormOpener opener;
    return opener;
}

}  // namespace

void clsHistopathRequest::showform(const QString& idNum, bool editMode, const QString& employeeName)
{
    if (FormOpenerSlot())
        FormOpenerSlot()(idNum, editMode, employeeName);
    else
        ui::NotAvailableYet(QStringLiteral("Cytology & Surg. Pathology Exam"));
}

void clsHistopathRequest::SetFormOpener(FormOpener opener)
{
    FormOpenerSlot() = std::move(opener);
}

}  // namespace TissueOrders
