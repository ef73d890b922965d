#pragma once
#include "session/shared/database/SavedBoxes.h"
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

#include "platform/db/Recordset.h"

namespace db {
class Connection;
}

// The statements of the charge-line dialogs: ER packages, the mark-up types and their settings, the
// oxygen tank readings and the pipe-in periods.
namespace charges::data {

// The ER packages (STATION..sp_Get_AdmPackages 3): code, description, gross amount.
db::Recordset AdmPackages();
// A package's items (STATION..sp_Get_ADMPackage_Items code, 3): by position the list's columns 1 to 10
// (blank, item, department, description, quantity, amount, location, mark, blank, dosage).
db::Recordset AdmPackageItems(const QString& packageCode);

// One item left out of a package, recorded with the slip it was left out of.
struct UnusedPackageItem {
    QString LocationID, RevenueID, ItemID, Quantity, UnitPrice, Amount;
};
void SaveUnusedPackageItem(db::Connection& conn, const QString& IdNum, const UnusedPackageItem& item,
                           const QString& validatedEmployee, const QString& slipNumber);

// The mark-up types, all of them by code, and those whose description begins with the text.
struct ERMarkupRecord {
    QString MarkupID, Markup, Description, Status, Operation;
};
QList<ERMarkupRecord> AllERMarkups();
QList<ERMarkupRecord> ERMarkupsStartingWith(const QString& text);
// One type by its code (STATION..SearchERMarkup); none when the code has no row.
std::optional<ERMarkupRecord> FetchERMarkup(const QString& code);
// Creates the row for the code "NEW", updates the code's row otherwise (STATION..SaveERMarkupValues).
void SaveERMarkup(const ERMarkupRecord& record);
// The mark-up's typed description with the column it is kept in.
QList<modGlobals::SavedBox> MarkupBoxes(const ERMarkupRecord& record);

// The newest reading of a tank of the oxygen item (INVENTORY..tbCSROxygen).
struct TankReading {
    QString TankNum;
    double InitialR = 0;
    double LastR = 0;
};
std::optional<TankReading> LastTankReading(const QString& itemCode, const QString& tankNumber);

// Pipe-in oxygen: the rate per hour of the pipe-in item, the visit's open period, and the period write
// (STATION..sp_OpenCloseTank).
double PipeInRate();
struct PipePeriod {
    QString IdNum;
    QDateTime openingTime;
};
std::optional<PipePeriod> OpenPipePeriod(const QString& IdNum);
struct PipePeriodWrite {
    QString station, HospNum, IdNum, itemCode, startingTime, employee, stoppedTime, totalAmount, flag;
};
void OpenCloseTank(const PipePeriodWrite& write);

}  // namespace charges::data
