// The other-departments list, the three search buttons and the removal of basket rows.
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>

#include "chart/window/frmFinal.h"
#include "platform/ui/GridHelpers.h"
#include "platform/ui/MsgBox.h"
#include "requests/entry/RequestEntry.h"
#include "requests/pickers/ExamPickers.h"
#include "session/core/Errors.h"
#include "session/lookups/PatientLookups.h"
#include "session/orders/CatalogueLine.h"
#include "session/orders/CatalogueListModel.h"
#include "session/settings/clsParameters.h"

namespace chart {

void frmFinal::ConnectOrdering()
{
    const std::pair<orders::CatalogueListModel*, ExamListKind> lists[] = {
        {laboratory_, ExamListKind::Laboratory}, {ultra_, ExamListKind::Ultrasound}, {xray_, ExamListKind::Xray}};
    for (const auto& [list, kind] : lists)
        connect(list, &orders::CatalogueListModel::LineClicked, this,
                [this, kind = kind](int index, bool ticked) { ExamList_Click(kind, index, ticked); });
    connect(others_, &orders::CatalogueListModel::LineClicked, this, &frmFinal::lstListOthers_Click);
    connect(cmdLabMore, &QPushButton::clicked, this, &frmFinal::cmdLabMore_Click);
    connect(cmdUltraMore, &QPushButton::clicked, this, &frmFinal::cmdUltraMore_Click);
    connect(cmdXrayMore, &QPushButton::clicked, this, &frmFinal::cmdXrayMore_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmFinal::cmdDelete_Click);
    connect(mshflexOrders, &QTableView::doubleClicked, this, [this] { mshflexOrders_DblClick(); });
}

void frmFinal::lstListOthers_Click(int index, bool ticked)
{
    const QString line = others_->Line(index);
    const QString code = orders::DepartmentOfLine(line);
    const OtherDepartmentRules& rules = OtherDepartmentOf(code);
    const bool finished = modGlobals::Trap([&] {
        const OrderGate gate =
            CheckOrderGate(code, QStringLiteral("Sorry, you don't have access right to request exams."), DepartmentClearedMessage(code, line), ticked);
        // A closed account was told by its own check; its line goes back unticked like every refusal.
        if (gate != OrderGate::Open || !ticked) {
            UncheckOtherDepartment(index);
            return;
        }
        if (rules.opens == DepartmentOpens::Picker) {
            OpenDepartmentPicker(rules, line);
            return;
        }
        // The account may have been closed since the first check; the request window is for an open one.
        if (modGlobals::IsAccountClosed(false, txtID->text().trimmed()))
            ui::Notify(ui::Icon::Warning, QStringLiteral("Notification"), ClosedAccountMessage());
        else
            OpenRequestWindow(code, RequestCaption(rules, line));
        UncheckOtherDepartment(index);
    });
    if (!finished)
        others_->Untick(line);
}

void frmFinal::OpenDepartmentPicker(const OtherDepartmentRules& rules, const QString& line)
{
    if (rules.flag && !orders::DepartmentOpenToStay(txtID->text(), rules.flag)) {
        ui::Notify(ui::Icon::Warning, QStringLiteral("Notification"),
                   CashBasisMessage(QLatin1String(rules.cashBasisPhrase), QLatin1String(rules.cashBasisClosing)));
        others_->Untick(line);
        return;
    }
    if (rules.picker == orders::DepartmentList::CT && session::Switches().SearchOtherExamRequest()) {
        OpenRequestWindow(QStringLiteral("CT"), QLatin1String(rules.requestCaption));
        others_->Untick(line);
        return;
    }
    // The picker's own exit unticks the line when the nurse is done there.
    requests::OpenExamPicker(rules.picker, line, {txtID->text(), txtRoom->text(), IsVAPatient, stay_.RoomClassID, stay_}, {basket_, others_});
}

void frmFinal::UncheckOtherDepartment(int index)
{
    if (index >= 0 && index < others_->Count())
        others_->SetTicked(index, false);
}

void frmFinal::OpenRequestWindow(const QString& department, const QString& caption)
{
    requests::OpenRequestEntry(department, caption, {txtID->text(), txtRoom->text(), IsVAPatient, stay_.RoomClassID, stay_},
                               {basket_, mshflexProfileList, [this](int row) { UntickListLine(basket_->Row(row)); }});
}

void frmFinal::cmdLabMore_Click()
{
    SearchButton_Click(ExamListKind::Laboratory);
}

void frmFinal::cmdUltraMore_Click()
{
    SearchButton_Click(ExamListKind::Ultrasound);
}

void frmFinal::cmdXrayMore_Click()
{
    SearchButton_Click(ExamListKind::Xray);
}

void frmFinal::SearchButton_Click(ExamListKind kind)
{
    const ExamListRules& rules = ExamListOf(kind);
    modGlobals::Trap([&] {
        const QString dept = QLatin1String(rules.department);
        if (CheckOrderGate(dept, QLatin1String(rules.buttonNoRight), DepartmentClearedMessage(dept, QString()), true) != OrderGate::Open)
            return;
        if (!orders::DepartmentOpenToStay(txtID->text(), rules.flag)) {
            ui::Notify(ui::Icon::Warning, QStringLiteral("Notification"),
                       CashBasisMessage(QLatin1String(rules.buttonCashBasisPhrase), BillingStaffClosing()));
            return;
        }
        OpenRequestWindow(dept, QLatin1String(rules.requestCaption));
    });
}

void frmFinal::cmdDelete_Click()
{
    mshflexOrders_DblClick();
}

void frmFinal::mshflexOrders_DblClick()
{
    const int row = mshflexOrders->currentIndex().isValid() ? mshflexOrders->currentIndex().row() : 0;
    if (row < 0 || row >= basket_->Count())
        return;
    const orders::OrderRow order = basket_->Row(row);
    if (order.Code.isEmpty())
        return;
    if (ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"), RemoveRowQuestion(order.Description)) !=
        ui::Button::Yes)
        return;
    UntickListLine(order);
    modGlobals::ClearGridRowsByCode(order.Code.trimmed(), *mshflexProfileList);
    basket_->Remove(row);
}

}  // namespace chart
