#pragma once
#include <QString>

namespace session {

// The program-wide values of the request checks and the price and stock look-ups.
struct CheckValues {
    // The specimen of the laboratory exam being requested (GetLabExamSpecimen): its code when the exam has
    // one, "0" when it has none, empty when it has several and the user must pick one (MultipleSpecimens).
    QString SpecimenCode;
    bool MultipleSpecimens = false;
    // The repeat-request warning's words around the date of the request still pending.
    QString PendingRequestMessageHead = QStringLiteral("The same exam had been requested at ");
    QString PendingRequestMessageTail = QStringLiteral("   and it is Pending.");
    // The inventory location the current department's items come from (GetRevenueLocation).
    QString InventoryLocationID;
};

// The program's check values; every ResetProgramState starts them afresh.
CheckValues& Checks();

}  // namespace session
