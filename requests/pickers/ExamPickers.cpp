#include "requests/pickers/ExamPickers.h"

#include <QLineEdit>
#include <QPointer>
#include <array>

#include "components/personfinder/Values.h"
#include "platform/ui/Modal.h"
#include "requests/RequestData.h"
#include "requests/pickers/PickerMembers.h"
#include "requests/pickers/frmExamPicker.h"
#include "session/core/ProgramReset.h"
#include "session/core/ProgramState.h"
#include "session/pricing/ExamPriceVariants.h"

namespace requests {

namespace {

std::array<QPointer<frmExamPicker>, orders::kDepartmentListCount>& Pickers()
{
    static std::array<QPointer<frmExamPicker>, orders::kDepartmentListCount> pickers;
    static const bool resets = (session::OnProgramStateReset([] { UnloadExamPickers(); }), true);
    (void)resets;
    return pickers;
}

frmExamPicker& ExamPickerFor(orders::DepartmentList list)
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
    frmExamPicker& picker = ExamPickerFor(list);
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


std::optional<pricing::Price> PickerExamPrice(const QString& listName, const PickerVisit& visit, const QString& department,
                                              const QString& examCode)
{
    for (const PickerMember& member : PickerMembers()) {
        if (orders::ExamListName(member.list) != listName)
            continue;
        if (!member.priced)
            return pricing::Price::None();
        const pricing::ExamToPrice exam{{visit.IdNum, visit.Room, PersonFinder::PatientTypeOf(visit.IdNum), visit.VAPatient},
                                        visit.RateClass, department, examCode};
        return pricing::DepartmentPickerExamPrice(pricing::CurrentPriceSwitches(visit.Stay), pricing::DatabasePriceLookups(), exam,
                                                  [&] { return data::SpecialRate(department, examCode); });
    }
    return std::nullopt;
}

}  // namespace requests
