#include "components/classes/PhilHealthCF4.h"

#include "components/classes/frmPatientSheet.h"
#include "platform/ui/Modal.h"

namespace Quorix_User {

void PhilHealthCF4::ShowEntry(QWidget* parent)
{
    frmPatientSheet window(QStringLiteral("frmCF4Entry"), Title.isEmpty() ? QStringLiteral("PhilHealth CF4") : Title,
                           {{QStringLiteral("Admission No."), IdNum}, {QStringLiteral("Station"), StationID}}, parent);
    ui::RunModal(window);
}

bool PhilHealthCF4::ValidateRequirements()
{
    return true;
}

}  // namespace Quorix_User
