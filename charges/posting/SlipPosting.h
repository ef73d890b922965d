#pragma once
#include <QDateTime>
#include <QString>
#include <QVariantList>
#include <functional>
#include <stdexcept>
#include <vector>

#include "session/shared/database/ChargeSlipNumbers.h"
#include "session/shared/database/SavedBoxes.h"
#include "session/shared/database/VisitGuard.h"

namespace db {
class Connection;
}
namespace itemgrid {
class ItemGridModel;
}

// Posting one charge slip: the number, every line's stock card or charge line with its package tag and
// print-buffer line, the oxygen readings, the heart-station records and the approval number are written
// in one transaction on the connection given, so a failure anywhere leaves no line, no used number and no
// buffer line behind. It takes a plain record, so a test or a second workstation's process runs it as
// the window does.
namespace charges {

// One complete line of the grid, as the save reads its cells (untrimmed), with what the window looked up
// for it before the transaction.
struct SlipLine {
    int row = 0;  // the grid's line, named when it fails
    QString department, itemCode, description, quantity, amount;
    QString location;  // a drug or supply's inventory location; empty for any other item
    QString arCode, oxygenFlag, initialReading, lastReading, tankNumber, packageId, markUp, dosageId;
    QString stockRevenue;  // "CS" for a central-supply location, else "PH"
    bool heartStationProcedure = false;  // an ER procedure of the heart station
};

// The line of an item entry grid of the charge windows' 19 columns (department 1 ... package 15, mark-up
// 16, dosage 17), with the stock revenue of its location.
SlipLine SlipLineOfGridRow(const itemgrid::ItemGridModel& grid, int row);

// The typed text the slip's lines write: the tank number of each line recorded with its oxygen reading.
QList<modGlobals::SavedBox> SlipBoxes(const std::vector<SlipLine>& lines);

struct SlipPostingInput {
    modGlobals::SlipCaller caller = modGlobals::SlipCaller::PostCharges;  // whose counter and number form
    QString hospNum, idNum, room, station, patientType;
    QString user;  // the validated user
    QString doctorCode, doctorName;
    QString workstation;  // whose print buffer the number's draw empties
    modGlobals::SlipFormats formats;
    bool isMarkUp = false;              // heart-station procedures get their record
    bool onlyShowPackageCSlip = false;  // package lines stay out of the buffer; the server fills it after
    bool tagPackageStockLines = true;   // a package's stock-card line gets the package's tag
    // The admission or visit whose open late charges the slip settles (LateCharges set to 0); empty: none.
    QString lateChargesIdNum;
    bool writeApprovalNumber = false;
    QString approvalNumber;
    std::vector<SlipLine> lines;
    // What the window checked of the visit before its user signed, read again inside the slip's transaction.
    modGlobals::VisitGuard guard;
    // Posts one stock-card movement (the drug component's AppendStockCard) on the same connection.
    std::function<void(const QVariantList&)> appendStockCard;
    // Records the items left out of the slip's packages under the slip's number, on the same connection.
    std::function<void(db::Connection&, const QString& slipNumber)> saveUnusedPackageItems;
};

struct SlipPostingResult {
    QString slipNumber;
    QDateTime now;  // the server's time every line carries
};

// A failure while posting one line: the slip was rolled back; what() is the cause.
class SlipLineError : public std::runtime_error {
public:
    SlipLineError(const SlipLine& line, const QString& cause)
        : std::runtime_error(cause.toStdString()), row(line.row), description(line.description.trimmed())
    {
    }
    int row;
    QString description;
};

// The dates as the charge lines and the stock card carry them: "07/24/2025 03:04:05 PM".
QString SlipDateText(const QDateTime& when);

// The 26 positional values of a stock line's movement, and the 21 values of a charge line; `when` is the
// slip's time as SlipDateText writes it.
QVariantList StockCardValues(const SlipPostingInput& in, const SlipLine& line, const QString& slip, const QString& when);
QVariantList ChargingValues(const SlipPostingInput& in, const SlipLine& line, const QString& slip, const QString& when);

// Writes the slip; throws (after rolling back) modGlobals::VisitRefused when a state the guard checks stands
// now, SlipLineError for a line's failure, DbError for the rest.
SlipPostingResult PostChargeSlip(db::Connection& conn, const SlipPostingInput& in);

}  // namespace charges
