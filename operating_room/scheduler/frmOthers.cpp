#include "operating_room/scheduler/frmOthers.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/ui/Named.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramReset.h"
#include "platform/ui/EscapeKey.h"

namespace operating_room {

using ui::Named;

namespace {

QHash<QString, chart::ORClearance>& Marks()
{
    static QHash<QString, chart::ORClearance> marks;
    static QHash<QString, chart::ORClearance>& kept = session::ResetWithProgramState(marks);
    return kept;
}

QString StayKey(const QString& idNum)
{
    return idNum.trimmed().toUpper();
}

// 1 for the plus option, 2 for the minus one; the value kept when neither is chosen.
int Choice(const std::array<QRadioButton*, 2>& options, int kept)
{
    return options[0]->isChecked() ? 1 : options[1]->isChecked() ? 2 : kept;
}

}  // namespace

frmOthers::frmOthers()
{
    setObjectName(QStringLiteral("frmOthers"));
    setWindowTitle(QStringLiteral("CLEARANCE DETAILS"));
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("CLEARANCE DETAILS"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    heading->setFont(bold);
    heading->setAlignment(Qt::AlignCenter);
    layout->addWidget(heading);

    const auto frame = [&](const QString& caption, std::array<QRadioButton*, 2>& options, const QString& name, const QString& plus,
                           const QString& minus, QLineEdit** box, const QString& boxName) {
        auto* group = new QGroupBox(caption, this);
        auto* row = new QHBoxLayout(group);
        options[0] = Named(new QRadioButton(plus, group), name + QStringLiteral("(0)"));
        options[1] = Named(new QRadioButton(minus, group), name + QStringLiteral("(1)"));
        row->addWidget(options[0]);
        row->addWidget(options[1]);
        if (box) {
            *box = Named(new QLineEdit(group), boxName);
            row->addWidget(*box, 1);
        } else {
            row->addStretch(1);
        }
        layout->addWidget(group);
    };
    frame(QStringLiteral("CON Clearance"), opt1, QStringLiteral("opt1"), QStringLiteral("CON ( + )"), QStringLiteral("CON ( - )"), nullptr, {});
    frame(QStringLiteral("B.O Clearance"), opt2, QStringLiteral("opt2"), QStringLiteral("BO ( + )"), QStringLiteral("BO ( - )"), &txtBO,
          QStringLiteral("txtBO"));
    frame(QStringLiteral("Blood Clearance"), opt3, QStringLiteral("opt3"), QStringLiteral("BLOOD ( + )"), QStringLiteral("BLOOD ( - )"),
          &txtBlood, QStringLiteral("txtBlood"));
    frame(QStringLiteral("CP/P Clearance"), opt4, QStringLiteral("opt4"), QStringLiteral("CP/P ( + )"), QStringLiteral("CP/P ( - )"), nullptr,
          {});
    cmdExit = Named(new QPushButton(QStringLiteral("&Accept"), this), QStringLiteral("cmdExit"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdExit);
    layout->addLayout(buttons);
    setMinimumWidth(420);

    for (int index : {0, 1}) {
        connect(opt2[std::size_t(index)], &QRadioButton::clicked, this, [this, index] { opt2_Click(index); });
        connect(opt3[std::size_t(index)], &QRadioButton::clicked, this, [this, index] { opt3_Click(index); });
    }
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
    // Only Accept keeps the marks and texts: the close box asks before they are dropped.
    ui::AskBeforeDroppingTypedWork(*this, QStringLiteral("Are you sure you want to leave Clearance Details? What you marked will not be kept."));
}

frmOthers& frmOthers::Instance() { return session::FormInstance<frmOthers>::Get(); }

void frmOthers::Open(const QString& idNum)
{
    session::FormInstance<frmOthers>::ShowModal([&](frmOthers& form) { form.IdNum = idNum; });
}

void frmOthers::opt2_Click(int index)
{
    Marks()[StayKey(IdNum)].bo = index == 0 ? 1 : 2;
}

void frmOthers::opt3_Click(int index)
{
    Marks()[StayKey(IdNum)].blood = index == 0 ? 1 : 2;
}

void frmOthers::cmdExit_Click()
{
    chart::ORClearance& marks = Marks()[StayKey(IdNum)];
    marks.con = Choice(opt1, marks.con);
    marks.bo = Choice(opt2, marks.bo);
    marks.blood = Choice(opt3, marks.blood);
    marks.cpp = Choice(opt4, marks.cpp);
    marks.strBlood = txtBlood->text();
    marks.strBO = txtBO->text();
    accept();
}

chart::ORClearance ClearanceOf(const QString& idNum)
{
    return Marks().value(StayKey(idNum));
}

void ClearClearance(const QString& idNum)
{
    Marks().remove(StayKey(idNum));
}

void ClearanceDetails(const QString& idNum, bool checked)
{
    if (checked)
        frmOthers::Open(idNum);
    else
        ClearClearance(idNum);
}

}  // namespace operating_room
