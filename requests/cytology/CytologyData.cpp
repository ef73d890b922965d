#include "requests/cytology/CytologyData.h"

#include "platform/db/Connection.h"

namespace requests::data {

QString SaveTissueRequest(db::Connection& conn, TissueForm form, const QStringList& values, const QString& previousNumber)
{
    const bool cytology = form == TissueForm::Cytology;
    db::Transaction transaction(conn);
    db::Recordset drawn = conn.Call(QStringLiteral("LABORATORY..Lab_RequestForm_GenerateControlNumber"),
                                    {cytology ? QStringLiteral("0") : QStringLiteral("1")}).rows;
    const QString number = drawn.Eof() ? previousNumber : drawn.Text(QStringLiteral("CNumber"));
    // The control number goes third on the cytology form, fourth (after the constant '0') on the surgical one.
    db::Params params;
    if (!cytology)
        params << QStringLiteral("0");
    for (int i = 0; i < values.size(); ++i) {
        if (i == 2)
            params << number;
        params << values[i];
    }
    conn.Call(cytology ? QStringLiteral("LABORATORY..Lab_RequestForm_Cytology_SaveRequest")
                       : QStringLiteral("LABORATORY..Lab_RequestForm_Surgical_SaveRequest"),
              params);
    transaction.Commit();
    return number;
}

}  // namespace requests::data
