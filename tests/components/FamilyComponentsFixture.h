#pragma once
#include "tests/support/PickKeyForTests.h"
#include "components/codes/CodeFinder.h"
#include "components/codes/DiseaseCodes.h"
#include "components/personfinder/PersonFinder.h"
#include <QTableWidget>

#include "components/KeyFilter.h"
#include "components/frmPickList.h"
#include "session/mainwindow/FamilyComponents.h"
#include "session/core/ProgramState.h"
#include "tests/support/ErTest.h"

// The family's components as start-up makes, sets up and connects them, over the test's hospital: the
// windows reach them the same way, through App().components.
class FamilyComponentsTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        session::App().site.HospitalName = QStringLiteral("TEST HOSPITAL");
        session::CreateFamilyComponents();
        session::SetUpCodeSearch();
        session::ConnectFamilyComponents([this] { return CurrentUser().ConnectionString(); });
    }

    session::FamilyComponents& Components() { return session::App().components; }
    PersonFinder::clsPatientSearch& PatientSearch() { return *Components().PatientSearch(PickKeyForTests()); }
    CodeFinder::clsCodeSearch& CodeSearch() { return *Components().CodeSearch; }

    // The user's answer in the next pick list of that name: the line whose first column holds the text,
    // or no choice at all when the text is empty. The lines offered are kept for the test to read.
    void ScriptPick(const QString& window, const QString& firstColumn, QStringList* offered = nullptr)
    {
        Ui().OnModal(window, [firstColumn, offered](QDialog& dialog) {
            auto& list = static_cast<components::frmPickList&>(dialog);
            if (offered) {
                for (int r = 0; r < list.Rows(); ++r)
                    offered->append(list.Text(r, 0));
            }
            if (firstColumn.isEmpty()) {
                list.reject();
                return;
            }
            ASSERT_TRUE(list.SelectRow(0, firstColumn)) << firstColumn.toStdString();
            list.cmdOK_Click();
        });
    }
};
