#pragma once
#include <QString>

// The examination lists of the seven department pickers. The chart fills them at each fresh start of
// ordering; a picker shows its list, so the pickers need nothing of the chart. They live as long as the
// program and are emptied by ResetProgramState.
namespace orders {

class CatalogueListModel;

// In the order the chart empties them.
enum class DepartmentList { Audiometry, HeartStation, Nuclear, PT, Pulmonary, CT, Neurology };
constexpr int kDepartmentListCount = 7;

CatalogueListModel& ExamList(DepartmentList list);
// The list control's name as basket rows record it ("lstListPT", ...).
QString ExamListName(DepartmentList list);

}  // namespace orders
