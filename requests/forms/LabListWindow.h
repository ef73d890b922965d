#pragma once
#include <QString>
#include <array>
#include <functional>

class QDialog;
class QPushButton;
class QTableWidget;

namespace requests {

// The laboratory reprint lists' window: the list "mshflexLabList" over "&Reprint" and "&Close"
// (cmdOption 0 and 1), each button calling onOption with its index.
QTableWidget* LayOutLabListWindow(QDialog& window, std::array<QPushButton*, 2>& cmdOption,
                                  const std::function<void(int)>& onOption);

}  // namespace requests
