#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "menu_reports/frmStockMonitoring.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/Named.h"

frmStockMonitoring::frmStockMonitoring()
{
    setObjectName(QStringLiteral("frmStockMonitoring"));
    setWindowTitle(QStringLiteral("Stock Monitoring"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    Label1 = ui::Named(new QLabel(QStringLiteral("Revenue Selection"), this), QStringLiteral("Label1"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    // Neither location is chosen at first: the user picks one before View.
    auto* group = new QButtonGroup(this);
    const char* locations[2] = {"ER Medicines", "ER Supplies"};
    for (int index = 0; index < 2; ++index) {
        optLocations[index] = ui::Named(new QRadioButton(QLatin1String(locations[index]), this), QStringLiteral("optLocations(%1)").arg(index));
        group->addButton(optLocations[index]);
        layout->addWidget(optLocations[index]);
    }
    auto* buttons = new QHBoxLayout;
    const char* captions[2] = {"View", "Close"};
    for (int index = 0; index < 2; ++index) {
        cmdBtn[index] = ui::Named(new QPushButton(QLatin1String(captions[index]), this), QStringLiteral("cmdBtn(%1)").arg(index));
        connect(cmdBtn[index], &QPushButton::clicked, this, [this, index] { cmdBtn_Click(index); });
        buttons->addWidget(cmdBtn[index]);
    }
    ui::OnEscape(*this, *cmdBtn[1]);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    setTabOrder(optLocations[0], optLocations[1]);
    setTabOrder(optLocations[1], cmdBtn[0]);
    setTabOrder(cmdBtn[0], cmdBtn[1]);
    setMinimumWidth(280);
}
