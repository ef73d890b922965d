#include "assessment/AssessmentLookup.h"

#include <QLineEdit>

#include "assessment/AssessmentHeader.h"
#include "platform/ui/MsgBox.h"

namespace assessment {

pricing::PricedVisit AssessmentVisit(const AssessmentHeader& header)
{
    const QString idNum = header.txtId->text().trimmed();
    return {idNum, header.txtRoom->text().trimmed(), pricing::IsErVisit(idNum) ? QStringLiteral("O") : QStringLiteral("I"), false};
}

charges::ItemLookupVariant AssessmentLookupVariant(const AssessmentHeader& header)
{
    charges::ItemLookupVariant v;
    v.drugVisit = [idNum = header.txtId->text().trimmed(), stay = header.Stay()] {
        return pricing::CurrentPriceSwitches(stay).InventoryRoomClassRate ? idNum : QString();
    };
    return v;
}

bool AskedYes(const QString& question)
{
    return ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"), question, ui::DefaultButton::Second) ==
           ui::Button::Yes;
}

}  // namespace assessment
