#pragma once
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTextEdit>
#include <map>
#include <memory>

#include "components/codes/CodeFinder.h"
#include "discharge_instructions/sheet/frmDCRInstructionMedicationSheetNew.h"
#include "session/alerts/AlertValues.h"
#include "session/itemgrid/ItemEntryGrid.h"
#include "session/itemgrid/ItemGridModel.h"
#include "tests/discharge_instructions/SheetFixture.h"

// The code look-up as the nurse answers it: a typed text the test lists is picked, any other finds nothing.
class ScriptedCodeSearch : public CodeFinder::clsCodeSearch {
public:
    bool SearchListing(const QString& searchText, qint32 kind) override
    {
        searched << QStringLiteral("%1:%2").arg(kind).arg(searchText);
        DoctorRecord = {};
        DosageRecord = {};
        const auto found = picks.find(searchText);
        if (found == picks.end())
            return false;
        if (kind == CodeFinder::kDoctors) {
            DoctorRecord.ResultCode = QStringLiteral("D100");
            DoctorRecord.LastName = found->second.section(u',', 0, 0) + QStringLiteral("  ");
            DoctorRecord.FirstName = found->second.section(u',', 1).trimmed();
        } else {
            DosageRecord.ResultCode = found->second;
        }
        return true;
    }
    std::map<QString, QString> picks;
    QStringList searched;
};

// The sheet's window on the fixture's visit, opened from the toolbar or from the chart.
class SheetWindowTest : public SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        codes = std::make_shared<ScriptedCodeSearch>();
        session::App().components.CodeSearch = codes;
    }
    void TearDown() override
    {
        window.reset();
        SheetTest::TearDown();
    }
    // The form opened as its opener would: from the list, or from the chart on that visit.
    template <class Form>
    Form& Open(bool fromChart, const QString& id = {}, const QString& hosp = {})
    {
        session::StayValues stay;
        if (fromChart) {
            stay.IdNum = id;
            stay.HospNum = hosp;
        }
        window.reset();
        auto made = std::make_unique<Form>();
        Form& form = *made;
        window = std::move(made);
        form.Form_Load(stay);
        return form;
    }
    frmDCRInstructionMedicationSheetNew& OpenFromToolbar() { return Open<frmDCRInstructionMedicationSheetNew>(false); }
    frmDCRInstructionMedicationSheetNew& OpenFromChart(const QString& id, const QString& hosp)
    {
        return Open<frmDCRInstructionMedicationSheetNew>(true, id, hosp);
    }
    discharge_instructions::DischargeSheet& W() { return *window; }
    itemgrid::ItemEntryGrid& Grid() { return *window->drugGrid; }
    QString Cell(int row, int column) { return window->drugGrid->Grid().TextMatrix(row, column); }
    // The list row showing that visit; -1 when none.
    int ListRow(const QString& id)
    {
        for (int row = 0; row < W().mshFlexDcrList->rowCount(); ++row)
            if (W().mshFlexDcrList->item(row, 1) && W().mshFlexDcrList->item(row, 1)->text() == id)
                return row;
        return -1;
    }
    void Pick(const QString& id)
    {
        const int row = ListRow(id);
        ASSERT_GE(row, 0);
        W().mshFlexDcrList->setCurrentCell(row, 1);
        W().mshFlexDcrList_DblClick();
    }
    // Types into the cell and presses the key there, as the edit box over it would.
    void TypeAndPress(int row, int column, const QString& text, int key = Qt::Key_Return)
    {
        Grid().SetCurrentCell(row, column);
        Grid().mshflexEntry_EnterCell();
        Grid().txtEntry->setText(text);
        Grid().txtEntry_KeyDown(key);
    }

    std::shared_ptr<ScriptedCodeSearch> codes;
    std::unique_ptr<discharge_instructions::DischargeSheet> window;
};
