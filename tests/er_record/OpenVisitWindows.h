#pragma once
// The windows a nurse may have open when a save or a revocation changes a visit: Post Charges and the cash
// assessment, each opened as the chart's buttons open them, with its header, and a line begun in its grid.
#include <QLineEdit>

#include "assessment/cash/OpenCashAssessment.h"
#include "assessment/cash/frmCashAssessment.h"
#include "charges/window/OpenChargePosting.h"
#include "charges/window/frmCharge.h"
#include "platform/db/Connection.h"
#include "session/itemgrid/ItemEntryGrid.h"
#include "tests/support/Builders.h"
#include "tests/support/Keys.h"

namespace visit_windows {

// The department both windows charge, for the department column of their grids.
inline void AddChargingDepartment(db::Connection& db)
{
    build::InsertRow(db, QStringLiteral("BUILD_FILE..tbCoRevenueCode"),
                     {{"RevenueID", "ER"}, {"ItemName", "EMERGENCY ROOM"}, {"ERCharging", 1}});
}

inline session::PatientHeader HeaderOf(db::Connection& db, const QString& idNum)
{
    session::PatientHeader header;
    header.txtID = idNum;
    header.txtPno = db.Open(QStringLiteral("SELECT HospNum FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?"), {idNum}).Text(0);
    header.txtPatient = QStringLiteral("PATIENT OF ") + idNum;
    header.txtRoom = QStringLiteral("ER");
    return header;
}

// The department typed on the first line, and Enter.
inline void BeginALine(itemgrid::ItemEntryGrid& grid)
{
    grid.SetCurrentCell(1, 1);
    grid.mshflexEntry_EnterCell();
    grid.txtEntry->setText(QStringLiteral("ER"));
    Press(*grid.txtEntry, Qt::Key_Return);
}

// The visit made a pay patient's first: a walk-in's (cash) visit is refused before Post Charges opens.
inline charges::frmCharge& OpenPostCharges(db::Connection& db, const QString& idNum)
{
    db.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbERMaster SET PatientClassification = 'P' WHERE IDNum = ?"), {idNum});
    charges::OpenChargePosting(HeaderOf(db, idNum));
    charges::frmCharge& window = charges::frmCharge::Instance();
    BeginALine(*window.entry);
    return window;
}

inline assessment::frmCashAssessment& OpenCashAssessment(db::Connection& db, const QString& idNum)
{
    assessment::OpenCashAssessment({{QStringLiteral("ER"), QStringLiteral("EMERGENCY ROOM")}}, QStringLiteral("ER"), HeaderOf(db, idNum));
    assessment::frmCashAssessment& window = assessment::frmCashAssessment::Instance();
    BeginALine(*window.entry);
    return window;
}

}  // namespace visit_windows
