// Loading an open registration for editing: whether this module may edit the visit, the choice of
// Edit, Revoke or Exit, and the visit's half of the load (the person's half is frmRegister_LoadRecord.cpp).
// The load is the save read backwards: every value the save writes is read from where the save put it,
// so that saving an unchanged edit changes nothing.
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "components/personfinder/PersonFinder.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/OptionButtons.h"
#include "registration/data/EditLoadData.h"
#include "registration/rules/DateRules.h"
#include "registration/rules/EditLoadRules.h"
#include "registration/RegistrationGlobals.h"
#include "registration/dialogs/frmMessage.h"
#include "registration/window/frmRegister.h"
#include "session/lookups/PatientLookups.h"
#include "session/core/ProgramState.h"
#include "session/shared/database/SchemaHelpers.h"
#include "session/shared/database/ServerClockHelpers.h"
#include "session/settings/clsParameters.h"
#include "session/settings/HospitalSettings.h"

namespace {

namespace data = registration::data;

const QString kNotRegisteredHere =
    QStringLiteral("Can't edit patient's information. The patient was not registered using the ER module.");

void Choose(QRadioButton* const* options, int count, int index)
{
    if (index >= 0 && index < count)
        options[index]->setChecked(true);
}

// The entry of the list whose held code equals the code (first match, in list order); none leaves the list.
void SelectByCode(QComboBox& list, const QStringList& codes, const QString& code)
{
    const int position = int(codes.indexOf(code));
    if (position >= 0 && position < list.count())
        list.setCurrentIndex(position);
}

QString StoredMaskedDate(const db::Recordset& rs, const QString& column)
{
    return registration::MaskedDateText(rs.Date(column).date(), QStringLiteral("__/__/____"));
}

}  // namespace

void frmRegister::Check_OPDExist()
{
    auto& app = session::App();
    const QString hospNum = PatientHospNum;
    const QString idNum = PatientIdNum;
    if (!hospNum.isEmpty() && !idNum.isEmpty()) {
        db::Recordset entry = data::ErRegisterEntry(hospNum, idNum);
        QString classCode;
        if (!entry.Eof()) {
            txtHospital[3]->setText(entry.Text(QStringLiteral("ERNum")));
            classCode = entry.Text(QStringLiteral("PatientClassification"));
        }
        if (entry.Eof() && session::SiteSettings().DisableERRegistrationIfOPD) {
            RefuseEdit();
        } else {
            Choose(optClass, 3, registration::ClassificationOption(classCode));
            if (app.site.SiteCode == QLatin1String("BRLO")) {
                ui::SetChosen(*optClass[4], classCode == QLatin1String("P"));
                ui::SetChosen(*optClass[3], classCode == QLatin1String("S"));
            }
            // Read before anything the window shows, so that the save can tell another workstation's
            // change from what the clerk typed.
            LoadedVisit = registration::ReadStoredVisit(session::Db(), hospNum, idNum);
            if (!PatientSearch().PatientClass.clsOutPatient.OpenOutPatient(idNum, hospNum)) {
                if (txtBirthPlace->isEnabled())
                    txtBirthPlace->setFocus();
                return;
            }
            RegistrationAction = frmMessage::Ask(hospNum, idNum);
            // A Revoke given up at the access code revoked nothing: the clerk gets the window back as it was
            // before Revoke, the choice asked again, so that Edit still needs its own right. A modal window is
            // not hidden meanwhile: hiding it would end its run.
            while (RegistrationAction == QLatin1String("R")) {
                const bool hidden = !isModal();
                if (hidden)
                    hide();
                if (RevokeRegistration())
                    return;
                if (hidden)
                    show();
                RegistrationAction = frmMessage::Ask(hospNum, idNum);
            }
            const QString action = RegistrationAction;
            if (action == QLatin1String("C")) {
                Form_Initialize();
                // The clerk goes on typing as before the choice, where the search had opened every box: the
                // clearing alone would leave only the last name open and take every key typed there.
                EnableEntryArea(true);
                txtName[0]->setFocus();
                const bool close = EditRegistrationMode;
                EditRegistrationMode = false;
                if (close)
                    UnloadLater();
                return;
            }
            // A load cut short leaves the rest of the registration unread: the save refuses rather than
            // write the boxes it did not fill over the stored visit.
            Unread.Read(kRegistrationPart, [&] { LoadRegistration(hospNum, idNum); });
        }
    }
    if (txtBirthPlace->isEnabled())
        txtBirthPlace->setFocus();
}

void frmRegister::RefuseEdit()
{
    auto& app = session::App();
    if (EditRegistrationMode) {
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), kNotRegisteredHere);
        EditRegistrationMode = false;
    } else if (!modGlobals::ERMasterExists(PatientIdNum, PatientHospNum)) {
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), kNotRegisteredHere);
        if (app.site.SiteCode == QLatin1String("BRLO"))
            ui::Notify(ui::Icon::Information, QStringLiteral("Notification"),
                       QStringLiteral("If patient was registered at OPD, Hemodialysis or other department, please ask "
                                      "the department to discharge the patient."));
    }
    optType[1]->setChecked(true);
    for (QRadioButton* option : optType)
        option->setEnabled(session::Switches().EREnableOPDTypeOldNew());
    for (int box : {0, 2, 3})
        txtHospital[box]->setReadOnly(true);
    txtName[0]->setFocus();
    Form_Initialize();
}

void frmRegister::LoadRegistration(const QString& hospNum, const QString& idNum)
{
    auto& app = session::App();
    const auto& parameters = session::Switches();
    auto& search = PatientSearch();
    const PersonFinder::OutPatientVisit& visit = search.PatientClass.clsOutPatient;
    const QString site = app.site.SiteCode;
    const bool seafarerLayout = site == QLatin1String("TOVE") || site == QLatin1String("VQ") || session::SiteSettings().Seafarer;

    // 1, 2.
    EnableEntryArea(true);
    txtHospital[2]->setText(visit.IdNumber);
    // 3 to 5: a same-day registration cannot be moved back; an earlier one is not moved at all unless the
    // hospital lets admission times be edited.
    modGlobals::RefreshServerDate();
    const QDate today = app.session.ServerNow.date();
    const QDateTime admitted = visit.AdmissionDate;
    if (site == QLatin1String("VQ"))
        dtpExpiration->setMinimumDate(admitted.date());
    if (admitted.date() == today) {
        dtpDateRegister[0]->setMinimumDate(today);
    } else {
        dtpDateRegister[0]->setEnabled(false);
        dtpDateRegister[1]->setEnabled(false);
        dtpDateRegister[0]->setMinimumDate(QDate(1990, 1, 1));
    }
    dtpDateRegister[0]->setMaximumDate(today);
    if (session::SiteSettings().ERAllowEditAdmTime) {
        dtpDateRegister[0]->setEnabled(true);
        dtpDateRegister[1]->setEnabled(true);
    }
    dtpDateRegister[0]->setDate(admitted.date());
    dtpDateRegister[1]->setTime(admitted.time());

    // 6: what the patient component holds of the visit.
    for (int i = 0; i < 5; ++i) {
        txtService[i]->setText(visit.Service(i + 1).Code);
        lblServiceDesc[i]->setText(visit.Service(i + 1).Description);
    }
    for (int i = 0; i < 5; ++i) {
        txtDoctor[i]->setText(visit.Doctor(i + 1).Code);
        txtDoctor[i + 5]->setText(visit.Doctor(i + 1).CompleteName);
    }
    if (visit.HospPlan == QLatin1String("P")) {
        optAccountType[1]->setChecked(true);
        cmdAccredited->hide();
    } else if (visit.HospPlan == QLatin1String("C")) {
        optAccountType[0]->setChecked(true);
        cmdAccredited->show();
    }
    txtAccount->setText(visit.Account.AccountNumber);
    lblAccount->setText(visit.Account.Company);
    txtWeight->setText(visit.OPDHistory.Weight);
    SplitBloodPressure(visit.OPDHistory.BloodPressure);
    txtTemperature->setText(visit.OPDHistory.Temperature);
    txtChief->setPlainText(visit.OPDHistory.ChiefComplaint);
    txtPulse->setText(visit.OPDHistory.PulseRate);

    // 7, 8.
    if (db::Recordset rs = data::HistoryHeightAndArrival(idNum); !rs.Eof()) {
        txtRespiratory->setText(rs.Text(QStringLiteral("RespiratoryRate")));
        txtHeight->setText(rs.Text(QStringLiteral("Height")));
        Choose(optHowADM, 4, registration::HowAdmittedOption(rs.Text(QStringLiteral("HowAdm"))));
    }
    Choose(optBrought, 6, registration::BroughtByOption(visit.OPDHistory.BroughtBy.Code));
    // 9.
    LoadOxygenAndWaist();
    // 10. The site panel is read back wherever the save writes it: the seafarer layouts, and any site
    // with the fourth tab, whose save writes the same panel (though never a vessel code).
    if (seafarerLayout || parameters.ERShowTabIndex4())
        LoadSeafarerAndSitePanel(hospNum, idNum, seafarerLayout);
    // 11 to 13.
    LoadReferralAndAdmissionType(hospNum, idNum);
    if (parameters.ShowApprovalNo()) {
        if (db::Recordset rs = data::VisitApprovalNumber(hospNum, idNum); !rs.Eof())
            txtApprovalNo->setText(rs.Text(QStringLiteral("ApprovalNo")));
    }
    if (db::Recordset rs = data::MasterTitleAndSuffix(hospNum); !rs.Eof()) {
        txtTitle->setText(rs.Text(QStringLiteral("Title")));
        txtSuffix->setText(rs.Text(QStringLiteral("NameSuffix")));
    }
    // 14.
    if (search.ValidatePatient(hospNum))
        LoadPatientRecord();
    // 15. The BRLO class options keep what the first look-up chose.
    if (db::Recordset rs = data::ErRegisterEntry(hospNum, idNum); !rs.Eof()) {
        txtHospital[3]->setText(rs.Text(QStringLiteral("ERNum")));
        Choose(optClass, 3, registration::ClassificationOption(rs.Text(QStringLiteral("PatientClassification"))));
    }
    // From here on the visit is the one in the admission-number box.
    const QString loadedIdNum = txtHospital[2]->text().trimmed();
    // 16.
    LoadChiefComplaints(loadedIdNum);
    // 17.
    if (parameters.ERRenalTag()) {
        if (db::Recordset rs = data::VisitRenalTag(loadedIdNum); !rs.Eof())
            chkRenal->setChecked(rs.Int(QStringLiteral("isRenal")) != 0);
    }
    // 18, 19.
    if (frAdmDiagnosis->isVisibleTo(this))
        LoadAdmittingDiagnosis();
    if (parameters.WorkingDiagnosis())
        LoadWorkingDiagnosis();
    // 20, 21.
    if (parameters.SearchReferred()) {
        if (db::Recordset rs = data::VisitReferringHospital(loadedIdNum); !rs.Eof())
            ReferralHospitalCode = rs.Text(QStringLiteral("ReferredFromID"));
    }
    if (parameters.EREnableBroughtByInfo()) {
        if (db::Recordset rs = data::HistoryBroughtBy(loadedIdNum); !rs.Eof()) {
            txtBroughtByName->setText(rs.Text(QStringLiteral("BroughtbyName")));
            txtBroughtByRelation->setText(rs.Text(QStringLiteral("BroughtbyRel")));
            txtBroughtByTel->setText(rs.Text(QStringLiteral("BroughtbyTel")));
            txtBroughtByAddress->setText(rs.Text(QStringLiteral("BroughtbyAddress")));
        }
    }
    // 22, 23.
    LoadLateColumns(loadedIdNum);
    // 24.
    if (parameters.SearchReferred()) {
        if (db::Recordset rs = data::VisitAdmissionTypeName(loadedIdNum); !rs.Eof())
            cboType->setCurrentText(rs.Text(QStringLiteral("AdmissionType")));
    }
    // The save sends the screening flags with the visit while sepsis is monitored; they come back too.
    if (parameters.EnableCAPMonitoring())
        LoadSepsisScreening(loadedIdNum);
}

void frmRegister::LoadSeafarerAndSitePanel(const QString& hospNum, const QString& idNum, bool withVessel)
{
    if (db::Recordset rs = data::HistoryTraumaAndCondition(idNum); !rs.Eof()) {
        const char* trauma[] = {"NOI", "TOI", "POI", "DOI"};
        for (int i = 0; i < 4; ++i)
            txtTrauma[i]->setText(rs.Text(QString::fromLatin1(trauma[i])));
        const int medicoLegal = registration::StoredPairOption(rs.Text(QStringLiteral("hasMedicoLegal")));
        if (medicoLegal >= 0)
            (medicoLegal == 0 ? optMedicoLegalYes : optMedicoLegalNo)->setChecked(true);
        Choose(optCondition, 2, registration::StoredPairOption(rs.Text(QStringLiteral("ArrivalCondition"))));
        chkResponse[0]->setChecked(rs.Int(QStringLiteral("VerbalStimuli")) != 0);
        chkResponse[1]->setChecked(rs.Int(QStringLiteral("PainfulStimuli")) != 0);
    }
    if (db::Recordset rs = data::MasterSeafarer(hospNum); !rs.Eof()) {
        txtVesselName->setText(rs.Text(QStringLiteral("CurrentVessel")));
        dtpEmbarkment->setText(StoredMaskedDate(rs, QStringLiteral("EmbarkedDate")));
        dtpdisEmbarkment->setText(StoredMaskedDate(rs, QStringLiteral("DisEmbarkedDate")));
        SelectByCode(*cboClass, PatientClassCodes, rs.Text(QStringLiteral("PatientType")));
        txtManningAgency->setText(rs.Text(QStringLiteral("ManningAgency")));
    }
    if (db::Recordset rs = data::ErBedAndSeafarer(idNum); !rs.Eof()) {
        txtBedNumber->setText(rs.Text(QStringLiteral("BedNumber")));
        txtSeafarer->setText(rs.Text(QStringLiteral("SeaFarer")));
    }
    // Only the seafarer layouts save a vessel code with the visit; elsewhere the vessel name stands as
    // the master record gives it.
    if (withVessel) {
        if (db::Recordset rs = data::VisitVessel(idNum); !rs.Eof()) {
            txtVesselName->setText(rs.Text(QStringLiteral("VesselName")));
            txtVesselCode->setText(rs.Text(QStringLiteral("VesID")));
        }
    }
    if (db::Recordset rs = data::VisitSpecialPatient(idNum); !rs.Eof()) {
        txtActionSlipNo->setText(rs.Text(QStringLiteral("ActionSlipNum")));
        const std::pair<const char*, QCheckBox*> flags[] = {
            {"IsHemodialysis", chkHemo}, {"IsChemo", chkChemo},       {"isOMP", chkOMP},
            {"DOTS", chkDOTS},           {"isDiabet", chkDiabet},     {"isCPClearance", chkCPClearance},
            {"isRehab", chkRehab},       {"IsRadiotherapy", chkRTherapy}, {"isHomeCare", chkHomeCare},
            {"isPEME", chkPEME},         {"isREPAT", chkRepat},
        };
        for (const auto& [column, box] : flags)
            box->setChecked(rs.Int(QString::fromLatin1(column)) != 0);
        SelectByCode(*cboType, AdmissionTypeIDs, rs.Text(QStringLiteral("AdmType")));
    }
}

void frmRegister::LoadReferralAndAdmissionType(const QString& hospNum, const QString& idNum)
{
    const data::AdmissionTypeSource source = session::SiteSettings().Seafarer                  ? data::AdmissionTypeSource::SeafarerClass
                                             : !session::Switches().ERRegSelectAdmType() ? data::AdmissionTypeSource::VisitClass
                                                                                    : data::AdmissionTypeSource::AdmissionType;
    db::Recordset rs = data::VisitReferralAndType(hospNum, idNum, source);
    if (rs.Eof())
        return;
    chkTesnova->setChecked(rs.Int(QStringLiteral("Tesnova")) != 0);
    txtLOANum->setText(rs.Text(QStringLiteral("LOA")));
    chkHouseCase->setChecked(rs.Int(QStringLiteral("HouseCase")) != 0);
    txtAdmissionType[0]->setText(rs.Text(QStringLiteral("AdmTypeID")));
    txtAdmissionType[1]->setText(rs.Text(QStringLiteral("AdmType")));
    txtReferred->setText(rs.Text(QStringLiteral("ReferredBy")));
}

void frmRegister::LoadChiefComplaints(const QString& idNum)
{
    for (int i = 0; i < 3; ++i) {
        txtChiefID[i]->clear();
        lblChiefID[i]->clear();
    }
    if (db::Recordset rs = data::HistoryChiefComplaintCodes(idNum); !rs.Eof()) {
        for (int i = 0; i < 3; ++i)
            txtChiefID[i]->setText(rs.Text(QStringLiteral("ChiefComplaintID%1").arg(i + 1)));
    }
    // Each stored code shows its description as Enter in the box would.
    for (int i = 0; i < 3; ++i) {
        if (!txtChiefID[i]->text().trimmed().isEmpty())
            CodeLookup_Enter(txtChiefID[i]->objectName());
    }
}

void frmRegister::LoadLateColumns(const QString& idNum)
{
    const auto load = [&](const data::LateColumn& column, const std::function<void(const QString&)>& into) {
        const int answer = modGlobals::ColumnExists(column.table, column.column);
        bool present = answer == 1;
        if (answer != 1 && modGlobals::ColumnExists(column.table, column.column) == 2)
            data::AddLateColumn(column);  // the new column holds nothing yet: the box keeps its value
        // With the checking switched off the column is still read where it exists, since the save
        // writes the box whenever it does; only adding it waits for the switch.
        if (answer == 0)
            present = data::HasLateColumn(column);
        if (!present)
            return;
        if (db::Recordset rs = data::ReadLateColumn(column, idNum); !rs.Eof())
            into(rs.Text(column.column));
    };
    load(data::EmergencyLevelColumn(), [this](const QString& value) { txtLvlUrgency->setText(value); });
    load(data::RegistrationMedicationsColumn(), [this](const QString& value) { txtERRegMeds->setPlainText(value); });
}

void frmRegister::LoadSepsisScreening(const QString& idNum)
{
    db::Recordset rs = data::HistorySepsisScreening(idNum);
    if (rs.Eof())
        return;
    const std::pair<const char*, QCheckBox*> flags[] = {
        {"SepsisRR", chkRR}, {"SepsisPR", chkPR}, {"SepsisTemp", chkTemp}, {"SepsisSBP", chkSBP}, {"SepsisDBP", chkDBP},
        {"IsSepticShock", chkSepsis},
    };
    for (const auto& [column, box] : flags)
        box->setChecked(rs.Text(QString::fromLatin1(column)).trimmed() == QLatin1String("1"));
}

void frmRegister::SplitBloodPressure(const QString& text)
{
    const QStringList parts = registration::BloodPressureParts(text);
    for (int i = 0; i < parts.size(); ++i)
        txtBP[i]->setText(parts[i]);
}
