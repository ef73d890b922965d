#include "patients/lookups/PersonIndexBoxes.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "patients/lookups/PatientIndexData.h"
#include "platform/ui/WindowHelpers.h"

namespace patients {

namespace {

QLineEdit* IndexBox(QWidget* parent, const QString& name, bool readOnly = true)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(readOnly);
    return box;
}

}  // namespace

QGroupBox* PersonIndexBoxes::BuildPersonBoxes(QWidget* parent, const QStringList& captions)
{
    auto* header = new QGroupBox(parent);
    txtHospNum = IndexBox(header, QStringLiteral("txtHospNum"), false);
    Command1 = modGlobals::CommandButton(QStringLiteral("..."), QStringLiteral("Command1"), header);
    Command1->setFixedWidth(32);
    txtPatientName = IndexBox(header, QStringLiteral("txtPatientName"));
    for (std::size_t i = 0; i < txtAddress.size(); ++i)
        txtAddress[i] = IndexBox(header, QStringLiteral("txtAddress(%1)").arg(i));
    txtBirthDate = IndexBox(header, QStringLiteral("txtBirthDate"));
    txtAge = IndexBox(header, QStringLiteral("txtAge"));
    txtSex = IndexBox(header, QStringLiteral("txtSex"));
    txtBloodType = IndexBox(header, QStringLiteral("txtBloodType"));
    txtFileNumber = IndexBox(header, QStringLiteral("txtFileNumber"));
    for (std::size_t i = 0; i < Label1.size(); ++i) {
        Label1[i] = new QLabel(captions.value(int(i)), header);
        Label1[i]->setObjectName(QStringLiteral("Label1(%1)").arg(i));
    }

    auto* fields = new QGridLayout(header);
    auto add = [&](int row, int column, int label, QWidget* control, int span = 1) {
        fields->addWidget(Label1[std::size_t(label)], row, column);
        fields->addWidget(control, row, column + 1, 1, span);
    };
    auto* number = new QHBoxLayout;
    number->addWidget(txtHospNum);
    number->addWidget(Command1);
    fields->addWidget(Label1[0], 0, 0);
    fields->addLayout(number, 0, 1);
    add(0, 2, 1, txtPatientName, 5);
    add(1, 0, 2, txtAddress[0]);
    add(1, 2, 6, txtAddress[1]);
    add(1, 4, 7, txtAddress[2], 3);
    add(2, 0, 3, txtBirthDate);
    add(2, 2, 4, txtAge);
    add(2, 4, 5, txtSex);
    add(2, 6, 9, txtBloodType);
    add(3, 0, 8, txtFileNumber);
    fields->setColumnStretch(3, 1);
    fields->setColumnStretch(5, 1);
    return header;
}

void PersonIndexBoxes::ShowPerson(const PersonHeader& person)
{
    txtHospNum->setText(person.hospNum);
    QString name = person.lastName.trimmed() + QStringLiteral(", ") + person.firstName.trimmed();
    if (!person.middleName.isEmpty())
        name += QStringLiteral(", ") + person.middleName;
    txtPatientName->setText(name);
    txtAddress[0]->setText(person.houseStreet);
    txtAddress[1]->setText(person.barangay);
    txtAddress[2]->setText(person.town + QStringLiteral(", ") + person.province);
    txtBirthDate->setText(person.birthDate.isValid() ? person.birthDate.toString(QStringLiteral("MM/dd/yyyy")) : QString());
    txtAge->setText(QString::number(person.age));
    txtBloodType->setText(person.bloodType);
    txtSex->setText(person.sex == QLatin1String("M") ? QStringLiteral("M") : QStringLiteral("F"));
}

bool FocusMovedOnWithin(const QWidget& window, const QEvent& focusOut, const QWidget* closeButton)
{
    const Qt::FocusReason reason = static_cast<const QFocusEvent&>(focusOut).reason();
    const QWidget* next = QApplication::focusWidget();
    const bool movedOn = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason ||
                         reason == Qt::OtherFocusReason;
    return movedOn && next && next != closeButton && window.isAncestorOf(next);
}

}  // namespace patients
