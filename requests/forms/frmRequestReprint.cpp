#include "requests/forms/frmRequestReprint.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/ui/EscapeKey.h"
#include "platform/ui/MsgBox.h"
#include "requests/forms/PHCSRequestForm.h"
#include "requests/forms/ReprintData.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/shared/lists/GridBinding.h"

namespace {

using frmRequestReprintForm = session::FormInstance<frmRequestReprint>;

constexpr int kTransactionKeyColumn = 4;
constexpr int kFrequencyColumn = 3;

bool IsPharmacy(const QString& revenueId)
{
    return revenueId == QLatin1String("PH");
}

QString ReprintCell(const QTableWidget& grid, int row, int column)
{
    const QTableWidgetItem* item = row < 0 ? nullptr : grid.item(row, column);
    return item ? item->text() : QString();
}

QGroupBox* Framed(const QString& caption, QWidget* content, QWidget* parent)
{
    auto* frame = new QGroupBox(caption, parent);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(content);
    return frame;
}

}  // namespace

frmRequestReprint::frmRequestReprint()
{
    setObjectName(QStringLiteral("frmRequestReprint"));
    setWindowTitle(QStringLiteral("REQUEST FORM REPRINTING"));
    mshPerTransaction = modGlobals::NewListGrid(this, QStringLiteral("mshPerTransaction"));
    mshDetailed = modGlobals::NewListGrid(this, QStringLiteral("mshDetailed"));
    cmdPrint = new QPushButton(QStringLiteral("&Reprint"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Framed(QStringLiteral("List of Requests (per transaction)"), mshPerTransaction, this), 1);
    layout->addWidget(Framed(QStringLiteral("Detailed list"), mshDetailed, this), 1);
    layout->addLayout(buttons);
    resize(900, 560);

    connect(mshPerTransaction, &QTableWidget::cellClicked, this, [this] { mshPerTransaction_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    ui::OnEscape(*this, *cmdClose);
}

frmRequestReprint& frmRequestReprint::Instance()
{
    return ::frmRequestReprintForm::Get();
}

void frmRequestReprint::Show(const QString& revenueId, const session::PatientHeader& header, const QString& account)
{
    ::frmRequestReprintForm::ShowModal([&](frmRequestReprint& form) {
        form.RevenueID = revenueId;
        form.ChartHeader = header;
        form.ChartAccount = account;
        form.Form_Load();
    });
}

void frmRequestReprint::Form_Load()
{
    modGlobals::ClearGrid(*mshPerTransaction, 1, {QStringLiteral("#"), QStringLiteral("Date/Time Requested"),
                                                  QStringLiteral("Requesting Nurse"), QStringLiteral("No. of Items")});
    mshPerTransaction->setColumnCount(5);
    modGlobals::SetColumnWidthsInTwips(*mshPerTransaction, {0, 4000, 4000, 1200, 0});
    mshPerTransaction->setColumnHidden(0, true);
    mshPerTransaction->setColumnHidden(kTransactionKeyColumn, true);
    modGlobals::ClearGrid(*mshDetailed, 1, {QStringLiteral("#"), QStringLiteral("Code"), QStringLiteral("Description"),
                                            QStringLiteral("Frequency"), QStringLiteral("Quantity"), QStringLiteral("Remarks")});
    modGlobals::SetColumnWidthsInTwips(*mshDetailed, {0, 1000, 5000, 1300, 1500, 2000});
    mshDetailed->setColumnHidden(0, true);
    mshDetailed->setColumnHidden(kFrequencyColumn, RevenueID == QLatin1String("CS"));
    shownTransaction_.clear();
    modGlobals::Trap([this] { LoadRequestTransactions(); });
}

void frmRequestReprint::LoadRequestTransactions()
{
    const db::Recordset transactions = requests::data::RequestTransactions(RevenueID, ChartHeader.txtID);
    if (!transactions.IsEmpty())
        modGlobals::BindGrid(*mshPerTransaction, transactions, 1, 1);
}

void frmRequestReprint::LoadRequestDetails()
{
    const QString key = ReprintCell(*mshPerTransaction, mshPerTransaction->currentRow(), kTransactionKeyColumn).trimmed();
    if (key.isEmpty())
        return;
    const db::Recordset items = requests::data::RequestTransactionItems(RevenueID, ChartHeader.txtID, key);
    if (items.IsEmpty())
        return;
    modGlobals::BindGrid(*mshDetailed, items, 1, 1);
    shownTransaction_ = key;
}

void frmRequestReprint::mshPerTransaction_Click()
{
    // A list that could not be read is told, not passed over: the nurse would reprint what was shown before.
    modGlobals::Trap([this] { LoadRequestDetails(); });
}

void frmRequestReprint::cmdPrint_Click()
{
    if (ReprintCell(*mshDetailed, mshDetailed->currentRow() < 0 ? 0 : mshDetailed->currentRow(), 1).isEmpty() ||
        shownTransaction_.isEmpty()) {
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("Please select request transaction to reprint."));
        return;
    }
    const session::Signer signer = frmTransaction_UserValidation::Ask();
    if (!signer)
        return;
    PrintPHCSRequest(signer);
    modGlobals::Trap([this] { LoadRequestTransactions(); });
}

void frmRequestReprint::PrintPHCSRequest(const session::Signer& signer)
{
    requests::PHCSRequestForm form;
    form.signer = signer;
    form.revenueId = RevenueID;
    form.header = ChartHeader;
    form.account = ChartAccount;
    form.reprint = true;
    form.transactionKey = shownTransaction_;
    requests::PrintPHCSRequest(form, IsPharmacy(RevenueID) ? QStringLiteral("PHARMACY REQUEST FORM")
                                                           : QStringLiteral("CENTRAL SUPPLIES REQUEST FORM"));
}

void frmRequestReprint::cmdClose_Click()
{
    reject();
}
