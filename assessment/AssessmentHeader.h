#pragma once
#include <QGroupBox>
#include <array>

#include "session/shared/PatientHeader.h"

class QLabel;
class QLineEdit;

namespace assessment {

// The frame of the chart's header boxes that the assessment windows show above their grids, named as the
// chart names them. The chart fills them; nothing of them is typed.
class AssessmentHeader : public QGroupBox {
    Q_OBJECT
public:
    explicit AssessmentHeader(QWidget* parent);

    QLineEdit *txtPatient, *txtId, *txtPno, *txtDoctor1, *txtDoctor2, *txtDoctor3, *txtDateAdmitted, *txtDateDischarged,
        *txtDob, *txtRoom, *txtAge, *txtSex, *txtBloodType, *txtStatus, *txtAdiet, *txtDiagnosis;
    // "Patient Name" ... "Diag.", in the order of the boxes above.
    std::array<QLabel*, 16> labels{};

    void SetHeader(const session::PatientHeader& header);
    session::PatientHeader Header() const;
    // The stay's values the chart handed with the header, which the slip prints and the prices take.
    const session::StayValues& Stay() const { return stay_; }
    // BRLO: age, sex and blood type one under the other, the sex as "Born as/Sex".
    void LayOutBRLO();

private:
    session::StayValues stay_;
};

}  // namespace assessment
