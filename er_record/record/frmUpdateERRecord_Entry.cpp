#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTabWidget>

#include "components/codes/CodeFinder.h"
#include "components/codes/DiseaseCodes.h"
#include "components/KeyFilter.h"
#include "er_record/record/ERRecordData.h"
#include "er_record/record/RecordRules.h"
#include "er_record/record/frmUpdateERRecord.h"
#include "platform/ui/CodeFollowsName.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/SendKeys.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/picklist/clsSearcher.h"
#include "session/settings/clsParameters.h"
#include "session/shared/database/ServerClockHelpers.h"

using session::App;
using session::Switches;

namespace {

constexpr int kEnter = 13;
constexpr int kBackspace = 8;

CodeFinder::clsCodeSearch& CodeSearch()
{
    return *App().components.CodeSearch;
}

void CodeNotFound(const QString& text)
{
    ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), text);
}

// The code look-ups report their own errors: the handler's name, then the description.
template <class Body>
void TrapNamed(const QString& handler, ui::Icon icon, const QString& title, Body&& body)
{
    try {
        body();
    } catch (const std::exception& error) {
        ui::Notify(icon, title, handler + QStringLiteral("  ") + modGlobals::ErrorDescription(error));
    }
}

}  // namespace

void frmUpdateERRecord::ConnectControls()
{
    for (int i = 0; i < 5; ++i) {
        modGlobals::OnKeyPress(*txtService[i], [this, i](int& key) { txtService_KeyPress(i, key); });
        modGlobals::OnKeyPress(*txtDoctor[i], [this, i](int& key) { txtDoctor_KeyPress(i, key); });
        modGlobals::OnKeyPress(*txtICDCode[i], [this, i](int& key) { txtICDCode_KeyPress(i, key); });
        connect(cmdService[i], &QPushButton::clicked, this, [this, i] { cmdService_Click(i); });
        connect(cmdSearch[i], &QPushButton::clicked, this, [this, i] { cmdSearch_Click(i); });
        connect(cmdICD[i], &QPushButton::clicked, this, [this, i] { cmdICD_Click(i); });
    }
    for (int i = 0; i < 3; ++i) {
        modGlobals::OnKeyPress(*txtChiefID[i], [this, i](int& key) { txtChiefID_KeyPress(i, key); });
        connect(cmdChiefIDSearch[i], &QPushButton::clicked, this, [this, i] { cmdChiefIDSearch_Click(i); });
    }
    modGlobals::OnKeyPress(*txtDietID, [this](int& key) { txtDietID_KeyPress(key); });
    connect(cmdSearchDiet, &QPushButton::clicked, this, [this] { cmdSearchDiet_Click(); });
    modGlobals::OnKeyPress(*txtReferredTo, [this](int& key) { txtReferredTo_KeyPress(key); });
    connect(cmdSearchReferral, &QPushButton::clicked, this, [this] { cmdSearchReferral_Click(); });
    ConnectCodesToNames();

    for (int i = 0; i < er_record::kCategories; ++i)
        connect(optPatient[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                optPatient_Click(i);
        });
    for (int i = 0; i < er_record::kERClasses; ++i)
        connect(optERClass[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                optERClass_Click(i);
        });
    for (int i = 0; i < 10; ++i)
        connect(optPrecaution[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                optPrecaution_Click(i);
        });

    connect(mskDcrDate, &QLineEdit::editingFinished, this, [this] { mskDcrDate_Validate(); });
    connect(mskDcrDate, &QLineEdit::textEdited, this, [this] { mskDcrDate_Change(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    // No typed apostrophe reaches any box of the window. Set last, so the window sees each key before the
    // box's own handler does.
    modGlobals::KeyPreview(*this, [](QWidget&, int& keyAscii) {
        if (keyAscii == '\'')
            keyAscii = 0;
    });
}

void frmUpdateERRecord::ConnectCodesToNames()
{
    for (std::size_t i = 0; i < 5; ++i)
        ui::PairCodeWithName(*this, QStringLiteral("Service ID") + QString::number(i + 1), *txtService[i], *txtService[i + 5]);
    for (std::size_t i = 0; i < 5; ++i)
        ui::PairCodeWithName(*this, QStringLiteral("Doctor ID") + QString::number(i + 1), *txtDoctor[i], *txtDoctor[i + 5]);
    for (std::size_t i = 0; i < 3; ++i)
        ui::PairCodeWithName(*this, QStringLiteral("Chief Complaints ") + QString::number(i + 1) + u'.', *txtChiefID[i], *lblChiefID[i]);
    ui::PairCodeWithName(*this, QStringLiteral("Patient Diet"), *txtDietID, *txtDietName);
    for (std::size_t i = 0; i < 5; ++i)
        ui::PairCodeWithName(*this, QStringLiteral("ICD 10 Diagnosis Code ") + QString::number(i + 1), *txtICDCode[i], *txtICDCode[i + 5]);
    // Where the hospital comes from its look-up, Backspace still edits the name it put there.
    ui::ClearCodeWhenNameEdited(txtReferredTo, [this] {
        if (!Switches().SearchReferred())
            return;
        referralCode_.clear();
        referralTypedOver_ = true;
    });
}

// Every code that goes out stands beside the name its look-up gave: a code typed over another and never
// looked up would be stored beside the old name, or unchecked. The first such box is named and given the
// focus; the nurse looks it up with Enter or erases it.
bool frmUpdateERRecord::CodesLookedUp()
{
    if (referralTypedOver_ && Switches().SearchReferred() && !txtReferredTo->text().trimmed().isEmpty()) {
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"),
                   QStringLiteral("The hospital in Referred To was not looked up. Please pick it with the button beside Referred To, "
                                  "or erase it."));
        tabERRecord->setCurrentIndex(0);
        txtReferredTo->setFocus();
        return false;
    }
    return ui::CodesLookedUp(*this);
}

bool frmUpdateERRecord::mskDcrDate_Validate()
{
    // The refusal's box takes the focus from the box, which would ask for the same check again.
    if (validatingDate_ || (optERClass[2]->isChecked() && Switches().ERNoDcrDateForAdm()))
        return true;
    const QScopedValueRollback<bool> validating(validatingDate_, true);
    bool valid = false;
    modGlobals::Trap([&] {
        modGlobals::RefreshServerDate();
        valid = er_record::DischargeDateValid(mskDcrDate->displayText(), dtpAdmDate->date(), App().session.ServerNow);
    });
    if (valid)
        return true;
    ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("Invalid discharge date."));
    mskDcrDate->setText(QString());
    mskDcrDate->setFocus();
    return false;
}

void frmUpdateERRecord::mskDcrDate_Change()
{
    if (er_record::DischargeDateComplete(mskDcrDate->displayText()))
        mskDcrDate_Validate();
}

void frmUpdateERRecord::EnterLookUp(int& keyAscii, const std::function<bool()>& lookUp, bool tabAlways)
{
    if (keyAscii != kEnter)
        return;
    const bool found = lookUp();
    if (found || tabAlways) {
        keyAscii = 0;
        modGlobals::SendKeysToActiveWindow(QStringLiteral("{TAB}"));
    }
}

bool frmUpdateERRecord::LookUpDoctor(int index)
{
    CodeFinder::clsCodeSearch& search = CodeSearch();
    if (!search.SearchListing(txtDoctor[index]->text(), CodeFinder::kDoctors)) {
        CodeNotFound(QStringLiteral("Doctor code does not exist."));
        return false;
    }
    txtDoctor[index]->setText(search.DoctorRecord.ResultCode);
    txtDoctor[index + 5]->setText(search.DoctorRecord.LastName.trimmed() + QStringLiteral(", ") +
                                  search.DoctorRecord.FirstName.trimmed());
    return true;
}

bool frmUpdateERRecord::LookUpService(int index)
{
    CodeFinder::clsCodeSearch& search = CodeSearch();
    if (!search.SearchListing(txtService[index]->text(), CodeFinder::kServices)) {
        CodeNotFound(QStringLiteral("Service code does not exist."));
        return false;
    }
    txtService[index]->setText(search.ServiceRecord.ResultCode);
    txtService[index + 5]->setText(search.ServiceRecord.Service);
    return true;
}

bool frmUpdateERRecord::LookUpChiefComplaint(int index)
{
    // The chief-complaint catalogue, which the registration picks from and the record's load labels from: a
    // code from another list would come back unlabelled.
    CodeFinder::clsCodeSearch& search = CodeSearch();
    if (!search.SearchListing(txtChiefID[index]->text().trimmed(), CodeFinder::kChiefComplaints)) {
        CodeNotFound(QStringLiteral("Chief complaint code does not exist."));
        return false;
    }
    txtChiefID[index]->setText(search.ChiefComplaintRecord.ResultCode);
    lblChiefID[index]->setText(QStringLiteral(" ") + search.ChiefComplaintRecord.ChiefComplaint);
    return true;
}

void frmUpdateERRecord::LookUpICD(int index)
{
    DiseaseCodes::ICDCodeSearch& search = *App().components.ICDSearch;
    if (!search.ValidateICDCode(txtICDCode[index]->text(), QStringLiteral("Diagnosis")))
        return;
    txtICDCode[index]->setText(search.clsICD.ICDCode);
    txtICDCode[index + 5]->setText(search.clsICD.Description);
}

void frmUpdateERRecord::txtDoctor_KeyPress(int index, int& keyAscii)
{
    TrapNamed(QStringLiteral("txtDoctor_KeyPress"), ui::Icon::None, QApplication::applicationName(),
              [&] { EnterLookUp(keyAscii, [&] { return LookUpDoctor(index); }); });
}

void frmUpdateERRecord::txtService_KeyPress(int index, int& keyAscii)
{
    TrapNamed(QStringLiteral("txtService_KeyPress"), ui::Icon::None, QApplication::applicationName(),
              [&] { EnterLookUp(keyAscii, [&] { return LookUpService(index); }); });
}

void frmUpdateERRecord::txtChiefID_KeyPress(int index, int& keyAscii)
{
    TrapNamed(QStringLiteral("txtChiefID_KeyPress"), ui::Icon::Critical, QStringLiteral("Warning"), [&] {
        if (keyAscii == kBackspace) {
            txtChiefID[index]->clear();
            lblChiefID[index]->clear();
        }
        EnterLookUp(keyAscii, [&] { return LookUpChiefComplaint(index); });
    });
}

void frmUpdateERRecord::txtICDCode_KeyPress(int index, int& keyAscii)
{
    modGlobals::Trap([&] {
        EnterLookUp(
            keyAscii,
            [&] {
                LookUpICD(index);
                return true;
            },
            true);
    });
}

void frmUpdateERRecord::cmdService_Click(int index)
{
    int enter = kEnter;
    txtService_KeyPress(index, enter);
}

void frmUpdateERRecord::cmdSearch_Click(int index)
{
    int enter = kEnter;
    txtDoctor_KeyPress(index, enter);
}

void frmUpdateERRecord::cmdICD_Click(int index)
{
    int enter = kEnter;
    txtICDCode_KeyPress(index, enter);
}

void frmUpdateERRecord::cmdChiefIDSearch_Click(int index)
{
    int enter = kEnter;
    txtChiefID_KeyPress(index, enter);
}

void frmUpdateERRecord::txtDietID_KeyPress(int& keyAscii)
{
    if (keyAscii != kEnter)
        return;
    keyAscii = 0;
    cmdSearchDiet_Click();
}

void frmUpdateERRecord::cmdSearchDiet_Click()
{
    modGlobals::Trap([this] {
        CodeFinder::clsCodeSearch& search = CodeSearch();
        if (search.SearchListing(txtDietID->text(), CodeFinder::kDiets)) {
            txtDietName->setText(search.DietRecord.Diet);
            txtDietID->setText(search.DietRecord.ResultCode);
        }
        if (const auto remark = er_record::data::DietRemark(session::Db(), txtDietID->text()))
            txtDietRemarks->setText(*remark);
    });
}

void frmUpdateERRecord::txtReferredTo_KeyPress(int& keyAscii)
{
    if (keyAscii == kEnter) {
        keyAscii = 0;
        modGlobals::SendKeysToActiveWindow(QStringLiteral("{TAB}"));
        return;
    }
    if (!Switches().SearchReferred()) {
        qint16 key = qint16(keyAscii);
        keyAscii = App().components.KeyPressFilter->AllUppers(key);
        return;
    }
    // The hospital comes from the look-up; only Backspace edits what it put there.
    if (keyAscii != kBackspace)
        keyAscii = 0;
}

void frmUpdateERRecord::cmdSearchReferral_Click()
{
    skipNextReload_ = true;
    clsSearcher& searcher = clsSearcher::Instance();
    if (!searcher.SearchHospital(txtReferredTo->text()))
        return;
    txtReferredTo->setText(searcher.Description);
    referralCode_ = searcher.Code;
    referralTypedOver_ = false;
}
