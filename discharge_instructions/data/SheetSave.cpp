#include "discharge_instructions/data/SheetSave.h"

#include "discharge_instructions/data/SheetData.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "session/core/Errors.h"
#include "session/shared/database/VisitGuard.h"

namespace discharge_instructions {

QString NoVisitText()
{
    return QStringLiteral("No patient is loaded on the sheet; nothing was saved.");
}

QString ChangedElsewhereText()
{
    return QStringLiteral("These discharge instructions were saved at another workstation since you opened them. "
                          "Nothing was saved; please close the window and open the sheet again.");
}

QString MedicineRefusedText(int line, const QString& serverText)
{
    return QStringLiteral("The medicine in line %1 could not be saved (a value may be too long):\n%2\n\n"
                          "Nothing was saved; please correct the line and save again.")
        .arg(line)
        .arg(serverText);
}

int LoadedSheet::TransNum() const
{
    return Sheet.isEmpty() ? 0 : Sheet.first().value(QStringLiteral("TRANSNUM")).toInt();
}

QString LoadedSheet::Text(const char* column) const
{
    return Sheet.isEmpty() ? QString() : Sheet.first().value(QString::fromLatin1(column).toUpper()).toString();
}

QVariantList SheetValues(const SheetRecord& record)
{
    const QString user = record.ValidatedUser.trimmed();
    QVariantList values{record.IdNum.trimmed(),   record.Instructions.trimmed(), record.Medications.trimmed(),
                        user,                     user,                          record.CheckUpTo.trimmed(),
                        record.FollowUpText.trimmed(), record.Changed ? 1 : 0,  record.Loaded.TransNum()};
    if (record.Diet)
        values << *record.Diet;
    return values;
}

QList<modGlobals::SavedBox> SheetBoxes(const SheetRecord& record, const QString& checkUpCaption)
{
    const QString table = QStringLiteral("STATION..tbNurseDischargeInstructions");
    QList<modGlobals::SavedBox> boxes = {
        {QStringLiteral("Discharge Instructions"), table, QStringLiteral("Instructions"), record.Instructions.trimmed()},
        {QStringLiteral("Discharge Medications"), table, QStringLiteral("Medications"), record.Medications.trimmed()},
        {checkUpCaption, table, QStringLiteral("CheckUpTo"), record.CheckUpTo.trimmed()},
        {QStringLiteral("On/In"), table, QStringLiteral("CheckUpInOn"), record.FollowUpText.trimmed()}};
    if (record.Diet)
        boxes.append({QStringLiteral("Diet"), table, QStringLiteral("Diet"), *record.Diet});
    return boxes;
}

LoadedSheet SaveSheet(db::Connection& conn, const SheetRecord& record)
{
    const QString idNum = record.IdNum.trimmed();
    if (idNum.isEmpty())
        throw SheetRefused(NoVisitText());
    db::Transaction transaction(conn);
    modGlobals::GuardVisit(conn, modGlobals::NotRevoked(idNum));
    modGlobals::LoadedRows sheet = data::SheetRow(idNum, record.Diet.has_value());
    sheet.rows = record.Loaded.Sheet;
    if (!modGlobals::StillAsLoaded(conn, {{sheet}}))
        throw SheetRefused(ChangedElsewhereText());
    // The medicines another workstation added since stay beside the grid's; one it took out or changed since
    // would be written back, and refuses the save.
    modGlobals::ListNow medicines;
    if (record.WithMedicines) {
        modGlobals::LoadedRows loaded = data::MedicineRows(idNum);
        loaded.rows = record.Loaded.Medicines;
        medicines = modGlobals::CompareList(conn, loaded);
        if (medicines.lost)
            throw SheetRefused(ChangedElsewhereText());
    }
    data::UpdateSheet(conn, SheetValues(record));
    LoadedSheet saved;
    if (record.WithMedicines) {
        data::DeleteMedications(conn, idNum);
        // The server's moment, in whole seconds, that every line is entered at: the medicines stored are then
        // known without reading them back, to any server's precision of a date.
        const QDateTime now = conn.ServerNow();
        const QDateTime enteredAt(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()));
        const modGlobals::WrittenRows written(conn, data::MedicineRows(idNum));
        const QString user = record.ValidatedUser.trimmed();
        for (int line = 1; line <= record.Medicines.size(); ++line) {
            const MedicineRow& row = record.Medicines[line - 1];
            if (row.Drug.trimmed().isEmpty())
                continue;
            try {
                const QVariantList values = data::MedicineValues(row, user, enteredAt);
                data::InsertMedication(conn, idNum, values);
                saved.Medicines << written.Row(values);
            } catch (const db::DbError& error) {
                throw SheetRefused(MedicineRefusedText(line, modGlobals::ErrorDescription(error)));
            }
        }
        for (const QVariantMap& added : medicines.added) {
            data::InsertStoredMedication(conn, idNum, added);
            saved.Medicines << added;
        }
    } else {
        saved.Medicines = modGlobals::StoredRows(conn, data::MedicineRows(idNum));
    }
    // The sheet's row as the procedure left it (its number is the procedure's to give).
    saved.Sheet = modGlobals::StoredRows(conn, data::SheetRow(idNum, true));
    transaction.Commit();
    return saved;
}

}  // namespace discharge_instructions
