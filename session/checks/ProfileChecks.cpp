#include "session/checks/ProfileChecks.h"

#include <QListWidget>
#include <QTableWidget>

#include "platform/ui/GridHelpers.h"
#include "platform/ui/MsgBox.h"
#include "session/checks/CheckRules.h"
#include "session/orders/OrderLines.h"
#include "session/orders/TableOrderLines.h"

namespace modGlobals {

namespace {

void SetCellText(QTableWidget& grid, int row, int column, const QString& text)
{
    if (QTableWidgetItem* item = grid.item(row, column))
        item->setText(text);
    else
        grid.setItem(row, column, new QTableWidgetItem(text));
}

// The member row of the profile-member grid whose exam code is the code, trimmed; -1 when none is.
int MemberRow(const QTableWidget& profileMembers, const QString& code)
{
    for (int row = 0; row < profileMembers.rowCount(); ++row)
        if (code == CellText(profileMembers, row, 1).trimmed())
            return row;
    return -1;
}

void WarnMember(const QTableWidget& profileMembers, int row, const QString& before, const QString& after)
{
    ui::Notify(ui::Icon::Warning, QStringLiteral("Notification"),
               before + CellText(profileMembers, row, 2).trimmed() + after + CellText(profileMembers, row, 4).trimmed() +
                   QStringLiteral(")"));
}

// Puts the laboratory list entry the order row was picked from back at the end of the list.
void ReturnToLaboratoryList(const orders::OrderLines& order, int row, QListWidget& list)
{
    const QString position = order.Text(row, 11);
    if (position.isEmpty())
        return;
    bool ok = false;
    const int index = position.trimmed().toInt(&ok);
    if (ok && index >= 0 && index < list.count())
        delete list.takeItem(index);
    list.addItem(order.Text(row, 10));
}

// Takes the first order row that is a profile member off the order; false when there is none.
bool RemoveOneMember(const QTableWidget& profileMembers, orders::OrderLines& order, int codeColumn,
                     const std::function<void(int row)>& beforeRemove)
{
    for (int row = 0; row < order.Count(); ++row) {
        for (int member = 0; member < profileMembers.rowCount(); ++member) {
            if (order.IsEmpty())
                continue;
            if (order.Text(row, codeColumn).trimmed() != CellText(profileMembers, member, 1).trimmed())
                continue;
            if (beforeRemove)
                beforeRemove(row);
            // The last row is blanked, not removed: nothing is left to search again.
            const bool last = order.Count() == 1;
            order.Remove(row);
            if (!last)
                return true;
        }
    }
    return false;
}

}  // namespace

void SetUpProfileGrid(QTableWidget& profileMembers)
{
    profileMembers.clear();
    profileMembers.setColumnCount(5);
    profileMembers.setRowCount(1);
    profileMembers.setHorizontalHeaderLabels(
        {QString(), QStringLiteral("ExamID"), QStringLiteral("ExamName"), QStringLiteral("ProfileID"), QStringLiteral("ProfileName")});
    // In twips, fifteen to a pixel; the marker column stays a sliver.
    const int twips[] = {15, 700, 2000, 700, 2000};
    for (int column = 0; column < 5; ++column)
        profileMembers.setColumnWidth(column, qRound(twips[column] / 15.0));
}

bool GetExamProfileList(const QString& examCode, QTableWidget& profileMembers)
{
    db::Recordset rs = checks::Read(checks::FindCheck("GetExamProfileList"), {examCode.trimmed()});
    for (; !rs.Eof(); rs.MoveNext()) {
        int row = 0;
        if (!CellText(profileMembers, 0, 1).isEmpty()) {
            row = profileMembers.rowCount();
            profileMembers.insertRow(row);
        }
        SetCellText(profileMembers, row, 1, rs.Text(QStringLiteral("ExamID")));
        SetCellText(profileMembers, row, 2, rs.Text(QStringLiteral("ExamName")));
        SetCellText(profileMembers, row, 3, rs.Text(QStringLiteral("ProfileID")));
        SetCellText(profileMembers, row, 4, rs.Text(QStringLiteral("ProfileName")));
    }
    return rs.RecordCount() > 0;
}

bool WarnExamInOrderedProfile(const QTableWidget& profileMembers, const QTableWidget& order, int codeColumn)
{
    return WarnExamInOrderedProfile(profileMembers, orders::TableOrderLines(const_cast<QTableWidget&>(order)), codeColumn);
}

bool WarnExamInOrderedProfile(const QTableWidget& profileMembers, const orders::OrderLines& order, int codeColumn)
{
    for (int row = 0; row < order.Count(); ++row) {
        const int member = MemberRow(profileMembers, order.Text(row, codeColumn).trimmed());
        if (member < 0)
            continue;
        WarnMember(profileMembers, member, QStringLiteral("The Exam "),
                   QStringLiteral(" in the ORDER LIST is included in this Profile("));
        return true;
    }
    return false;
}

void RemoveProfileExamsFromOrder(const QTableWidget& profileMembers, QTableWidget& order, int codeColumn,
                                 QListWidget* laboratoryList)
{
    orders::TableOrderLines lines(order);
    std::function<void(int)> returnToList;
    if (codeColumn == 2 && laboratoryList)
        returnToList = [&](int row) { ReturnToLaboratoryList(lines, row, *laboratoryList); };
    RemoveProfileExamsFromOrder(profileMembers, lines, codeColumn, returnToList);
}

void RemoveProfileExamsFromOrder(const QTableWidget& profileMembers, orders::OrderLines& order, int codeColumn,
                                 const std::function<void(int row)>& beforeRemove)
{
    while (RemoveOneMember(profileMembers, order, codeColumn, beforeRemove)) {
    }
}

bool WarnExamInProfile(const QString& examCode, const QTableWidget& profileMembers)
{
    const int member = MemberRow(profileMembers, examCode);
    if (member < 0)
        return false;
    WarnMember(profileMembers, member, QStringLiteral("This Exam "), QStringLiteral(" is included in this Profile("));
    return true;
}

}  // namespace modGlobals
