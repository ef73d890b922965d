#pragma once
#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>

namespace Quorix_User {

// A small read-only window of the family's classes that shows a patient's identifying values under a
// title; the CF4 entry and the problem list open it, each under its own window name.
class frmPatientSheet : public QDialog {
    Q_OBJECT
public:
    using Lines = QList<QPair<QString, QString>>;
    frmPatientSheet(const QString& windowName, const QString& title, const Lines& lines, QWidget* parent = nullptr);
};

}  // namespace Quorix_User
