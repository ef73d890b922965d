// Every box whose text the registration save writes, with the column it is kept in: checked before the
// clerk is asked for her access code, so that a text the server cannot keep is named with its box instead
// of failing the save's transaction with the server's own words.
#include <QGroupBox>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>

#include "registration/data/ExtrasData.h"
#include "registration/data/PatientTables.h"
#include "registration/rules/SitePanelRule.h"
#include "registration/window/frmRegister.h"
#include "session/core/ProgramState.h"
#include "session/settings/clsParameters.h"
#include "session/settings/HospitalSettings.h"

namespace {

using registration::data::kErMasterTable;
using registration::data::kHistoryTable;
using registration::data::kMasterTable;
using registration::data::kOutPatientTable;
const QString& kMaster = kMasterTable;
const QString& kOutPatient = kOutPatientTable;
const QString& kHistory = kHistoryTable;
const QString& kErMaster = kErMasterTable;
const QString kInformant = QStringLiteral("PATIENT_DATA..tbInformant");

struct BoxColumn {
    QLineEdit* box;
    const char* caption;
    const QString& table;
    const char* column;
};

void Append(QList<modGlobals::SavedBox>& boxes, std::initializer_list<BoxColumn> columns)
{
    for (const BoxColumn& c : columns)
        boxes.append({QString::fromUtf8(c.caption), c.table, QString::fromLatin1(c.column), c.box->text()});
}

}  // namespace

QList<modGlobals::SavedBox> frmRegister::SavedTextBoxes(bool everyBox) const
{
    const session::clsParameters& switches = session::Switches();
    QList<modGlobals::SavedBox> boxes = {
        {QStringLiteral("Chief Complaints"), kHistory, QStringLiteral("ChiefComplaints"), txtChief->toPlainText()},
        {QStringLiteral("Meds"), kHistory, QStringLiteral("ERRegMedications"), txtERRegMeds->toPlainText()}};
    // The person's master record.
    Append(boxes, {{txtName[0], "Last Name", kMaster, "LastName"},
                   {txtName[1], "First Name", kMaster, "FirstName"},
                   {txtName[2], "Middle Name", kMaster, "MiddleName"},
                   {txtBirthPlace, "Birthplace", kMaster, "BirthPlace"},
                   {txtTelNo, "Tel. No.", kMaster, "TelNum"},
                   {txtOccupation, "Occupation", kMaster, "Occupation"},
                   {txtStreet, "St./House #", kMaster, "HouseStreet"},
                   {txtBarangay, "Barangay", kMaster, "Barangay"},
                   {txtEmergencyName, "Whom to notify: Name", kMaster, "ContactName"},
                   {txtEmergencyAddress, "Whom to notify: Address", kMaster, "ContactAddress"},
                   {txtEmergencyTelNo, "Whom to notify: Tel. No.", kMaster, "ContactTelNum"},
                   {txtEmergencyReltoPx, "Whom to notify: Rel. to Px", kMaster, "ContactRelationship"},
                   {txtEmployer, "Employer: Name", kMaster, "EmployerName"},
                   {txtEmployerAddress, "Employer: Address", kMaster, "EmployerAddress"},
                   {txtEmployerTelNo, "Employer: Tel. No.", kMaster, "EmployerTelNum"},
                   {txtFather, "Father: Name", kMaster, "FatherName"},
                   {txtFatherAddress, "Father: Address", kMaster, "FatherAddress"},
                   {txtFatherTelNo, "Father: Tel. No.", kMaster, "FatherTelNum"},
                   {txtMother, "Mother: Name", kMaster, "MotherName"},
                   {txtMotherAddress, "Mother: Address", kMaster, "MotherAddress"},
                   {txtMotherTelNo, "Mother: Tel. No.", kMaster, "MotherTelNum"},
                   {txtSpousename, "Spouse: Name", kMaster, "SpouseName"},
                   {txtSpouseAddress, "Spouse: Address", kMaster, "SpouseAddress"},
                   {txtSpouseTelNo, "Spouse: Tel. No.", kMaster, "SpouseTelNum"}});
    // The visit's own row.
    Append(boxes, {{txtLOANum, "LOA Number", kOutPatient, "LOANum"}, {txtReferred, "Referred By", kOutPatient, "ReferredBy"}});
    // The other information, written only while what is stored of it was read.
    if (everyBox || !Unread.IsUnread(kOtherMasterInfoPart))
        Append(boxes, {{txtMobile, "Mobile No.", kMaster, "CellNum"},
                       {txtEmail, "Email", kMaster, "Email"},
                       {txtPosition, "Position", kMaster, "Position"},
                       {txtEmployerFax, "Employer: Fax No.", kMaster, "EmployerFax"},
                       {txtEmployerEmail, "Employer: Email", kMaster, "EmployerEmail"},
                       {txtSpouseEmployer, "Spouse: Emp. Name", kMaster, "SpouseEMPName"},
                       {txtSpouseEmployerAddress, "Spouse: Emp. Address", kMaster, "SpouseEMPAddress"},
                       {txtSpouseEmployerTelNo, "Spouse: Emp. Tel. No.", kMaster, "SpouseEMPTelNum"},
                       {txtSpouseEmployerFax, "Spouse: Emp. Fax", kMaster, "SpouseEMPFax"},
                       {txtSpouseEmail, "Spouse: Email", kMaster, "SpouseEmail"},
                       {txtHMOInsurance, "Name of Health Insurance", kMaster, "Insurance"},
                       {txtHousehold, "No. of Household", kMaster, "Household"}});
    if (everyBox || !fraInformant->isHidden())
        Append(boxes, {{txtInformantName, "Informant: Name", kInformant, "InformantName"},
                       {txtInformantAddress, "Informant: Address", kInformant, "InformantAddress"},
                       {txtInformantRelation, "Informant: Rel. to Px", kInformant, "InformantRelationship"},
                       {txtInformantContact, "Informant: Tel. No.", kInformant, "InformantTelNumber"}});
    if (everyBox || switches.ShowApprovalNo())
        Append(boxes, {{txtApprovalNo, "Approval No.", kOutPatient, "HMOApprovalNum"}});
    const QString& site = session::App().site.SiteCode;
    if (everyBox || (registration::SavesSitePanel(site, session::SiteSettings().Seafarer, switches.ERShowTabIndex4()) &&
                     !Unread.IsUnread(kOtherMasterInfoPart)))
        Append(boxes, {{txtTrauma[0], "NOI", kHistory, "NOI"},
                       {txtTrauma[1], "TOI", kHistory, "TOI"},
                       {txtTrauma[2], "POI", kHistory, "POI"},
                       {txtTrauma[3], "DOI", kHistory, "DOI"},
                       {txtVesselName, "Vessel Name", kMaster, "CurrentVessel"},
                       {txtManningAgency, "Manning Agency", kMaster, "ManningAgency"},
                       {txtBedNumber, "Bed No.", kErMaster, "BedNumber"},
                       {txtSeafarer, "Seafarer", kErMaster, "SeaFarer"},
                       {txtActionSlipNo, "Action Slip Number", kOutPatient, "ActionSlipNum"}});
    // The boxes kept one column at a time (the PhilHealth numbers, education, title and suffix, brought by,
    // O2 saturation and waist, the diagnoses), each only where the save writes it.
    QList<registration::data::ExtraColumn> extras;
    for (const registration::data::ExtraColumn& column : registration::data::kMasterAndVisitExtras)
        if (column.box != QLatin1String("txtReligion") && column.box != QLatin1String("txtMembership"))
            extras.append(column);
    if (everyBox || switches.EREnableBroughtByInfo())
        extras += registration::data::kBroughtBy;
    extras += registration::data::kOxygenAndWaist;
    if (everyBox || ControlShown(QStringLiteral("frAdmDiagnosis")))
        extras += registration::data::kAdmittingDiagnosis;
    if (everyBox || switches.WorkingDiagnosis())
        extras += registration::data::kWorkingDiagnosis;
    for (const registration::data::ExtraColumn& column : extras)
        if (const auto* box = qobject_cast<const QLineEdit*>(Control(column.box)))
            boxes.append({ExtraCaption(column.box), column.table, column.column, box->text()});
    if (everyBox || (ControlShown(QStringLiteral("tabRegistration(4)")) && !Unread.IsUnread(kOtherMasterInfoPart)))
        Append(boxes, {{txtPWDCard, "PWD card no.", kMaster, "PWDID"}});
    if (everyBox)
        boxes.append({QStringLiteral("Dependent"), QStringLiteral("PATIENT_DATA..tbMasterDependent"), QStringLiteral("DependentName"), QString()});
    for (int row = 1; row < mshflexDependents->rowCount(); ++row)
        if (const QTableWidgetItem* name = mshflexDependents->item(row, 1))
            boxes.append({QStringLiteral("Dependent"), QStringLiteral("PATIENT_DATA..tbMasterDependent"), QStringLiteral("DependentName"),
                          name->text()});
    return boxes;
}

QString frmRegister::ExtraCaption(const QString& box)
{
    static const QHash<QString, QString> captions = {
        {QStringLiteral("txtPHIC"), QStringLiteral("Patient's PIN")},
        {QStringLiteral("txtEducAttainment"), QStringLiteral("Educational Attainment")},
        {QStringLiteral("txtCareOffPHIC"), QStringLiteral("c/o PHIC No")},
        {QStringLiteral("txtTitle"), QStringLiteral("Title")},
        {QStringLiteral("txtSuffix"), QStringLiteral("Suffix")},
        {QStringLiteral("txtBroughtByName"), QStringLiteral("Brought By: Name")},
        {QStringLiteral("txtBroughtByRelation"), QStringLiteral("Brought By: Rel. to Px")},
        {QStringLiteral("txtBroughtByTel"), QStringLiteral("Brought By: Tel. No.")},
        {QStringLiteral("txtBroughtByAddress"), QStringLiteral("Brought By: Address")},
        {QStringLiteral("txtOxygenSat"), QStringLiteral("O2 Sat.")},
        {QStringLiteral("txtWaist"), QStringLiteral("Waist")},
        {QStringLiteral("txtAdmDiagnosis"), QStringLiteral("Admitting Diagnosis")},
        {QStringLiteral("txtWorkingDiagnosis"), QStringLiteral("Working Diagnosis")},
    };
    return captions.value(box, box);
}
