// The physical-examination panel's CF4 face: the checklist's areas, the "essentially normal" and
// general-survey rules, and the checklist's rows read back and written.
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

#include "nursing/profile/CF4Checklist.h"
#include "nursing/profile/VQPhysicalExam.h"
#include "nursing/shared/NursingTexts.h"
#include "session/core/Errors.h"
#include "platform/ui/MsgBox.h"
#include "session/core/ProgramState.h"
#include "session/shared/database/VisitGuard.h"

namespace nursing::profile {

namespace {

// Clears a radio button even inside its exclusive group.
void Unselect(QRadioButton& option)
{
    QButtonGroup* group = option.group();
    if (group)
        group->setExclusive(false);
    option.setChecked(false);
    if (group)
        group->setExclusive(true);
}

}  // namespace

QWidget* VQPhysicalExam::CreateCF4Face()
{
    fraPECF4Out = new QWidget(this);
    fraPECF4Out->setObjectName(QStringLiteral("fraPECF4Out"));
    auto* face = new QVBoxLayout(fraPECF4Out);
    face->setContentsMargins(0, 0, 0, 0);
    scrlCF4 = new QScrollArea(fraPECF4Out);
    scrlCF4->setObjectName(QStringLiteral("scrlCF4"));
    scrlCF4->setWidgetResizable(true);
    FraCF4PEMain = new QWidget;
    FraCF4PEMain->setObjectName(QStringLiteral("FraCF4PEMain"));
    auto* areasGrid = new QGridLayout(FraCF4PEMain);
    const auto& areas = CF4Areas();
    for (std::size_t a = 0; a < areas.size(); ++a) {
        const CF4Area& area = areas[a];
        auto* frame = new QGroupBox(QLatin1String(area.name), FraCF4PEMain);
        frame->setObjectName(QStringLiteral("fraCF4PE(%1)").arg(a));
        frame->setEnabled(false);
        fraCF4PE[a] = frame;
        auto* grid = new QGridLayout(frame);
        if (a == 0) {
            auto* group = new QButtonGroup(frame);
            int row = 0;
            for (const CF4Finding& finding : area.findings) {
                auto* option = new QRadioButton(QLatin1String(finding.caption), frame);
                option->setObjectName(QStringLiteral("optGS(%1)").arg(finding.index));
                group->addButton(option, finding.index);
                optGS[finding.index] = option;
                grid->addWidget(option, row++, 0);
                connect(option, &QRadioButton::toggled, this, [this] { optGS_Click(); });
            }
            txtGS = new QLineEdit(frame);
            txtGS->setObjectName(QStringLiteral("txtGS"));
            grid->addWidget(txtGS, row, 0);
        } else {
            int row = 0;
            for (const CF4Finding& finding : area.findings) {
                auto* box = new QCheckBox(finding.caption ? QLatin1String(finding.caption) : QString(), frame);
                box->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(area.boxArray)).arg(finding.index));
                box->setVisible(finding.caption != nullptr);
                areaBoxes[a][finding.index] = box;
                grid->addWidget(box, row / 2, row % 2);
                ++row;
                const int areaIndex = int(a);
                connect(box, &QCheckBox::toggled, this, [this, areaIndex] { ApplyEssentiallyNormal(areaIndex); });
            }
            Label11[a - 1] = new QLabel(QStringLiteral("Others"), frame);
            Label11[a - 1]->setObjectName(QStringLiteral("Label11(%1)").arg(a - 1));
            txtOthers[a] = new QPlainTextEdit(frame);
            txtOthers[a]->setObjectName(QStringLiteral("txtOthers(%1)").arg(a));
            txtOthers[a]->setMaximumHeight(48);
            const int next = (row + 1) / 2;
            grid->addWidget(Label11[a - 1], next, 0);
            grid->addWidget(txtOthers[a], next + 1, 0, 1, 2);
        }
        areasGrid->addWidget(frame, int(a) / 2, int(a) % 2);
    }
    scrlCF4->setWidget(FraCF4PEMain);
    face->addWidget(scrlCF4);
    cmdSavePECF4 = new QPushButton(QStringLiteral("Save"), fraPECF4Out);
    cmdSavePECF4->setObjectName(QStringLiteral("cmdSavePECF4"));
    cmdSavePECF4->hide();
    connect(cmdSavePECF4, &QPushButton::clicked, this, [this] { SaveDataCF4(); });
    grdPEList = new QTableWidget(fraPECF4Out);
    grdPEList->setObjectName(QStringLiteral("grdPEList"));
    grdPEList->hide();
    return fraPECF4Out;
}

void VQPhysicalExam::fraPECF4OutStatus()
{
    for (QGroupBox* frame : fraCF4PE)
        frame->setEnabled(true);
}

void VQPhysicalExam::optGS_Click()
{
    if (optGS.at(1)->isChecked()) {
        txtGS->clear();
        txtGS->setEnabled(false);
    } else {
        txtGS->setEnabled(true);
    }
}

void VQPhysicalExam::ApplyEssentiallyNormal(int area)
{
    const CF4Area& rule = CF4Areas()[std::size_t(area)];
    auto& boxes = areaBoxes[std::size_t(area)];
    const bool normal = boxes.at(rule.normalIndex)->isChecked();
    for (auto& [index, box] : boxes) {
        if (index == rule.normalIndex)
            continue;
        if (normal)
            box->setChecked(false);
        box->setEnabled(!normal);
    }
    if (normal)
        txtOthers[std::size_t(area)]->clear();
    txtOthers[std::size_t(area)]->setEnabled(!normal);
    Label11[std::size_t(area - 1)]->setEnabled(!normal);
}

QList<data::ConditionRow> VQPhysicalExam::CF4Rows() const
{
    QList<data::ConditionRow> rows;
    const auto& areas = CF4Areas();
    for (const auto& [index, option] : optGS)
        if (option->isChecked())
            rows.append({QLatin1String(areas[0].name), option->text(), QString::number(index), Backquoted(txtGS->text())});
    for (std::size_t a = 1; a < areas.size(); ++a) {
        const QString name = fraCF4PE[a]->title();
        for (const auto& [index, box] : areaBoxes[a])
            if (box->isChecked())
                rows.append({name, box->text(), QString::number(index), QString()});
        const QString others = txtOthers[a]->toPlainText();
        if (!others.isEmpty())
            rows.append({name, QStringLiteral("OTHERS"), QStringLiteral("X"), Backquoted(others) + QLatin1Char(' ')});
    }
    return rows;
}

void VQPhysicalExam::SaveDataCF4()
{
    modGlobals::TrapVisitRefusal([this] {
        try {
            data::SaveCF4(*session::App().session.connection, visitIdNum_(), CF4Rows(), loadedChecklist_);
            loadedChecklist_ = data::ReadStoredChecklist(*session::App().session.connection, visitIdNum_());
        } catch (const data::ProfileChangedElsewhere& refused) {
            ui::Notify(ui::Icon::Warning, QStringLiteral("Notification"), refused.Text());
        }
    });
}

void VQPhysicalExam::ClearCF4()
{
    for (auto& [index, option] : optGS)
        Unselect(*option);
    txtGS->clear();
    for (std::size_t a = 1; a < areaBoxes.size(); ++a) {
        for (auto& [index, box] : areaBoxes[a])
            box->setChecked(false);
        txtOthers[a]->clear();
    }
    optGS_Click();
}

void VQPhysicalExam::Load_CheckBoxValue()
{
    // Read before what the checklist shows, so that its save can tell another workstation's since.
    loadedChecklist_ = data::ReadStoredChecklist(*session::App().session.connection, visitIdNum_());
    db::Recordset rows = data::CF4Conditions(*session::App().session.connection, visitIdNum_());
    ClearCF4();
    grdPEList->clear();
    grdPEList->setRowCount(rows.RecordCount());
    grdPEList->setColumnCount(rows.FieldCount());
    grdPEList->setHorizontalHeaderLabels(rows.Columns());
    for (int r = 0; !rows.Eof(); rows.MoveNext(), ++r)
        for (int c = 0; c < rows.FieldCount(); ++c)
            grdPEList->setItem(r, c, new QTableWidgetItem(rows.Text(c)));
    // The 4th column holds the area, the 5th the finding, the 8th the text.
    const auto& areas = CF4Areas();
    for (int r = 0; r < grdPEList->rowCount(); ++r) {
        const auto cell = [&](int c) { return grdPEList->item(r, c) ? grdPEList->item(r, c)->text() : QString(); };
        const QString area = cell(3);
        const QString finding = cell(4);
        for (std::size_t a = 0; a < areas.size(); ++a) {
            if (area != fraCF4PE[a]->title())
                continue;
            if (a == 0) {
                for (auto& [index, option] : optGS)
                    if (option->text() == finding) {
                        option->setChecked(true);
                        if (index == 2)
                            txtGS->setText(cell(7));
                    }
                continue;
            }
            if (finding == QLatin1String("OTHERS")) {
                // The save adds one blank after the text; without it a load and a save leave the row as it was.
                QString text = cell(7);
                if (text.endsWith(QLatin1Char(' ')))
                    text.chop(1);
                txtOthers[a]->setPlainText(text);
                continue;
            }
            for (auto& [index, box] : areaBoxes[a])
                if (box->text() == finding && !box->text().isEmpty())
                    box->setChecked(true);
        }
    }
}

}  // namespace nursing::profile
