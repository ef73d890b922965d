#pragma once
#include <QString>
#include <initializer_list>
#include <span>
#include <utility>

class QGroupBox;
class QLabel;
class QWidget;

namespace medication::returns {

// The "Patient Information" frame of the return lists: sunken value labels beside their captions, four
// to a column, each label named lblPatInfo(index) and kept at its index.
struct PatientHeader {
    QGroupBox* frame = nullptr;
    QLabel* firstCaption = nullptr;  // the first caption, whose access key goes to the list
};
PatientHeader MakePatientHeader(QWidget* parent, std::initializer_list<std::pair<int, const char*>> captions, std::span<QLabel*> labels);

}  // namespace medication::returns
