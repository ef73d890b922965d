#pragma once
#include <QString>
#include <QVariantList>

// The charge slip as printed after a save and as reprinted from the posted list: one set of values in
// the slip's order, on the preprinted form (16 values) or on blank paper (19), over the print buffer
// of this workstation.
namespace charges {

struct ChargeSlipPrint {
    QString slipNumber, patientName, hospNum, ageSex, membership, company, room, idNum, dateText, doctor, admType;
    QString userName;          // the validated user
    QString postedBy, signedBy;  // positions 13 and 14
    QString copy;              // "ORIGINAL COPY" or "REPRINTED COPY"
    QString patientClass, oldHospNum;  // blank paper only
};

enum class SlipPaper { Preprinted, Blank };

inline const QString kPreprintedSlip = QStringLiteral("Charge_Slip_New.RPT");
inline const QString kBlankSlip = QStringLiteral("Charge_Slip_BlankForm.RPT");

QVariantList ChargeSlipValues(const ChargeSlipPrint& slip, SlipPaper paper);

// The paper: blank without a question while the station hides the preprinted form, otherwise the
// question (No, blank paper, is the default button).
SlipPaper AskSlipPaper(const QString& question, const QString& title);

// Opens the slip's template with its values and shows it in a report window under the caption (zoom 125,
// no group tree). Errors reach the caller.
void PrintChargeSlip(const ChargeSlipPrint& slip, SlipPaper paper, const QString& caption);

}  // namespace charges
