#include "results/laboratory/frmSelectLabExam.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "components/codes/CodeFinder.h"
#include "platform/db/DbError.h"
#include "platform/ui/EscapeKey.h"
#include "results/laboratory/LabTabularPrint.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"

frmSelectLabExam::frmSelectLabExam()
{
    setObjectName(QStringLiteral("frmSelectLabExam"));
    setWindowTitle(QStringLiteral("Select Laboratory Exam"));
    txtCode = new QLineEdit(this);
    txtCode->setObjectName(QStringLiteral("txtCode"));
    txtExam = new QLineEdit(this);
    txtExam->setObjectName(QStringLiteral("txtExam"));
    cmdSearchExam = new QPushButton(QStringLiteral("..."), this);
    cmdSearchExam->setObjectName(QStringLiteral("cmdSearchExam"));
    chkAllExams = new QCheckBox(QStringLiteral("View All Exams"), this);
    chkAllExams->setObjectName(QStringLiteral("chkAllExams"));
    cmdView = new QPushButton(QStringLiteral("&View"), this);
    cmdView->setObjectName(QStringLiteral("cmdView"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* code = new QHBoxLayout;
    code->addWidget(txtCode, 1);
    code->addWidget(cmdSearchExam);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Exam Code: "), code);
    form->addRow(QStringLiteral("Exam Name: "), txtExam);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkAllExams);
    buttons->addStretch(1);
    buttons->addWidget(cmdView);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    chkAllExams->setChecked(true);
    chkAllExams_Click();
    connect(chkAllExams, &QCheckBox::clicked, this, [this] { chkAllExams_Click(); });
    connect(cmdSearchExam, &QPushButton::clicked, this, [this] { cmdSearchExam_Click(); });
    connect(cmdView, &QPushButton::clicked, this, [this] { cmdView_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    ui::OnEscape(*this, *cmdCancel);
}

frmSelectLabExam& frmSelectLabExam::Instance()
{
    return session::FormInstance<frmSelectLabExam>::Get();
}

void frmSelectLabExam::ShowFor(const QString& hospNo, const QString& pName, const QString& sex, const QString& age, const QString& doctor,
                               const QString& bloodType, const QString& startDate, const QString& endDate)
{
    session::FormInstance<frmSelectLabExam>::ShowModal([&](frmSelectLabExam& form) {
        form.HospNo = hospNo;
        form.PName = pName;
        form.Sex = sex;
        form.Age = age;
        form.Doctor = doctor;
        form.BloodType = bloodType;
        form.StartDate = startDate;
        form.EndDate = endDate;
    });
}

void frmSelectLabExam::chkAllExams_Click()
{
    const bool all = chkAllExams->isChecked();
    if (all)
        txtCode->clear();
    for (QWidget* control : {static_cast<QWidget*>(txtCode), static_cast<QWidget*>(cmdSearchExam), static_cast<QWidget*>(txtExam)})
        control->setEnabled(!all);
}

void frmSelectLabExam::cmdSearchExam_Click()
{
    modGlobals::Trap([this] {
        const std::shared_ptr<CodeFinder::clsCodeSearch>& search = session::App().components.CodeSearch;
        if (!search)
            throw db::DbError(QStringLiteral("The code search is not available."));
        if (!search->SearchListing(txtCode->text().trimmed(), CodeFinder::kLaboratory))
            return;
        txtCode->setText(search->LABExamRecord.ResultCode);
        txtExam->setText(search->LABExamRecord.LabExam);
    });
}

void frmSelectLabExam::cmdView_Click()
{
    modGlobals::Trap([this] {
        results::TabularPatient patient{HospNo, PName, Sex, Age, Doctor, BloodType};
        results::OpenRoute(results::HistoricalTabularRoute(patient, StartDate, EndDate, txtCode->text(), true));
    });
}

void frmSelectLabExam::cmdCancel_Click()
{
    reject();
}
