#pragma once
#include <QList>
#include <QString>

#include "components/Component.h"

class QLabel;

namespace db {
class Connection;
}

// The lists of the medicines or supplies issued to a visit, from which a nurse picks an item to return:
// every charge slip line of the visit, or the lines of one slip, with what each slip still holds of its item
// (issued, less revoked, less returned).
namespace IssuedItems {

// One charge slip line of the visit: what the slip still holds of its item.
struct IssuedLine {
    QString chargeSlip;
    QString code;
    QString description;
    double held = 0;
};

// The lines of the visit's medicines (or supplies), of one charge slip when it is given, by slip and code;
// an item the slip's revocations took back in full is not among them. Errors reach the caller as DbError.
// The statement behind it (values: IdNum, 0 medicines or 1 supplies, the slip twice, empty for all).
QString ListIssuedSql();
QList<IssuedLine> ListIssued(db::Connection& conn, const QString& idNum, bool medicines, const QString& chargeSlip = {});

class clsIssuedMedicines : public components::ConnectedComponent {
public:
    static constexpr const char* ProgId = "IssuedItems.clsIssuedMedicines";
    clsIssuedMedicines() : ConnectedComponent(QString::fromLatin1(ProgId)) {}

    virtual bool InitConnection(const QString& connectionString) { return Connect(connectionString); }

    // True: the pharmacy's medicines; false: central supply's supplies.
    bool DrugsORCSR = true;

    // The code of the line chosen among the items issued to the visit, under that window title; empty
    // when the list closes without a choice (ChargeSlip and IssuedQuantity then empty and 0).
    virtual QString ListIssuedbyDrugs(const QString& idNum, const QString& title);
    // The same among the lines of one charge slip; the label's caption (the patient's name) heads the list.
    virtual QString ShowList(const QString& idNum, const QString& chargeSlip, const QLabel* nameLabel);

    // The charge slip and what it still holds of the item, of the line last chosen.
    QString ChargeSlip;
    double IssuedQuantity = 0;

private:
    QString Choose(const QString& idNum, const QString& chargeSlip, const QString& caption);
};

}  // namespace IssuedItems
