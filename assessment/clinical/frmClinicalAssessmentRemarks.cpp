#include "assessment/clinical/frmClinicalAssessmentRemarks.h"

#include "assessment/core/AssessmentData.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "assessment/AssessmentGlobals.h"
#include "assessment/core/AssessmentData.h"
#include "platform/db/Connection.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/MsgBox.h"
#include "session/checks/CheckValues.h"
#include "session/checks/ExamChecks.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/shared/lists/GridBinding.h"

namespace assessment {

namespace {

using frmClinicalAssessmentRemarksForm = session::FormInstance<frmClinicalAssessmentRemarks>;

}  // namespace

frmClinicalAssessmentRemarks::frmClinicalAssessmentRemarks()
{
    setObjectName(QStringLiteral("frmClinicalAssessmentRemarks"));
    setWindowTitle(QStringLiteral("Remarks and Lab Specimen"));
    fraSpecimen = new QGroupBox(this);
    lblSpecimen[0] = new QLabel(QStringLiteral("Specimen"), fraSpecimen);
    lblSpecimen[1] = new QLabel(fraSpecimen);
    lblSpecimen[1]->setObjectName(QStringLiteral("lblSpecimen_1"));
    lblSpecimen[1]->setFrameShape(QFrame::StyledPanel);
    cmdSpecimen = new QPushButton(QStringLiteral("..."), fraSpecimen);
    cmdSpecimen->setObjectName(QStringLiteral("cmdSpecimen"));
    auto* specimenRow = new QHBoxLayout(fraSpecimen);
    specimenRow->addWidget(lblSpecimen[0]);
    specimenRow->addWidget(lblSpecimen[1], 1);
    specimenRow->addWidget(cmdSpecimen);

    Picture1 = new QFrame(this);
    Picture1->setFrameShape(QFrame::Box);
    lblHeading = new QLabel(QStringLiteral("Click on the list to select a specimen"), Picture1);
    mshflexSpecimen = modGlobals::NewListGrid(Picture1, QStringLiteral("mshflexSpecimen"));
    // Room for a few specimens without scrolling.
    mshflexSpecimen->setMinimumHeight(120);
    auto* dropDown = new QVBoxLayout(Picture1);
    dropDown->addWidget(lblHeading);
    dropDown->addWidget(mshflexSpecimen);

    lblSpecimen[2] = new QLabel(QStringLiteral("Remarks"), this);
    txtRemarks = new QPlainTextEdit(this);
    txtRemarks->setObjectName(QStringLiteral("txtRemarks"));
    cmdOption = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOption->setObjectName(QStringLiteral("cmdOption"));

    auto* root = new QVBoxLayout(this);
    root->addWidget(fraSpecimen);
    root->addWidget(Picture1);
    root->addWidget(lblSpecimen[2]);
    root->addWidget(txtRemarks);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOption);
    root->addLayout(buttons);
    resize(420, 380);

    connect(cmdSpecimen, &QPushButton::clicked, this, [this] { cmdSpecimen_Click(); });
    connect(mshflexSpecimen, &QTableWidget::cellClicked, this, [this](int row) { mshflexSpecimen_Click(row); });
    connect(cmdOption, &QPushButton::clicked, this, [this] {
        if (cmdOption_Click())
            accept();
    });
    // Ok is the box's only button, and a nurse who has typed a remark reads Esc and the close box as done:
    // both keep what was typed, as Ok does.
    ui::OnEscape(*this, *cmdOption);
}

frmClinicalAssessmentRemarks& frmClinicalAssessmentRemarks::Instance() { return frmClinicalAssessmentRemarksForm::Get(); }

int frmClinicalAssessmentRemarks::Show(const QString& examId, const QString& deptId)
{
    return frmClinicalAssessmentRemarksForm::ShowModal([&](frmClinicalAssessmentRemarks& form) {
        form.ExamID = examId;
        form.DeptID = deptId;
        form.Form_Load();
    });
}

bool frmClinicalAssessmentRemarks::Laboratory() const { return DeptID.trimmed() == QLatin1String("LB"); }

void frmClinicalAssessmentRemarks::ResetSpecimenList()
{
    modGlobals::ClearGrid(*mshflexSpecimen, 1, {QString(), QString(), QStringLiteral("List of Specimens")});
    mshflexSpecimen->setColumnCount(3);
    mshflexSpecimen->setColumnHidden(0, true);
    mshflexSpecimen->setColumnHidden(1, true);
    mshflexSpecimen->setColumnWidth(2, 200);
}

void frmClinicalAssessmentRemarks::Form_Load()
{
    AssessmentValues& results = Assessments();
    results.ClinicalAssessmentRemarks.clear();
    results.ClinicalSpecimenCode.clear();
    accepted_ = false;
    lblSpecimen[1]->setEnabled(true);
    cmdSpecimen->setEnabled(true);
    ResetSpecimenList();
    Picture1->hide();
    // The remark is what the nurse types here: the keys are in its box from the start.
    txtRemarks->setFocus();
    fraSpecimen->setVisible(Laboratory());
    fraSpecimen->setEnabled(Laboratory());
    if (!Laboratory())
        return;
    modGlobals::Trap([this, &results] {
        QString specimen;
        lblSpecimen[1]->setText(modGlobals::GetLabExamSpecimen(ExamID.trimmed(), specimen));
        results.ClinicalSpecimenCode = specimen;
        cmdSpecimen_Click();
    });
}

void frmClinicalAssessmentRemarks::cmdSpecimen_Click()
{
    ResetSpecimenList();
    if (!session::Checks().MultipleSpecimens) {
        Picture1->hide();
        return;
    }
    modGlobals::Trap([this] {
        db::Recordset rs = data::LabExamSpecimens(session::Db(), ExamID);
        for (; !rs.Eof(); rs.MoveNext()) {
            const auto cell = [&](int column) { return mshflexSpecimen->item(0, column); };
            int row = 0;
            if (cell(1) && !cell(1)->text().trimmed().isEmpty()) {
                row = mshflexSpecimen->rowCount();
                mshflexSpecimen->setRowCount(row + 1);
            }
            mshflexSpecimen->setItem(row, 1, new QTableWidgetItem(rs.Text(QStringLiteral("Code"))));
            mshflexSpecimen->setItem(row, 2, new QTableWidgetItem(rs.Text(QStringLiteral("Description"))));
        }
    });
    Picture1->show();
}

void frmClinicalAssessmentRemarks::mshflexSpecimen_Click(int row)
{
    const QTableWidgetItem* code = mshflexSpecimen->item(row, 1);
    const QTableWidgetItem* description = mshflexSpecimen->item(row, 2);
    Assessments().ClinicalSpecimenCode = code ? code->text() : QString();
    lblSpecimen[1]->setText(description ? description->text() : QString());
    Picture1->hide();
}

bool frmClinicalAssessmentRemarks::SpecimenChosen()
{
    if (!Laboratory() || (!Assessments().ClinicalSpecimenCode.isEmpty() && !lblSpecimen[1]->text().isEmpty()))
        return true;
    ui::Notify(ui::Icon::Warning, QStringLiteral("Notification"), QStringLiteral("Please select specimen."));
    cmdSpecimen_Click();
    return false;
}

bool frmClinicalAssessmentRemarks::cmdOption_Click()
{
    AssessmentValues& results = Assessments();
    if (!SpecimenChosen())
        return false;
    const QString remarks = txtRemarks->toPlainText().trimmed();
    if (!remarks.isEmpty()) {
        QString stored = remarks;
        stored.replace(u'\'', u'`').replace(u'\r', u' ').replace(u'\n', u' ');
        results.ClinicalAssessmentRemarks = stored;
    }
    ExamID.clear();
    DeptID.clear();
    accepted_ = true;
    return true;
}

// A close that reaches reject runs Ok's check: a laboratory line never leaves without its specimen.
void frmClinicalAssessmentRemarks::reject()
{
    if (accepted_ || SpecimenChosen())
        QDialog::reject();
}

void frmClinicalAssessmentRemarks::mousePressEvent(QMouseEvent* event)
{
    Picture1->hide();
    QDialog::mousePressEvent(event);
}

}  // namespace assessment
