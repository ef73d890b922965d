#include "session/shared/database/SavedBoxes.h"

#include <QHash>
#include <QLocale>
#include <algorithm>

#include "platform/db/Catalogue.h"
#include "platform/db/Connection.h"
#include "platform/db/UnstorableText.h"
#include "platform/ui/MsgBox.h"
#include "session/core/DamagedText.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"

namespace modGlobals {

namespace {

// The characters the server keeps of a text: blanks past its end are dropped, not refused.
qsizetype StoredLength(const QString& text)
{
    qsizetype length = text.size();
    while (length > 0 && text.at(length - 1) == u' ')
        --length;
    return length;
}

}  // namespace

QString SavedBoxesRefusal(db::Connection& conn, const QList<SavedBox>& boxes)
{
    // The box's name is made for the refusal only: a grid's save checks a box on each of its lines.
    for (const SavedBox& box : boxes)
        if (db::IsUnstorableText(box.text))
            return session::DamagedTextRefusal({{QStringLiteral("the ") + box.caption.toLower(), box.text}});

    // Every column asked once, in one read (the lines of a grid share theirs); an empty text fits any column.
    QList<std::pair<QString, QString>> asked;
    QHash<QString, int> askedAt;
    QList<std::pair<const SavedBox*, int>> held;
    for (const SavedBox& box : boxes) {
        if (StoredLength(box.text) == 0 || box.table.isEmpty())
            continue;
        // Keyed as the save spells them: another spelling of the same column is merely asked twice.
        const QString key = box.table + u'|' + box.column;
        auto at = askedAt.constFind(key);
        if (at == askedAt.constEnd()) {
            at = askedAt.insert(key, int(asked.size()));
            asked.append({box.table, box.column});
        }
        held.append({&box, at.value()});
    }
    if (held.isEmpty())
        return {};
    const QList<QVariant> lengths = db::ColumnLengths(conn, asked);
    for (const auto& [box, column] : held) {
        const QVariant& length = lengths.at(column);
        if (length.isNull() || length.toInt() < 0 || box->before + StoredLength(box->text) <= length.toInt())
            continue;
        return QStringLiteral("%1: at most %2 characters.")
            .arg(box->caption, QLocale(QLocale::English, QLocale::UnitedStates).toString(std::max<qsizetype>(length.toInt() - box->before, 0)));
    }
    return {};
}

bool SavedBoxesFit(const QList<SavedBox>& boxes)
{
    QString refused;
    if (!Trap([&] { refused = SavedBoxesRefusal(session::Db(), boxes); }))
        return false;
    if (refused.isEmpty())
        return true;
    ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), refused);
    return false;
}

}  // namespace modGlobals
