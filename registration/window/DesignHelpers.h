#pragma once
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/ui/CaptionColour.h"

// Small makers of the registration window's named controls, so that the design files read as the list
// of controls they lay out. Each control is named as the system names it ("txtName(0)").
namespace registration::design {

inline QString Indexed(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

inline QLineEdit* Box(QWidget* parent, const QString& name, int maxLength = 0)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    return box;
}

// A box that shows a looked-up or loaded value: never typed into and passed by Tab.
inline QLineEdit* LockedBox(QWidget* parent, const QString& name)
{
    QLineEdit* box = Box(parent, name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::ClickFocus);
    return box;
}

inline QLabel* Label(QWidget* parent, const QString& text, const QString& name = {},
                     ui::CaptionColour colour = ui::CaptionColour::Default)
{
    auto* label = new QLabel(text, parent);
    if (!name.isEmpty())
        label->setObjectName(name);
    if (colour != ui::CaptionColour::Default)
        ui::SetCaptionColour(*label, colour);
    return label;
}

// A description beside a code box, sunken like the box it describes.
inline QLabel* Description(QWidget* parent, const QString& name)
{
    QLabel* label = Label(parent, QString(), name);
    label->setFrameShape(QFrame::StyledPanel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumWidth(60);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return label;
}

inline QGroupBox* Frame(QWidget* parent, const QString& name, const QString& title,
                        ui::CaptionColour colour = ui::CaptionColour::Navy)
{
    auto* frame = new QGroupBox(title, parent);
    frame->setObjectName(name);
    if (!title.isEmpty())
        ui::SetCaptionColour(*frame, colour);
    return frame;
}

inline QRadioButton* Option(QWidget* parent, const QString& name, const QString& text)
{
    auto* option = new QRadioButton(text, parent);
    option->setObjectName(name);
    return option;
}

inline QCheckBox* Check(QWidget* parent, const QString& name, const QString& text)
{
    auto* check = new QCheckBox(text, parent);
    check->setObjectName(name);
    return check;
}

// A "..." search button beside a code box. Enter in the box runs the same search, so the button stays
// out of the Tab order and the keyboard goes from box to box.
inline QPushButton* SearchButton(QWidget* parent, const QString& name)
{
    auto* button = new QPushButton(QStringLiteral("..."), parent);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::ClickFocus);
    button->setAutoDefault(false);
    button->setFixedWidth(28);
    return button;
}

inline QPushButton* Button(QWidget* parent, const QString& name, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

// A grid with the window's compact spacing.
inline QGridLayout* Grid(QWidget* owner)
{
    auto* grid = new QGridLayout(owner);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    return grid;
}

}  // namespace registration::design
