#pragma once
#include <QPoint>
#include <QString>

class QWidget;

// A one-line question to the user: the prompt, a text box with the default, OK and Cancel. Runs through
// RunModal as the window "InputBox", so tests answer it by setting its box ("txtInput") and accepting.
namespace ui {

// The text typed on OK; an empty text on Cancel or when the box is closed.
QString InputBox(QWidget* parent, const QString& prompt, const QString& title, const QString& defaultText = {});

}  // namespace ui
