#include "menu_reports/frmReport.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/db/ServerClock.h"
#include "platform/ui/Modal.h"
#include "session/core/FormInstance.h"

namespace {

QDateEdit* DateBox(QWidget* parent, const QString& name)
{
    auto* box = new QDateEdit(parent);
    box->setObjectName(name);
    box->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    box->setCalendarPopup(true);
    return box;
}

}  // namespace

frmReport::frmReport()
{
    setObjectName(QStringLiteral("frmReport"));
    dtpFrom = DateBox(this, QStringLiteral("dtpFrom"));
    dtpTo = DateBox(this, QStringLiteral("dtpTo"));
    cmdOK = new QPushButton(QStringLiteral("&View"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new QPushButton(QStringLiteral("&Close"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("From:"), dtpFrom);
    form->addRow(QStringLiteral("To:"), dtpTo);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

frmReport& frmReport::Instance()
{
    return session::FormInstance<frmReport>::Get();
}

bool frmReport::Show(const QString& caption)
{
    ReportDateFrom.clear();
    ReportDateTo.clear();
    setWindowTitle(caption);
    const QDate today = db::ServerClock::Now().date();
    dtpFrom->setDate(today);
    dtpTo->setDate(today);
    ui::RunModal(*this);
    return !ReportDateFrom.isEmpty() && !ReportDateTo.isEmpty();
}

void frmReport::cmdOK_Click()
{
    ReportDateFrom = dtpFrom->date().toString(QStringLiteral("MM/dd/yyyy"));
    ReportDateTo = dtpTo->date().toString(QStringLiteral("MM/dd/yyyy"));
    accept();
}

void frmReport::cmdCancel_Click()
{
    reject();
}
