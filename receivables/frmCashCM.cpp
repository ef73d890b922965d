#include "receivables/frmCashCM.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "receivables/ReceivablesData.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/shared/GridBinding.h"

namespace receivables {

namespace {

using Form = session::FormInstance<frmCashCM>;

constexpr int kColumns = 10;
const QList<int> kTwips = {0, 300, 1000, 1000, 4000, 500, 0, 0, 0, 0};
const QStringList kHeadings = {QString(), QString(), QStringLiteral("Item Code"), QStringLiteral("Dept."),
                               QStringLiteral("Description"), QStringLiteral("Qty")};

}  // namespace

frmCashCM::frmCashCM()
{
    setObjectName(QStringLiteral("frmCashCM"));
    setWindowTitle(QString());
    for (int i = 0; i < 2; ++i) {
        lblPatient[i] = new QLabel(this);
        lblPatient[i]->setObjectName(QStringLiteral("lblPatient_%1").arg(i));
    }
    mshFlexCashCM = modGlobals::NewListGrid(this, QStringLiteral("mshFlexCashCM"));
    lblGuideline = new QLabel(QStringLiteral("Guideline: Click on the item to Select/Unselect"), this);
    lblGuideline->setObjectName(QStringLiteral("lblMessage_0"));
    lblExit = new QPushButton(QStringLiteral("Exit"), this);
    lblExit->setObjectName(QStringLiteral("lblExit_0"));
    connect(lblExit, &QPushButton::clicked, this, &QDialog::reject);

    auto* root = new QVBoxLayout(this);
    root->addWidget(lblPatient[0]);
    root->addWidget(lblPatient[1]);
    root->addWidget(mshFlexCashCM, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblGuideline, 1);
    bottom->addWidget(lblExit);
    root->addLayout(bottom);
    resize(720, 420);
}

frmCashCM& frmCashCM::Instance() { return Form::Get(); }

void frmCashCM::Show(const QString& IdNum, const QString& Patient, const QString& ORNumber)
{
    Form::ShowModal([&](frmCashCM& form) {
        form.IdNum = IdNum;
        form.Patient = Patient;
        form.ORNumber = ORNumber;
        form.Form_Load();
    });
}

void frmCashCM::Form_Load()
{
    modGlobals::Trap([this] { ListCashCMItems(); });
}

void frmCashCM::ListCashCMItems()
{
    modGlobals::ClearGrid(*mshFlexCashCM, 1, kHeadings);
    mshFlexCashCM->setColumnCount(kColumns);
    const db::Recordset lines = data::PatientCashCM(IdNum.trimmed(), QStringLiteral("ER"), ORNumber.trimmed());
    modGlobals::BindGrid(*mshFlexCashCM, lines, 1, 1);
    modGlobals::SetColumnWidthsInTwips(*mshFlexCashCM, kTwips);
    for (int column = 0; column < kColumns; ++column)
        mshFlexCashCM->setColumnHidden(column, kTwips[column] == 0);
    lblPatient[0]->setText(QStringLiteral(" ") + Patient);
    lblPatient[1]->setText(QStringLiteral(" ") + ORNumber);
}

}  // namespace receivables
