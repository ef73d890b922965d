#pragma once
#include <QString>
#include <QVariantList>
#include <stdexcept>
#include <vector>

#include "session/shared/database/SavedBoxes.h"
#include "session/shared/database/VisitGuard.h"

namespace db {
class Connection;
}
namespace DrugCatalog {
class DrugRecord;
}

// Posting a return of medicines or supplies, or sending it as return requests, all in one transaction on the
// connection given: the credit memo number, and per line the stock-card movement, the log-book station stamp,
// the communication row, the bill adjustment, the remarks and the slip's staged line. A failure anywhere
// leaves none of them and uses no number. Taking a plain record, it runs the same from a second
// workstation's process.
namespace medication::returns {

// One ready line as the work list holds it (cells as text, untrimmed).
struct ReturnLine {
    int row = 0;  // the entry grid's row, to name it in a refusal
    QString chargeSlip;
    QString code;
    QString description;
    QString qtyIssued;
    QString qtyReturned;
    QString amount;
};

struct ReturnPostingInput {
    bool supplies = false;     // central supply ("CC", "21"); otherwise the pharmacy ("PC", "20")
    bool requestMode = false;  // only the return requests are written
    QString hospNum;
    QString idNum;  // the admission number as the header shows it
    QString doctorID;  // the attending doctor's code
    QString room;
    QString creditMemoShown;  // the number the window showed before this posting
    QString user;             // the validated user
    QString supervisor;       // the approving supervisor, empty when none was needed
    QString remarks;          // this posting's reason
    QString stationCode;
    // How many parameters the communication procedure declares, asked before the transaction: the remarks go
    // as a 13th value only when it takes more than 12.
    int communicationParams = 12;
    std::vector<ReturnLine> lines;
    // What the window checked of the visit at its button, read again inside the return's transaction.
    modGlobals::VisitGuard guard;
};

struct ReturnPostingResult {
    QString creditMemo;  // the number every line carries
};

// A line asks back more than its slip still holds, or no quantity above 0, or its slip line has an open
// return request: nothing was written.
class ReturnRefused : public std::runtime_error {
public:
    enum class Reason { MoreThanHeld, PendingRequest, NoQuantity };
    ReturnRefused(Reason reason, int row, QString code)
        : std::runtime_error("return refused"), reason(reason), row(row), code(std::move(code))
    {
    }
    Reason reason;
    int row;
    QString code;
};

// A line failed to be written (the server's error, the drug component's): the whole return was rolled back.
class ReturnLineFailed : public std::runtime_error {
public:
    ReturnLineFailed(int row, QString code, QString reason)
        : std::runtime_error("return line failed"), row(row), code(std::move(code)), reason(std::move(reason))
    {
    }
    int row;
    QString code;
    QString reason;
};

QString RevenueCode(bool supplies);
QString LocationCode(bool supplies);

// The 28 values of the drug component's stock-card movement of a direct return's line (an omitted one
// is an invalid QVariant).
QVariantList StockCardValues(const ReturnPostingInput& in, const ReturnLine& line, const QString& when, const QString& creditMemo);
// The 12 or 13 values of the communication procedure.
QVariantList CommunicationValues(const ReturnPostingInput& in, const ReturnLine& line, const QString& creditMemo);
// The 8 values of the bill adjustment.
QVariantList BillAdjustValues(const ReturnPostingInput& in, const ReturnLine& line, const QString& creditMemo);

// Throws modGlobals::VisitRefused (a state the guard checks stands now), ReturnRefused, ReturnLineFailed, or
// the server's error before any line, after rolling back.
ReturnPostingResult PostReturn(db::Connection& conn, DrugCatalog::DrugRecord& drug, const ReturnPostingInput& in);

// The reason typed with the return's signature, as the stock card keeps it.
QList<modGlobals::SavedBox> ReturnReasonBoxes(const QString& reason);

}  // namespace medication::returns
