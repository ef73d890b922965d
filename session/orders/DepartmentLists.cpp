#include "session/orders/DepartmentLists.h"

#include <array>
#include <memory>

#include "session/orders/CatalogueListModel.h"
#include "session/core/ProgramState.h"

namespace orders {

namespace {

std::array<std::unique_ptr<CatalogueListModel>, kDepartmentListCount>& Lists()
{
    static std::array<std::unique_ptr<CatalogueListModel>, kDepartmentListCount> lists = [] {
        session::OnProgramStateReset([] {
            for (auto& list : Lists())
                list->Clear();
        });
        std::array<std::unique_ptr<CatalogueListModel>, kDepartmentListCount> made;
        for (auto& list : made)
            list = std::make_unique<CatalogueListModel>();
        return made;
    }();
    return lists;
}

}  // namespace

CatalogueListModel& ExamList(DepartmentList list)
{
    return *Lists()[std::size_t(list)];
}

QString ExamListName(DepartmentList list)
{
    static const char* const names[kDepartmentListCount] = {"lstListAudio", "lstListHS",  "lstListNuclear", "lstListPT",
                                                            "lstListRTS",   "lstListCT",  "lstListNeuro"};
    return QLatin1String(names[int(list)]);
}

}  // namespace orders
