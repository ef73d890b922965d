#pragma once

// The columns of the pharmacy windows with a typed dosage or the route, past the dosage code.
namespace {

constexpr int kDetail = 4;
constexpr int kQty = 5;
constexpr int kAmt = 6;
constexpr int kRem = 7;
constexpr int kStat = 10;

}  // namespace
