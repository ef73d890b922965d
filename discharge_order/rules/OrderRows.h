#pragma once
#include <QList>
#include <QString>

// The discharge order's rows as plain values, read from its grids by the window and written by the save:
// the coded diagnoses and procedures with their case-rate tag, the doctors' fees and the checklist.
namespace discharge_order {

// A coded row's PhilHealth case-rate tag; the grid's back colour is drawn from it.
enum class CaseRateTag { None, First, Second };

// The case type a tag is stored as in STATION..tbPxICDRVS: "1", "2" or "".
QString CaseTypeOf(CaseRateTag tag);
CaseRateTag TagOfCaseType(const QString& caseType);

// One row of the ICD grid, by its nine columns.
struct CodedRow {
    QString IcdDescription;  // column 0: the ICD description of a row that also carries an RVS code
    QString ICD;             // column 1
    QString RVS;             // column 2
    QString Description;     // column 3: the RVS description of a row with an RVS code, else the ICD's
    QString Column4;         // column 4: the unit value; at BRLO the RVS description
    QString CaseRate;        // column 5: the package, "No case rate." when none
    QString HospitalFee;     // column 6, as shown
    QString ProfessionalFee; // column 7, as shown
    QString OperationDate;   // column 8
    CaseRateTag Tag = CaseRateTag::None;
};

// Whether column 5 names a case rate: neither empty nor "No Case Rate." in any letter case.
bool HasCaseRate(const CodedRow& row);

// One row of a fee grid; GridRow is its row number in the grid (1 the first), kept as its order number.
struct FeeRow {
    int GridRow = 0;
    QString DoctorID;
    QString DoctorName;
    QString Amount;  // as shown, "1,500"
    QString Role;    // the main grid's hidden role column (BRLO)
};

// The three fee grids: Case Rate 1 (case type "1"), Case Rate 2 ("2") and the others ("").
struct FeeGrids {
    QList<FeeRow> CaseRate1;
    QList<FeeRow> CaseRate2;
    QList<FeeRow> Others;
};

// A checklist row: its item number (hidden column 3) and state (hidden column 4: "0", "1" pending,
// "2" checked by the nurse).
struct CheckListRow {
    QString ItemNo;
    QString State;
};

}  // namespace discharge_order
