#include "bedside/inquiry/FluidSave.h"

#include "bedside/BedsideData.h"
#include "bedside/SaveRefused.h"
#include "platform/db/Connection.h"
#include "session/shared/database/LoadedRecord.h"
#include "session/shared/database/VisitGuard.h"

namespace bedside {

QStringList StoredFluidColumn(db::Connection& conn, const QString& idNum, const QString& day, int shift)
{
    QStringList texts(7);
    const QStringList columns = data::FluidColumnNames();
    for (db::Recordset rs = data::FluidRows(conn, idNum, day); !rs.Eof(); rs.MoveNext()) {
        if (rs.Text(QStringLiteral("Shift")).trimmed().toInt() != shift)
            continue;
        for (int i = 0; i < columns.size(); ++i)
            texts[i] = rs.Text(columns[i]);
    }
    return texts;
}

void SaveFluidColumn(db::Connection& conn, const FluidValues& v)
{
    db::Transaction transaction(conn);
    modGlobals::GuardVisit(conn, modGlobals::NotRevoked(v.idNum));
    // The sheet shows the shift's last row, and the save replaces every row of the shift: the last one as stored
    // now, read under the rows' lock, is compared with what the sheet showed.
    const QStringList columns = data::FluidColumnNames();
    const QList<QVariantMap> rows = modGlobals::StoredRows(
        conn, {QStringLiteral("STATION..tbNurseFluid"), QStringLiteral("IDNum = ? AND DateEntered = ? AND Shift = ?"),
               {v.idNum, v.day, QString::number(v.shift)}, columns, {}, {}, true});
    const QVariantMap last = rows.isEmpty() ? QVariantMap() : rows.last();
    bool asLoaded = true;
    for (int i = 0; i < columns.size(); ++i)
        asLoaded = asLoaded && modGlobals::SameStoredValue(v.loaded.value(i), last.value(columns[i].toUpper()));
    if (!asLoaded)
        throw SaveRefused(ChangedElsewhere(QStringLiteral("fluid intake and output of this shift")));
    data::ReplaceFluidRow(conn, v.idNum, v.day, v.shift, v.texts, v.user);
    transaction.Commit();
}

QList<modGlobals::SavedBox> FluidBoxes(const FluidValues& v)
{
    // The two totals are told apart by their side of the sheet.
    static const char* const captions[] = {"Oral", "Parenteral", "Intake Total", "Urine", "Drainage", "Others", "Output Total"};
    const QStringList columns = data::FluidColumnNames();
    QList<modGlobals::SavedBox> boxes;
    for (int i = 0; i < columns.size(); ++i)
        boxes.append({QLatin1String(captions[i]), QStringLiteral("STATION..tbNurseFluid"), columns[i], v.texts.value(i)});
    return boxes;
}

}  // namespace bedside
