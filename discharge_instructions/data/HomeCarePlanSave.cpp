#include "discharge_instructions/data/HomeCarePlanSave.h"

#include "discharge_instructions/data/PlanData.h"
#include "discharge_instructions/data/SheetSave.h"
#include "platform/db/Connection.h"
#include "session/shared/database/VisitGuard.h"

namespace discharge_instructions {

namespace {

QVariant Day(const QDate& date)
{
    return date.isValid() ? QVariant(date.startOfDay()) : QVariant();
}

}  // namespace

QVariantList PlanValues(const HomeCarePlanRecord& r)
{
    return {r.IdNum.trimmed(), r.PatientName,     r.Age,           Day(r.OrderDate),     r.ActivityLevel, r.DietInstruction,
            r.Treatment,       r.WhatToObserve.trimmed(), r.Consideration, r.DescriptionId, r.DocName,    Day(r.DocDate),
            r.ReceivedBy,      Day(r.ReceivedDate), r.Guardian,    r.DischargeNurse,     r.ValidatedUser.trimmed()};
}

QList<modGlobals::SavedBox> PlanBoxes(const HomeCarePlanRecord& r)
{
    const QString plan = QStringLiteral("STATION..tbNurseHomeCarePlan");
    return {{QStringLiteral("What To Observe"), plan, QStringLiteral("whattoobserve"), r.WhatToObserve.trimmed()},
            {QStringLiteral("Other Considerations"), plan, QStringLiteral("consideration"), r.Consideration},
            {QStringLiteral("Activity Level"), plan, QStringLiteral("Activitylevel"), r.ActivityLevel},
            {QStringLiteral("Diet Instructions"), plan, QStringLiteral("dietinstruction"), r.DietInstruction},
            {QStringLiteral("Treatments"), plan, QStringLiteral("treatment"), r.Treatment},
            {QStringLiteral("Follow-up/Check-up With"), plan, QStringLiteral("DocName"), r.DocName},
            {QStringLiteral("Received By"), plan, QStringLiteral("receivedby"), r.ReceivedBy},
            {QStringLiteral("Parent/Guardian"), plan, QStringLiteral("guardianname"), r.Guardian},
            {QStringLiteral("Discharge Nurse"), plan, QStringLiteral("DischargeNurse"), r.DischargeNurse}};
}

QString PlanChangedElsewhereText()
{
    return QStringLiteral("This home care plan was saved at another workstation since you opened it. "
                          "Nothing was saved; please close the window and open the sheet again.");
}

void SaveHomeCarePlan(db::Connection& conn, const HomeCarePlanRecord& record)
{
    if (record.IdNum.trimmed().isEmpty())
        throw SheetRefused(NoVisitText());
    db::Transaction transaction(conn);
    modGlobals::GuardVisit(conn, modGlobals::NotRevoked(record.IdNum));
    modGlobals::LoadedRows plan = data::PlanRow(record.IdNum);
    plan.rows = record.Loaded;
    if (!modGlobals::StillAsLoaded(conn, {{plan}}))
        throw SheetRefused(PlanChangedElsewhereText());
    data::SaveHomeCarePlan(conn, PlanValues(record));
    transaction.Commit();
}

}  // namespace discharge_instructions
