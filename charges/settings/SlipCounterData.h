#pragma once
#include <QString>
#include <optional>

// The charge-slip counter as the sequence-number window reads it.
namespace charges::data {

// The counter (ChargeSlip of PATIENT_DATA..tbERChargeSlip) as text; none when the row is missing.
std::optional<QString> ChargeSlipCounter();

}  // namespace charges::data
