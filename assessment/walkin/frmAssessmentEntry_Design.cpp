// The controls of the walk-in assessment window: the assessment windows' shared layout, with the name
// typed above the grid in place of a visit's header; the behaviour is in frmAssessmentEntry.cpp and its
// siblings.
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "assessment/AssessmentListColumns.h"
#include "assessment/walkin/frmAssessmentEntry.h"

namespace assessment {

void frmAssessmentEntry::BuildLayout()
{
    setObjectName(QStringLiteral("frmAssessmentEntry"));
    auto* name = new QWidget(this);
    lblInfo = new QLabel(QStringLiteral("PATIENT NAME :"), name);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    txtName = new QLineEdit(name);
    txtName->setObjectName(QStringLiteral("txtName"));
    auto* row = new QHBoxLayout(name);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(lblInfo);
    row->addWidget(txtName, 1);

    AssessmentCaptions captions{QStringLiteral("Assessment Entry"), QStringLiteral("List of Cash Assessment Entered"),
                                QStringLiteral("Note: To cancel assessment, click on the List of Cash Assessment Entered.Use the "
                                               "Arrow Keys to choose and then press the Enter Key or Double Click the Assessment."),
                                {QStringLiteral("Reprint "), QStringLiteral("Revoke")},
                                list::Count,
                                list::Headings()};
    captions.buttons = {QStringLiteral("&Save"), QStringLiteral("&Ignore"), QStringLiteral("E&xit"), QStringLiteral("&Refresh"),
                        QStringLiteral("&Delete")};
    captions.top = name;
    BuildAssessmentLayout(*this, *entry, *this, captions);
    fraList->setObjectName(QStringLiteral("fraList"));
    Frame1->setObjectName(QStringLiteral("fraDept"));
    txtName->setFocus();
}

}  // namespace assessment
