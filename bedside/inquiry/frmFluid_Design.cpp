// The fluid window's controls: the day, the patient, the grid of four columns by seven boxes, the buttons.
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "bedside/inquiry/frmFluid.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/Named.h"

namespace {

QString FluidBoxName(const char* name, int index)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

}  // namespace

frmFluid::frmFluid()
{
    setObjectName(QStringLiteral("frmFluid"));
    setWindowTitle(QStringLiteral("Fluid Intake and Output Entry"));
    // A shift's value typed and not saved is work; a change of date that reloads the sheet is not.
    ui::AskBeforeDroppingTypedWork(*this, QStringLiteral("Are you sure you want to leave Fluid Intake and Output Entry?"), [this] {
        for (int column = 0; column < kColumns; ++column) {
            const QList<QLineEdit*> boxes = ColumnBoxes(column);
            for (qsizetype i = 0; i < boxes.size(); ++i)
                if (boxes[i]->text() != loaded_[column].value(i))
                    return true;
        }
        return false;
    });
    CreateControls();
}

void frmFluid::CreateControls()
{
    dtpDate = ui::Named(new QDateEdit(this), QStringLiteral("dtpDate"));
    dtpDate->setCalendarPopup(true);
    dtpDate->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    fraPatient = ui::Named(new QGroupBox(QStringLiteral("Patient Information"), this), QStringLiteral("fraPatient"));
    lblID = ui::Named(new QLabel(this), QStringLiteral("lblID"));
    lblPatient = ui::Named(new QLabel(this), QStringLiteral("lblPatient"));
    QFont bold = lblPatient->font();
    bold.setBold(true);
    lblID->setFont(bold);
    lblPatient->setFont(bold);
    auto* patient = new QGridLayout(fraPatient);
    patient->addWidget(new QLabel(QStringLiteral("Admission No.:"), fraPatient), 0, 0);
    patient->addWidget(lblID, 0, 1);
    patient->addWidget(new QLabel(QStringLiteral("Patient Name:"), fraPatient), 1, 0);
    patient->addWidget(lblPatient, 1, 1);
    patient->setColumnStretch(1, 1);

    QLineEdit** rows[] = {txtOral, txtParenteral, txtInputTotal, txtUrine, txtDrainage, txtOthers, txtOutputTotal};
    const char* names[] = {"txtOral", "txtParenteral", "txtInputTotal", "txtUrine", "txtDrainage", "txtOthers", "txtOutputTotal"};
    const char* captions[] = {"Oral:", "Parenteral:", "Total:", "Urine:", "Drainage:", "Others:", "Total:"};
    const char* headings[] = {"7 AM - 3 PM", "3 PM  - 11 PM", "11 PM  -  7 AM", "24 Hrs. TOTAL"};
    auto* input = ui::Named(new QGroupBox(QStringLiteral("INPUT"), this), QStringLiteral("fraInput"));
    auto* output = ui::Named(new QGroupBox(QStringLiteral("OUTPUT"), this), QStringLiteral("fraOutput"));
    auto* inputGrid = new QGridLayout(input);
    auto* outputGrid = new QGridLayout(output);
    for (QGridLayout* grid : {inputGrid, outputGrid}) {
        grid->setColumnMinimumWidth(0, 80);
        for (int column = 0; column < kColumns; ++column) {
            grid->setColumnStretch(column + 1, 1);
            auto* heading = new QLabel(QString::fromLatin1(headings[column]), grid->parentWidget());
            heading->setAlignment(Qt::AlignCenter);
            heading->setFont(bold);
            grid->addWidget(heading, 0, column + 1);
        }
    }
    for (int row = 0; row < 7; ++row) {
        QGridLayout* grid = row < 3 ? inputGrid : outputGrid;
        QWidget* parent = grid->parentWidget();
        const int gridRow = (row < 3 ? row : row - 3) + 1;
        grid->addWidget(new QLabel(QString::fromLatin1(captions[row]), parent), gridRow, 0);
        for (int column = 0; column < kColumns; ++column) {
            rows[row][column] = ui::Named(new QLineEdit(parent), FluidBoxName(names[row], column));
            grid->addWidget(rows[row][column], gridRow, column + 1);
        }
    }
    auto* saves = new QGridLayout;
    saves->setColumnMinimumWidth(0, 80);
    for (int column = 0; column < kColumns; ++column) {
        cmdSave[column] = ui::Named(new QPushButton(QStringLiteral("Save"), this), FluidBoxName("cmdSave", column));
        cmdSave[column]->setAutoDefault(false);
        saves->setColumnStretch(column + 1, 1);
        saves->addWidget(cmdSave[column], 0, column + 1);
        connect(cmdSave[column], &QPushButton::clicked, this, [this, column] { cmdSave_Click(column); });
    }
    const char* buttons[] = {"Close", "Print", "Print All"};
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    for (int i : {1, 2, 0}) {
        Command1[i] = ui::Named(new QPushButton(QString::fromLatin1(buttons[i]), this), FluidBoxName("Command1", i));
        Command1[i]->setAutoDefault(false);
        buttonRow->addWidget(Command1[i]);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }

    auto* date = new QHBoxLayout;
    date->addWidget(new QLabel(QStringLiteral("Date:"), this));
    date->addWidget(dtpDate);
    date->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(date);
    layout->addWidget(fraPatient);
    layout->addWidget(input);
    layout->addWidget(output);
    layout->addLayout(saves);
    layout->addLayout(buttonRow);
    resize(720, 470);
    connect(dtpDate, &QDateEdit::dateChanged, this, [this] { dtpDate_Change(); });
}
