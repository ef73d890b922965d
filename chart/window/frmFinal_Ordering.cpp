// The laboratory, ultrasound and x-ray lists: a tick orders the exam into the basket, an untick takes it
// out again; the checks every order from the chart runs first.
#include <QLineEdit>
#include <QTableWidget>
#include <stdexcept>

#include "chart/window/frmFinal.h"
#include "platform/ui/GridHelpers.h"
#include "platform/ui/MsgBox.h"
#include "requests/details/ListOrderRow.h"
#include "requests/RequestData.h"
#include "requests/RequestGlobals.h"
#include "requests/details/frmRemarks.h"
#include "session/checks/ProfileChecks.h"
#include "session/checks/RequestChecks.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/lookups/PatientLookups.h"
#include "session/orders/CatalogueLine.h"
#include "session/orders/CatalogueListModel.h"
#include "session/pricing/ExamPriceVariants.h"
#include "session/settings/HospitalSettings.h"
#include "session/settings/clsParameters.h"
#include "session/shared/access/UserRights.h"

namespace chart {

orders::CatalogueListModel& frmFinal::ExamListModel(ExamListKind kind)
{
    switch (kind) {
    case ExamListKind::Laboratory: return *laboratory_;
    case ExamListKind::Ultrasound: return *ultra_;
    case ExamListKind::Xray: break;
    }
    return *xray_;
}

frmFinal::OrderGate frmFinal::CheckOrderGate(const QString& department, const QString& noRight, const QString& clearedMessage,
                                             bool finalNoticeMessage)
{
    if (!modGlobals::HasUserRight(modGlobals::Rights::RequestOrders, QString())) {
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), noRight);
        return OrderGate::Refused;
    }
    if (modGlobals::IsAccountClosed(true, txtID->text().trimmed()))
        return OrderGate::AccountClosed;
    if (modGlobals::IsDepartmentCleared(txtID->text(), department)) {
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), clearedMessage);
        return OrderGate::Refused;
    }
    if (session::SiteSettings().NoRequestingAfterFinalNotice && modGlobals::HasPendingDischargeNotice(txtID->text())) {
        if (finalNoticeMessage)
            ui::Notify(ui::Icon::Critical, QStringLiteral("Notification"), FinalNoticeMessage(txtPatient->text()));
        return OrderGate::Refused;
    }
    return OrderGate::Open;
}

void frmFinal::ExamList_Click(ExamListKind kind, int index, bool ticked)
{
    const ExamListRules& rules = ExamListOf(kind);
    orders::CatalogueListModel& list = ExamListModel(kind);
    const QString line = list.Line(index);
    const QString dept = QLatin1String(rules.department);
    CurrentExamCode.clear();
    const OrderSnapshot before = TakeOrderSnapshot(list);
    try {
        bool refused = false;
        const OrderGate gate = CheckOrderGate(dept, QLatin1String(rules.listNoRight), DepartmentClearedMessage(dept, QString()), true);
        refused = gate != OrderGate::Open;
        if (!refused && !orders::DepartmentOpenToStay(txtID->text(), rules.flag)) {
            ui::Notify(ui::Icon::Warning, QStringLiteral("Notification"),
                       CashBasisMessage(QLatin1String(rules.listCashBasisPhrase), BillingStaffClosing()));
            refused = true;
        }
        CurrentExamCode = orders::ParseExamLine(line).code;
        if (!ticked || refused) {
            // An unticked line has no exam in the basket, whatever refused the click.
            if (!ticked) {
                if (rules.profiles)
                    modGlobals::ClearGridRowsByCode(CurrentExamCode, *mshflexProfileList);
                RemoveOrderByCode();
            }
            list.SetTicked(index, false);
            return;
        }
        if (!TickExam(rules, index, line)) {
            RestoreOrderSnapshot(before, list);
            list.SetTicked(index, false);
        }
    } catch (...) {
        modGlobals::ShowErrorMessage();
        RestoreOrderSnapshot(before, list);
        list.SetTicked(index, !ticked);
    }
}

// The steps of a ticked line once the checks passed; false when the exam is not ordered.
bool frmFinal::TickExam(const ExamListRules& rules, int index, const QString& line)
{
    const QString dept = QLatin1String(rules.department);
    const orders::ExamLineParts parts = orders::ParseExamLine(line);
    const QString idNum = txtID->text();
    IsCodeInOrders();
    if (modGlobals::WarnPendingExamRequest(idNum, CurrentExamCode, dept))
        return false;
    if (modGlobals::ConfirmExamPostedToday(idNum, CurrentExamCode, dept))
        return false;
    if (session::Switches().EnableRestrictionItemsCashBasis()) {
        const std::optional<bool> unrestricted = requests::data::ExamUnrestricted(dept, CurrentExamCode);
        if (!unrestricted)
            throw std::runtime_error(QStringLiteral("The exam %1 is not in the catalogue of the department %2.")
                                         .arg(CurrentExamCode, dept)
                                         .toStdString());
        if (!*unrestricted) {
            ui::Notify(ui::Icon::Warning, QStringLiteral("Restricted"), QStringLiteral("Item/Exam is restricted for Cash Basis Patients! "));
            return false;
        }
    }
    if (ExamAlreadyOrdered) {
        ui::Notify(ui::Icon::Warning, QStringLiteral("Notification"), QStringLiteral("Examination is already in the Orders List."));
        return false;
    }
    if (rules.profiles) {
        if (modGlobals::GetExamProfileList(CurrentExamCode, *mshflexProfileList)) {
            if (modGlobals::WarnExamInOrderedProfile(*mshflexProfileList, *basket_, orders::kBasketCode))
                RemoveProfileExamsFromBasket();
        } else if (modGlobals::WarnExamInProfile(CurrentExamCode, *mshflexProfileList)) {
            return false;
        }
    }
    if (!frmRemarks::Show(stay_, dept, rules.profiles ? parts.code : QString()))
        return false;

    const pricing::ExamToPrice exam{{idNum, txtRoom->text(), ChartPatientType(), IsVAPatient}, stay_.RoomClassID, dept, parts.code};
    const pricing::Price price = pricing::ChartListExamPrice(pricing::CurrentPriceSwitches(stay_), pricing::DatabasePriceLookups(), exam);

    orders::OrderRow row = requests::ListOrderRow(QLatin1String(rules.listName), line, index, price);
    const requests::RequestDetails& details = requests::Requests().details;
    if (rules.kind == ExamListKind::Laboratory) {
        row.Section = parts.section;
        row.IncludePreviousSample = details.IncludePreviousSample ? QStringLiteral("1") : QStringLiteral("0");
    } else {
        row.PortableMachine = details.UsePortableMachine ? QStringLiteral("1") : QStringLiteral("0");
    }
    basket_->Add(row);
    return true;
}

void frmFinal::IsCodeInOrders()
{
    ExamAlreadyOrdered = false;
    const QString code = CurrentExamCode.trimmed();
    for (int row = 0; row < basket_->Count(); ++row)
        if (basket_->Row(row).Code.trimmed() == code) {
            ExamAlreadyOrdered = true;
            return;
        }
}

void frmFinal::RemoveOrderByCode()
{
    const QString code = CurrentExamCode.trimmed();
    for (int row = 0; row < basket_->Count(); ++row)
        if (basket_->Row(row).Code.trimmed() == code) {
            basket_->Remove(row);
            return;
        }
}

frmFinal::OrderSnapshot frmFinal::TakeOrderSnapshot(const orders::CatalogueListModel& list) const
{
    OrderSnapshot snapshot;
    for (int row = 0; row < basket_->Count(); ++row)
        snapshot.basket.push_back(basket_->Row(row));
    for (int row = 0; row < mshflexProfileList->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < mshflexProfileList->columnCount(); ++column)
            cells << modGlobals::CellText(*mshflexProfileList, row, column);
        snapshot.profiles.push_back(cells);
    }
    for (int i = 0; i < list.Count(); ++i)
        snapshot.ticks.push_back(list.IsTicked(i));
    return snapshot;
}

void frmFinal::RestoreOrderSnapshot(const OrderSnapshot& snapshot, orders::CatalogueListModel& list)
{
    basket_->Clear();
    for (const orders::OrderRow& row : snapshot.basket)
        if (!row.Dept.isEmpty() || !row.Code.isEmpty())
            basket_->Add(row);
    mshflexProfileList->setRowCount(int(snapshot.profiles.size()));
    for (int row = 0; row < int(snapshot.profiles.size()); ++row)
        for (int column = 0; column < snapshot.profiles[std::size_t(row)].size(); ++column)
            mshflexProfileList->setItem(row, column, new QTableWidgetItem(snapshot.profiles[std::size_t(row)][column]));
    for (int i = 0; i < list.Count() && i < int(snapshot.ticks.size()); ++i)
        list.SetTicked(i, snapshot.ticks[std::size_t(i)]);
}

}  // namespace chart
