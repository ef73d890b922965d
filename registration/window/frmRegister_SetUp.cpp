// The set-up: fits the registration window to the site and the switches at every opening and after
// Ignore. The layout per site and switch is the table of RegistrationSetup.cpp; the steps here set
// values, dates and lists around it.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimeEdit>

#include "components/codes/CodeFinder.h"
#include "platform/ui/PlaceCentred.h"
#include "platform/ui/CaptionColour.h"
#include "platform/ui/OptionButtons.h"
#include "registration/rules/DateRules.h"
#include "registration/data/RegistrationData.h"
#include "registration/RegistrationGlobals.h"
#include "registration/rules/RegistrationSetup.h"
#include "registration/window/frmRegister.h"
#include "session/settings/HospitalSettings.h"
#include "session/core/ProgramState.h"
#include "session/shared/database/ServerClockHelpers.h"
#include "session/settings/clsParameters.h"
#include "platform/ui/FormConstants.h"

using registration::Change;
using registration::SetupContext;
using registration::SetupRule;

namespace {

using ui::kTwipsPerPixel;
// The window's client area as designed; narrower where the sepsis criteria are not shown, and the
// layout then needs less.
constexpr int kDesignWidth = 12825;
constexpr int kDesignHeight = 11250;

// A tab of tabRegistration is named "tabRegistration(i)" after its page.
int TabIndexOf(const QTabWidget& tabs, const QObject* target)
{
    const auto* page = qobject_cast<const QWidget*>(target);
    return page ? tabs.indexOf(const_cast<QWidget*>(page)) : -1;
}

QString TabCaptionOf(const QTabWidget& tabs, QObject* target)
{
    if (const int tab = TabIndexOf(tabs, target); tab >= 0)
        return tabs.tabText(tab);
    if (auto* action = qobject_cast<QAction*>(target))
        return action->text();
    if (auto* frame = qobject_cast<QGroupBox*>(target))
        return frame->title();
    if (auto* label = qobject_cast<QLabel*>(target))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(target))
        return button->text();
    return {};
}

void SetCaption(QTabWidget& tabs, QObject* target, const QString& caption)
{
    if (const int tab = TabIndexOf(tabs, target); tab >= 0)
        tabs.setTabText(tab, caption);
    else if (auto* action = qobject_cast<QAction*>(target))
        action->setText(caption);
    else if (auto* frame = qobject_cast<QGroupBox*>(target))
        frame->setTitle(caption);
    else if (auto* label = qobject_cast<QLabel*>(target))
        label->setText(caption);
    else if (auto* button = qobject_cast<QAbstractButton*>(target))
        button->setText(caption);
}

bool IsShown(const QTabWidget& tabs, QObject* target)
{
    if (const int tab = TabIndexOf(tabs, target); tab >= 0)
        return tabs.isTabVisible(tab);
    if (auto* action = qobject_cast<QAction*>(target))
        return action->isVisible();
    return !static_cast<QWidget*>(target)->isHidden();
}

void SetShown(QTabWidget& tabs, QObject* target, bool shown)
{
    if (const int tab = TabIndexOf(tabs, target); tab >= 0)
        tabs.setTabVisible(tab, shown);
    else if (auto* action = qobject_cast<QAction*>(target))
        action->setVisible(shown);
    else
        static_cast<QWidget*>(target)->setVisible(shown);
}

ui::CaptionColour ColourOfChange(Change change)
{
    switch (change) {
    case Change::Red: return ui::CaptionColour::Red;
    case Change::Navy: return ui::CaptionColour::Navy;
    case Change::Black: return ui::CaptionColour::Black;
    default: break;
    }
    return ui::CaptionColour::Default;
}

}  // namespace

bool frmRegister::ControlShown(const QString& name) const
{
    return IsShown(*tabRegistration, Control(name));
}

QString frmRegister::ControlCaption(const QString& name) const
{
    return TabCaptionOf(*tabRegistration, Control(name));
}

QString frmRegister::BoxCaption(const QString& box) const
{
    // The label that names the box on the form; a box without one goes by its name.
    const QObject* control = Control(box);
    for (const QLabel* label : findChildren<QLabel*>())
        if (label->buddy() && label->buddy() == control)
            return label->text().remove(u'&').trimmed();
    return box;
}

void frmRegister::Form_Load()
{
    session::ProgramState& app = session::App();
    // 1.
    LoadHospitalSettings();
    modGlobals::RefreshServerDate();
    const QDateTime now = app.session.ServerNow;
    // 2. The birth date is typed with the workstation's date separator.
    const QChar separator = registration::WorkstationDateSeparator() == u'-' ? u'-' : u'/';
    mskBirthDate->setInputMask(QStringLiteral("99") + separator + QStringLiteral("99") + separator + QStringLiteral("9999"));
    // 3.
    if (app.components.CodeSearch)
        app.components.CodeSearch->SearchMode = true;
    // 4.
    dtpDateRegister[0]->setMaximumDate(now.date());
    dtpDateRegister[0]->setDate(now.date());
    dtpDateRegister[1]->setTime(now.time());
    // 5.
    InitDependentsGrid();

    const SetupContext context{app.site.SiteCode, session::Switches(), session::SiteSettings(), registration::Registration().strRegType};
    // 6.
    if (registration::PresetsArrivalAndSeen(context)) {
        for (QDateEdit* date : {dtpDOA, dtpDateSeen}) {
            date->setMaximumDate(now.date());
            date->setDate(now.date());
        }
        for (QTimeEdit* time : {dtpTOA, dtpTimeSeen}) {
            time->setMaximumTime(now.time());
            time->setTime(now.time());
        }
    }
    // 7, 8.
    if (registration::PresetsExpiration(context)) {
        dtpExpiration->setMinimumDate(now.date());
        dtpExpiration->setDate(now.date());
    }
    if (registration::FillsPatientCategoryLists(context))
        FillClassAndAdmissionTypeLists();

    // The layout per site and switch: shown, hidden, captions and required marks.
    RestoreDesign();
    ApplySetupTable(context);

    // 14 to 16.
    EnableEntryArea(false);
    dtpDateRegister[0]->setEnabled(session::SiteSettings().ERAllowEditAdmTime);
    dtpDateRegister[1]->setEnabled(session::SiteSettings().ERAllowEditAdmTime);
    ui::SetChosen(*optClass[2], session::SiteSettings().ERPersonalAsCharge);
    fraERClassification->setEnabled(!session::SiteSettings().DisableERClassificationTag);
    // 24.
    tabRegistration->setCurrentIndex(0);
    // 27.
    if (session::Switches().EnableRFID())
        StartRFIDReader();
    // 31.
    ReferralHospitalCode.clear();
    // 33. Without the sepsis criteria the vital signs' frame and the window are narrower.
    FitWindowToLayout();
}

void frmRegister::FillClassAndAdmissionTypeLists()
{
    // The lists hold what the catalogues have, however many rows that is.
    cboClass->clear();
    cboType->clear();
    PatientClassCodes.clear();
    AdmissionTypeIDs.clear();
    for (const registration::data::ListEntry& entry : registration::data::ActivePatientClasses()) {
        cboClass->addItem(entry.text);
        PatientClassCodes.append(entry.code);
    }
    for (const registration::data::ListEntry& entry : registration::data::ActiveAdmissionTypes()) {
        cboType->addItem(entry.text);
        AdmissionTypeIDs.append(entry.code);
    }
    cboClass->setCurrentIndex(-1);
    cboType->setCurrentIndex(-1);
}

void frmRegister::RememberDesign()
{
    for (const SetupRule& rule : registration::SetupTable()) {
        const QString name = QString::fromLatin1(rule.control);
        QObject* target = Control(name);
        if (!target || designShown_.contains(name))
            continue;
        designShown_.insert(name, IsShown(*tabRegistration, target));
        designCaptions_.insert(name, TabCaptionOf(*tabRegistration, target));
        if (auto* widget = qobject_cast<QWidget*>(target); widget && TabIndexOf(*tabRegistration, target) < 0)
            designColours_.insert(name, int(ui::CaptionColourOf(*widget)));
    }
}

void frmRegister::RestoreDesign()
{
    for (auto it = designShown_.cbegin(); it != designShown_.cend(); ++it) {
        QObject* target = Control(it.key());
        SetShown(*tabRegistration, target, it.value());
        SetCaption(*tabRegistration, target, designCaptions_.value(it.key()));
        if (designColours_.contains(it.key()))
            ui::SetCaptionColour(*static_cast<QWidget*>(target), ui::CaptionColour(designColours_.value(it.key())));
    }
}

void frmRegister::ApplySetupTable(const SetupContext& context)
{
    for (const SetupRule& rule : registration::SetupTable()) {
        if (!rule.when(context))
            continue;
        QObject* target = Control(QString::fromLatin1(rule.control));
        switch (rule.change) {
        case Change::Show:
        case Change::Hide:
            SetShown(*tabRegistration, target, rule.change == Change::Show);
            break;
        case Change::Caption:
            SetCaption(*tabRegistration, target, registration::CaptionOf(rule, context));
            break;
        case Change::Red:
        case Change::Navy:
        case Change::Black:
            ui::SetCaptionColour(*static_cast<QWidget*>(target), ColourOfChange(rule.change));
            break;
        }
    }
}

void frmRegister::FitWindowToLayout()
{
    // The window's own size where its controls fit in it, else the least they need, within the screen.
    if (QLayout* layout = this->layout())
        layout->activate();
    resize(QSize(kDesignWidth / kTwipsPerPixel, kDesignHeight / kTwipsPerPixel).expandedTo(minimumSizeHint()));
    ui::PlaceCentred(*this);
}
