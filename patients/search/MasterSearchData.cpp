#include "patients/search/MasterSearchData.h"

#include <cmath>

#include "platform/db/Connection.h"
#include "platform/ui/KeyFilters.h"
#include "session/core/ProgramState.h"
#include "session/shared/TextHelpers.h"

namespace patients {

qint16 AgeBound(const QString& text)
{
    const double number = std::nearbyint(std::fabs(modGlobals::LeadingNumber(text)));
    return qint16(std::min(number, 32767.0));
}

db::Recordset SearchMasterFile(const MasterSearchCriteria& criteria)
{
    return session::Db()
        .Call(QStringLiteral("Patient_Data..sp_Adm_MasterPatientSearch"),
              {modGlobals::ApostrophesAsBackquotes(criteria.lastName.trimmed()),
               modGlobals::ApostrophesAsBackquotes(criteria.firstName.trimmed()),
               modGlobals::ApostrophesAsBackquotes(criteria.middleName.trimmed()),
               criteria.sex.trimmed(), criteria.hospNum.trimmed(), criteria.birthDate.trimmed(), int(criteria.lowestAge),
               int(criteria.highestAge)})
        .rows;
}

bool IsRegisteredInER(const QString& hospNum)
{
    return !session::Db().Call(QStringLiteral("Patient_data..sp_ER_CheckPatient"), {hospNum}).rows.IsEmpty();
}

bool HasHospitalCard(const QString& hospNum)
{
    const db::Recordset card = session::Db().Open(
        QStringLiteral("Select Isnull(CardNumber,'') CardNumber From Patient_Data..tbMaster Where HospNum = ?"),
        {modGlobals::TextValue(hospNum.trimmed())});
    return !card.Eof() && !card.Text(QStringLiteral("CardNumber")).trimmed().isEmpty();
}

}  // namespace patients
