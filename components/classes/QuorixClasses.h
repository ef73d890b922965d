#pragma once
#include <QString>

#include "components/classes/HospInfo.h"
#include "components/classes/PhilHealthCF4.h"

class QWidget;

namespace Quorix_User {

class clsCurrentuser;

// The family's shared classes that the login component carries (QUORIXClasses).
class SharedClasses {
public:
    explicit SharedClasses(clsCurrentuser& owner) : owner_(owner) {}

    bool UseClasses = false;
    HospInfo clsHospInfo;

    // Readies the classes from the owner's settings; does nothing unless UseClasses is set.
    void initwithdb();
    // The CF4 entry: every read answers the same object.
    PhilHealthCF4& clsCF4() { return cf4_; }

    // The patient whose problem list patientproblems shows.
    void SetPatient(const QString& hospNum, const QString& idNum, const QString& reserved, bool flag);
    void patientproblems(QWidget* parent = nullptr);

private:
    clsCurrentuser& owner_;
    PhilHealthCF4 cf4_;
    QString hospNum_, idNum_;
};

}  // namespace Quorix_User
