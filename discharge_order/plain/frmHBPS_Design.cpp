// The plain discharge order's controls and their layout.
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "discharge_order/plain/frmHBPS.h"
#include "platform/ui/EscapeKey.h"

namespace {

template <class Picker>
Picker* NewPicker(QWidget* parent, const char* name, const char* format)
{
    auto* picker = new Picker(parent);
    picker->setObjectName(QLatin1String(name));
    picker->setDisplayFormat(QLatin1String(format));
    return picker;
}

QPlainTextEdit* NewText(QWidget* parent, const char* name)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

QPushButton* NewButton(QWidget* parent, const QString& caption, const QString& name)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

void frmHBPS::Design()
{
    setObjectName(QStringLiteral("frmHBPS"));
    setWindowTitle(QStringLiteral("Discharge Order"));
    ui::AskBeforeDroppingTypedWork(*this, QStringLiteral("Are you sure you want to leave Discharge Order?"));
    resize(760, 640);
    auto* root = new QVBoxLayout(this);
    auto* dates = new QGridLayout;
    dtpOrder = NewPicker<QDateEdit>(this, "dtpOrder", "MM/dd/yyyy");
    dtpOrderTime = NewPicker<QTimeEdit>(this, "dtpOrderTime", "hh:mm:ss AP");
    dtpBillDate = NewPicker<QDateEdit>(this, "dtpBill_0", "MM/dd/yyyy");
    dtpBillTime = NewPicker<QTimeEdit>(this, "dtpBill_1", "hh:mm:ss AP");
    dtpOrder->setCalendarPopup(true);
    dtpBillDate->setCalendarPopup(true);
    dates->addWidget(new QLabel(QStringLiteral("Ordered Date"), this), 0, 0);
    dates->addWidget(dtpOrder, 0, 1);
    dates->addWidget(new QLabel(QStringLiteral("Ordered Time "), this), 0, 2);
    dates->addWidget(dtpOrderTime, 0, 3);
    dates->addWidget(new QLabel(QStringLiteral("Bill Up To"), this), 1, 0);
    dates->addWidget(dtpBillDate, 1, 1);
    dates->addWidget(new QLabel(QStringLiteral("Bill Time"), this), 1, 2);
    dates->addWidget(dtpBillTime, 1, 3);
    root->addLayout(dates);

    auto* diagnosis = new QGroupBox(QStringLiteral("Medical Diagnosis"), this);
    txtMedDiagnosis = NewText(diagnosis, "txtMedDiagnosis");
    (new QVBoxLayout(diagnosis))->addWidget(txtMedDiagnosis);
    root->addWidget(diagnosis);
    auto* fees = new QGroupBox(QStringLiteral("Medical Fees"), this);
    auto* feesLayout = new QVBoxLayout(fees);
    feesLayout->addWidget(new QLabel(QStringLiteral("Doctor's Name                              Amount"), fees));
    txtMedicalFees = NewText(fees, "txtMedicalFees");
    feesLayout->addWidget(txtMedicalFees);
    root->addWidget(fees);

    auto* operation = new QGroupBox(QStringLiteral("Operation Information"), this);
    auto* operationLayout = new QGridLayout(operation);
    operationLayout->addWidget(new QLabel(QStringLiteral("With Operation ?"), operation), 0, 0);
    optWithOperation[0] = new QRadioButton(QStringLiteral("Yes"), operation);
    optWithOperation[1] = new QRadioButton(QStringLiteral("No"), operation);
    optWithOperation[0]->setObjectName(QStringLiteral("optWithOperation_0"));
    optWithOperation[1]->setObjectName(QStringLiteral("optWithOperation_1"));
    operationLayout->addWidget(optWithOperation[0], 0, 1);
    operationLayout->addWidget(optWithOperation[1], 0, 2);
    operationLayout->addWidget(new QLabel(QStringLiteral("Operation Procedure "), operation), 1, 0);
    txtOperation = new QLineEdit(operation);
    txtOperation->setObjectName(QStringLiteral("txtOperation"));
    operationLayout->addWidget(txtOperation, 1, 1, 1, 3);
    dtpOperation = NewPicker<QDateEdit>(operation, "dtpOperation", "MM/dd/yyyy");
    dtpOperation->setCalendarPopup(true);
    dtpOperTime = NewPicker<QTimeEdit>(operation, "dtpOperTime", "hh:mm:ss AP");
    operationLayout->addWidget(new QLabel(QStringLiteral("Operation Date"), operation), 2, 0);
    operationLayout->addWidget(dtpOperation, 2, 1);
    operationLayout->addWidget(new QLabel(QStringLiteral("Operation Time"), operation), 2, 2);
    operationLayout->addWidget(dtpOperTime, 2, 3);
    root->addWidget(operation);

    auto* remarks = new QGroupBox(QStringLiteral("Remarks"), this);
    txtRemarks = NewText(remarks, "txtRemarks");
    (new QVBoxLayout(remarks))->addWidget(txtRemarks);
    root->addWidget(remarks);

    auto* buttons = new QHBoxLayout;
    Command1[0] = nullptr;
    cmdAdjustment = NewButton(this, QStringLiteral("Adjustment Slip"), QStringLiteral("cmdAdjustment"));
    cmdAdjustment->hide();
    Command1[1] = NewButton(this, QStringLiteral("&Send Final Discharge Order to Billing"), QStringLiteral("Command1_1"));
    cmdRevoke = NewButton(this, QStringLiteral("&Revoke Discharge Order"), QStringLiteral("cmdRevoke"));
    cmdRevoke->setEnabled(false);
    Command1[2] = NewButton(this, QStringLiteral("&Close"), QStringLiteral("Command1_2"));
    buttons->addWidget(cmdAdjustment);
    buttons->addStretch();
    buttons->addWidget(Command1[1]);
    buttons->addWidget(cmdRevoke);
    buttons->addWidget(Command1[2]);
    root->addLayout(buttons);

    StatusBar1 = new QStatusBar(this);
    const QStringList captions{QStringLiteral("USERID"), QString(), QStringLiteral("BILLING DATE"), QString(), QStringLiteral("NOTICE DATE"), QString()};
    for (size_t i = 0; i < StatusPanels.size(); ++i) {
        StatusPanels[i] = new QLabel(captions[int(i)], StatusBar1);
        StatusPanels[i]->setObjectName(QStringLiteral("StatusBar1_%1").arg(i));
        StatusPanels[i]->setMinimumWidth(i % 2 ? 170 : 90);
        StatusBar1->addWidget(StatusPanels[i]);
    }
    root->addWidget(StatusBar1);
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
}
