#include "registration/data/CodeLookup.h"

#include "platform/ui/MsgBox.h"
#include "session/core/ProgramReset.h"

namespace registration {

namespace {

PickListHook& Hook()
{
    static PickListHook hook;
    static PickListHook& kept = session::ResetWithProgramState(hook);
    return kept;
}

PrcExpiredCheck& PrcCheck()
{
    static PrcExpiredCheck check;
    static PrcExpiredCheck& kept = session::ResetWithProgramState(check);
    return kept;
}

bool SameCode(const CodeRow& row, const QString& text)
{
    return row.value(QStringLiteral("Code")).toString().compare(text, Qt::CaseInsensitive) == 0;
}

// The row whose code is the text, when exactly one is; else the only row.
std::optional<CodeRow> SingleMatch(const QList<CodeRow>& rows, const QString& text)
{
    QList<CodeRow> exact;
    for (const CodeRow& row : rows) {
        if (SameCode(row, text))
            exact.append(row);
    }
    if (exact.size() == 1)
        return exact.first();
    if (rows.size() == 1)
        return rows.first();
    return std::nullopt;
}

}  // namespace

void SetPrcExpiredCheck(PrcExpiredCheck check)
{
    PrcCheck() = std::move(check);
}

bool IsPRCExpired(const QString& doctorCode)
{
    return PrcCheck() && PrcCheck()(doctorCode);
}

void SetPickListHook(PickListHook hook)
{
    Hook() = std::move(hook);
}

std::optional<CodeRow> LookUpCode(Lookup lookup, const QString& text)
{
    const CodeLookupDef& definition = data::LookupDefinition(lookup);
    if (!(definition.emptyOpensList && text.isEmpty())) {
        const QList<CodeRow> rows = data::FindCodeRows(definition, text);
        if (std::optional<CodeRow> match = SingleMatch(rows, text))
            return match;
        if (rows.isEmpty() && !definition.noMatchMessage.isEmpty()) {
            ui::MsgBox(ui::Icon::Critical, ui::Buttons::OkOnly, QStringLiteral("Notification"), definition.noMatchMessage);
            return std::nullopt;
        }
    }
    const QString picked = Hook() ? Hook()(definition, text) : QString();
    if (picked.isEmpty())
        return std::nullopt;
    for (const CodeRow& row : data::FindCodeRows(definition, picked)) {
        if (SameCode(row, picked))
            return row;
    }
    return std::nullopt;
}

}  // namespace registration
