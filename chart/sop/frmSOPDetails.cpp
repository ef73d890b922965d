#include "chart/sop/frmSOPDetails.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/EscapeKey.h"
#include "platform/ui/Named.h"

namespace chart {

using ui::Named;

frmSOPDetails::frmSOPDetails()
{
    setObjectName(QStringLiteral("frmSOPDetails"));
    setWindowTitle(QStringLiteral("Details"));
    auto* heading = new QLabel(QStringLiteral("STANDARD OPERATING PROCEDURE DETAILS"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    auto* frame = new QGroupBox(this);
    auto* form = new QFormLayout(frame);
    txtSOPCode = Named(new QLineEdit(frame), QStringLiteral("txtSOPCode"));
    txtSOPNo = Named(new QLineEdit(frame), QStringLiteral("txtSOPNo"));
    txtTitle = Named(new QLineEdit(frame), QStringLiteral("txtTitle"));
    txtDescription = Named(new QPlainTextEdit(frame), QStringLiteral("txtDescription"));
    for (QLineEdit* box : {txtSOPCode, txtSOPNo, txtTitle})
        box->setReadOnly(true);
    txtDescription->setReadOnly(true);
    form->addRow(QStringLiteral("  SOP Code:"), txtSOPCode);
    form->addRow(QStringLiteral("  SOP Number:"), txtSOPNo);
    form->addRow(QStringLiteral("  Title:"), txtTitle);
    form->addRow(QStringLiteral("  Description:"), txtDescription);
    cmdBack = Named(new QPushButton(QStringLiteral("&Back "), this), QStringLiteral("cmdBack"));
    cmdClose = Named(new QPushButton(QStringLiteral("&Close"), this), QStringLiteral("cmdClose"));
    // What it would print is not settled, so it is shown but cannot be pressed.
    cmdPrintClose = Named(new QPushButton(QStringLiteral("&Print && Close"), this), QStringLiteral("cmdPrintClose"));
    cmdPrintClose->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* button : {cmdBack, cmdPrintClose, cmdClose})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    connect(cmdBack, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    ui::OnEscape(*this, *cmdClose);
    resize(560, 380);
}

}  // namespace chart
