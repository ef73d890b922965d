// A fresh start of ordering: the reports list, the basket, the profile grid and the catalogue lists.
#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QHash>
#include <QStyle>
#include <QTableView>
#include <QTableWidget>

#include "chart/ordering/CatalogueSources.h"
#include "chart/ChartData.h"
#include "chart/window/frmFinal.h"
#include "requests/RequestGlobals.h"
#include "session/orders/CatalogueListModel.h"
#include "session/orders/DepartmentLists.h"
#include "session/orders/OrderBasket.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/settings/clsParameters.h"
#include "session/checks/CheckValues.h"
#include "session/checks/ProfileChecks.h"

namespace chart {

namespace {

// The chart's sizes are kept in twips, fifteen to a pixel on the screens it was laid out for.
int CataloguePixels(double twips)
{
    return qRound(twips / 15.0);
}

constexpr int kReportRowTwips = 280;

// The reports list's pictures, counted from 1 as the list names them.
QPixmap ReportImage(int number)
{
    static const QStyle::StandardPixmap images[] = {
        QStyle::SP_FileIcon,         QStyle::SP_FileDialogDetailedView, QStyle::SP_DirIcon,      QStyle::SP_FileLinkIcon,
        QStyle::SP_DialogApplyButton, QStyle::SP_DriveHDIcon,           QStyle::SP_FileDialogInfoView};
    if (number < 1 || number > int(std::size(images)))
        return {};
    return QApplication::style()->standardIcon(images[number - 1]).pixmap(16, 16);
}

// One picture laid over another; the upper one's white parts let the lower one show.
QPixmap Overlay(int lower, int upper)
{
    QPixmap result = ReportImage(lower);
    QPixmap top = ReportImage(upper);
    top.setMask(top.createMaskFromColor(Qt::white));
    QPainter painter(&result);
    painter.drawPixmap(0, 0, top);
    return result;
}

QPixmap DrawReportRowPicture(int row)
{
    switch (row) {
    case 3:
        return Overlay(3, 4);
    case 4:
        return Overlay(6, 5);
    case 6:
        return ReportImage(7);
    default:
        return ReportImage(row);
    }
}

// The pictures never change while the program runs, and drawing them from the style's icons costs more than
// the rest of the reports list: they are drawn once and kept here (Qt's picture cache keeps nothing, see
// session::SetMdiArea). Never freed: a picture must not outlive the application object that draws it.
QPixmap ReportRowPicture(int row)
{
    static auto* kept = new QHash<int, QPixmap>;
    auto found = kept->constFind(row);
    if (found == kept->constEnd())
        found = kept->insert(row, DrawReportRowPicture(row));
    return *found;
}

}  // namespace

void frmFinal::Form_Initialize()
{
    LoadReportsList();
    session::App().patient.TransplantCode = QStringLiteral("0");
    session::App().patient.DialysisCode = QStringLiteral("0");
    stay_.TransplantCode = QStringLiteral("0");
    stay_.DialysisCode = QStringLiteral("0");
    session::Checks().SpecimenCode = QStringLiteral("0");
    SetUpOrderBasket();
    SetUpProfileGrid();
    session::Checks().PendingRequestMessageHead = QStringLiteral("The same exam had been requested at ");
    session::Checks().PendingRequestMessageTail = QStringLiteral("   and it is Pending.");
    // The next exam's details start from the server's clock, never from a schedule picked on another chart.
    requests::Requests().details.ScheduledTestDateTime.clear();
    LoadCatalogues();
}

void frmFinal::LoadReportsList()
{
    mshflexReports->clear();
    mshflexReports->setColumnCount(4);
    mshflexReports->setRowCount(1);
    mshflexReports->setHorizontalHeaderLabels({QString(), QString(), QString(), QStringLiteral("Report Name")});
    mshflexReports->setColumnHidden(0, true);
    mshflexReports->setColumnHidden(1, true);
    mshflexReports->setColumnWidth(2, CataloguePixels(350));
    mshflexReports->setColumnWidth(3, CataloguePixels(5500));
    mshflexReports->setIconSize(QSize(16, 16));
    bool listed = false;
    modGlobals::Trap([&] {
        db::Recordset rs = data::ReadReportList();
        if (rs.Eof())
            return;
        mshflexReports->setRowCount(rs.RecordCount());
        for (int row = 0; !rs.Eof(); rs.MoveNext(), ++row) {
            mshflexReports->setItem(row, 1, new QTableWidgetItem(rs.Text(0)));
            mshflexReports->setItem(row, 2, new QTableWidgetItem(rs.Text(1)));
            mshflexReports->setItem(row, 3, new QTableWidgetItem(rs.Text(2)));
        }
        listed = true;
    });
    mshflexReports->setEnabled(listed);
    for (int row = 0; row < mshflexReports->rowCount(); ++row) {
        mshflexReports->setRowHeight(row, CataloguePixels(kReportRowTwips));
        auto* picture = mshflexReports->item(row, 2);
        if (!picture) {
            picture = new QTableWidgetItem;
            mshflexReports->setItem(row, 2, picture);
        }
        picture->setIcon(QIcon(ReportRowPicture(row + 1)));
    }
}

void frmFinal::SetUpOrderBasket()
{
    mshflexOrders->setUpdatesEnabled(false);
    basket_->Clear();
    SetUpOrderBasketWidths();
    mshflexOrders->setUpdatesEnabled(true);
}

void frmFinal::SetUpOrderBasketWidths()
{
    using namespace orders;
    const double w = mshflexOrders->width() * 15.0;
    // Rounded as the grid rounds twips: halves to even.
    const int narrow = CataloguePixels(std::nearbyint(w / 13 + 500));
    const int wide = CataloguePixels(std::nearbyint(w / 13 + 3000));
    mshflexOrders->setColumnWidth(kBasketBlank, 1);
    mshflexOrders->setColumnWidth(kBasketDescription, 1 + CataloguePixels(4000));
    for (int column : {kBasketDept, kBasketCode, kBasketQty, kBasketSection, kBasketStat})
        mshflexOrders->setColumnWidth(column, narrow);
    const bool hideAmount = session::Switches().HideAmountRequesting();
    mshflexOrders->setColumnHidden(kBasketAmount, hideAmount);
    if (!hideAmount)
        mshflexOrders->setColumnWidth(kBasketAmount, narrow);
    mshflexOrders->setColumnWidth(kBasketRemarks, wide);
    for (int column = kBasketList; column <= kBasketReason; ++column)
        mshflexOrders->setColumnHidden(column, true);
    mshflexOrders->setColumnWidth(kBasketIncludePreviousSample, CataloguePixels(1000));
}

void frmFinal::SetUpProfileGrid()
{
    modGlobals::SetUpProfileGrid(*mshflexProfileList);
}

void frmFinal::LoadCatalogues()
{
    using orders::DepartmentList;
    for (DepartmentList list : {DepartmentList::Audiometry, DepartmentList::HeartStation, DepartmentList::Nuclear, DepartmentList::PT,
                                DepartmentList::Pulmonary, DepartmentList::CT, DepartmentList::Neurology})
        orders::ExamList(list).Clear();
    for (orders::CatalogueListModel* list : {laboratory_, xray_, ultra_, others_})
        list->Clear();

    for (const CatalogueSource& source : CatalogueSources()) {
        orders::CatalogueListModel* target = nullptr;
        switch (source.list) {
        case ChartList::Laboratory: target = laboratory_; break;
        case ChartList::Xray: target = xray_; break;
        case ChartList::Ultra: target = ultra_; break;
        case ChartList::Others: target = others_; break;
        case ChartList::Picker: target = &orders::ExamList(source.picker); break;
        }
        try {
            CatalogueLineMaker lines(source);
            data::ReadCatalogue(source.command, std::ref(lines));
            target->SetLines(lines.TakeLines());
        } catch (const std::exception& error) {
            // Named, so the IT department knows which list stayed empty; the other lists still load.
            modGlobals::ShowErrorMessage(source.command + QStringLiteral(": ") + modGlobals::ErrorDescription(error));
        }
    }
}

}  // namespace chart
