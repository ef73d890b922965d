#pragma once
#include <QDialog>

// Every modal window of the program runs through RunModal, so tests can drive it without blocking.
namespace ui {

// Shows the window modally and answers its result (QDialog::Accepted or Rejected, or what done() set).
// The window's objectName names it for the test script (the window's class name, e.g. "frmCMRemarks").
int RunModal(QDialog& window);

}  // namespace ui
