#include "charges/frmPSIReading.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <cmath>

#include "charges/ChargeGlobals.h"
#include "platform/ui/MsgBox.h"
#include "session/checks/ValueConversions.h"
#include "session/itemgrid/ItemGridModel.h"
#include "session/itemgrid/PostChargesPolicy.h"
#include "session/core/FormInstance.h"

namespace charges {

namespace {
namespace col = itemgrid::postcharges;
double NumberIn(const QLineEdit* box) { return modGlobals::checks::LeadingNumber(box->text()); }
}  // namespace

frmPSIReading::frmPSIReading()
{
    setObjectName(QStringLiteral("frmPSIReading"));
    setWindowTitle(QStringLiteral("PSI READING"));
    lblItem = new QLabel(this);
    txtInitial = new QLineEdit(this);
    txtInitial->setObjectName(QStringLiteral("txtInitial"));
    txtLast = new QLineEdit(this);
    txtLast->setObjectName(QStringLiteral("txtLast"));
    txtTank = new QLineEdit(this);
    txtTank->setObjectName(QStringLiteral("txtTank"));
    lblConsumed = new QLabel(this);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Initial Reading"), txtInitial);
    form->addRow(QStringLiteral("Last Reading"), txtLast);
    form->addRow(QStringLiteral("Tank No."), txtTank);
    form->addRow(QStringLiteral("Consumed"), lblConsumed);
    auto* buttons = new QHBoxLayout;
    const char* captions[] = {"Exit", "Save"};
    for (int i = 0; i < 2; ++i) {
        lblExit[i] = new QLabel(QStringLiteral("<u>%1</u>").arg(QLatin1String(captions[i])), this);
        lblExit[i]->setObjectName(QStringLiteral("lblExit_%1").arg(i));
        lblExit[i]->installEventFilter(this);
        buttons->addWidget(lblExit[i]);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblItem);
    layout->addLayout(form);
    layout->addLayout(buttons);
    const auto consumed = [this] {
        const double initial = NumberIn(txtInitial), last = NumberIn(txtLast);
        lblConsumed->setText(modGlobals::checks::PlainNumberText(initial == last ? last : initial - last));
    };
    connect(txtInitial, &QLineEdit::textChanged, this, consumed);
    connect(txtLast, &QLineEdit::textChanged, this, consumed);
}

bool frmPSIReading::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < 2; ++i)
            if (watched == lblExit[i]) {
                lblExit_Click(i);
                return true;
            }
    }
    return QDialog::eventFilter(watched, event);
}

void frmPSIReading::lblExit_Click(int index)
{
    if (index == 0) {
        Grid->SetTextMatrix(SelectedRow, col::OxygenFlag, QStringLiteral("0"));
        Grid->BlankLine(SelectedRow, col::InitialReading, col::TankNumber);
        Charges().PSIReadingResult = 0;
        reject();
        return;
    }
    const double initial = NumberIn(txtInitial), last = NumberIn(txtLast);
    const auto refuse = [](const char* text) {
        ui::Notify(ui::Icon::Critical, QStringLiteral("Notification"), QLatin1String(text));
    };
    if (initial <= 0)
        return refuse("INVALID Initial Reading! It should be > 0");
    if (initial <= last)
        return refuse("INVALID Initial Reading! It should be > Last Reading");
    if (last < 0)
        return refuse("INVALID Last Reading! It should be >= 0");
    if (last > initial)
        return refuse("INVALID Last Reading! It should be <= Initial Reading");
    Grid->SetTextMatrix(SelectedRow, col::InitialReading, txtInitial->text());
    Grid->SetTextMatrix(SelectedRow, col::LastReading, txtLast->text());
    Grid->SetTextMatrix(SelectedRow, col::TankNumber, txtTank->text());
    Charges().PSIReadingResult = int(std::lround(initial == last ? last : initial - last));
    accept();
}

void frmPSIReading::Show(const QString& code, const QString& description, itemgrid::ItemGridModel& grid, int row)
{
    session::FormInstance<frmPSIReading>::ShowModal([&](frmPSIReading& form) {
        form.Code = code;
        form.Description = description;
        form.Grid = &grid;
        form.SelectedRow = row;
        form.lblItem->setText(code + QStringLiteral("  ") + description);
    });
}

}  // namespace charges
