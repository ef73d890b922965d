#pragma once
#include <QString>

namespace db {
class Connection;
}

// The slip numbers of the ER: one counter row (PATIENT_DATA..tbERChargeSlip) that the ER fee of a
// registration, the charge, late-charge and assessment windows all draw from. Which column a window
// draws, in which form, whether a number billing already holds is skipped and which print buffer is
// emptied for it is one table (FormOfSlip), so every caller draws the same way.
namespace modGlobals {

enum class SlipCaller {
    PostCharges,         // charge slips of Post Charges
    ReceivableUpdate,    // late charges to billed or discharged accounts
    ERFee,               // the ER fee the registration posts
    WalkInAssessment,    // walk-in assessment entry
    CashAssessment,      // cash assessments
    ClinicalAssessment,  // clinical-department assessments
};

// The switches that choose a slip's form.
struct SlipFormats {
    QString NewCSlipFormat;           // numeric pattern; empty: plain numbers
    bool FifteenCSlipFormat = false;  // with NewCSlipFormat: numbers per patient type
    QString BirCSlipFormat;           // numeric pattern of the per-patient-type numbers
};
SlipFormats CurrentSlipFormats();

enum class PrintBuffer { None, ChargePrint, AssessPrint };

// How one caller's number is made: prefix, counter value formatted with pattern, suffix.
struct SlipForm {
    QString counterColumn;  // ChargeSlip, AssessNum, IChargeSlip or OChargeSlip
    QString prefix;
    QString pattern;        // empty: the value as it is
    QString suffix;
    bool skipUsedNumbers = false;  // a number billing or the stock card already holds is skipped
    PrintBuffer buffer = PrintBuffer::None;
};
SlipForm FormOfSlip(SlipCaller caller, const SlipFormats& formats, const QString& IdNum);

// A counter value through a numeric display pattern: "0" a digit or a leading zero, "#" a digit or
// nothing, any other character itself; digits beyond the pattern stand before it.
QString FormatCounter(qint64 value, const QString& pattern);

// Draws the caller's next number inside the caller's transaction (or one of its own): the counter row
// is written before it is read, so a second workstation waits for this one's commit or rollback
// and never gets the same number, and a rollback gives the number back. Numbers billing already holds
// are skipped where the form says so (each skipped value stays consumed). The print buffer of the form
// is emptied of this workstation's rows only. Throws DbError naming the counter, with nothing written,
// when the counter row is missing. Inside a caller's transaction it takes no savepoint: what a failed
// draw wrote is undone with that transaction, so a caller that would go on after a failed draw begins a
// Transaction of its own around it.
QString DrawSlipNumber(db::Connection& conn, SlipCaller caller, const SlipFormats& formats, const QString& IdNum,
                       const QString& workstation);

// The ER fee's charge slip: "C" & n & "T", past numbers billing already holds.
QString DrawChargeSlipNumber(db::Connection& conn);

// Sets the charge-slip counter (ChargeSlip) from a typed number: from there it moves forward past every
// number whose slip ("C" n "T") billing or the stock card already holds, stores the first free one and
// answers it. The first test takes the text as typed (leading zeros kept), the later ones the number; a
// text without a leading number counts as 0. Search and write are one transaction, so a draw on another
// workstation waits for it. Throws DbError, writing nothing, when the counter row is missing.
qint64 SetNextFreeChargeSlip(db::Connection& conn, const QString& typed);

}  // namespace modGlobals
