#include "receivables/CdfGrouping.h"

#include <QLocale>
#include <cmath>
#include <initializer_list>

namespace receivables {

namespace {

using G = CdfGroup;

bool IsOneOf(const QString& code, std::initializer_list<const char*> codes)
{
    for (const char* candidate : codes)
        if (code == QLatin1String(candidate))
            return true;
    return false;
}

// The codes whose group needs nothing but the code, in the order billing tests them.
struct CodeRule {
    std::initializer_list<const char*> codes;
    CdfGroup group;
};
const CodeRule kCodeRules[] = {
    {{"X4", "OR", "OS", "RM"}, G::X4}, {{"X5"}, G::X5},           {{"X6"}, G::X6},
    {{"X7", "DI", "KS"}, G::X7},       {{"X8", "XR", "US", "CT"}, G::X8}, {{"X9", "NU"}, G::X9},
    {{"Y1", "LB"}, G::Y1},             {{"Y2", "PT"}, G::Y2},       {{"Y3", "NE"}, G::Y3},
    {{"Y4", "EL", "HS"}, G::Y4},       {{"Y5", "PA"}, G::Y5},       {{"Y6", "PN"}, G::Y6},
};
const CodeRule kDeductionRules[] = {
    {{"Z1"}, G::Z1}, {{"Z2"}, G::Z2}, {{"Z3"}, G::Z3}, {{"Z4"}, G::Z4}, {{"Z5", "PY"}, G::Z5},
    {{"Z6", "CD"}, G::Z6}, {{"Z7", "PP"}, G::Z7}, {{"Z8", "QF"}, G::Z8}, {{"MD"}, G::MD},
};

// Senior-citizen and social-service discounts are booked as items "SS1" to "SS4" (groups Z1 to Z4).
bool DiscountItem(const QString& item, CdfGroup& group)
{
    static const CodeRule items[] = {{{"SS1"}, G::Z1}, {{"SS2"}, G::Z2}, {{"SS3"}, G::Z3}, {{"SS4"}, G::Z4}};
    for (const CodeRule& rule : items)
        if (IsOneOf(item, rule.codes)) {
            group = rule.group;
            return true;
        }
    return false;
}

CdfGroup PharmacyGroup(const QString& location)
{
    if (location == QLatin1String("114"))
        return G::Other;
    if (IsOneOf(location, {"93", "109", "110"}))
        return G::X8;
    if (location == QLatin1String("113"))
        return G::Y5;
    if (location == QLatin1String("103"))
        return G::X4;
    return G::X2;
}

CdfGroup SupplyGroup(const QString& location, double hemorequest)
{
    if (hemorequest == 1)
        return G::X7;
    if (location == QLatin1String("22"))
        return G::Other;
    if (location == QLatin1String("100"))
        return G::X4;
    if (IsOneOf(location, {"30", "26", "43"}))
        return G::X8;
    if (location == QLatin1String("41"))
        return G::X7;
    if (location == QLatin1String("31"))
        return G::Y5;
    if (location == QLatin1String("36"))
        return G::X4;
    return G::X3;
}

}  // namespace

QString TrimUpper(const QString& text)
{
    return text.toUpper().trimmed();
}

CdfGroup GroupOf(const CdfRow& row)
{
    const QString code = TrimUpper(row.RevenueID);
    const QString item = TrimUpper(row.ItemID);
    if (code == QLatin1String("CP"))
        return G::FundPayment;
    if (IsOneOf(code, {"X1", "RA"}))
        return G::X1;
    if (IsOneOf(code, {"X2", "PH", "PC"}))
        return PharmacyGroup(TrimUpper(row.LocationID));
    if (IsOneOf(code, {"X3", "CS", "CC", "NS"}))
        return SupplyGroup(TrimUpper(row.LocationID), row.hemorequest);
    for (const CodeRule& rule : kCodeRules)
        if (IsOneOf(code, rule.codes))
            return rule.group;
    CdfGroup group = G::Other;
    if (code == QLatin1String("SS"))
        return DiscountItem(item, group) ? group : G::NotCounted;
    for (const CodeRule& rule : kDeductionRules)
        if (IsOneOf(code, rule.codes))
            return rule.group;
    if (DiscountItem(item, group))
        return group;
    if (TrimUpper(row.DrCr) == QLatin1String("P"))
        return G::MD;
    if (TrimUpper(row.LGRP) == QLatin1String("D"))
        return G::Z6;
    return G::Other;
}

void CdfBill::Add(const CdfRow& row, double amount)
{
    const CdfGroup group = GroupOf(row);
    if (group != G::NotCounted)
        totals_[std::size_t(group)] = double(totals_[std::size_t(group)] + amount);
}

double CdfBill::ChargeTotal() const
{
    double total = 0;
    for (CdfGroup group : {G::X1, G::X2, G::X3, G::X4, G::X5, G::X6, G::X7, G::X8, G::X9, G::Y1, G::Y2, G::Y3, G::Y4, G::Y5,
                           G::Y6, G::Other, G::MD})
        total += Total(group);
    return total;
}

double CdfBill::DeductionTotal() const
{
    double total = 0;
    for (CdfGroup group : {G::Z2, G::Z1, G::Z3, G::Z4, G::Z5, G::Z6, G::Z8, G::Z7, G::FundPayment})
        total += Total(group);
    return total;
}

double CdfBill::HospBill() const
{
    return ChargeTotal() - std::abs(DeductionTotal());
}

CdfFigures FiguresOf(double hospBill, double fundPayments, double totalCDF, double usedAmount)
{
    CdfFigures figures;
    figures.HospBill = hospBill;
    figures.TotalCDF = totalCDF;
    figures.PaidCDF = fundPayments;
    if (usedAmount > 0)
        figures.PaidCDF = fundPayments < 0 ? fundPayments - usedAmount : fundPayments + usedAmount;
    figures.CDFBalance = figures.TotalCDF - figures.PaidCDF;
    figures.NetHospBill = figures.HospBill - figures.TotalCDF - figures.PaidCDF;
    return figures;
}

QString CdfAmountText(double amount)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    const QString digits = locale.toString(std::abs(amount), 'f', 2);
    return amount < 0 && digits != locale.toString(0.0, 'f', 2) ? QLatin1Char('(') + digits + QLatin1Char(')') : digits;
}

}  // namespace receivables
