#include "requests/forms/LabListWindow.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "session/shared/lists/GridBinding.h"

namespace requests {

QTableWidget* LayOutLabListWindow(QDialog& window, std::array<QPushButton*, 2>& cmdOption, const std::function<void(int)>& onOption)
{
    QTableWidget* list = modGlobals::NewListGrid(&window, QStringLiteral("mshflexLabList"));
    const char* const captions[] = {"&Reprint", "&Close"};
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (std::size_t i = 0; i < cmdOption.size(); ++i) {
        cmdOption[i] = new QPushButton(QString::fromLatin1(captions[i]), &window);
        cmdOption[i]->setObjectName(QStringLiteral("cmdOption_%1").arg(i));
        QObject::connect(cmdOption[i], &QPushButton::clicked, &window, [onOption, i] { onOption(int(i)); });
        buttons->addWidget(cmdOption[i]);
    }
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(list, 1);
    layout->addLayout(buttons);
    window.resize(1000, 480);
    return list;
}

}  // namespace requests
