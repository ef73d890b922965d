#pragma once
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <memory>

#include "discharge_order/window/frmHBPSCaseRate.h"
#include "session/dialogs/frmCustomMessage.h"
#include "tests/discharge_order/DischargeOrderFixture.h"

// The order window opened on the fixture's visit, its grids filled by the test as entry would leave them.
class CaseRateWindowTest : public DischargeOrderTest {
protected:
    void TearDown() override
    {
        window.reset();
        DischargeOrderTest::TearDown();
    }
    frmHBPSCaseRate& Open()
    {
        window = std::make_unique<frmHBPSCaseRate>();
        session::StayValues opened = stay;
        opened.IdNum = QStringLiteral(" ") + idNum + QStringLiteral(" ");
        window->SetStay(opened, openingUser);
        window->SetPName(QStringLiteral("SANTOS, JUAN REYES"));
        window->Form_Load();
        return *window;
    }
    frmHBPSCaseRate& W() { return *window; }

    // The stay as the chart hands it to the window (its visit number is the fixture's), and the user who
    // signed in at the chart to open it.
    session::StayValues stay;
    QString openingUser;

    static void Put(QTableWidget& grid, int row, int column, const QString& text)
    {
        if (grid.rowCount() <= row)
            grid.setRowCount(row + 1);
        if (!grid.item(row, column))
            grid.setItem(row, column, new QTableWidgetItem);
        grid.item(row, column)->setText(text);
    }
    // A coded row as the code entry leaves it: code, description, package and first-case-rate fees.
    void Code(int row, const QString& icd, const QString& caseRate, const QString& hospitalFee, const QString& professionalFee)
    {
        Put(*W().mshflxICD, row, 1, icd);
        Put(*W().mshflxICD, row, 3, icd + QStringLiteral(" DESCRIPTION"));
        Put(*W().mshflxICD, row, 5, caseRate);
        Put(*W().mshflxICD, row, 6, hospitalFee);
        Put(*W().mshflxICD, row, 7, professionalFee);
    }
    void Doctor(QTableWidget& grid, int row, const QString& code, const QString& name, const QString& amount)
    {
        Put(grid, row, 0, code);
        Put(grid, row, 1, name);
        Put(grid, row, 2, amount);
    }
    // The next `count` runs of the plain message window record their text and close.
    void ExpectNotices(int count = 1)
    {
        if (!notices)
            notices = std::make_shared<QStringList>();
        for (int i = 0; i < count; ++i)
            Ui().OnModal(QStringLiteral("frmCustomMessage"), [list = notices](QDialog& dialog) {
                *list << static_cast<frmCustomMessage&>(dialog).txtMessage->toPlainText();
                dialog.accept();
            });
    }
    // The boxes' and the message window's texts shown since the last call, in order of kind.
    QStringList Shown()
    {
        QStringList shown = BoxTexts().mid(boxesSeen);
        boxesSeen = BoxTexts().size();
        if (notices) {
            shown += *notices;
            notices->clear();
        }
        return shown;
    }

    std::unique_ptr<frmHBPSCaseRate> window;
    std::shared_ptr<QStringList> notices;
    qsizetype boxesSeen = 0;
};
