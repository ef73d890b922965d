#pragma once
#include <QString>
#include <functional>

#include "components/Component.h"

// The histopathology request form; start-up creates it only when the cytology button is on.
namespace TissueOrders {

// Opens the cytology and surgical pathology request window for the admission, under the employee's name;
// the program plugs it in (app/), as the form's window belongs to the examination requests.
using FormOpener = std::function<void(const QString& idNum, bool editMode, const QString& employeeName)>;

class clsHistopathRequest : public components::Component {
public:
    static constexpr const char* ProgId = "TissueOrders.clsHistopathRequest";
    clsHistopathRequest() : Component(QString::fromLatin1(ProgId)) {}

    // Opens the request window; without an opener plugged in, says that it is not available yet.
    virtual void showform(const QString& idNum, bool editMode, const QString& employeeName);

    static void SetFormOpener(FormOpener opener);
};

}  // namespace TissueOrders
