#pragma once
#include <QString>
#include <functional>
#include <optional>

namespace pricing {

// A package's rate for a rate letter, read from the package's rates ("" when it has none for the letter).
using PackageRateLookup = std::function<QString(const QString& packageId, const QString& letter)>;

// The unit price of a package line (its code ends in "P") at the letter: the rate's leading number, and
// unpriced when the package has no rate for the letter. Nothing for any other code.
struct PackageLinePrice {
    double unitPrice = 0;
    bool unpriced = false;
};
std::optional<PackageLinePrice> PricePackageLine(const QString& itemCode, const PackageRateLookup& packageRate, const QString& letter);

}  // namespace pricing
