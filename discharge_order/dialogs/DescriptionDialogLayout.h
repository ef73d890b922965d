#pragma once
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The two description dialogs share their frame: the code they describe on top, OK and Cancel below.
namespace discharge_order {

// A read-only code box after its label, on a line of its own.
inline QLineEdit* AddCodeLine(QDialog& dialog, QVBoxLayout& layout, const QString& label, const QString& name)
{
    auto* line = new QHBoxLayout;
    line->addWidget(new QLabel(label, &dialog));
    auto* box = new QLineEdit(&dialog);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setMaximumWidth(140);
    line->addWidget(box);
    line->addStretch();
    layout.addLayout(line);
    return box;
}

inline void AddOkCancel(QDialog& dialog, QVBoxLayout& layout, QPushButton*& ok, QPushButton*& cancel)
{
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setObjectName(QStringLiteral("cmdOk"));
    cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout.addLayout(buttons);
}

}  // namespace discharge_order
