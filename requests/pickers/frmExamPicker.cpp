#include "requests/pickers/frmExamPicker.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

#include "platform/ui/EscapeKey.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Named.h"
#include "requests/details/ListOrderRow.h"
#include "requests/RequestData.h"
#include "requests/details/frmRemarks.h"
#include "session/checks/RequestChecks.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/orders/CatalogueLine.h"
#include "session/orders/CatalogueListModel.h"
#include "session/orders/OrderBasket.h"
#include "session/pricing/ExamPriceVariants.h"

using ui::Named;

frmExamPicker::frmExamPicker(const requests::PickerMember& member) : member_(member)
{
    setObjectName(QLatin1String(member.window));
    setWindowTitle(QLatin1String(member.caption));
    lstList = Named(new QListView(this), orders::ExamListName(member.list));
    lstList->setModel(&List());
    lstList->setUniformItemSizes(true);
    QFont fixed(QStringLiteral("Monospace"));
    fixed.setStyleHint(QFont::TypeWriter);
    lstList->setFont(fixed);
    lstList->setMinimumSize(560, 300);
    // The department line is kept, not shown: the exit button finds the chart's line by it.
    txtDepartment = Named(new QLineEdit(this), QLatin1String(member.departmentBox));
    txtDepartment->hide();
    cmdExit = Named(new QPushButton(QLatin1String(member.exitCaption), this), QLatin1String(member.exitButton));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lstList);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdExit);
    layout->addLayout(buttons);

    connect(&List(), &orders::CatalogueListModel::LineClicked, this, &frmExamPicker::List_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmExamPicker::cmdExit_Click);
    ui::OnEscape(*this, *cmdExit);
}

orders::CatalogueListModel& frmExamPicker::List() const
{
    return orders::ExamList(member_.list);
}

void frmExamPicker::SetOrders(const requests::PickerOrders& orders)
{
    basket_ = orders.basket;
    departmentLines_ = orders.departmentLines;
}

bool frmExamPicker::IsAlreadyOrdered(const QString& entry) const
{
    if (!basket_)
        return false;
    for (int row = 0; row < basket_->Count(); ++row)
        if (basket_->Row(row).String == entry)
            return true;
    return false;
}

void frmExamPicker::RemoveOrderRow(const QString& entry)
{
    if (!basket_)
        return;
    for (int row = 0; row < basket_->Count(); ++row)
        if (basket_->Row(row).String == entry) {
            basket_->Remove(row);
            return;
        }
}

void frmExamPicker::List_Click(int index, bool ticked)
{
    const QString entry = List().Line(index);
    try {
        if (ticked)
            TickEntry(index, entry);
        else
            RemoveOrderRow(entry);
    } catch (...) {
        // Nothing reached the basket: the line goes back to what it was before the click.
        modGlobals::ShowErrorMessage();
        List().SetTicked(index, !ticked);
    }
}

void frmExamPicker::TickEntry(int index, const QString& entry)
{
    const QString dept = QLatin1String(member_.department);
    const orders::ExamLineParts parts = orders::ParseExamLine(entry);
    const bool alreadyOrdered = IsAlreadyOrdered(entry);
    const auto refuse = [&] { List().SetTicked(index, false); };

    if (member_.restrictionFirst && IsRestricted(parts.code))
        return refuse();
    if (modGlobals::WarnPendingExamRequest(Visit.IdNum, parts.code, dept))
        return refuse();
    if (modGlobals::ConfirmExamPostedToday(Visit.IdNum, parts.code, dept))
        return refuse();
    if (!member_.restrictionFirst && IsRestricted(parts.code))
        return refuse();
    // Its row is in the basket already: the line simply shows it.
    if (alreadyOrdered)
        return;
    // Closed without Continue: nothing was asked for, so nothing is ordered.
    if (!frmRemarks::Show(Visit.Stay, dept))
        return refuse();

    const QString listName = orders::ExamListName(member_.list);
    const pricing::Price price = PickerExamPrice(listName, Visit, dept, parts.code).value_or(pricing::Price::None());
    if (!basket_)
        throw std::runtime_error("The chart's order list is not open.");
    basket_->Add(requests::ListOrderRow(listName, entry, index, price));
}

bool frmExamPicker::IsRestricted(const QString& examCode)
{
    if (!member_.restrictionFlag || session::App().site.SiteCode != QLatin1String("JXP"))
        return false;
    if (orders::DepartmentOpenToStay(Visit.IdNum, member_.restrictionFlag))
        return false;
    const std::optional<bool> unrestricted = requests::data::ExamUnrestricted(QLatin1String(member_.department), examCode);
    if (!unrestricted)
        throw std::runtime_error(QStringLiteral("The exam %1 is not in the catalogue of the department %2.")
                                     .arg(examCode, QLatin1String(member_.department))
                                     .toStdString());
    if (*unrestricted)
        return false;
    ui::Notify(ui::Icon::Warning, QStringLiteral("Restricted"), QStringLiteral("Item/Exam is restricted for Cash Basis Patients! "));
    return true;
}

void frmExamPicker::cmdExit_Click()
{
    if (departmentLines_) {
        const QString line = txtDepartment->text().trimmed();
        for (int i = 0; i < departmentLines_->Count(); ++i)
            if (departmentLines_->Line(i).trimmed() == line)
                departmentLines_->SetTicked(i, false);
    }
    hide();
}

void frmExamPicker::reject()
{
    cmdExit_Click();
    QDialog::reject();
}
