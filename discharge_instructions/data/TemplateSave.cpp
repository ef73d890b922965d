#include "discharge_instructions/data/TemplateSave.h"

#include "discharge_instructions/data/PlanData.h"
#include "discharge_instructions/data/SheetSave.h"
#include "platform/db/Connection.h"

namespace discharge_instructions {

QVariantList TemplateValues(const TemplateRecord& r)
{
    return {r.ActivityLevel, r.DietInstruction, r.Treatment, r.WhatToObserve, r.Consideration, r.Title,
            r.Active ? QStringLiteral("1") : QStringLiteral("0"), r.ValidatedUser.trimmed(), r.Code, r.StationCode};
}

QList<modGlobals::SavedBox> TemplateBoxes(const TemplateRecord& r)
{
    const QString templates = QStringLiteral("STATION..tbHCPInterpretation");
    return {{QStringLiteral("Title"), templates, QStringLiteral("Description"), r.Title},
            {QStringLiteral("Activity Level"), templates, QStringLiteral("ActivityLevel"), r.ActivityLevel},
            {QStringLiteral("Diet Instructions"), templates, QStringLiteral("DietInstruction"), r.DietInstruction},
            {QStringLiteral("Other Considerations"), templates, QStringLiteral("Consideration"), r.Consideration},
            {QStringLiteral("What To Observe"), templates, QStringLiteral("WhatToObserve"), r.WhatToObserve},
            {QStringLiteral("Treatments"), templates, QStringLiteral("Treatment"), r.Treatment}};
}

QString TemplateChangedElsewhereText()
{
    return QStringLiteral("This template was changed at another workstation since you opened it. "
                          "Nothing was saved; please click the template again and repeat your changes.");
}

void SaveTemplate(db::Connection& conn, const TemplateRecord& record)
{
    db::Transaction transaction(conn);
    modGlobals::LoadedRows stored = data::TemplateRow(record.Code);
    stored.rows = record.Loaded;
    if (!record.Code.isEmpty() && !modGlobals::StillAsLoaded(conn, {{stored}}))
        throw SheetRefused(TemplateChangedElsewhereText());
    data::BuildTemplate(conn, TemplateValues(record));
    transaction.Commit();
}

}  // namespace discharge_instructions
