#pragma once
#include <QString>
#include <optional>

// A price that may be missing: an exam whose catalogue has no row for the rate class has no price, which
// is neither 0 nor an empty text to multiply. The factors of the pricing steps leave a missing price
// missing; the caller decides what a missing price means (an empty amount cell, a refusal).
namespace pricing {

class Price {
public:
    static Price None() { return Price(); }
    static Price Of(double value) { return Price(value); }

    bool Known() const { return value_.has_value(); }
    // The amount; 0 for a missing price, for the callers that have already tested Known.
    double Value() const { return value_.value_or(0); }
    // The price times the factor; a missing price stays missing.
    Price Times(double factor) const { return value_ ? Price(*value_ * factor) : Price(); }
    // As a grid cell holds it: plain decimal text, at most 15 significant digits; empty when missing.
    QString Text() const;

    bool operator==(const Price&) const = default;

private:
    Price() = default;
    explicit Price(double value) : value_(value) {}
    std::optional<double> value_;
};

}  // namespace pricing
