#pragma once
#include <QString>

#include "session/dialogs/DialogAnswers.h"
#include "session/shared/PatientHeader.h"

// The pharmacy and central-supply request form (Reports/PHCSRequest.RPT): printed first by the medicine
// and supply request windows after their save, and again by the reprint window.
namespace requests {

struct PHCSRequestForm {
    // "PH" pharmacy or "CS" central supply.
    QString revenueId;
    // The chart's header: patient, hospital number, age and sex, room and the stay's number.
    session::PatientHeader header;
    QString account;  // the chart's account box
    // A reprint ("DUPLICATE COPY") prints the transaction keyed; the first print ("ORIGINAL COPY") prints
    // the nurse's last transaction of the department for the stay, the one just saved.
    bool reprint = false;
    QString transactionKey;
    // The nurse who signed for the save or the reprint: the form names her.
    session::Signer signer = {};
};

// Opens the form with its thirteen values (the nurse is the one who signed for it) and shows it in the modal
// report window under the caption. A failure shows the standard error box and answers false; whatever
// was saved before stays saved.
bool PrintPHCSRequest(const PHCSRequestForm& form, const QString& caption);

// The thirteen values in their order, as the form receives them.
QVariantList PHCSRequestValues(const PHCSRequestForm& form);

}  // namespace requests
