#include "assessment/AssessmentHeader.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "platform/ui/WindowHelpers.h"

namespace assessment {

namespace {

// The boxes in the header's reading order, with their labels.
struct Field {
    QLineEdit* AssessmentHeader::*box;
    const char* name;
    const char* caption;
    QString session::PatientHeader::*value;
};
const Field kFields[] = {
    {&AssessmentHeader::txtPatient, "txtPatient", "Patient Name", &session::PatientHeader::txtPatient},
    {&AssessmentHeader::txtId, "txtId", "Admission #", &session::PatientHeader::txtID},
    {&AssessmentHeader::txtPno, "txtPno", "Hospital #", &session::PatientHeader::txtPno},
    {&AssessmentHeader::txtDoctor1, "txtDoctor1", "Admitting Dr.:", &session::PatientHeader::txtDoctor1},
    {&AssessmentHeader::txtDoctor2, "txtDoctor2", "Attending Dr.:", &session::PatientHeader::txtDoctor2},
    {&AssessmentHeader::txtDoctor3, "txtDoctor3", "Attending Dr2:", &session::PatientHeader::txtDoctor3},
    {&AssessmentHeader::txtDateAdmitted, "txtDateAdmitted", "ADM. Date", &session::PatientHeader::txtDateAdmitted},
    {&AssessmentHeader::txtDateDischarged, "txtDateDischarged", "DCR. Date", &session::PatientHeader::txtDateDischarged},
    {&AssessmentHeader::txtDob, "txtDob", "Birthdate", &session::PatientHeader::txtDob},
    {&AssessmentHeader::txtRoom, "txtRoom", "Room #", &session::PatientHeader::txtRoom},
    {&AssessmentHeader::txtAge, "txtAge", "Age", &session::PatientHeader::txtAge},
    {&AssessmentHeader::txtSex, "txtSex", "Sex", &session::PatientHeader::txtSex},
    {&AssessmentHeader::txtBloodType, "txtBloodType", "B.T.", &session::PatientHeader::txtBloodType},
    {&AssessmentHeader::txtStatus, "txtStatus", "Status", &session::PatientHeader::txtStatus},
    {&AssessmentHeader::txtAdiet, "txtAdiet", "Diet", &session::PatientHeader::txtAdiet},
    {&AssessmentHeader::txtDiagnosis, "txtDiagnosis", "Diag.", &session::PatientHeader::txtDiagnosis},
};
constexpr int kPerRow = 3;
enum { kAge = 10, kSex = 11, kBloodType = 12 };

}  // namespace

AssessmentHeader::AssessmentHeader(QWidget* parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("frame3"));
    auto* layout = new QGridLayout(this);
    int index = 0;
    for (const Field& field : kFields) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QLatin1String(field.name));
        box->setReadOnly(true);
        this->*field.box = box;
        labels[std::size_t(index)] = new QLabel(QLatin1String(field.caption), this);
        layout->addWidget(labels[std::size_t(index)], index / kPerRow, (index % kPerRow) * 2);
        layout->addWidget(box, index / kPerRow, (index % kPerRow) * 2 + 1);
        ++index;
    }
}

void AssessmentHeader::SetHeader(const session::PatientHeader& header)
{
    for (const Field& field : kFields)
        (this->*field.box)->setText(header.*field.value);
    stay_ = header.stay;
    modGlobals::ShowStartOfTexts(*this);
}

session::PatientHeader AssessmentHeader::Header() const
{
    session::PatientHeader header;
    for (const Field& field : kFields)
        header.*field.value = (this->*field.box)->text();
    header.stay = stay_;
    return header;
}

void AssessmentHeader::LayOutBRLO()
{
    auto* layout = static_cast<QGridLayout*>(this->layout());
    labels[kSex]->setText(QStringLiteral("Born as/Sex"));
    const int column = (kPerRow - 1) * 2;
    const int firstRow = (int(std::size(kFields)) + kPerRow - 1) / kPerRow;
    int row = firstRow;
    for (int index : {int(kAge), int(kSex), int(kBloodType)}) {
        QLineEdit* box = this->*kFields[index].box;
        layout->removeWidget(labels[std::size_t(index)]);
        layout->removeWidget(box);
        layout->addWidget(labels[std::size_t(index)], row, column);
        layout->addWidget(box, row, column + 1);
        ++row;
    }
}

}  // namespace assessment
