#pragma once
// Every save's list of checked boxes, with every optional box present: what the typed boxes of the windows
// are checked against (their captions) and what the server's columns are checked against (their tables).
#include <QList>
#include <QPair>

#include "assessment/core/AssessmentSave.h"
#include "bedside/dialogs/DietPosting.h"
#include "bedside/dialogs/PrecautionsSave.h"
#include "bedside/inquiry/FluidSave.h"
#include "bedside/trauma/IncidentSave.h"
#include "charges/dialogs/ChargeDialogData.h"
#include "charges/posting/ApprovalNumbers.h"
#include "charges/posting/LineRevocation.h"
#include "charges/posting/SlipPosting.h"
#include "chart/ordering/RequestStatusData.h"
#include "chart/ordering/RequestSave.h"
#include "chart/schedule/ScheduleRules.h"
#include "discharge_instructions/data/HomeCarePlanSave.h"
#include "discharge_instructions/data/SheetSave.h"
#include "discharge_instructions/data/TemplateSave.h"
#include "discharge_order/data/DischargeNotice.h"
#include "discharge_order/data/DischargeOrderRevocation.h"
#include "er_record/certificate/MedicalCertificateSave.h"
#include "er_record/discharge/NoticeClearance.h"
#include "er_record/record/ERRecordSave.h"
#include "medication/returns/PendingReturnsData.h"
#include "nursing/notes/NotesData.h"
#include "nursing/profile/ProfileData.h"
#include "nursing/vitals/VitalSignsData.h"
#include "operating_room/record/OperationRecordFields.h"
#include "operating_room/record/OperationRecordSave.h"
#include "receivables/AdjustmentRemarksSave.h"
#include "registration/data/AdmissionHistoryData.h"
#include "requests/cytology/CytologyData.h"
#include "operating_room/tagging/ORTagging.h"
#include "requests/details/RemarksRules.h"
#include "requests/hemodialysis/HemodialysisData.h"
#include "registration/window/frmRegister.h"
#include "session/settings/clsParameters.h"

namespace typed_boxes {

// Each save's boxes with every optional box present.
inline QList<QPair<const char*, QList<modGlobals::SavedBox>>> EverySave()
{
    er_record::ERRecordValues record;
    record.deathTabShown = true;
    discharge_instructions::SheetRecord sheet;
    sheet.Diet = QString();
    nursing::profile::data::ProfileSave profile;
    profile.profileValues = QStringList(46, QString());
    profile.visitVitals = std::array<QString, 10>{};
    profile.cf4 = QList<nursing::profile::data::ConditionRow>{{QStringLiteral("HEENT"), QStringLiteral("OTHERS"), QStringLiteral("X"),
                                                              QStringLiteral("TEXT")}};
    nursing::profile::data::ProfileSave admissionProfile = profile;
    admissionProfile.admission = true;
    assessment::AssessmentSaveInput assessment;
    assessment.withRemarks = true;
    assessment::AssessmentLine oxygenLine;
    oxygenLine.oxygenReading = true;
    assessment.lines.push_back(oxygenLine);
    operating_room::OperationRecord operation;
    for (qsizetype i = 0; i < operating_room::ProcedureValues().size(); ++i)
        operation.values << QString();
    for (const operating_room::UpdateColumn& column : operating_room::UpdateColumns())
        operation.updates.append({column.column, QString()});
    const QStringList tissue(12, QString());
    charges::SlipLine oxygen;
    oxygen.department = QStringLiteral("OX");
    oxygen.oxygenFlag = QStringLiteral("1");
    charges::RevocationLine drug;
    drug.LocationID = QStringLiteral("20");
    frmRegister registration;
    return {{"ER record", er_record::ERRecordBoxes(record)},
            {"registration", registration.SavedTextBoxes(true)},
            {"LOA and approval numbers", charges::LoaBoxes({}, QStringLiteral("LOA No."), QStringLiteral("Aprroval No."))},
            {"approval number asked", charges::LoaBoxes({}, {}, QStringLiteral("Approval Number"))},
            {"mark-up settings", charges::data::MarkupBoxes({})},
            {"medical certificate", er_record::CertificateBoxes({})},
            {"clearance", er_record::ClearanceBoxes({})},
            {"diet", bedside::DietBoxes({})},
            {"incident details", bedside::trauma::IncidentBoxes({})},
            {"fluid sheet", bedside::FluidBoxes({})},
            {"precautions of a visit", bedside::PrecautionsBoxes(QStringLiteral("1B"), {})},
            {"precautions of an admission", bedside::PrecautionsBoxes(QStringLiteral("1"), {})},
            {"nurses' notes", nursing::notes::NoteBoxes({}, {})},
            {"profile of a visit", nursing::profile::data::ProfileBoxes(profile)},
            {"profile of an admission", nursing::profile::data::ProfileBoxes(admissionProfile)},
            {"discharge instructions", discharge_instructions::SheetBoxes(sheet, QStringLiteral("Follow-up/Check-up With"))},
            {"home care plan", discharge_instructions::PlanBoxes({})},
            {"home care plan template", discharge_instructions::TemplateBoxes({})},
            {"discharge order", discharge_order::NoticeBoxes(QVariantList(15))},
            {"adjustment slip", receivables::AdjustmentRemarksBoxes({})},
            {"cytology request", requests::data::TissueBoxes(requests::data::TissueForm::Cytology, tissue)},
            {"surgical pathology request", requests::data::TissueBoxes(requests::data::TissueForm::Surgical, tissue)},
            {"request details", requests::RequestDetailBoxes({}, {})},
            {"requests of the chart", chart::RequestBoxes({orders::OrderRow{}})},
            {"OR schedule request", chart::ScheduleRequestBoxes({})},
            {"operation record", operating_room::OperationRecordBoxes(operation)},
            {"admission data check of a visit", registration::data::PatientHistoryBoxes(QStringLiteral("1B"), {}, {})},
            {"admission data check of an admission", registration::data::PatientHistoryBoxes(QStringLiteral("1"), {}, {})},
            {"assessment", assessment::AssessmentBoxes(assessment)},
            {"OR tag", operating_room::ORTagBoxes({})},
            {"hemodialysis notification", requests::data::HemoBoxes({})},
            {"vital signs", nursing::vitals::VitalSignBoxes({})},
            {"charge slip of Post Charges and Receivable Update", charges::SlipBoxes({oxygen})},
            {"reason of an assessment's revocation", assessment::RevocationReasonBoxes({})},
            {"reason of a discharge order's revocation", discharge_order::RevocationReasonBoxes({})},
            {"reason of a request's revocation", chart::data::RevocationReasonBoxes({})},
            {"reason of a return request's revocation", medication::returns::RevocationReasonBoxes({})},
            {"reason of a drug's revocation", charges::RevocationReasonBoxes({drug}, {})}};
}

}  // namespace typed_boxes
