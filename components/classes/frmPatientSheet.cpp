#include "components/classes/frmPatientSheet.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/ui/EscapeKey.h"

namespace Quorix_User {

frmPatientSheet::frmPatientSheet(const QString& windowName, const QString& title, const Lines& lines, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(windowName);
    setWindowTitle(title);
    auto* form = new QFormLayout;
    for (const auto& line : lines)
        form->addRow(line.first, new QLabel(line.second, this));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    ui::OnEscape(*this, [this] { reject(); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    setMinimumWidth(320);
}

}  // namespace Quorix_User
