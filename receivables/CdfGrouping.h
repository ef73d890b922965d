#pragma once
#include <QString>
#include <array>

// How billing sorts a visit's transaction rows for the CDF view: each row's revenue code (and for some
// codes its location, supply kind, item, debit-credit mark or ledger group) picks one charge or deduction
// group, and the view needs only the charge total, the deduction total and the fund payments.
namespace receivables {

// The text every code comparison of the CDF uses: upper-cased, then without the blanks around it.
QString TrimUpper(const QString& text);

enum class CdfGroup {
    X1, X2, X3, X4, X5, X6, X7, X8, X9, Y1, Y2, Y3, Y4, Y5, Y6, Other, MD,  // charges
    Z1, Z2, Z3, Z4, Z5, Z6, Z7, Z8,                                         // deductions
    FundPayment,                                                            // "CP" rows
    NotCounted,                                                             // an "SS" row of another item
};
constexpr int kCdfGroups = int(CdfGroup::NotCounted);

// One billing transaction row as the grouping reads it; the texts as stored (a NULL as empty).
struct CdfRow {
    QString RevenueID;
    QString LocationID;
    double hemorequest = 0;
    QString ItemID;
    QString DrCr;
    QString LGRP;
};

// The group of a row: the first rule of billing's table that its codes meet.
CdfGroup GroupOf(const CdfRow& row);

// The running totals of every group over a visit's rows.
class CdfBill {
public:
    void Add(const CdfRow& row, double amount);
    double Total(CdfGroup group) const { return totals_[std::size_t(group)]; }
    // X1 to Y6, Other and MD, added in that order.
    double ChargeTotal() const;
    // Z2, Z1, Z3 to Z6, Z8, Z7 and the fund payments, added in that order.
    double DeductionTotal() const;
    double FundPayments() const { return Total(CdfGroup::FundPayment); }
    // The charge total less the deduction total's absolute value: deductions count against the bill
    // whichever sign billing stored them with.
    double HospBill() const;

private:
    std::array<double, kCdfGroups> totals_{};
};

// The five figures of the CDF view.
struct CdfFigures {
    double HospBill = 0;
    double TotalCDF = 0;
    double PaidCDF = 0;
    double CDFBalance = 0;
    double NetHospBill = 0;
};

// The figures from the bill's HospBill and fund payments, the fund's total and the amount the server says
// is used (NULL, 0 or below: nothing to add). The used amount is added with the sign of the fund payments.
CdfFigures FiguresOf(double hospBill, double fundPayments, double totalCDF, double usedAmount);

// An amount as the CDF view shows it: two decimals, thousands grouped, a negative one in parentheses.
QString CdfAmountText(double amount);

}  // namespace receivables
