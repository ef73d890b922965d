#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "nursing/shared/Named.h"

#include "nursing/notes/NotesRules.h"
#include "nursing/notes/NursesNotesTab.h"

namespace nursing::notes {

namespace {

QDateTimeEdit* Picker(int index, bool date)
{
    auto* picker = Named(new QDateTimeEdit, QStringLiteral("dtpNotes(%1)").arg(index));
    picker->setDisplayFormat(date ? QStringLiteral("MM/dd/yyyy") : QStringLiteral("hh:mm:ss AP"));
    picker->setCalendarPopup(date);
    return picker;
}

QComboBox* ShiftBox(int index, const QString& shown)
{
    auto* box = Named(new QComboBox, QStringLiteral("cboShift(%1)").arg(index));
    box->setEditable(true);
    box->addItems(StartingShifts());
    box->setCurrentText(shown);
    return box;
}

}  // namespace

void NursesNotesTab::CreateControls()
{
    for (int i : {5, 6, 7, 10, 12, 13})
        lblInfo[std::size_t(i)] = Named(new QLabel, QStringLiteral("lblInfo(%1)").arg(i));
    lblInfo[6]->setText(QStringLiteral("Problem:"));
    lblInfo[7]->setText(QStringLiteral("Notes...."));
    lblInfo[12]->setText(QStringLiteral("Problem:"));
    lblInfo[5]->hide();
    lblInfo[6]->hide();
    for (int i = 0; i < 4; ++i)
        dtpNotes[std::size_t(i)] = Picker(i, i % 2 == 0);
    cboShift[0] = ShiftBox(0, QStringLiteral("6AM-6PM"));
    cboShift[1] = ShiftBox(1, QStringLiteral("6AM-2PM"));
    txtNotesEntry = Named(new QPlainTextEdit, QStringLiteral("txtNotesEntry"));
    txtPrevNotes = Named(new QPlainTextEdit, QStringLiteral("txtPrevNotes"));
    const char* saveCaptions[] = {"Save", "Edit", "Update"};
    for (int i = 0; i < 3; ++i) {
        cmdSaveNotes[std::size_t(i)] = Named(new QPushButton(QString::fromLatin1(saveCaptions[i])), QStringLiteral("cmdSaveNotes(%1)").arg(i));
        cmdSaveNotes[std::size_t(i)]->setEnabled(false);
    }
    const char* optionCaptions[] = {"Print Selection", "Print All Notes", "Delete Selection"};
    for (int i = 0; i < 3; ++i)
        NotesOptions[std::size_t(i)] = Named(new QPushButton(QString::fromLatin1(optionCaptions[i])), QStringLiteral("NotesOptions(%1)").arg(i));
    mshflexPrevNotes = Named(new QTableView, QStringLiteral("mshflexPrevNotes"));
    mshflexPrevNotes->setSelectionBehavior(QAbstractItemView::SelectRows);
    mshflexPrevNotes->setSelectionMode(QAbstractItemView::SingleSelection);
    mshflexPrevNotes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mshflexPrevNotes->verticalHeader()->hide();

    auto* entry = new QWidget;
    auto* entryLayout = new QGridLayout(entry);
    entryLayout->addWidget(new QLabel(QStringLiteral("Date:")), 0, 0);
    entryLayout->addWidget(dtpNotes[0], 0, 1);
    entryLayout->addWidget(new QLabel(QStringLiteral("Time:")), 0, 2);
    entryLayout->addWidget(dtpNotes[1], 0, 3);
    entryLayout->addWidget(new QLabel(QStringLiteral("Shift:")), 0, 4);
    entryLayout->addWidget(cboShift[0], 0, 5);
    entryLayout->setColumnStretch(6, 1);
    entryLayout->addWidget(lblInfo[6], 1, 0);
    entryLayout->addWidget(lblInfo[5], 1, 1, 1, 6);
    entryLayout->addWidget(lblInfo[7], 2, 0, 1, 7);
    entryLayout->addWidget(txtNotesEntry, 3, 0, 1, 7);
    entryLayout->addWidget(cmdSaveNotes[0], 4, 6, Qt::AlignRight);
    entryLayout->setRowStretch(3, 1);

    auto* past = new QWidget;
    auto* shown = new QGridLayout;
    shown->addWidget(new QLabel(QStringLiteral("Date:")), 0, 0);
    shown->addWidget(dtpNotes[2], 0, 1);
    shown->addWidget(new QLabel(QStringLiteral("Time:")), 0, 2);
    shown->addWidget(dtpNotes[3], 0, 3);
    shown->addWidget(new QLabel(QStringLiteral("Shift:")), 1, 0);
    shown->addWidget(cboShift[1], 1, 1);
    shown->addWidget(new QLabel(QStringLiteral("Entered By:")), 1, 2);
    shown->addWidget(lblInfo[13], 1, 3);
    shown->addWidget(lblInfo[12], 2, 0);
    shown->addWidget(lblInfo[10], 2, 1, 1, 3);
    shown->addWidget(txtPrevNotes, 3, 0, 1, 4);
    auto* editButtons = new QHBoxLayout;
    editButtons->addStretch();
    editButtons->addWidget(cmdSaveNotes[1]);
    editButtons->addWidget(cmdSaveNotes[2]);
    shown->addLayout(editButtons, 4, 0, 1, 4);
    auto* options = new QHBoxLayout;
    for (QPushButton* button : NotesOptions)
        options->addWidget(button);
    options->addStretch();
    auto* listSide = new QVBoxLayout;
    listSide->addWidget(mshflexPrevNotes, 1);
    listSide->addLayout(options);
    auto* pastLayout = new QHBoxLayout(past);
    pastLayout->addLayout(listSide, 1);
    pastLayout->addLayout(shown, 1);

    tabNotes = Named(new QTabWidget, QStringLiteral("tabNotes"));
    tabNotes->addTab(entry, QStringLiteral("Notes Entry"));
    tabNotes->addTab(past, QStringLiteral("Past Notes"));
    (new QVBoxLayout(this))->addWidget(tabNotes);
}

void NursesNotesTab::ConnectControls()
{
    for (int i = 0; i < 3; ++i) {
        connect(cmdSaveNotes[std::size_t(i)], &QPushButton::clicked, this, [this, i] { cmdSaveNotes_Click(i); });
        connect(NotesOptions[std::size_t(i)], &QPushButton::clicked, this, [this, i] { NotesOptions_Click(i); });
    }
    connect(mshflexPrevNotes, &QTableView::clicked, this, [this] { mshflexPrevNotes_Click(); });
    connect(txtNotesEntry, &QPlainTextEdit::textChanged, this, [this] { txtNotesEntry_Change(); });
    txtNotesEntry->viewport()->installEventFilter(this);
}

}  // namespace nursing::notes
