#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <stdexcept>

#include "chart/bar/ChartLinks.h"
#include "components/codes/CodeFinder.h"
#include "components/codes/RVSQuorix.h"
#include "components/personfinder/PersonFinder.h"
#include "operating_room/record/ChartLookups.h"
#include "operating_room/record/KeyRules.h"
#include "operating_room/record/OperationRecordLoad.h"
#include "operating_room/OperatingRoomData.h"
#include "operating_room/OperatingRoomGlobals.h"
#include "operating_room/OperatingRoomLinks.h"
#include "operating_room/record/frmChart.h"
#include "operating_room/frmStaff.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/lookups/OwnRecords.h"
#include "session/settings/HospitalSettings.h"
#include "session/settings/clsParameters.h"
#include "session/shared/lists/RVSList.h"
#include "platform/ui/SendKeys.h"

namespace operating_room {

namespace {

CodeFinder::clsCodeSearch& ChartCodeSearch()
{
    auto& search = session::App().components.CodeSearch;
    if (!search)
        throw std::runtime_error("The code search component is not available.");
    return *search;
}

QString DateTimeText(const QDateTime& when) { return when.isValid() ? QLocale::c().toString(when, QStringLiteral("MM/dd/yyyy hh:mm:ss AP")) : QString(); }
QString DateText(const QDateTime& when) { return when.isValid() ? when.toString(QStringLiteral("MM/dd/yyyy")) : QString(); }
QString BirthText(const QDate& date) { return date.isValid() ? date.toString(QStringLiteral("MM/dd/yyyy")) : QString(); }

}  // namespace

void frmChart::CodeBox_KeyPress(QLineEdit& box, int& keyAscii)
{
    const CodeLookupRule* rule = CodeLookupRuleOf(box.objectName());
    if (!rule)
        return;
    // The procedure is the caller's unless the operation may be recorded without a posted charge.
    if (rule->needsNoPostChargeSwitch && !session::Switches().ClinicalOperationWithNoPostCharge())
        return;
    if (keyAscii != 13) {
        UpperCaseTyped(keyAscii);
        return;
    }
    modGlobals::Trap([&] {
        CodeFinder::clsCodeSearch& search = ChartCodeSearch();
        // Each look-up sets the search's mode and section itself: a refused save's checks leave them changed.
        search.SearchMode = true;
        search.OtherSectionID = rule->section;
        if (!search.SearchListing(box.text(), rule->kind))
            return;
        QString name;
        if (rule->kind == CodeFinder::kDoctors) {
            box.setText(search.DoctorRecord.ResultCode);
            name = DoctorLabel(search.DoctorRecord.LastName, search.DoctorRecord.FirstName);
        } else {
            box.setText(rule->takesDescription ? search.OtherRevenueRecord.OtherRevenue : search.OtherRevenueRecord.ResultCode);
            name = search.OtherRevenueRecord.OtherRevenue;
        }
        if (rule->label >= 0)
            lblInfo[std::size_t(rule->label)]->setText(name);
        modGlobals::SendKeysToActiveWindow(QStringLiteral("{TAB}"));
        keyAscii = 0;
    });
}

void frmChart::NurseBox_KeyPress(QLineEdit& box, int& keyAscii)
{
    const int label = NurseLabelOf(box.objectName());
    if (label < 0)
        return;
    if (keyAscii != 13) {
        UpperCaseTyped(keyAscii);
        return;
    }
    modGlobals::Trap([&] {
        frmStaff::Pick(box.text());
        // Whatever the picker answers, nothing picked included, is what the box and its label show.
        box.setText(OperatingRoom().SelectedStaffCode);
        lblInfo[std::size_t(label)]->setText(OperatingRoom().SelectedStaffName);
        modGlobals::SendKeysToActiveWindow(QStringLiteral("{TAB}"));
        keyAscii = 0;
    });
}

void frmChart::txtPhicCode_KeyPress(int& keyAscii)
{
    txtRVSDescription->clear();
    lblInfo[15]->clear();
    CategoryFollowsUnits();
    keyAscii = QChar(char16_t(keyAscii)).toUpper().unicode();
    if (keyAscii != 13)
        return;
    modGlobals::Trap([this] {
        if (RVSBoxUsesComponentList(session::App().site.SiteCode, session::Switches().UseNonPHICDescription())) {
            modGlobals::ShowRVSList();
            if (const auto& rvs = session::App().components.RVSLookup) {
                txtPhicCode->setText(rvs->RVSCode);
                txtRVSDescription->setText(rvs->RVSDescription);
                lblInfo[15]->setText(QString::number(rvs->RVSPoints));
            }
            return;
        }
        const OperatingRoomLinks& links = Links();
        if (!links.GetRVSDescription || !links.GetRVSUnit || !links.PHICRVSSearch) {
            chart::NotAvailable(kPHICRVSCaption);
            return;
        }
        const QString code = txtPhicCode->text();
        txtRVSDescription->setText(links.GetRVSDescription(code));
        lblInfo[15]->setText(links.GetRVSUnit(code));
        if (!txtRVSDescription->text().trimmed().isEmpty())
            return;
        const PHICRVSChoice choice = links.PHICRVSSearch(code);
        txtPhicCode->setText(choice.PHICCode);
        txtRVSDescription->setText(choice.PHICDescription);
        lblInfo[15]->setText(choice.Unit);
    });
    CategoryFollowsUnits();
}

void frmChart::CategoryFollowsUnits()
{
    // Where the category is the RVS points' (its box disabled), a new operation takes it from the points of
    // the RVS code entered, as a stored one takes it from the points it was saved with.
    if (session::SiteSettings().ORCategoryAuto)
        cboCategory->setEditText(CategoryByUnits(lblInfo[15]->text()).value_or(QString()));
}

void frmChart::cmdAROD_Click()
{
    modGlobals::Trap([this] {
        CodeFinder::clsCodeSearch& search = ChartCodeSearch();
        search.SearchMode = true;
        search.OtherSectionID.clear();
        if (!search.SearchListing(QString(), CodeFinder::kDoctors))
            return;
        txtAROD->setText(search.DoctorRecord.ResultCode);
        lblInfo[8]->setText(QLatin1Char(' ') + DoctorLabel(search.DoctorRecord.LastName, search.DoctorRecord.FirstName));
    });
}

void frmChart::LoadChartPatientHeader()
{
    txtId->setText(stay_.IdNum);
    txtPno->setText(stay_.HospNum);
    if (!search_)
        search_ = session::NewPatientSearch();
    PersonFinder::clsPatientSearch& search = *search_;
    // The patient type is the stay's; the program-wide value keeps being written for those who read it.
    stay_.PatientType = stay_.IdNum.endsWith(QLatin1Char('B')) ? QStringLiteral("O") : QStringLiteral("I");
    session::App().patient.CurrentPatient.PatientType = stay_.PatientType;
    if (stay_.PatientType == QLatin1String("I")) {
        if (!search.ValidateAdmission(stay_.IdNum))
            return;
        search.Admission.Refresh();
        const PersonFinder::AdmissionRecord& admission = search.Admission;
        txtPatient->setText(PatientHeaderName(admission.Patient));
        txtSex->setText(admission.Patient.Sex);
        txtDob->setText(BirthText(admission.Patient.BirthDate));
        txtDiagnosis->setText(admission.History.AdmittingDiagnosis);
        txtAge->setText(admission.Age);
        txtRoom->setText(admission.Room.RoomID);
        txtDateAdmitted->setText(DateTimeText(admission.AdmissionDate));
        txtDateDischarged->setText(DateTimeText(admission.DischargeDate));
        txtDoctor2->setText(admission.AttendingDoctor1.CompleteName);
        txtDoctor3->setText(admission.AttendingDoctor2.CompleteName);
        txtDoctor1->setText(admission.AdmittingDoctor.CompleteName);
        return;
    }
    PersonFinder::OutPatientVisit& visit = search.PatientClass.clsOutPatient;
    if (!visit.OpenOutPatient(txtId->text(), txtPno->text()))
        return;
    if (visit.Patient.LoadPatient(txtPno->text())) {
        txtPatient->setText(PatientHeaderName(visit.Patient));
        txtSex->setText(visit.Patient.Sex);
        txtDob->setText(BirthText(visit.Patient.BirthDate));
        txtAge->setText(visit.Patient.Age);
        txtRoom->setText(QStringLiteral("OPD"));
        txtDoctor2->setText(visit.Doctor2.CompleteName);
        txtDoctor3->setText(visit.Doctor3.CompleteName);
        txtDoctor1->setText(visit.Doctor1.CompleteName);
    }
    txtDateAdmitted->setText(DateText(visit.AdmissionDate));
    txtDateDischarged->setText(DateText(visit.DischargeDate));
}

void frmChart::LoadORRooms()
{
    modGlobals::Trap([this] {
        const QStringList rooms = data::ActiveORRooms(session::Db());
        cboORRoom->clear();
        cboORRoom->addItems(rooms);
        cboORRoom->setCurrentIndex(-1);
    });
}

void frmChart::lblInfo_MouseMove(int index)
{
    // A long procedure name is read in full from its tool tip.
    if (index == 9)
        lblInfo[9]->setToolTip(lblInfo[9]->text());
}

bool frmChart::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lblInfo[9] && (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter))
        modGlobals::Trap([this] { lblInfo_MouseMove(9); });
    return QDialog::eventFilter(watched, event);
}

bool frmChart::ValidateNurseCodes(NursePair pair)
{
    const std::array<QLineEdit*, 2> boxes = pair == NursePair::Scrub ? std::array<QLineEdit*, 2>{txtSNurse[0], txtSNurse[1]}
                                                                       : std::array<QLineEdit*, 2>{txtCNurse[0], txtCNurse[1]};
    bool found = false;
    modGlobals::Trap([&] {
        for (QLineEdit* box : boxes) {
            const QString code = box->text().trimmed();
            if (!code.isEmpty() && data::EmployeeExists(session::Db(), code)) {
                found = true;
                return;
            }
        }
    });
    return found;
}

bool frmChart::WithClinicalOperationData(const QString& sectionCode, const QString& itemCode)
{
    bool fixedRate = false;
    modGlobals::Trap([&] { fixedRate = data::IsFixedRateItem(session::Db(), sectionCode, itemCode); });
    return fixedRate;
}

}  // namespace operating_room
