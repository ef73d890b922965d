// The reprint of a return's credit memo slip from the list of posted medicines.
#include <QDir>
#include <QPushButton>
#include <QTableWidget>

#include "components/drugs/DrugCatalog.h"
#include "components/login/CurrentUser.h"
#include "components/personfinder/PersonRecords.h"
#include "medication/returns/PostedListData.h"
#include "medication/returns/PostedListRules.h"
#include "medication/returns/frmListPosted.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/reports/Reports.h"

using namespace medication::returns;

void frmListPosted::cmdPrint_Click()
{
    cmdPrint->setEnabled(false);
    const int row = flexMSHList->currentRow();
    // A failed reprint says why and leaves the list as it was.
    if (IsReprintable(Cell(row, KindColumn)))
        modGlobals::Trap([&] { GetChargeRecords(admissionNumber_, Cell(row, RefColumn).trimmed()); });
    cmdPrint->setEnabled(true);
}

void frmListPosted::GetChargeRecords(const QString& idNum, const QString& reference)
{
    const QString remarks = CreditMemoRemarks(session::Db(), reference);
    const QString user = session::App().session.CurrentUser->EmployeeCode();
    const CreditMemoCopy copy = StageCreditMemoCopy(session::App().components.DrugItem->Drug, user, idNum, reference, isCSRMode);
    if (!copy.found)
        return;
    PersonRecords::Patient& record = OwnRecord();
    if (!record.LoadInfo(idNum))
        return;
    const auto& site = session::App().site;
    modGlobals::OpenCrystalReport(QDir(modGlobals::ReportsFolder()).filePath(QStringLiteral("CMSlip.rpt")),
                                  {record.PatientName.trimmed(), record.AdmissionNumber.trimmed(), record.RoomNumber.trimmed(),
                                   record.HospitalNumber.trimmed(), copy.dispenser.trimmed(), copy.encoder.trimmed(), user.trimmed(),
                                   reference.trimmed(), site.HospitalName, site.HospitalAddress, remarks});
    modGlobals::ShowReportViewer(false, QStringLiteral("Reprint Credit Memo Slip"), false, true, 125);
}
