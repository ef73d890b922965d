#pragma once
#include <QString>
#include <optional>

#include "receivables/BillingLookupData.h"

namespace db {
class Connection;
}

namespace receivables {

// One catalogue item priced for one patient with the patient's discount: the caller sets the stay, the
// item's department and code and the mark-up switch; the discount rules are the server's, this class
// gathers their arguments and reads the answer. An object reused for another patient or item keeps the
// discount code, MSS class and amounts of an earlier fetch where a new fetch finds nothing.
class clsComputeDiscount {
public:
    explicit clsComputeDiscount(db::Connection* connection = nullptr);  // none: the session's

    void IdNum(const QString& value) { idNum_ = value; }
    void RevenueID(const QString& value) { revenueId_ = value; }
    void ItemCode(const QString& value) { itemCode_ = value; }
    void WithMarkUp(qint16 value) { withMarkUp_ = value; }

    // As the last fetch left them; reading them fetches nothing.
    QString DiscountType() const { return discountType_; }
    QString MSSClassification() const { return mssClassification_; }

    // Each fetches the discount code and the MSS class, then asks the server's discount for the item.
    double NetAmount();
    double DiscountAmount();
    double ItemPrice();

    void getDiscountType();
    void getMSSClassification();
    // Fetches the discount code again and names it ("Senior Citizen", ...); empty for another code.
    QString DiscountName();

private:
    db::Connection& Db() const;
    QString GetHospNum(const QString& number) const;
    // The discount code and MSS class fetched, then the server's answer for the item; none without a row.
    std::optional<data::ItemDiscount> FetchDiscount();

    db::Connection* connection_;
    QString idNum_, revenueId_, itemCode_;
    qint16 withMarkUp_ = 0;
    QString hospNum_;
    QString discountType_;
    QString mssClassification_;
    double discountAmount_ = 0;
    double netAmount_ = 0;
};

}  // namespace receivables
