#include "medication/returns/PatientHeaderFrame.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace medication::returns {

PatientHeader MakePatientHeader(QWidget* parent, std::initializer_list<std::pair<int, const char*>> captions, std::span<QLabel*> labels)
{
    PatientHeader header;
    header.frame = new QGroupBox(QStringLiteral("Patient Information"), parent);
    header.frame->setObjectName(QStringLiteral("fraPatInfo"));
    auto* grid = new QGridLayout(header.frame);
    int line = 0;
    for (const auto& [index, caption] : captions) {
        auto* value = new QLabel(header.frame);
        value->setObjectName(QStringLiteral("lblPatInfo(%1)").arg(index));
        value->setFrameShape(QFrame::Panel);
        value->setFrameShadow(QFrame::Sunken);
        value->setMinimumWidth(120);
        labels[std::size_t(index)] = value;
        auto* label = new QLabel(QString::fromLatin1(caption), header.frame);
        if (!header.firstCaption)
            header.firstCaption = label;
        grid->addWidget(label, line % 4, (line / 4) * 2);
        grid->addWidget(value, line % 4, (line / 4) * 2 + 1);
        ++line;
    }
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(3, 1);
    return header;
}

}  // namespace medication::returns
