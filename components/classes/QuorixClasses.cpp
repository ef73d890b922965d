#include "components/classes/QuorixClasses.h"

#include "components/login/CurrentUser.h"
#include "components/classes/frmPatientSheet.h"
#include "platform/ui/Modal.h"

namespace Quorix_User {

void SharedClasses::initwithdb()
{
    if (!UseClasses)
        return;
    clsHospInfo.HospNumFormat = owner_.Settings().hospNumFormat;
}

void SharedClasses::SetPatient(const QString& hospNum, const QString& idNum, const QString& reserved, bool flag)
{
    (void)reserved;
    (void)flag;
    hospNum_ = hospNum.trimmed();
    idNum_ = idNum.trimmed();
}

void SharedClasses::patientproblems(QWidget* parent)
{
    frmPatientSheet window(QStringLiteral("frmPatientProblems"), QStringLiteral("Patient Problem List"),
                           {{QStringLiteral("Hospital No."), hospNum_}, {QStringLiteral("Admission No."), idNum_}}, parent);
    ui::RunModal(window);
}

}  // namespace Quorix_User
