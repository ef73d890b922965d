#include "bedside/doctors/frmDoctors.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "bedside/BedsideData.h"
#include "components/codes/CodeFinder.h"
#include "components/personfinder/PersonFinder.h"
#include "platform/ui/MsgBox.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/lookups/OwnRecords.h"
#include "session/settings/clsParameters.h"
#include "session/shared/database/SchemaHelpers.h"

using bedside::kDoctorSlots;

namespace {

using frmDoctorsForm = session::FormInstance<frmDoctors>;

}  // namespace

PersonFinder::clsPatientSearch& frmDoctors::Search()
{
    if (!search_)
        search_ = session::NewPatientSearch();
    return *search_;
}

frmDoctors& frmDoctors::Instance()
{
    return ::frmDoctorsForm::Get();
}

bool frmDoctors::Loaded()
{
    return ::frmDoctorsForm::Loaded();
}

void frmDoctors::Unload()
{
    ::frmDoctorsForm::Unload();
}

bool frmDoctors::Open(bool smsMode, const QString& idNum, const QString& patientName)
{
    return ::frmDoctorsForm::ShowModal([&](frmDoctors& form) {
        form.SMSMode = smsMode;
        form.IdNum = idNum;
        form.PName = patientName;
        form.Form_Load();
        form.Form_Activate();
    }) == QDialog::Accepted;
}

void frmDoctors::Form_Load()
{
    setup_ = bedside::SetUpDoctors(SMSMode, session::App().site.SiteCode, !bedside::IsAdmission(IdNum));
    ApplySetup();
    if (setup_.loadsDates)
        LoadDoctorUpdateLogs();
}

void frmDoctors::Form_Activate()
{
    // Slots a failed read left empty are not "no doctor": the save refuses until they are read.
    unread_.Read(QStringLiteral("Doctors"), [&] {
        if (bedside::IsAdmission(IdNum))
            LoadAdmission();
        else
            LoadVisit();
    });
    lblPatient[0]->setText(QStringLiteral(" Patient : ") + PName);
    if (setup_.layout == bedside::DoctorsLayout::SMS)
        FillDoctorCellphones();
}

void frmDoctors::SetLoadedCode(int slot, const QString& code)
{
    txtDoctor[slot]->setText(code);
    loaded_[slot] = true;
    loadedCodes_[slot] = code;
}

void frmDoctors::LoadAdmission()
{
    fromDoctorList_ = !StoredProcedureMissing(QStringLiteral("STATION"), QStringLiteral("Nurse_LoadPxDoctors"));
    has3rd4th_ = session::Switches().Has3rd4thDxFields();
    db::Recordset list = fromDoctorList_ ? bedside::data::LoadPxDoctors(session::Db(), IdNum)
                                         : bedside::data::InlineDoctorList(session::Db(), IdNum, has3rd4th_);
    // Read afresh into the window's own record: another window may have loaded another patient meanwhile.
    PersonFinder::AdmissionRecord& admission = Search().Admission;
    Search().ValidateAdmission(IdNum);
    const std::pair<int, const PersonFinder::DoctorValue*> own[] = {
        {0, &admission.AttendingDoctor1}, {1, &admission.AttendingDoctor2}, {5, &admission.AdmittingDoctor}, {6, &admission.ReferringDoctor}};
    for (const auto& [slot, doctor] : own)
        SetLoadedCode(slot, doctor->Code);
    for (const auto& [slot, doctor] : own)
        lblDoctorName[slot]->setText(doctor->Code.isEmpty() ? QString() : doctor->CompleteName);
    if (list.Eof())
        return;
    for (const bedside::ListedDoctor& doctor : bedside::ReadDoctorList(list)) {
        if (doctor.hasCode)
            SetLoadedCode(doctor.slot, doctor.code);
        if (doctor.hasName)
            lblDoctorName[doctor.slot]->setText(doctor.name);
    }
}

void frmDoctors::LoadVisit()
{
    PersonFinder::OutPatientVisit& visit = Search().PatientClass.clsOutPatient;
    visit.OpenOutPatient(IdNum);
    if (!session::Switches().Doc1AttendingDR()) {
        for (int slot = 0; slot < 3; ++slot)
            lblDoctorName[slot]->setText(visit.Doctor(slot + 1).CompleteName);
        return;
    }
    for (int slot = 0; slot < 5; ++slot)
        SetLoadedCode(slot, visit.Doctor(slot + 1).Code);
    for (int slot = 0; slot < 5; ++slot)
        lblDoctorName[slot]->setText(visit.Doctor(slot + 1).CompleteName);
}

bool frmDoctors::StoredProcedureMissing(const QString& database, const QString& procedure)
{
    bool missing = true;
    modGlobals::Trap([&] { missing = modGlobals::ProcedureMissing(session::Db(), database, procedure); });
    return missing;
}

QString frmDoctors::GetDoctorCellphone(const QString& doctorCode)
{
    QString cellphone;
    modGlobals::Trap([&] { cellphone = bedside::data::DoctorCellphone(session::Db(), doctorCode); });
    return cellphone;
}

void frmDoctors::FillDoctorCellphones()
{
    for (int slot = 0; slot < kDoctorSlots; ++slot) {
        const QString code = txtDoctor[slot]->text().trimmed();
        if (!code.isEmpty())
            txtCPNo[slot]->setText(GetDoctorCellphone(code));
    }
}

void frmDoctors::LoadDoctorUpdateLogs()
{
    lblDateEncoded[0]->setText(QStringLiteral("DATE REFERRED"));
    modGlobals::Trap([&] {
        const db::Recordset logs = bedside::data::DoctorUpdateLogs(session::Db(), IdNum);
        const auto& table = bedside::DoctorSlotTable();
        for (int slot : bedside::LogColumnOrder()) {
            if (logs.Eof()) {
                lblDateEncoded[slot]->clear();
                continue;
            }
            // A log table without the column stops here, as reading it fails: the later dates keep their text.
            const QString column = QLatin1String(table[size_t(slot)].logColumn);
            const QVariant value = logs.Value(column);
            lblDateEncoded[slot]->setText(value.isNull() ? QString() : logs.Date(column).toString(QStringLiteral("MM/dd/yyyy")));
        }
    });
}

void frmDoctors::LookUp(int index, const QString& text)
{
    modGlobals::Trap([&] {
        CodeFinder::clsCodeSearch& search = *session::App().components.CodeSearch;
        if (!search.SearchListing(text, CodeFinder::kDoctors))
            return;
        const CodeFinder::records::Doctor& doctor = search.DoctorRecord;
        txtDoctor[index]->setText(doctor.ResultCode);
        lblDoctorName[index]->setText(doctor.LastName.trimmed() + QStringLiteral(", ") + doctor.FirstName.trimmed() + QStringLiteral(" ") +
                                      doctor.MiddleName.trimmed());
    });
}

bool frmDoctors::CodesLookedUp()
{
    for (int slot = 0; slot < kDoctorSlots; ++slot) {
        const QString code = txtDoctor[slot]->text().trimmed();
        // A slot as the load filled it, or whose name a look-up gave, is known.
        if (code.isEmpty() || !lblDoctorName[slot]->text().trimmed().isEmpty() ||
            (loaded_[slot] && code == loadedCodes_[slot].trimmed()))
            continue;
        // A code typed and never looked up: a doctor of the catalogue by that exact code gives its name; any
        // other text would be stored as a doctor nobody is.
        bool found = false;
        if (!modGlobals::Trap([&] {
                CodeFinder::clsCodeSearch& search = *session::App().components.CodeSearch;
                const bool searchMode = search.SearchMode;
                search.SearchMode = false;
                try {
                    found = search.SearchListing(code, CodeFinder::kDoctors);
                } catch (...) {
                    search.SearchMode = searchMode;
                    throw;
                }
                search.SearchMode = searchMode;
                if (!found)
                    return;
                const CodeFinder::records::Doctor& doctor = search.DoctorRecord;
                txtDoctor[slot]->setText(doctor.ResultCode);
                lblDoctorName[slot]->setText(doctor.LastName.trimmed() + QStringLiteral(", ") + doctor.FirstName.trimmed() +
                                             QStringLiteral(" ") + doctor.MiddleName.trimmed());
            }))
            return false;
        if (!found) {
            ui::Notify(ui::Icon::Information, QStringLiteral("Notification"),
                       lblDoctors[slot]->text() + QStringLiteral(": no doctor has the code \"") + code +
                           QStringLiteral("\". Look the doctor up with the button beside the box, or erase the code."));
            txtDoctor[slot]->setFocus();
            return false;
        }
    }
    return true;
}

void frmDoctors::txtDoctor_Enter(int index)
{
    LookUp(index, txtDoctor[index]->text().trimmed());
}

void frmDoctors::txtDoctor_OtherKey(int index)
{
    if (txtDoctor[index]->text().trimmed().isEmpty())
        lblDoctorName[index]->clear();
}

void frmDoctors::cmdDoc_Click(int index)
{
    LookUp(index, txtDoctor[index]->text());
}

void frmDoctors::txtDoctor_Change(int index)
{
    lblDoctorName[index]->clear();
}

bool frmDoctors::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        for (int i = 0; i < kDoctorSlots; ++i)
            if (watched == txtDoctor[i] && key != Qt::Key_Return && key != Qt::Key_Enter)
                txtDoctor_OtherKey(i);
    }
    return QDialog::eventFilter(watched, event);
}
