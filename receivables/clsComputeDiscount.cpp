#include "receivables/clsComputeDiscount.h"

#include "receivables/BillingLookupData.h"
#include "session/core/ProgramState.h"
#include "session/shared/database/StayNumbers.h"

namespace receivables {

namespace {

struct DiscountNaming {
    const char* code;
    const char* name;
};
const DiscountNaming kDiscountNames[] = {
    {"SM", "Senior Citizen"},
    {"QF", "Med.Social Service Discount"},
    {"GE", "Gov`t Employees Discount"},
    {"GD", "Gov`t Employees Dependent Discount"},
    {"KE", "BRLO Employees Discount"},
    {"KD", "BRLO Employees Dependent Discount"},
};

}  // namespace

clsComputeDiscount::clsComputeDiscount(db::Connection* connection) : connection_(connection) {}

db::Connection& clsComputeDiscount::Db() const
{
    return connection_ ? *connection_ : session::Db();
}

QString clsComputeDiscount::GetHospNum(const QString& number) const
{
    return modGlobals::HospNumOfStay(Db(), number);
}

void clsComputeDiscount::getDiscountType()
{
    hospNum_ = GetHospNum(idNum_);
    if (const std::optional<QString> code = data::DiscountTypeOf(Db(), hospNum_, idNum_))
        discountType_ = *code;
}

void clsComputeDiscount::getMSSClassification()
{
    hospNum_ = GetHospNum(idNum_);
    if (const std::optional<QString> mss = data::MSSClassificationOf(Db(), hospNum_))
        mssClassification_ = *mss;
}

QString clsComputeDiscount::DiscountName()
{
    getDiscountType();
    for (const DiscountNaming& naming : kDiscountNames)
        if (discountType_ == QLatin1String(naming.code))
            return QString::fromUtf8(naming.name);
    return {};
}

std::optional<data::ItemDiscount> clsComputeDiscount::FetchDiscount()
{
    getDiscountType();
    getMSSClassification();
    return data::ItemDiscountOf(Db(), revenueId_, itemCode_, discountType_, mssClassification_, withMarkUp_);
}

double clsComputeDiscount::NetAmount()
{
    if (const std::optional<data::ItemDiscount> answer = FetchDiscount())
        netAmount_ = answer->NetAmount;
    return netAmount_;
}

double clsComputeDiscount::DiscountAmount()
{
    if (const std::optional<data::ItemDiscount> answer = FetchDiscount())
        discountAmount_ = answer->Discount;
    return discountAmount_;
}

double clsComputeDiscount::ItemPrice()
{
    const std::optional<data::ItemDiscount> answer = FetchDiscount();
    return answer ? answer->Price : 0;
}

}  // namespace receivables
