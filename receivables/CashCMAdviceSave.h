#pragma once
#include <QString>
#include <stdexcept>
#include <vector>

namespace db {
class Connection;
}

// The credit-memo advice of paid cash items: one advice number for every item of a save, drawn and written
// with the items in one transaction on the connection given, so a failure leaves no advised item and the
// counter where it stood. It takes a plain record, so a test or a second workstation's process runs it as
// the window does.
namespace receivables {

// One paid line as the advice window lists it (cells untrimmed).
struct CashCMItem {
    int row = 0;          // the list's row, named when it is refused
    QString itemCode;     // column 2
    QString revenueId;    // column 3
    QString description;  // column 4
    QString quantity;     // column 5
    QString amount;       // column 6
};

struct CashCMAdviceInput {
    QString idNum;
    QString orNumber;
    QString patientName;
    QString user;  // the validated user
    std::vector<CashCMItem> items;
};

// An item the save cannot advise: quantity 0 (no unit price), a quantity, unit price or amount out of the
// advice's range, or advised meanwhile at another workstation.
class CashCMItemRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes the advice; answers its number ("ER" and the counter's value). Throws CashCMItemRefused or
// DbError, having written nothing.
QString SaveCashCMAdvice(db::Connection& conn, const CashCMAdviceInput& in);

}  // namespace receivables
