#pragma once
#include <QString>
#include <QVariantList>

// The receivable search's statements as the embedded hospital server runs them (for its benchmark's floor).
namespace server {

struct ReceivableStatement {
    QString sql;
    QVariantList params;
};

// The discharged admissions (admissions) or ER and out-patient visits matching every criterion given
// (trimmed, empty when not given); an empty sql when none is given.
ReceivableStatement BuildReceivablePatientsStatement(bool admissions, const QString& lastName, const QString& hospNum,
                                                     const QString& idNum);
// The cash-basis check of one stay.
ReceivableStatement BuildCashBasisStatement(const QString& idNum);

}  // namespace server
