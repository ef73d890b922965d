#include "patients/search/frmMasterSearch.h"

#include <QComboBox>
#include <QDate>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include "patients/search/MasterSearchData.h"
#include "platform/db/Dates.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/Modal.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/OptionButtons.h"
#include "platform/ui/SendKeys.h"
#include "platform/ui/controls/SearchAnimation.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/shared/lists/GridBinding.h"
#include "session/core/ProgramState.h"
#include "session/shared/TextHelpers.h"

namespace {

constexpr int kSearchHospNumColumn = 3;

const QStringList kGridHeadings = {QStringLiteral("Last Name "), QStringLiteral("FirstName "), QStringLiteral("Middle Name "),
                                   QStringLiteral("Hosp. No. "), QStringLiteral("Birth Date "), QStringLiteral("Age "),
                                   QStringLiteral("Address ")};
const QList<int> kGridTwips = {2000, 2000, 2000, 1000, 1100, 600, 6400};

const QString kGuide = QStringLiteral(
    "Computer records indicate that the following patient may have been confined in this hospital. Please verify this "
    "with the patient/guardian, be certain to check the name, date of birth and address. If the patient(s) displayed "
    "does not match the current admission, press ESC or Click on the 'Close' botton to continue. If the patient appears "
    "on the list,  highlight the name and press ENTER or double click...");

}  // namespace

frmMasterSearch::frmMasterSearch()
{
    BuildControls();
    WireHandlers();
    Form_Load();
}

frmMasterSearch& frmMasterSearch::Instance()
{
    return session::FormInstance<frmMasterSearch>::Get();
}

int frmMasterSearch::Show()
{
    Form_Activate();
    const int result = ui::RunModal(*this);
    session::FormInstance<frmMasterSearch>::Unload();
    return result;
}

QString frmMasterSearch::Pick()
{
    Form_Activate();
    ui::RunModal(*this);
    const QString chosen = chosen_;
    session::FormInstance<frmMasterSearch>::Unload();
    return chosen;
}

void frmMasterSearch::Choose(const QString& hospNum)
{
    chosen_ = hospNum;
    session::App().patient.MasterSearchHospNum = hospNum;
}

void frmMasterSearch::WireHandlers()
{
    connect(vkCommand1[0], &QToolButton::clicked, this, &frmMasterSearch::Search);
    connect(vkCommand1[1], &QToolButton::clicked, this, &frmMasterSearch::NewSearch);
    connect(vkCommand1[3], &QToolButton::clicked, this, &frmMasterSearch::NewRegistration);
    connect(vkCommand2, &QToolButton::clicked, this, &frmMasterSearch::vkCommand2_Click);
    connect(vkCommand3, &QToolButton::clicked, this, &frmMasterSearch::loadPatientInfo);
    connect(cmdClose, &QToolButton::clicked, this, &frmMasterSearch::cmdClose_Click);
    ui::OnEscape(*this, *cmdClose);
    connect(Option1[0], &QRadioButton::clicked, this, [this] { Option1_Click(0); });
    connect(Option1[1], &QRadioButton::clicked, this, [this] { Option1_Click(1); });
    connect(OptNone, &QRadioButton::clicked, this, &frmMasterSearch::OptNone_Click);
    connect(optAge[0], &QRadioButton::clicked, this, [this] { optAge_Click(0); });
    connect(optAge[1], &QRadioButton::clicked, this, [this] { optAge_Click(1); });
    connect(tabSearch, &QTabWidget::currentChanged, this, [this] { tabSearch_Click(currentTab_); });
    connect(grdPatient, &QTableWidget::cellDoubleClicked, this, [this] { grdPatient_DblClick(); });
    for (QLineEdit* box : {txtName[0], txtName[1], txtName[2], txtHospNum})
        connect(box, &QLineEdit::textChanged, this, [this] { vkCommand1[0]->setEnabled(true); });
    txtBirthYear->installEventFilter(this);
    modGlobals::KeyPreview(*this, [this](QWidget& control, int& keyAscii) { WindowKeyPress(control, keyAscii); });
}

void frmMasterSearch::Form_Load()
{
    SetMasterSearchGridLayout();
    tabSearch->setCurrentIndex(0);
    tabSearch_Click(0);
    searchMode_ = QStringLiteral("Name");
    Choose(QString());
    sex_.clear();
    vkCommand1[0]->setEnabled(false);
    vkCommand1[3]->setEnabled(false);
    txtHospNum->setReadOnly(false);
    lblGuide->setText(kGuide);
}

void frmMasterSearch::Form_Activate()
{
    // The search the user sees when the window opens with a last name; a search at load would be
    // emptied here at once, so the window searches only now.
    SetMasterSearchGridLayout();
    if (!txtName[0]->text().trimmed().isEmpty())
        Search();
}

void frmMasterSearch::LastName(const QString& text)
{
    txtName[0]->setText(text);
}

void frmMasterSearch::FirstName(const QString& text)
{
    txtName[1]->setText(text);
}

void frmMasterSearch::MiddleName(const QString& text)
{
    txtName[2]->setText(text);
}

void frmMasterSearch::HospNumber(const QString& text)
{
    txtHospNum->setText(text);
}

void frmMasterSearch::BirthDate(const QString& text)
{
    if (text.trimmed().isEmpty())
        return;
    const QDate date = db::dates::Parse(text).date();
    if (!date.isValid())
        return;
    txtBirthYear->setText(date.toString(QStringLiteral("yyyy")));
    cboBirthMonth->setCurrentText(QString::number(date.month()));
    cboBirthDay->setCurrentText(QString::number(date.day()));
}

void frmMasterSearch::SearchText(const QString& text)
{
    txtName[0]->setText(text);
}

void frmMasterSearch::ReturnColumn(int column)
{
    returnColumn_ = column;
}

void frmMasterSearch::SetMasterSearchGridLayout()
{
    modGlobals::ClearGrid(*grdPatient, 0, kGridHeadings);
    grdPatient->setColumnCount(int(kGridHeadings.size()));
    modGlobals::SetColumnWidthsInTwips(*grdPatient, kGridTwips);
}

void frmMasterSearch::Search()
{
    SetMasterSearchGridLayout();
    rowsFound_ = false;
    Animation1->Play();
    vkCommand1[0]->setEnabled(true);
    vkCommand1[3]->setEnabled(true);

    patients::MasterSearchCriteria criteria;
    criteria.lastName = txtName[0]->text();
    criteria.firstName = txtName[1]->text();
    criteria.middleName = txtName[2]->text();
    criteria.sex = sex_;
    if (optAge[0]->isChecked()) {
        criteria.lowestAge = criteria.highestAge = patients::AgeBound(txtAge[0]->text());
    } else if (optAge[1]->isChecked()) {
        criteria.lowestAge = patients::AgeBound(txtAge[1]->text());
        criteria.highestAge = patients::AgeBound(txtAge[2]->text());
    }
    if (searchMode_ == QLatin1String("Number"))
        criteria.hospNum = txtHospNum->text();
    criteria.birthDate = modGlobals::BuildDottedCode(txtBirthYear->text(), cboBirthMonth->currentText(), cboBirthDay->currentText());

    modGlobals::Trap([&] {
        const db::Recordset found = patients::SearchMasterFile(criteria);
        modGlobals::BindGrid(*grdPatient, found);
        if (found.IsEmpty()) {
            grdPatient->setEnabled(false);
            return;
        }
        grdPatient->setEnabled(true);
        if (grdPatient->isVisible())
            grdPatient->setFocus();
        rowsFound_ = true;
        grdPatient->setCurrentCell(0, 0);
    });
}

void frmMasterSearch::NewSearch()
{
    SetMasterSearchGridLayout();
    for (QLineEdit* box : {txtName[0], txtName[1], txtName[2], txtHospNum, txtBirthYear})
        box->clear();
    cboBirthMonth->setCurrentIndex(-1);
    cboBirthMonth->setEditText(QString());
    cboBirthDay->setCurrentIndex(-1);
    cboBirthDay->setEditText(QString());
    for (QRadioButton* option : {Option1[0], Option1[1], OptNone, optAge[0], optAge[1]})
        ui::Unchoose(*option);
    sex_.clear();
    for (QLineEdit* box : txtAge)
        box->clear();
    vkCommand1[0]->setEnabled(true);
    txtName[0]->setFocus();
}

void frmMasterSearch::NewRegistration()
{
    if (rowsFound_) {
        const ui::Button answer = ui::MsgBox(
            ui::Icon::Warning, ui::Buttons::YesNoCancel, QStringLiteral("Verification"),
            QStringLiteral("There is at least one record that matches your search criteria.\n"
                           "You may choose to use that registration by double-clicking on the person's name on the list.\n"
                           "Are you sure you want to create a new hospital no. instead?"),
            ui::DefaultButton::Third);
        if (answer != ui::Button::Yes)
            return;
    }
    reject();
}

void frmMasterSearch::Option1_Click(int index)
{
    const QString wanted = index == 0 ? QStringLiteral("M") : QStringLiteral("F");
    if (sex_ == wanted)
        return;
    sex_ = wanted;
    vkCommand1[0]->setEnabled(true);
    Search();
}

void frmMasterSearch::OptNone_Click()
{
    sex_.clear();
    vkCommand1[0]->setEnabled(true);
    Search();
}

void frmMasterSearch::tabSearch_Click(int previousTab)
{
    const int chosen = tabSearch->currentIndex();
    fraSearcher[previousTab]->setEnabled(previousTab == chosen);
    fraSearcher[chosen]->setEnabled(true);
    currentTab_ = chosen;
    searchMode_ = chosen == 1 ? QStringLiteral("Number") : QStringLiteral("Name");
}

void frmMasterSearch::optAge_Click(int index)
{
    txtAge[0]->setEnabled(index == 0);
    txtAge[1]->setEnabled(index == 1);
    txtAge[2]->setEnabled(index == 1);
}

void frmMasterSearch::grdPatient_DblClick()
{
    const int row = grdPatient->currentRow();
    if (row < 0 || modGlobals::CellText(*grdPatient, row, returnColumn_).trimmed().isEmpty()) {
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("You must choose a name from the list."));
        return;
    }
    const QString hospNum = modGlobals::CellText(*grdPatient, row, kSearchHospNumColumn);
    bool registered = false;
    if (!modGlobals::Trap([&] { registered = CheckPatient(hospNum); }))
        return;
    if (registered) {
        // Refused: nobody is handed to registration, whether the clerk picks again or closes the window.
        ui::Notify(ui::Icon::Warning, QStringLiteral("Notification"), QStringLiteral("Patient is already registered."));
        return;
    }
    Choose(hospNum);
    accept();
}

void frmMasterSearch::vkCommand2_Click()
{
    const int row = grdPatient->currentRow();
    Choose(row < 0 ? QString() : modGlobals::CellText(*grdPatient, row, returnColumn_));
    accept();
}

bool frmMasterSearch::CheckPatient(const QString& hospNum)
{
    alreadyRegistered_ = patients::IsRegisteredInER(hospNum);
    return alreadyRegistered_;
}

bool frmMasterSearch::CheckCardNumber(const QString& hospNum)
{
    return patients::HasHospitalCard(hospNum);
}

void frmMasterSearch::loadPatientInfo()
{
    const QString hospNum = txtHospNum->text().trimmed();
    bool hasCard = false;
    modGlobals::Trap([&] { hasCard = CheckCardNumber(hospNum); });
    if (hasCard) {
        Choose(hospNum);
        accept();
        return;
    }
    ui::Notify(ui::Icon::Critical, QStringLiteral("MESSAGE"), QStringLiteral("Patient dard does not exist."));
    reject();
}

void frmMasterSearch::cmdClose_Click()
{
    reject();
}

void frmMasterSearch::txtBirthYear_Validate(bool& cancel)
{
    const QString year = txtBirthYear->text().trimmed();
    if (year.isEmpty() || modGlobals::LeadingNumber(year) <= QDate::currentDate().year())
        return;
    ui::Notify(ui::Icon::Critical, QStringLiteral("Notification"), QStringLiteral("Invalid year of birth."));
    cancel = true;
}

void frmMasterSearch::WindowKeyPress(QWidget& control, int& keyAscii)
{
    auto* button = qobject_cast<QToolButton*>(&control);
    if (keyAscii == 13) {
        keyAscii = 0;
        if (button) {
            button->click();
            return;
        }
        modGlobals::SendKeysToActiveWindow(QStringLiteral("{TAB}"));
        if (&control == grdPatient)
            grdPatient_DblClick();
        else if (&control == txtHospNum)
            loadPatientInfo();
        return;
    }
    const bool nameBox = &control == txtName[0] || &control == txtName[1] || &control == txtName[2];
    // A name's apostrophe is typed as registration stores it; no other box takes one.
    if (keyAscii == '\'') {
        keyAscii = nameBox ? modGlobals::ApostropheAsBackquote(keyAscii) : 0;
        return;
    }
    if (keyAscii < 32)
        return;
    keyAscii = modGlobals::UpperCaseKey(keyAscii);
    if (nameBox)
        modGlobals::FilterNameKey(keyAscii);
}

bool frmMasterSearch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtBirthYear && event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Only a move to another control of this window leaves the box; a message box or another window
        // taking the focus does not.
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason) {
            bool cancel = false;
            txtBirthYear_Validate(cancel);
            if (cancel)
                QMetaObject::invokeMethod(txtBirthYear, [box = txtBirthYear] { box->setFocus(); }, Qt::QueuedConnection);
        }
    }
    return QDialog::eventFilter(watched, event);
}
