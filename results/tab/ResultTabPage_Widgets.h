#pragma once
// The result tab's small building blocks, shared by the sub-tabs' layouts.
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QTextEdit>
#include <utility>

#include "platform/ui/Named.h"

namespace results::widgets {

using ui::Named;

inline QLabel* Caption(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

inline QTextEdit* ReadingBox(QWidget* parent, const QString& name)
{
    auto* box = Named(new QTextEdit(parent), name);
    box->setReadOnly(true);
    return box;
}

inline QLabel* ValueLabel(QWidget* parent, const QString& name)
{
    auto* label = Named(new QLabel(parent), name);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumWidth(160);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

inline QPushButton* Button(const QString& text, QWidget* parent, const QString& name)
{
    return Named(new QPushButton(text, parent), name);
}

// Caption and value labels of a details panel, two pairs to a line.
inline QGridLayout* DetailsLayout(const QList<std::pair<QLabel*, QLabel*>>& pairs)
{
    auto* grid = new QGridLayout;
    for (int i = 0; i < pairs.size(); ++i) {
        grid->addWidget(pairs[i].first, i / 2, (i % 2) * 2);
        grid->addWidget(pairs[i].second, i / 2, (i % 2) * 2 + 1);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(int(pairs.size() + 1) / 2, 1);
    return grid;
}

// "Refresh" and, beside it, a "View" that waits for a row click; at the right of the line.
inline QHBoxLayout* ButtonRow(QPushButton* refresh, QPushButton* view)
{
    view->setEnabled(false);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(refresh);
    row->addWidget(view);
    return row;
}

}  // namespace results::widgets
