// The basket's rows and the list lines they came from.
#include <QTableWidget>

#include "chart/window/frmFinal.h"
#include "session/checks/ProfileChecks.h"
#include "session/orders/CatalogueListModel.h"
#include "session/orders/DepartmentLists.h"
#include "session/orders/OrderBasket.h"

namespace chart {

orders::CatalogueListModel* frmFinal::ListNamed(const QString& listName)
{
    const std::pair<const char*, orders::CatalogueListModel*> own[] = {
        {"lstListLaboratory", laboratory_}, {"lstListXray", xray_}, {"lstListUltra", ultra_}, {"lstListOthers", others_}};
    for (const auto& [name, list] : own)
        if (listName == QLatin1String(name))
            return list;
    for (int i = 0; i < orders::kDepartmentListCount; ++i) {
        const auto picker = orders::DepartmentList(i);
        if (listName == orders::ExamListName(picker))
            return &orders::ExamList(picker);
    }
    return nullptr;
}

void frmFinal::UntickListLine(const orders::OrderRow& row)
{
    if (orders::CatalogueListModel* list = ListNamed(row.List))
        list->Untick(row.String);
}

void frmFinal::RemoveProfileExamsFromBasket()
{
    modGlobals::RemoveProfileExamsFromOrder(*mshflexProfileList, *basket_, orders::kBasketCode,
                                            [this](int row) { UntickListLine(basket_->Row(row)); });
}

}  // namespace chart
