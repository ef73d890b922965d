#pragma once
#include <QString>

// The user who confirms an OR schedule request: the transaction validation is shown until a user is
// validated or the nurse, asked the question, gives the request up.
namespace chart {

// True once ValidatedEmployeeCode holds the validated user; false when the nurse answered No.
bool ConfirmRequestingUser(const QString& question);

}  // namespace chart
