#pragma once
#include <QString>

// What the list of posted medicines and supplies decides without its window: its totals, which rows can
// reprint their credit memo, and how a reprinted slip names an item.
namespace medication::returns {

// The money of a visit's postings: what was issued, returned and adjusted.
struct PostedTotals {
    double posted = 0;
    double returned = 0;
    double adjusted = 0;

    // One posting of the list: its kind ("Issued", "Adjusted", anything else a return; any letter case)
    // and its amount as the list shows it, thousands separators allowed; a text that starts with no number
    // counts 0. The stock card keeps adjustments, and some returns, as negative amounts: they count by
    // their size, as the total takes them off what was posted.
    void Add(const QString& kind, const QString& amount);
    void Add(const QString& kind, double amount);
    // Posted, less adjusted, less returned.
    double Total() const { return posted - adjusted - returned; }
};

// The totals' format: grouped thousands, two decimals ("1,200.00").
QString TotalText(double value);

// Only a return, its kind written exactly "Returned", has a credit memo to reprint.
bool IsReprintable(const QString& kind);

// A credit memo line's item as the slip names it, from the catalogue's fields: the generic name first when
// there is one ("generic description (brand)"), else "name description"; an item of classification code "I"
// gets its classification in parentheses.
QString CreditMemoItemText(const QString& drugName, const QString& description, const QString& genericName,
                           const QString& classificationCode, const QString& classification);

}  // namespace medication::returns
