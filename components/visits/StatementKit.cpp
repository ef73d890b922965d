#include "components/visits/StatementKit.h"

#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/WindowHelpers.h"

namespace StatementKit {

namespace {

// What the connection component established, as one library's components share it.
struct Established {
    db::Connection* connection = nullptr;
    QString caption;
};

Established& Current()
{
    static Established established;
    return established;
}

}  // namespace

bool clsOpenConnection::EstablishedConnection(const QString& serverName, const QString& database, db::Connection* connection)
{
    Current() = {};
    if (!connection)
        return false;
    try {
        connection->Open(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbBillOPDailyOut WHERE 1 = 0"));
    } catch (const db::DbError&) {
        return false;
    }
    Current().connection = connection;
    Current().caption = serverName.isEmpty() ? database : serverName + QStringLiteral(" - ") + database;
    return true;
}

void clsSOA::ShowSOA(const QString& admissionNumber)
{
    db::Connection* connection = Current().connection;
    if (!connection)
        throw db::DbError(QStringLiteral("The statement of account has no connection."));
    const bool visit = admissionNumber.trimmed().endsWith(QLatin1Char('B'), Qt::CaseInsensitive);
    const QString bill = visit ? QStringLiteral("BILLING..tbBillOPDailyOut") : QStringLiteral("BILLING..tbBillDailyBill");
    db::Recordset rs = connection->Open(QStringLiteral("SELECT ISNULL(R.ItemName, B.RevenueID) AS Department, B.TransDate, B.RefNum, "
                                                       "B.Quantity, B.Amount FROM %1 B "
                                                       "LEFT JOIN BUILD_FILE..tbCoRevenueCode R ON R.RevenueID = B.RevenueID "
                                                       "WHERE B.IDNum = ? ORDER BY B.RevenueID, B.TransDate")
                                            .arg(bill),
                                        {admissionNumber.trimmed()});
    auto* window = new QDialog;
    window->setObjectName(QStringLiteral("frmStatementOfAccount"));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QStringLiteral("Statement of Account - ") + admissionNumber.trimmed());
    auto* grid = new QTableWidget(0, 5, window);
    grid->setObjectName(QStringLiteral("grdStatement"));
    grid->setHorizontalHeaderLabels({QStringLiteral("Department"), QStringLiteral("Date"), QStringLiteral("Slip No."),
                                     QStringLiteral("Qty"), QStringLiteral("Amount")});
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const QLocale locale(QLocale::English);
    double total = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        const int row = grid->rowCount();
        grid->insertRow(row);
        const double amount = rs.Number(4);
        total += amount;
        const QStringList cells{rs.Text(0), rs.Date(QStringLiteral("TransDate")).toString(QStringLiteral("MM/dd/yyyy")), rs.Text(2),
                                QString::number(rs.Number(3)), locale.toString(amount, 'f', 2)};
        for (int column = 0; column < cells.size(); ++column)
            grid->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(new QLabel(QStringLiteral("Patient: %1    Adm. #: %2    %3").arg(HospitalNumber, admissionNumber.trimmed(), Current().caption),
                                 window));
    layout->addWidget(grid);
    auto* totalLabel = new QLabel(QStringLiteral("Total: ") + locale.toString(total, 'f', 2), window);
    totalLabel->setObjectName(QStringLiteral("lblTotal"));
    layout->addWidget(totalLabel);
    layout->addWidget(new QLabel(QStringLiteral("Printed by: ") + UserName, window));
    window->resize(640, 420);
    ui::OnEscape(*window, [window] { window->close(); });
    ui::ShowWindow(*window);
}

}  // namespace StatementKit
