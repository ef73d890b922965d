#include "components/codes/DiseaseCodes.h"

#include "components/frmPickList.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

namespace DiseaseCodes {

namespace {

// A keyword as short as one letter would list most of the catalogue; the list stops here.
constexpr int kMostListed = 1000;

}  // namespace

bool ICDCodeSearch::ValidateICDCode(const QString& codeOrKeyword, const QString& kind)
{
    Q_UNUSED(kind);
    clsICD.ICDCode.clear();
    clsICD.Description.clear();
    if (!ActiveConnection)
        throw db::DbError(QStringLiteral("The ICD search has no connection to the hospital server."));
    db::Connection& conn = *ActiveConnection;
    const QString text = codeOrKeyword.trimmed();
    const auto accept = [this](const QString& code, const QString& description) {
        clsICD.ICDCode = code.trimmed();
        clsICD.Description = description;
        return true;
    };
    if (!text.isEmpty()) {
        db::Recordset exact = conn.Open(QStringLiteral("SELECT code, Description FROM BUILD_FILE..tbicddiagmain WHERE code = ?"), {text});
        if (!exact.Eof())
            return accept(exact.Text(QStringLiteral("code")), exact.Text(QStringLiteral("Description")));
    }
    db::Recordset rs = conn.Open(QStringLiteral("SELECT TOP %1 code, Description FROM BUILD_FILE..tbicddiagmain "
                                                "WHERE code LIKE ISNULL(?, '') + '%' OR Description LIKE '%' + ISNULL(?, '') + '%' ORDER BY code")
                                     .arg(kMostListed),
                                 {text, text});
    if (rs.Eof())
        return false;
    QList<QStringList> rows;
    for (; !rs.Eof(); rs.MoveNext())
        rows.append({rs.Text(QStringLiteral("code")).trimmed(), rs.Text(QStringLiteral("Description"))});
    const int chosen = components::PickRow(QStringLiteral("frmICDSearchList"), QStringLiteral("ICD-10 Codes"),
                                           {QStringLiteral("ICD Code"), QStringLiteral("Description")}, rows);
    if (chosen < 0)
        return false;
    return accept(rows[chosen][0], rows[chosen][1]);
}

}  // namespace DiseaseCodes
