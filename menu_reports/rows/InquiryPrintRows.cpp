// The Inquiry menu's prints of the picked visit's documents: the consent and rules forms, the burn and
// history sheets, the laboratory results by section, the claim signature form, the wristband, the request
// and discharge notice status, the data sheet and the ledger.
#include "menu_reports/rows/ReportRows.h"

namespace menu_reports::rows {

namespace {

using P = session::StayValues;

ReportCommand Print(const QString& control, const QString& file, QList<Value> values, const QString& title)
{
    return {.control = control, .report = {file, std::move(values), {title}}};
}

// A document of the visit in the list's current row.
ReportCommand OfListVisit(const QString& control, const QString& file, const QString& title)
{
    return Print(control, file, {v::ListColumn(2)}, title);
}

// The data sheet of a visit or of an admission, in the modal medication-sheet window.
ReportOpening DataSheet(const QString& file)
{
    return {file, {v::ListColumn(2, true)}, {"ER DATA SHEET", false, false, true}};
}

}  // namespace

QList<ReportCommand> InquiryPrintRows()
{
    const Value idNum = v::Patient(&P::IdNum, false);
    const QString authorization = QStringLiteral("Authorization Form");
    ReportCommand roomingIn = Print("mnuAuthorityRoomingIn", "RoomingInGuideLines.rpt", {}, authorization);
    roomingIn.second = ReportOpening{"AuthorityToRoomingIn.rpt", {idNum}, {authorization}};
    ReportCommand requests = Print("mnuRS", "List_of_RequestOrders.Rpt", {v::Patient(&P::IdNum, true), v::ListColumn(3)}, QString());
    requests.report.viewer.groupTree = true;
    ReportCommand notices = Print("mnuDischargeNoticeStatus", "PatientDischargeNoticeStatus.RPT", {v::Text("")}, "Patient Discharge Notice Status");
    notices.report.viewer.zoom = 100;
    return {
        roomingIn,
        Print("mnuAcknowledgement", "AcknowledgementForm.rpt", {idNum}, "Acknowledgement Form"),
        // Both authorization entries print the one form, under the one title.
        Print("mnuAuthorizationForm", "AuthorizationForm.rpt", {idNum}, authorization),
        Print("mnuAuthorizationSurgicalForm", "AuthorizationForm.rpt", {idNum}, authorization),
        Print("mnuRulesandRegulations", "RulesAndRegulations.rpt", {idNum}, authorization),
        OfListVisit("mnuBurnAdult", "BurnAssessmentAdult.rpt", "Burn Assessment - Adult"),
        OfListVisit("mnuBurnPedia", "BurnAssessmentPedia.rpt", "Burn Assessment - Pedia"),
        OfListVisit("mnuBurnChart", "BurnChart.rpt", "Burn Chart"),
        OfListVisit("mnuClinicalHistory", "ClinicalHistory.RPT", "Clinical History"),
        OfListVisit("mnuConsultationSheet", "ConsultationSheet.rpt", "ER Consultation Sheet"),
        OfListVisit("mnuLabChemistry", "LabChemistry.rpt", "LABORATORY RESULT CHEMISTRY"),
        OfListVisit("mnuLabHematology", "LabHematology.rpt", "LABORATORY RESULT HEMATOLOGY"),
        OfListVisit("mnuLabImmunoSerology", "LabImmunoSerology.rpt", "LABORATORY RESULT IMMUNOSEROLOGY"),
        OfListVisit("mnuLabMicrobiology", "LabMicrobiology.rpt", "LABORATORY RESULT MICROBIOLOGY"),
        OfListVisit("mnuLabMicroscopic", "LabMicroscopic.rpt", "LABORATORY RESULT MICROSCOPIC"),
        OfListVisit("mnuMedCert", "CertificateOutPatient.rpt", "MEDICAL CERTIFICATE"),
        Print("mnuCSF", "CSFComplete.rpt", {idNum, v::Text("")}, "PhilHealth CSF"),
        Print("mnuWristBand", "WristbandER.RPT", {v::Patient(&P::HospNum, false), idNum}, "Print Wrist Band"),
        requests,
        notices,
        // The ledger's numbers are those of the stay whose name and dates it prints: the pick's.
        Print("mnuPatientLedger", "Patient_Ledger.RPT", LedgerValues(v::Patient(&P::IdNum, true), v::Patient(&P::HospNum, true)),
              "Patient Ledger"),
        // Print Data Sheet runs one of these by the visit's number; an admission's sheet reads the rows the
        // staging call prepares for this workstation.
        {.control = "mnuReprintDsheet.Visit", .report = DataSheet("DataSheet.RPT")},
        {.control = "mnuReprintDsheet.Admission",
         .staging = Staging{"PATIENT_DATA..sp_Adm_PatientData", {v::ListColumn(2, true)}},
         .report = DataSheet("DataSheetInPatient.RPT")},
        // The trauma entry prints the diagram at PEVLO.
        OfListVisit("mnuTrauma.PEVLO", "AnatomicalDiagram.RPT", "Anatomical Diagram"),
    };
}

}  // namespace menu_reports::rows
