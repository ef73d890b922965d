#pragma once
#include <QString>
#include <exception>
#include <utility>

// The standard error box and the trap that every handler touching data runs its body in.
namespace modGlobals {

// The description a user is shown for an error: the server's text of a database error, else what().
QString ErrorDescription(const std::exception& error);

// The standard error box: information icon, OK, title "Notification", the description, a blank line,
// and "Please notify your IT department.".
void ShowErrorMessage(const QString& description);
// The same for the exception being handled; call it inside a catch block.
void ShowErrorMessage();

// Runs a handler's body; an exception shows the standard error box. Answers whether the body finished.
template <class Body>
bool Trap(Body&& body)
{
    try {
        std::forward<Body>(body)();
        return true;
    } catch (...) {
        ShowErrorMessage();
        return false;
    }
}

}  // namespace modGlobals
