#include "session/picklist/clsSearcher.h"

#include "platform/db/Connection.h"
#include "platform/ui/MsgBox.h"
#include "session/picklist/CodeLookups.h"
#include "session/picklist/frmSearcher.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/shared/TextHelpers.h"

clsSearcher& clsSearcher::Instance()
{
    static clsSearcher searcher;
    return searcher;
}

bool clsSearcher::SearchVessel(const QString& key)
{
    return Search(session::VesselLookup(), key);
}

bool clsSearcher::SearchHospital(const QString& key)
{
    return Search(session::HospitalLookup(), key);
}

bool clsSearcher::SearchMembership(const QString& key)
{
    return Search(session::MembershipLookup(), key);
}

bool clsSearcher::SearchPatientClass(const QString& key)
{
    return Search(session::PatientClassLookup(), key);
}

bool clsSearcher::SearchAdmissionType(const QString& key)
{
    return Search(session::AdmissionTypeLookup(), key);
}

bool clsSearcher::Search(const session::CodeLookup& lookup, const QString& key)
{
    if (lookup.listWhenKeyEmpty && key.isEmpty())
        return PickFromList(lookup, key);
    bool found = false;
    bool openList = false;
    modGlobals::Trap([&] {
        const QString direct = QString::fromLatin1(lookup.direct);
        const db::Recordset rows = session::Db().Open(direct, QVariantList(direct.count(u'?'), modGlobals::TextValue(key)));
        const bool decides = lookup.match == session::DirectMatch::AnyRow ? !rows.IsEmpty() : rows.RecordCount() == 1;
        if (decides) {
            Code = rows.Text(QString::fromLatin1(lookup.codeColumn));
            Description = rows.Text(QString::fromLatin1(lookup.descriptionColumn));
            found = true;
        } else if (rows.IsEmpty() && lookup.noRowMessage) {
            ui::Notify(ui::Icon::Critical, QStringLiteral("Notification"), QString::fromLatin1(lookup.noRowMessage));
        } else {
            openList = true;
        }
    });
    return found || (openList && PickFromList(lookup, key));
}

bool clsSearcher::PickFromList(const session::CodeLookup& lookup, const QString& key)
{
    const PickListResult pick = frmSearcher::Pick(QString::fromLatin1(lookup.caption), key, QString::fromLatin1(lookup.pickQuery));
    if (!pick.Valid)
        return false;
    Code = pick.Code;
    Description = pick.Description;
    return true;
}
