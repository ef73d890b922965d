// The controls of the cash assessment window: the assessment windows' shared layout, with the list of cash
// assessments entered and the credit-memo button; the behaviour is in frmCashAssessment.cpp and its siblings.
#include <QHBoxLayout>
#include <QPushButton>

#include "assessment/AssessmentListColumns.h"
#include "assessment/cash/frmCashAssessment.h"

namespace assessment {

void frmCashAssessment::BuildLayout()
{
    setObjectName(QStringLiteral("frmCashAssessment"));
    QHBoxLayout* buttons =
        BuildAssessmentLayout(*this, *entry, *this,
                              {QStringLiteral("Cash Assessment"), QStringLiteral("List of Cash Assessment Entered"),
                               QStringLiteral("Note :  To cancel assessment, click on the List of Cash Assessment Entered.Use the "
                                              "Arrow Keys to choose and then press the Enter Key or Double Click the Assessment."),
                               {QStringLiteral("Reprint"), QStringLiteral("Revoke")},
                               list::Count,
                               list::Headings()});
    cmdCashCM = new QPushButton(QStringLiteral("Cash Credit Memo"), this);
    cmdCashCM->setObjectName(QStringLiteral("cmdCashCM"));
    buttons->addWidget(cmdCashCM);
}

}  // namespace assessment
