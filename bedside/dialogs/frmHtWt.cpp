#include "bedside/dialogs/frmHtWt.h"

#include <cmath>
#include <optional>
#include <tuple>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "bedside/BedsideData.h"
#include "bedside/dialogs/HeightWeightSave.h"
#include "bedside/SaveSteps.h"
#include "platform/db/DbError.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Named.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/settings/clsParameters.h"

namespace {

using frmHtWtForm = session::FormInstance<frmHtWt>;

// The box's text as a number, an empty box as 0; none for a text that is no number ("170/"), which the
// window names rather than letting it reach the server.
std::optional<double> NumberOf(const QString& text)
{
    if (text.trimmed().isEmpty())
        return 0.0;
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Under centimetres the height is a number. Under another unit the nurse types it as she measured it
// (5'7"): a number is still held to the zero rule, any other text she typed is the height as it is.
std::optional<double> HeightOf(const QString& text, bool centimetres)
{
    if (const std::optional<double> number = NumberOf(text); number || centimetres)
        return number;
    return 1;
}

}  // namespace

frmHtWt::frmHtWt()
{
    setObjectName(QStringLiteral("frmHtWt"));
    setWindowTitle(QStringLiteral("Height and Weight Entry"));
    ui::AskBeforeDroppingTypedWork(*this, QStringLiteral("Are you sure you want to leave Height and Weight Entry?"));
    auto* grid = new QGridLayout;
    for (int i : {1, 0}) {
        lblHeight[i] = ui::Named(new QLabel(this), QStringLiteral("lblHeight_%1").arg(i));
        txtHeight[i] = ui::Named(new QLineEdit(this), QStringLiteral("txtHeight_%1").arg(i));
        txtHeight[i]->setMaxLength(6);
        txtHeight[i]->setMaximumWidth(90);
        const int row = i == 1 ? 0 : 1;
        grid->addWidget(lblHeight[i], row, 0);
        grid->addWidget(txtHeight[i], row, 1);
    }
    lblHeight[0]->setText(QStringLiteral("Weight") + QString(19, u' ') + QStringLiteral("kg."));
    setTabOrder(txtHeight[1], txtHeight[0]);
    cmdOption[0] = ui::Named(new QPushButton(QStringLiteral("&Save"), this), QStringLiteral("cmdOption_0"));
    cmdOption[1] = ui::Named(new QPushButton(QStringLiteral("&Close"), this), QStringLiteral("cmdOption_1"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (int i = 0; i < 2; ++i) {
        cmdOption[i]->setAutoDefault(false);
        buttons->addWidget(cmdOption[i]);
        connect(cmdOption[i], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    // Under centimetres the boxes take a plain number: digits, the decimal point, a slash and Backspace.
    modGlobals::KeyPreview(*this, [this](QWidget& control, int& keyAscii) {
        if (!FiltersKeys())
            return;
        if (keyAscii == 39) {
            keyAscii = 0;
            return;
        }
        const bool box = &control == txtHeight[0] || &control == txtHeight[1];
        const bool number = (keyAscii >= '0' && keyAscii <= '9') || keyAscii == '.' || keyAscii == '/' || keyAscii == 8;
        if (box && !number)
            keyAscii = 0;
    });
}

frmHtWt& frmHtWt::Instance()
{
    return ::frmHtWtForm::Get();
}

void frmHtWt::Unload()
{
    ::frmHtWtForm::Unload();
}

void frmHtWt::Open(const bedside::ChartBoxes& chart)
{
    ::frmHtWtForm::ShowModal([&](frmHtWt& form) {
        form.Chart = chart;
        form.Form_Load();
    });
}

bool frmHtWt::FiltersKeys() const
{
    return session::Switches().ERHeightUnit().trimmed().toUpper() == QLatin1String("CM.");
}

void frmHtWt::Form_Load()
{
    oldHeight_ = Chart.txtHt->text();
    oldWeight_ = Chart.txtWt->text();
    // The chart's header may show none (its read failed) or an older pair: the window shows, and its save
    // compares with, what is stored as it opens.
    unread_.Clear();
    unread_.Read(QStringLiteral("Height and Weight"), [&] {
        const bedside::data::HeightWeight stored =
            bedside::data::StoredHeightWeight(session::Db(), Chart.txtID->text()).value_or(bedside::data::HeightWeight{});
        oldHeight_ = stored.height;
        oldWeight_ = stored.weight;
    });
    txtHeight[1]->setText(oldHeight_);
    txtHeight[0]->setText(oldWeight_);
    lblHeight[1]->setText(QStringLiteral("Height") + QString(20, u' ') + session::Switches().ERHeightUnit());
}

void frmHtWt::cmdOption_Click(int index)
{
    if (index == 0)
        Save();
    else
        close();
}

void frmHtWt::Save()
{
    if (unread_.Refuses())
        return;
    const std::optional<double> height = HeightOf(txtHeight[1]->text(), FiltersKeys());
    const std::optional<double> weight = NumberOf(txtHeight[0]->text());
    for (const auto& [value, caption, box] : {std::tuple{height, "Height", txtHeight[1]}, std::tuple{weight, "Weight", txtHeight[0]}}) {
        if (value)
            continue;
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"),
                   QStringLiteral("%1: \"%2\" is not a number.").arg(QLatin1String(caption), box->text().trimmed()));
        box->setFocus();
        return;
    }
    if (*weight == 0 || *height == 0) {
        ui::Notify(ui::Icon::Critical, QStringLiteral("Notification"), QStringLiteral("Height or Weight cannot be zero(0)."));
        return;
    }
    const session::Signer signer = bedside::UserValidated();
    if (!signer)
        return;
    const session::ProgramState& app = session::App();
    const bedside::HeightWeightValues values{Chart.txtID->text(), txtHeight[1]->text().trimmed(), txtHeight[0]->text().trimmed(),
                                             oldHeight_, oldWeight_, signer.EmployeeCode, app.session.StationCode};
    if (!bedside::RunSave([&] { bedside::SaveHeightWeight(session::Db(), values); }))
        return;
    ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("Height and Weight was succesfully updated."));
    Chart.txtHt->setText(txtHeight[1]->text());
    Chart.txtWt->setText(txtHeight[0]->text());
    close();
}
