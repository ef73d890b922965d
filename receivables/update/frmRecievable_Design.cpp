// The controls of Receivable Update and their layout; the behaviour is in frmRecievable.cpp and its siblings.
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "charges/window/EntryLines.h"
#include "charges/window/PostedChargesModel.h"
#include "receivables/update/frmRecievable.h"

namespace receivables {

namespace {

// The header's boxes in three rows, each under its caption.
struct HeaderField {
    QLineEdit* frmRecievable::*box;
    const char* name;
    const char* caption;
};
const HeaderField kHeaderRows[3][6] = {
    {{&frmRecievable::txtPatient, "txtPatient", "Patient Name"},
     {&frmRecievable::txtId, "txtId", "Admission#"},
     {&frmRecievable::txtDob, "txtDob", "Birthdate"},
     {&frmRecievable::txtAge, "txtAge", "Age"},
     {&frmRecievable::txtStatus, "txtStatus", "Status"},
     {}},
    {{&frmRecievable::txtDoctor1, "txtDoctor1", "Admitting Dr.:"},
     {&frmRecievable::txtPno, "txtPno", "Hospital#"},
     {&frmRecievable::txtRoom, "txtRoom", "Room #"},
     {&frmRecievable::txtSex, "txtSex", "Sex"},
     {&frmRecievable::txtAdiet, "txtAdiet", "Diet"},
     {}},
    {{&frmRecievable::txtDoctor2, "txtDoctor2", "Attending Dr.:"},
     {&frmRecievable::txtDoctor3, "txtDoctor3", "Attending Dr.:"},
     {&frmRecievable::txtDateAdmitted, "txtDateAdmitted", "ADM. Date"},
     {&frmRecievable::txtDateDischarged, "txtDateDischarged", "DCR. Date"},
     {&frmRecievable::txtBloodType, "txtBloodType", "B.T."},
     {&frmRecievable::txtDiagnosis, "txtDiagnosis", "Diag."}},
};

QPushButton* Button(QWidget* parent, const char* caption, const QString& name)
{
    auto* button = new QPushButton(QLatin1String(caption), parent);
    button->setObjectName(name);
    return button;
}

}  // namespace

void frmRecievable::BuildLayout()
{
    setObjectName(QStringLiteral("frmRecievable"));
    setWindowTitle(QStringLiteral("Receivable Update"));

    frame3 = new QGroupBox(this);
    frame3->setObjectName(QStringLiteral("frame3"));
    auto* header = new QGridLayout(frame3);
    for (int row = 0; row < 3; ++row) {
        int column = 0;
        for (const HeaderField& field : kHeaderRows[row]) {
            if (!field.box)
                continue;
            auto* box = new QLineEdit(frame3);
            box->setObjectName(QLatin1String(field.name));
            box->setReadOnly(true);
            box->setMinimumWidth(60);
            this->*field.box = box;
            // Each caption above its box: side by side, the 16 pairs need more width than the window has.
            header->addWidget(new QLabel(QLatin1String(field.caption), frame3), 2 * row, column);
            header->addWidget(box, 2 * row + 1, column++);
        }
    }
    header->setVerticalSpacing(2);
    txtPatient->setMinimumWidth(180);
    txtDoctor3->setMinimumWidth(130);
    for (QLineEdit* date : {txtDateAdmitted, txtDateDischarged})
        date->setMinimumWidth(155);
    for (QLineEdit* box : {txtAdiet, txtDiagnosis})
        box->setMinimumWidth(90);

    fraCharges = new QGroupBox(this);
    fraCharges->setObjectName(QStringLiteral("fraCharges"));
    (new QVBoxLayout(fraCharges))->addWidget(entry->mshflexEntry);

    const char* captions[] = {"&Save", "View &ER Packages", "&Close", "Search Patient", "&Delete", "&Refresh"};
    for (int i = 0; i < int(Command1.size()); ++i)
        Command1[i] = Button(this, captions[i], QStringLiteral("Command1_%1").arg(i));
    QFont bold = Command1[3]->font();
    bold.setBold(true);
    Command1[3]->setFont(bold);
    const char* options[] = {"Re&print", "Re&voke"};
    for (int i = 0; i < 2; ++i)
        cmdOption[i] = Button(this, options[i], QStringLiteral("cmdOption_%1").arg(i));
    for (QPushButton* off : {Command1[0], cmdOption[0], cmdOption[1]})
        off->setEnabled(false);

    fraMessage = new QGroupBox(QStringLiteral("Message"), this);
    (new QVBoxLayout(fraMessage))->addWidget(entry->lblMessage);
    // The prompts wrap in the narrow column under the buttons: room for the longest of them, three lines,
    // so none is cut after its first line.
    entry->lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    entry->lblMessage->setMinimumHeight(3 * entry->lblMessage->fontMetrics().lineSpacing());
    auto* commands = new QVBoxLayout;
    for (int index : {3, 4, 0, 1, 2})
        commands->addWidget(Command1[index]);
    commands->addWidget(fraMessage, 1);

    fraList = new QGroupBox(QStringLiteral("List of Charges Entered"), this);
    mshflexList = new QTableView(fraList);
    mshflexList->setObjectName(QStringLiteral("mshflexList"));
    mshflexList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mshflexList->setSelectionBehavior(QAbstractItemView::SelectRows);
    mshflexList->setSelectionMode(QAbstractItemView::SingleSelection);
    mshflexList->verticalHeader()->hide();
    postedCharges = new charges::PostedChargesModel(this);
    mshflexList->setModel(postedCharges);
    txtMessage = new QLineEdit(QStringLiteral("No Charges Entered"), fraList);
    txtMessage->setObjectName(QStringLiteral("txtMessage"));
    txtMessage->setReadOnly(true);
    txtMessage->setAlignment(Qt::AlignCenter);
    auto* list = new QVBoxLayout(fraList);
    list->addWidget(txtMessage);
    list->addWidget(mshflexList, 1);

    lblNote = new QLabel(QStringLiteral("Note  :  To cancel charges, click on the list of charges entered.Use the Arrow Keys to choose "
                                        "and then press the Enter Key or Double Click the Charges.."),
                         this);
    lblNote->setObjectName(QStringLiteral("lblNote"));
    lblNote->setWordWrap(true);
    auto* underList = new QHBoxLayout;
    underList->addWidget(lblNote, 1);
    underList->addWidget(Command1[5]);
    underList->addWidget(cmdOption[0]);
    underList->addWidget(cmdOption[1]);

    fradept = charges::DepartmentCodesFrame(this, lvwDepartments);
    fradept->setMinimumWidth(220);

    mshflexPackageItems = new QTableWidget(this);
    mshflexPackageItems->setObjectName(QStringLiteral("mshflexPackageItems"));
    mshflexPackageItems->hide();

    auto* middle = new QHBoxLayout;
    middle->addWidget(fraCharges, 1);
    middle->addLayout(commands);
    auto* left = new QVBoxLayout;
    left->addWidget(frame3);
    left->addLayout(middle, 3);
    left->addWidget(fraList, 2);
    left->addLayout(underList);
    auto* root = new QHBoxLayout(this);
    root->addLayout(left, 1);
    root->addWidget(fradept);
    // 15210 x 7350 twips, but never narrower or lower than the layout needs: drawn smaller, the header's
    // captions lie over its boxes.
    resize(QSize(1014, 490).expandedTo(minimumSizeHint()));
}

}  // namespace receivables
