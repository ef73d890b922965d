#pragma once
#include <QApplication>

// The program's application object: Qt's, with the last trap of the program around the delivery of every
// event. A failure that a handler lets through (a database error where no trap of its own stands) shows
// the standard error box and the program goes on; left to Qt, it would end the program under the nurse,
// with no word of why.
namespace session {

class ProgramApplication : public QApplication {
public:
    ProgramApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace session
