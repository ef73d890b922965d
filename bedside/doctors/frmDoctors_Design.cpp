// The doctors window's controls, and their layout for the mode, the site and the kind of stay.
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "bedside/doctors/frmDoctors.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/Named.h"
#include "platform/ui/FormConstants.h"

using bedside::kDoctorSlots;

namespace {

using ui::kTwipsPerPixel;

QString DoctorSlotName(const char* name, int index)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

void Colour(QWidget* widget, const char* colour)
{
    widget->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(colour)));
}

}  // namespace

frmDoctors::frmDoctors()
{
    setObjectName(QStringLiteral("frmDoctors"));
    setWindowTitle(QStringLiteral("Doctors"));
    ui::AskBeforeDroppingTypedWork(*this, QStringLiteral("Are you sure you want to leave Doctors?"));
    // A thin fixed border and no title bar, on white.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    CreateControls();
    modGlobals::KeyPreview(*this, [](QWidget&, int& keyAscii) {
        if (keyAscii == 39)
            keyAscii = 0;
    });
}

void frmDoctors::CreateControls()
{
    auto* header = new QFrame(this);
    header->setObjectName(QStringLiteral("picHeader"));
    header->setStyleSheet(QStringLiteral("#picHeader { background: #1f4e79; }"));
    auto* patientIcon = new QLabel(header);
    patientIcon->setPixmap(style()->standardIcon(QStyle::SP_FileDialogInfoView).pixmap(32, 32));
    lblPatient[0] = ui::Named(new QLabel(QStringLiteral(" Patient : "), header), QStringLiteral("lblPatient_0"));
    QFont bold = lblPatient[0]->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    lblPatient[0]->setFont(bold);
    lblPatient[0]->setStyleSheet(QStringLiteral("color: white;"));
    auto* headerRow = new QHBoxLayout(header);
    headerRow->addWidget(patientIcon);
    headerRow->addWidget(lblPatient[0], 1);

    fraDoctors = ui::Named(new QGroupBox(QStringLiteral("Doctors"), this), QStringLiteral("fraDoctors"));
    picOtherDoctors = ui::Named(new QFrame(this), QStringLiteral("picOtherDoctors"));
    for (int i = 0; i < kDoctorSlots; ++i) {
        lblDoctors[i] = ui::Named(new QLabel(this), DoctorSlotName("lblDoctors", i));
        txtDoctor[i] = ui::Named(new QLineEdit(this), DoctorSlotName("txtDoctor", i));
        txtDoctor[i]->setMaximumWidth(70);
        cmdDoc[i] = ui::Named(new QToolButton(this), DoctorSlotName("cmdDoc", i));
        cmdDoc[i]->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
        cmdDoc[i]->setFocusPolicy(Qt::NoFocus);
        lblDoctorName[i] = ui::Named(new QLabel(this), DoctorSlotName("lblDoctorName", i));
        lblDoctorName[i]->setMinimumWidth(200);
        lblDoctorName[i]->setFrameShape(QFrame::StyledPanel);
        lblDateEncoded[i] = ui::Named(new QLabel(QStringLiteral("Date Encoded"), this), DoctorSlotName("lblDateEncoded", i));
        lblDateEncoded[i]->setMinimumWidth(90);
        txtCPNo[i] = ui::Named(new QLineEdit(this), DoctorSlotName("txtCPNo", i));
        txtCPNo[i]->setMaximumWidth(110);
        cmdSend[i] = ui::Named(new QPushButton(QStringLiteral("Send"), this), DoctorSlotName("cmdSend", i));
        cmdSend[i]->setAutoDefault(false);

        connect(txtDoctor[i], &QLineEdit::textChanged, this, [this, i] { txtDoctor_Change(i); });
        connect(txtDoctor[i], &QLineEdit::returnPressed, this, [this, i] { txtDoctor_Enter(i); });
        txtDoctor[i]->installEventFilter(this);
        connect(cmdDoc[i], &QToolButton::clicked, this, [this, i] { cmdDoc_Click(i); });
        connect(cmdSend[i], &QPushButton::clicked, this, [this, i] { cmdSend_Click(i); });
    }
    const char* captions[3] = {"&Save", "&Close", "SMS &Logs"};
    for (int i = 0; i < 3; ++i) {
        cmdOption[i] = ui::Named(new QPushButton(QString::fromLatin1(captions[i]), this), DoctorSlotName("cmdOption", i));
        cmdOption[i]->setAutoDefault(false);
        connect(cmdOption[i], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
    }

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdOption[2]);
    buttons->addStretch();
    buttons->addWidget(cmdOption[0]);
    buttons->addWidget(cmdOption[1]);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 6);
    layout->addWidget(header);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(8, 4, 8, 0);
    body->addWidget(fraDoctors);
    body->addWidget(picOtherDoctors);
    body->addStretch();
    body->addLayout(buttons);
    layout->addLayout(body, 1);
    new QGridLayout(fraDoctors);
    new QGridLayout(picOtherDoctors);
}

// Places the rows the setup shows, each in the frame or (slots 5 and 6) the panel below it, and the
// columns and buttons of its layout; the other slots stay hidden.
void frmDoctors::ApplySetup()
{
    auto* frameGrid = static_cast<QGridLayout*>(fraDoctors->layout());
    auto* panelGrid = static_cast<QGridLayout*>(picOtherDoctors->layout());
    for (int i = 0; i < kDoctorSlots; ++i) {
        for (QWidget* control : std::initializer_list<QWidget*>{lblDoctors[i], txtDoctor[i], cmdDoc[i], lblDoctorName[i], lblDateEncoded[i],
                                                                txtCPNo[i], cmdSend[i]})
            control->hide();
        lblDoctors[i]->setText(setup_.captions.value(i));
    }
    int frameRow = 0;
    int panelRow = 0;
    for (int slot : setup_.rows) {
        const bool inPanel = slot == 5 || slot == 6;
        QGridLayout* grid = inPanel ? panelGrid : frameGrid;
        const int row = inPanel ? panelRow++ : frameRow++;
        QWidget* parent = inPanel ? static_cast<QWidget*>(picOtherDoctors) : fraDoctors;
        const QList<QWidget*> columns = {lblDoctors[slot], txtDoctor[slot], cmdDoc[slot], lblDoctorName[slot],
                                         lblDateEncoded[slot], txtCPNo[slot], cmdSend[slot]};
        for (int column = 0; column < columns.size(); ++column) {
            QWidget* control = columns[column];
            const bool shown = column < 4 || (column == 4 && setup_.dateColumn) || (column > 4 && setup_.smsColumns);
            control->setParent(parent);
            grid->addWidget(control, row, column);
            control->setVisible(shown);
        }
    }
    frameGrid->setColumnStretch(3, 1);
    panelGrid->setColumnStretch(3, 1);
    picOtherDoctors->setVisible(panelRow > 0);
    Colour(lblDoctors[0], setup_.firstSlotBlue ? "blue" : "red");
    Colour(txtDoctor[0], setup_.firstSlotBlue ? "blue" : "red");
    Colour(lblDoctorName[0], setup_.firstSlotBlue ? "blue" : "red");
    Colour(lblDoctors[5], "navy");
    Colour(lblDoctors[6], "navy");
    if (setup_.compactFrame)
        fraDoctors->setFixedHeight(6075 / kTwipsPerPixel);
    cmdOption[2]->setVisible(setup_.smsLogsButton);
    resize(setup_.widthTwips / kTwipsPerPixel, setup_.heightTwips / kTwipsPerPixel);
}
