#include "platform/ui/Mnemonics.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QTabBar>

namespace ui {

namespace {

int TabOfLetter(const QTabBar& bar, const QKeySequence& key)
{
    for (int tab = 0; tab < bar.count(); ++tab)
        if (bar.isTabVisible(tab) && bar.isTabEnabled(tab) && QKeySequence::mnemonic(bar.tabText(tab)) == key)
            return tab;
    return -1;
}

bool UsesLetter(const QWidget& widget, const QKeySequence& key)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return button->shortcut() == key;
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return label->buddy() && label->buddy()->isEnabled() && QKeySequence::mnemonic(label->text()) == key;
    if (const auto* box = qobject_cast<const QGroupBox*>(&widget))
        return QKeySequence::mnemonic(box->title()) == key;
    if (const auto* bar = qobject_cast<const QTabBar*>(&widget))
        return TabOfLetter(*bar, key) >= 0;
    return false;
}

}  // namespace

QList<QWidget*> LetterOwners(QWidget& window, const QKeySequence& key)
{
    QList<QWidget*> owners;
    if (key.isEmpty())
        return owners;
    for (QWidget* widget : window.findChildren<QWidget*>())
        if (widget->isVisible() && widget->isEnabled() && widget->window() == window.window() && UsesLetter(*widget, key))
            owners.append(widget);
    return owners;
}

void AnswerLetter(QWidget& owner, const QKeySequence& key, bool ambiguous)
{
    if (auto* button = qobject_cast<QAbstractButton*>(&owner)) {
        if (!ambiguous)
            button->animateClick();
        else if (button->focusPolicy() != Qt::NoFocus)
            button->setFocus(Qt::ShortcutFocusReason);
    } else if (auto* label = qobject_cast<QLabel*>(&owner)) {
        QWidget* buddy = label->buddy();
        if (!buddy)
            return;
        if (buddy->focusPolicy() != Qt::NoFocus)
            buddy->setFocus(Qt::ShortcutFocusReason);
        if (auto* button = qobject_cast<QAbstractButton*>(buddy); button && !ambiguous)
            button->animateClick();
    } else if (auto* box = qobject_cast<QGroupBox*>(&owner)) {
        if (box->isCheckable() && !ambiguous)
            box->setChecked(!box->isChecked());
        else
            box->setFocus(Qt::ShortcutFocusReason);  // the box hands the focus to its first control
    } else if (auto* bar = qobject_cast<QTabBar*>(&owner)) {
        if (const int tab = TabOfLetter(*bar, key); tab >= 0)
            bar->setCurrentIndex(tab);
    }
}

QAction* MenuBarItem(const QMenuBar& bar, const QKeySequence& key)
{
    for (QAction* item : bar.actions())
        if (item->isVisible() && item->isEnabled() && QKeySequence::mnemonic(item->text()) == key)
            return item;
    return nullptr;
}

}  // namespace ui
