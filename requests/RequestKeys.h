#pragma once
#include <QList>
#include <QString>

class QWidget;

namespace CodeFinder::records {
struct Doctor;
}

// What the request windows share of their keys and look-ups.
namespace requests {

// The window's own key handler: an apostrophe typed anywhere in it is dropped; every other key typed in
// one of the boxes is upper-cased by the family's key filter.
void FilterRequestKeys(QWidget& window, const QList<const QWidget*>& upperCaseBoxes);

// A doctor as the request windows show one: the trimmed last name, ", " and the trimmed first name.
QString DoctorDisplayName(const CodeFinder::records::Doctor& doctor);

}  // namespace requests
