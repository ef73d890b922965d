#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "menu_reports/frmOtherReports.h"
#include "platform/ui/Named.h"

frmOtherReports::frmOtherReports()
{
    setObjectName(QStringLiteral("frmOtherReports"));
    setWindowTitle(QStringLiteral("Other Reports"));
    mnuMoreReports = ui::Named(menuBar()->addMenu(QStringLiteral("More Reports")), QStringLiteral("mnuMoreReports"));
    const auto item = [this](const char* caption, const char* name, void (frmOtherReports::*handler)()) {
        QAction* action = mnuMoreReports->addAction(QLatin1String(caption));
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    mnuDrServicesIncomeReport = item("Doctor Services Income Report", "mnuDrServicesIncomeReport", &frmOtherReports::mnuDrServicesIncomeReport_Click);
    mnuECGIncomeReport = item("ECG Income Report", "mnuECGIncomeReport", &frmOtherReports::mnuECGIncomeReport_Click);
    mnuLabResultReceivingReport =
        item("Lab Result Receiving Report", "mnuLabResultReceivingReport", &frmOtherReports::mnuLabResultReceivingReport_Click);
    mnuOPDERAdmission = item("OPD-ER Admission", "mnuOPDERAdmission", &frmOtherReports::mnuOPDERAdmission_Click);
    mnuSumERAdmAndDcr = item("Summary of ER Admission and Discharge", "mnuSumERAdmAndDcr", &frmOtherReports::mnuSumERAdmAndDcr_Click);

    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    const char* captions[3] = {"Summary of ER Admission and Discharge", "Doctor Services Income Report", "ECG Income Report"};
    for (int index = 0; index < 3; ++index) {
        cmdOtherReports[index] =
            ui::Named(new QPushButton(QLatin1String(captions[index]), body), QStringLiteral("cmdOtherReports(%1)").arg(index));
        cmdOtherReports[index]->setMinimumHeight(36);
        connect(cmdOtherReports[index], &QPushButton::clicked, this, [this, index] { cmdOtherReports_Click(index); });
        layout->addWidget(cmdOtherReports[index]);
    }
    layout->addStretch();
    setCentralWidget(body);
    setMinimumWidth(340);
}
