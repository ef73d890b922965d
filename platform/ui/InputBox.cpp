#include "platform/ui/InputBox.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/ui/EscapeKey.h"
#include "platform/ui/Modal.h"

namespace ui {

namespace {

constexpr int kLeastWidth = 320;     // a question box is never narrower, however short its texts
constexpr int kTitleBarRoom = 140;   // the title bar's own icon and buttons beside the caption
constexpr int kTextRoom = 40;        // the box's frame and the layout's margins around a text

}  // namespace

QString InputBox(QWidget* parent, const QString& prompt, const QString& title, const QString& defaultText)
{
    QDialog box(parent);
    box.setObjectName(QStringLiteral("InputBox"));
    box.setWindowTitle(title);
    auto* layout = new QVBoxLayout(&box);
    layout->addWidget(new QLabel(prompt, &box));
    auto* text = new QLineEdit(defaultText, &box);
    text->setObjectName(QStringLiteral("txtInput"));
    layout->addWidget(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &box);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
    OnEscape(box, *buttons->button(QDialogButtonBox::Cancel));
    layout->addWidget(buttons);
    // Sized to its caption and its texts: with an empty question the layout alone gives a box too narrow
    // for its caption to be read in the title bar.
    QFont captionFont = box.font();
    captionFont.setBold(true);
    const QFontMetrics metrics(box.font());
    box.setMinimumWidth(std::max({kLeastWidth, QFontMetrics(captionFont).horizontalAdvance(title) + kTitleBarRoom,
                                  metrics.horizontalAdvance(prompt) + kTextRoom, metrics.horizontalAdvance(defaultText) + kTextRoom}));
    return RunModal(box) == QDialog::Accepted ? text->text() : QString();
}

}  // namespace ui
