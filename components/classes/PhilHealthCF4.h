#pragma once
#include <QString>

class QWidget;

namespace Quorix_User {

// The PhilHealth CF4 entry of the family's shared classes (clsCF4). Callers set the visit and the
// texts, then open the entry or ask whether the visit's CF4 requirements are met.
class PhilHealthCF4 {
public:
    virtual ~PhilHealthCF4() = default;

    QString IdNum;
    QString StationID;
    QString Title;
    bool ShowPrint = false;
    QString HospitalName;
    QString HospitalAddress;
    QString ReportPath;
    QString EmployeeCode;

    // Opens the entry window for IdNum.
    void ShowEntry(QWidget* parent = nullptr);
    // Whether the visit's CF4 requirements are met. The checklist's requirements belong to the CF4 entry,
    // which holds none yet, so every visit passes.
    virtual bool ValidateRequirements();
};

}  // namespace Quorix_User
