#include "components/visits/TissueOrders.h"

#include "platform/ui/MsgBox.h"

namespace TissueOrders {

namespace {

FormOpener& Opener()
{
    static FormOpener opener;
    return opener;
}

}  // namespace

void clsHistopathRequest::showform(const QString& idNum, bool editMode, const QString& employeeName)
{
    if (Opener())
        Opener()(idNum, editMode, employeeName);
    else
        ui::NotAvailableYet(QStringLiteral("Cytology & Surg. Pathology Exam"));
}

void clsHistopathRequest::SetFormOpener(FormOpener opener)
{
    Opener() = std::move(opener);
}

}  // namespace TissueOrders
