#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "menu_reports/admin/LogKinds.h"
#include "menu_reports/admin/StationUserSearch.h"
#include "menu_reports/admin/frmUserLogs.h"
#include "platform/ui/Named.h"
#include "session/shared/lists/GridBinding.h"

namespace {

// A label the user clicks as a button.
QLabel* ButtonLabel(QWidget* parent, const QString& text, const QString& name, QObject* clicks)
{
    auto* label = ui::Named(new QLabel(text, parent), name);
    label->setAlignment(Qt::AlignCenter);
    label->setCursor(Qt::PointingHandCursor);
    label->installEventFilter(clicks);
    return label;
}

QDateEdit* DatePicker(QWidget* parent, const QString& name)
{
    auto* picker = ui::Named(new QDateEdit(parent), name);
    picker->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    picker->setCalendarPopup(true);
    return picker;
}

}  // namespace

void frmUserLogs::Design()
{
    setObjectName(QStringLiteral("frmUserLogs"));
    setWindowTitle(QString());
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setStyleSheet(QStringLiteral("frmUserLogs { border: 2px solid #00007f; }"));
    Label1 = ui::Named(new QLabel(QStringLiteral("ER User Logs -  Search Options"), this), QStringLiteral("Label1"));
    QFont heading = Label1->font();
    heading.setBold(true);
    heading.setPointSize(heading.pointSize() + 2);
    Label1->setFont(heading);
    lblClose = ButtonLabel(this, QStringLiteral("Close"), QStringLiteral("lblClose"), this);
    Option1[0] = ui::Named(new QRadioButton(QStringLiteral("Transaction"), this), QStringLiteral("Option1(0)"));
    Option1[1] = ui::Named(new QRadioButton(QStringLiteral("User"), this), QStringLiteral("Option1(1)"));

    fTransactions = ui::Named(new QGroupBox(QStringLiteral("Search by Transaction"), this), QStringLiteral("fTransactions"));
    Label2 = ui::Named(new QLabel(QStringLiteral("Transaction Type:"), fTransactions), QStringLiteral("Label2"));
    cboTransactions = ui::Named(new QComboBox(fTransactions), QStringLiteral("cboTransactions"));
    cboTransactions->addItems(menu_reports::admin::LogKindNames());
    cboTransactions->setCurrentIndex(-1);
    chkFilterTransactions = ui::Named(new QCheckBox(QStringLiteral("Apply date filter?"), fTransactions), QStringLiteral("chkFilterTransactions"));
    dtpFilterTransactions = DatePicker(fTransactions, QStringLiteral("dtpFilterTransactions"));
    Shape2 = ui::Named(new QFrame(fTransactions), QStringLiteral("Shape2"));
    Shape2->setAutoFillBackground(true);
    Shape2->setMinimumSize(80, 24);
    lblSearch = ButtonLabel(Shape2, QStringLiteral("Search"), QStringLiteral("lblSearch"), this);
    lblSearch->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    (new QVBoxLayout(Shape2))->addWidget(lblSearch);
    Shape2->layout()->setContentsMargins(0, 0, 0, 0);
    mshTransactions = modGlobals::NewListView(fTransactions, QStringLiteral("mshTransactions"));
    lblRecords = ui::Named(new QLabel(QStringLiteral("No. of Records: 0"), fTransactions), QStringLiteral("lblRecords"));
    auto* byKind = new QGridLayout(fTransactions);
    byKind->addWidget(Label2, 0, 0);
    byKind->addWidget(cboTransactions, 0, 1);
    byKind->addWidget(chkFilterTransactions, 0, 2);
    byKind->addWidget(dtpFilterTransactions, 0, 3);
    byKind->addWidget(Shape2, 0, 4);
    byKind->addWidget(mshTransactions, 1, 0, 1, 5);
    byKind->addWidget(lblRecords, 2, 0, 1, 5);
    byKind->setColumnStretch(1, 1);

    fUsers = ui::Named(new QGroupBox(QStringLiteral("Search by User"), this), QStringLiteral("fUsers"));
    users = new menu_reports::admin::StationUserSearch(*this, false);
    Label4 = ui::Named(new QLabel(QStringLiteral("User ID           User Name"), fUsers), QStringLiteral("Label4"));
    cmdCloseUserGrid = ui::Named(new QPushButton(QStringLiteral("^"), users->fmeUsers), QStringLiteral("cmdCloseUserGrid"));
    cmdCloseUserGrid->setFixedWidth(28);
    static_cast<QVBoxLayout*>(users->fmeUsers->layout())->addWidget(cmdCloseUserGrid, 0, Qt::AlignRight);
    chkUser = ui::Named(new QCheckBox(QStringLiteral("Apply date filter?"), fUsers), QStringLiteral("chkUser"));
    dtpUser = DatePicker(fUsers, QStringLiteral("dtpUser"));
    cmdSearchUser = ButtonLabel(fUsers, QStringLiteral("Search"), QStringLiteral("cmdSearchUser"), this);
    cmdSearchUser->setStyleSheet(QStringLiteral("background: #00007f; color: white; font-weight: bold; padding: 4px 14px;"));
    mshUsers = modGlobals::NewListView(fUsers, QStringLiteral("mshUsers"));
    lblUserRecords = ui::Named(new QLabel(QStringLiteral("No. of Records: 0"), fUsers), QStringLiteral("lblUserRecords"));
    auto* byUser = new QGridLayout(fUsers);
    byUser->addWidget(Label4, 0, 0, 1, 3);
    byUser->addWidget(users->txtEmployeeID, 1, 0);
    byUser->addWidget(users->cmdSearch, 1, 1);
    byUser->addWidget(users->txtEmployee, 1, 2);
    byUser->addWidget(chkUser, 1, 3);
    byUser->addWidget(dtpUser, 1, 4);
    byUser->addWidget(cmdSearchUser, 1, 5);
    byUser->addWidget(users->fmeUsers, 2, 0, 1, 6);
    byUser->addWidget(mshUsers, 3, 0, 1, 6);
    byUser->addWidget(lblUserRecords, 4, 0, 1, 6);
    byUser->setColumnStretch(2, 1);
    users->fmeUsers->setMinimumHeight(120);
    users->fmeUsers->hide();

    auto* top = new QHBoxLayout;
    top->addWidget(Label1, 1);
    top->addWidget(lblClose);
    auto* options = new QHBoxLayout;
    options->addWidget(Option1[0]);
    options->addWidget(Option1[1]);
    options->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(options);
    layout->addWidget(fTransactions, 1);
    layout->addWidget(fUsers, 1);
    resize(900, 560);
}
