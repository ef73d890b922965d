#include "requests/details/ListOrderRow.h"

#include "requests/RequestGlobals.h"
#include "session/orders/CatalogueLine.h"

namespace requests {

orders::OrderRow ListOrderRow(const QString& listName, const QString& line, int index, const pricing::Price& amount)
{
    const orders::ExamLineParts parts = orders::ParseExamLine(line);
    const RequestDetails& details = Requests().details;
    orders::OrderRow row;
    row.Dept = parts.department;
    row.Code = parts.code;
    row.Description = parts.name;
    row.Qty = QStringLiteral("1");
    row.Amount = amount.Text();
    row.Stat = details.RequestIsStat;
    row.Remarks = details.RequestRemarks;
    row.List = listName;
    row.String = line;
    row.Index = QString::number(index);
    row.Specimen = session::Checks().SpecimenCode;
    row.Transplant = details.TransplantCode;
    row.Dialysis = details.DialysisCode;
    row.AMPickUp = details.AMPickUp ? QStringLiteral("1") : QStringLiteral("0");
    row.Reason = details.RequestReason;
    return row;
}

}  // namespace requests
