// The controls of the cash assessment window and their layout; the behaviour is in frmCashAssessment.cpp
// and its siblings.
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "assessment/AssessmentHeader.h"
#include "assessment/AssessmentListColumns.h"
#include "assessment/frmCashAssessment.h"
#include "charges/window/PostedChargesModel.h"
#include "charges/window/TickMarkDelegate.h"

namespace assessment {

void frmCashAssessment::BuildLayout()
{
    setObjectName(QStringLiteral("frmCashAssessment"));
    setWindowTitle(QStringLiteral("Cash Assessment"));

    Frame1 = new QGroupBox(QStringLiteral("Department Codes"), this);
    lvwDepartments = new QTreeWidget(Frame1);
    lvwDepartments->setObjectName(QStringLiteral("lvwDepartments"));
    lvwDepartments->setHeaderLabels({QStringLiteral("Code"), QStringLiteral("Department")});
    lvwDepartments->setRootIsDecorated(false);
    lvwDepartments->setColumnWidth(0, 50);
    (new QVBoxLayout(Frame1))->addWidget(lvwDepartments);
    lblDeptCode = new QLabel(this);
    lblDeptCode->setObjectName(QStringLiteral("lblDeptCode"));
    lblDeptCode->hide();

    frame3 = new AssessmentHeader(this);

    fraMessage = new QGroupBox(QStringLiteral("Message"), this);
    (new QVBoxLayout(fraMessage))->addWidget(entry->lblMessage);

    fraList = new QGroupBox(QStringLiteral("List of Cash Assessment Entered"), this);
    mshflexList = new QTableView(fraList);
    mshflexList->setObjectName(QStringLiteral("mshflexList"));
    assessmentList = new charges::PostedChargesModel(list::Count, list::Headings(), this);
    mshflexList->setModel(assessmentList);
    mshflexList->setItemDelegateForColumn(0, new charges::TickMarkDelegate(mshflexList));
    mshflexList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mshflexList->setSelectionBehavior(QAbstractItemView::SelectRows);
    mshflexList->setSelectionMode(QAbstractItemView::SingleSelection);
    mshflexList->verticalHeader()->hide();
    txtMessage = new QLineEdit(QStringLiteral("No Assessment Entered"), fraList);
    txtMessage->setObjectName(QStringLiteral("txtMessage"));
    txtMessage->setReadOnly(true);
    txtMessage->setAlignment(Qt::AlignCenter);
    lblNote = new QLabel(QStringLiteral("Note :  To cancel assessment, click on the List of Cash Assessment Entered.Use the Arrow "
                                        "Keys to choose and then press the Enter Key or Double Click the Assessment."),
                         fraList);
    lblNote->setObjectName(QStringLiteral("lblNote"));
    lblNote->setWordWrap(true);
    auto* listLayout = new QVBoxLayout(fraList);
    listLayout->addWidget(txtMessage);
    listLayout->addWidget(mshflexList, 1);
    auto* options = new QHBoxLayout;
    const char* optionCaptions[] = {"Reprint", "Revoke"};
    for (int i = 0; i < 2; ++i) {
        cmdOption[i] = new QPushButton(QLatin1String(optionCaptions[i]), fraList);
        cmdOption[i]->setObjectName(QStringLiteral("cmdOption_%1").arg(i));
        options->addWidget(cmdOption[i]);
    }
    options->addWidget(lblNote, 1);
    listLayout->addLayout(options);

    auto* buttons = new QHBoxLayout;
    const char* buttonCaptions[] = {"&Save", "&Ignore All", "&Close", "&Refresh", "&Delete"};
    for (int i = 0; i < 5; ++i) {
        Command1[i] = new QPushButton(QLatin1String(buttonCaptions[i]), this);
        Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        buttons->addWidget(Command1[i]);
    }
    buttons->addStretch(1);
    cmdCashCM = new QPushButton(QStringLiteral("Cash Credit Memo"), this);
    cmdCashCM->setObjectName(QStringLiteral("cmdCashCM"));
    buttons->addWidget(cmdCashCM);

    auto* top = new QHBoxLayout;
    top->addWidget(frame3, 3);
    top->addWidget(Frame1, 1);
    auto* root = new QVBoxLayout(this);
    root->addLayout(top);
    root->addWidget(fraMessage);
    root->addWidget(entry->mshflexEntry, 3);
    root->addWidget(fraList, 2);
    root->addLayout(buttons);
    resize(1100, 760);
}

}  // namespace assessment
