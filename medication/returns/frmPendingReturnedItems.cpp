#include "medication/returns/frmPendingReturnedItems.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "medication/returns/PatientHeaderFrame.h"
#include "medication/returns/PendingReturnsData.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/MsgBox.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "platform/ui/FormConstants.h"

namespace {

using frmPendingReturnedItemsForm = session::FormInstance<frmPendingReturnedItems>;

using ui::kNotification;
const QString kNoLongerPending = QStringLiteral("Sorry, you can't revoke this item. It's no longer pending.");
using ui::kTwipsPerPixel;
const int kWidths[] = {0, 2000, 1000, 700, 3000, 500, 1100, 1000, 1300};
const char* const kHeadings[] = {" ", "Date/Time Requested", "Ref. No. ", "Code ", "Description ", "Qty ", "Net Amount", "Status",
                                 "Credit Memo"};
namespace pendingcol {
enum Column { Lead, Requested, RefNo, Code, Description, Qty, NetAmount, Status, CreditMemo, Columns };
}  // namespace pendingcol

}  // namespace

frmPendingReturnedItems::frmPendingReturnedItems()
{
    setObjectName(QStringLiteral("frmPendingReturnedItems"));
    setWindowTitle(QStringLiteral("Pending Requests for Returned Items"));
    const auto header = medication::returns::MakePatientHeader(this, {{9, "&Admission No."}, {0, "Hospital No."}, {1, "Station"}, {2, "Name"},
                                                                      {3, "Doctor"}, {4, "Room No."}, {7, "Age"}, {8, "Sex"}},
                                                               lblPatInfo);

    auto* list = new QGroupBox(QStringLiteral("List of Pending Requests"), this);
    grdPending = new QTableWidget(list);
    grdPending->setObjectName(QStringLiteral("grdPending"));
    grdPending->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdPending->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdPending->setSelectionMode(QAbstractItemView::SingleSelection);
    grdPending->verticalHeader()->hide();
    (new QVBoxLayout(list))->addWidget(grdPending);
    header.firstCaption->setBuddy(grdPending);  // "&Admission No.": Alt+A goes to the list

    cmdRefresh = new QPushButton(QStringLiteral("&Refresh"), this);
    cmdRevoke = new QPushButton(QStringLiteral("&Revoke"), this);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdRefresh->setObjectName(QStringLiteral("cmdRefresh"));
    cmdRevoke->setObjectName(QStringLiteral("cmdRevoke"));
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    connect(cmdRefresh, &QPushButton::clicked, this, [this] { LoadPendingReturns(); });
    connect(cmdRevoke, &QPushButton::clicked, this, [this] { cmdRevoke_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { close(); });
    ui::OnEscape(*this, *cmdClose);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdRefresh);
    buttons->addWidget(cmdRevoke);
    buttons->addStretch();
    buttons->addWidget(cmdClose);

    auto* page = new QVBoxLayout(this);
    page->addWidget(header.frame);
    page->addWidget(list, 1);
    page->addLayout(buttons);
    resize(900, 480);
}

frmPendingReturnedItems& frmPendingReturnedItems::Instance()
{
    return ::frmPendingReturnedItemsForm::Get();
}

bool frmPendingReturnedItems::Loaded()
{
    return ::frmPendingReturnedItemsForm::Loaded();
}

void frmPendingReturnedItems::Unload()
{
    ::frmPendingReturnedItemsForm::Unload();
}

void frmPendingReturnedItems::SetIdNum(const QString& idNum)
{
    idNum_ = QString(idNum).remove(QLatin1Char(' '));
}

void frmPendingReturnedItems::Form_Load()
{
    const std::pair<int, QString> values[] = {{9, idNum_}, {0, HospNo}, {1, Station}, {2, PName},
                                              {3, Doctor}, {4, Room}, {7, Age}, {8, Sex}};
    for (const auto& [index, value] : values)
        lblPatInfo[std::size_t(index)]->setText(value);
    LoadPendingReturns();
}

void frmPendingReturnedItems::InitPendingGrid()
{
    grdPending->clear();
    grdPending->setColumnCount(pendingcol::Columns);
    grdPending->setRowCount(1);
    QStringList headings;
    for (const char* heading : kHeadings)
        headings << QString::fromLatin1(heading);
    grdPending->setHorizontalHeaderLabels(headings);
    for (int column = 0; column < pendingcol::Columns; ++column) {
        grdPending->setColumnHidden(column, kWidths[column] == 0);
        grdPending->setColumnWidth(column, kWidths[column] / kTwipsPerPixel);
    }
}

void frmPendingReturnedItems::LoadPendingReturns()
{
    modGlobals::Trap([&] {
        InitPendingGrid();
        db::Recordset rs = medication::returns::LoadPendingReturnedItems(session::Db(), idNum_);
        if (rs.Eof())
            return;
        QStringList headings{QStringLiteral(" ")};
        for (int field = 0; field < rs.FieldCount() && field < pendingcol::Columns - 1; ++field)
            headings << rs.FieldName(field);
        grdPending->setHorizontalHeaderLabels(headings);
        grdPending->setRowCount(0);
        for (; !rs.Eof(); rs.MoveNext()) {
            const int row = grdPending->rowCount();
            grdPending->insertRow(row);
            grdPending->setItem(row, pendingcol::Lead, new QTableWidgetItem);
            const QDateTime requested = rs.Date(rs.FieldName(0));
            grdPending->setItem(row, pendingcol::Requested, new QTableWidgetItem(requested.isValid() ? requested.toString(QStringLiteral("MM/dd/yyyy hh:mm AP"))
                                                                                           : rs.Text(0)));
            for (int column = pendingcol::RefNo; column < pendingcol::Columns; ++column)
                grdPending->setItem(row, column, new QTableWidgetItem(rs.Text(column - 1)));
        }
        MarkNonPendingRows();
    });
}

void frmPendingReturnedItems::MarkNonPendingRows()
{
    for (int row = 0; row < grdPending->rowCount(); ++row) {
        const QColor colour = Cell(row, pendingcol::Status).trimmed().toUpper() == QLatin1String("PENDING") ? QColor(Qt::black) : QColor(Qt::red);
        for (int column = 0; column < pendingcol::Columns; ++column)
            if (QTableWidgetItem* item = grdPending->item(row, column))
                item->setForeground(colour);
    }
}

QString frmPendingReturnedItems::Cell(int row, int column) const
{
    const QTableWidgetItem* item = grdPending->item(row, column);
    return item ? item->text() : QString();
}

void frmPendingReturnedItems::cmdRevoke_Click()
{
    const int row = grdPending->currentRow();
    if (row < 0 || Cell(row, pendingcol::RefNo).trimmed().isEmpty()) {
        ui::Notify(ui::Icon::Information, kNotification, QStringLiteral("Please select item to revoke."));
        return;
    }
    if (Cell(row, pendingcol::Status).toUpper() != QLatin1String("PENDING")) {
        ui::Notify(ui::Icon::Information, kNotification, kNoLongerPending);
        return;
    }
    // Only the signer and reason given for this revocation go with it.
    const session::Signer signer = frmTransaction_UserValidation::AskToCancel();
    if (!signer.Signed())
        return;
    const medication::returns::RequestRevocation revocation{idNum_, Cell(row, pendingcol::RefNo), Cell(row, pendingcol::Code),
                                                            Cell(row, pendingcol::CreditMemo), signer.EmployeeCode, signer.Remarks,
                                                            session::App().session.StationCode};
    // The reason goes into the log line: one the line cannot keep whole, or holding a damaged character, is
    // named before anything is revoked.
    if (!modGlobals::SavedBoxesFit(medication::returns::RevocationReasonBoxes(revocation)))
        return;
    bool revoked = false;
    const bool written = modGlobals::Trap([&] { revoked = medication::returns::RevokeReturnRequest(session::Db(), revocation); });
    if (!written)
        return;
    if (!revoked) {
        ui::Notify(ui::Icon::Information, kNotification, kNoLongerPending);
        LoadPendingReturns();
        return;
    }
    ui::Notify(ui::Icon::Information, kNotification, QStringLiteral("You have successfully revoked ") + Cell(row, pendingcol::Description) + QStringLiteral("."));
    LoadPendingReturns();
}
