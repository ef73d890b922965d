#include "platform/db/ParameterSizes.h"

#include <QRegularExpression>

#include "platform/db/ProcedureRegistry.h"

namespace db {

namespace {

// "@strID VARCHAR(10)" -> 10; 0 for a parameter declared with no text size.
int DeclaredTextSize(const QString& param)
{
    // Most parameters are a name alone: no pattern to run on them.
    if (!param.contains(u' '))
        return 0;
    static const QRegularExpression sized(QStringLiteral("\\s(?:N?VAR)?N?CHAR\\s*\\(\\s*(\\d+)\\s*\\)"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = sized.match(param);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

}  // namespace

OutputParameter NamedOutput(const QString& declared)
{
    const QString trimmed = declared.trimmed();
    const qsizetype blank = trimmed.indexOf(u' ');
    return {blank < 0 ? trimmed : trimmed.left(blank), DeclaredTextSize(trimmed)};
}

QVariantList ReceivedArguments(const ProcedureDef& def, const QVariantList& args)
{
    QVariantList received = args;
    for (qsizetype i = 0; i < received.size() && i < def.params.size(); ++i) {
        if (received.at(i).typeId() != QMetaType::QString)
            continue;
        const qsizetype size = DeclaredTextSize(def.params.at(i));
        const QString& text = *static_cast<const QString*>(received.at(i).constData());
        if (size <= 0 || text.size() <= size)
            continue;
        // A surrogate pair cut in two would leave half a character, which no text may hold.
        received[i] = text.left(text.at(size - 1).isHighSurrogate() ? size - 1 : size);
    }
    return received;
}

}  // namespace db
