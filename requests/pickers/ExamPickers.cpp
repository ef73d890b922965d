#include "requests/pickers/ExamPickers.h"

#include <QLineEdit>
#include <QPointer>
#include <array>

#include "platform/ui/Modal.h"
#include "requests/pickers/frmExamPicker.h"
#include "session/core/ProgramReset.h"

namespace requests {

namespace {

std::array<QPointer<frmExamPicker>, orders::kDepartmentListCount>& Pickers()
{
    static std::array<QPointer<frmExamPicker>, orders::kDepartmentListCount> pickers;
    static const bool resets = (session::OnProgramStateReset([] { UnloadExamPickers(); }), true);
    (void)resets;
    return pickers;
}

frmExamPicker& Picker(orders::DepartmentList list)
{
    QPointer<frmExamPicker>& slot = Pickers()[std::size_t(list)];
    if (!slot)
        slot = new frmExamPicker(MemberOf(list));
    return *slot;
}

}  // namespace

void OpenExamPicker(orders::DepartmentList list, const QString& departmentLine, const PickerVisit& visit,
                    const PickerOrders& orders)
{
    frmExamPicker& picker = Picker(list);
    picker.txtDepartment->setText(departmentLine);
    picker.Visit = visit;
    picker.SetOrders(orders);
    ui::RunModal(picker);
}

void UnloadExamPickers()
{
    for (QPointer<frmExamPicker>& picker : Pickers())
        delete picker.data();
}

}  // namespace requests
