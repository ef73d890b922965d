#pragma once
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include "components/codes/CodeFinder.h"
#include "components/visits/WardTasks.h"
#include "nursing/profile/ClinicalSummaryPage.h"
#include "nursing/profile/ProfilePage.h"
#include "nursing/profile/ProfileWiring.h"
#include "nursing/profile/VQHistoryControls.h"
#include "nursing/profile/VQPhysicalExam.h"
#include "tests/chart/ChartFixture.h"

// The chart with the profile pages plugged in as the program plugs them, the test user holding right
// "11", every profile box answered by the scripted user.
class ProfileTest : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        auto& components = session::App().components;
        components.ConfinementList = std::make_shared<WardTasks::clsConfinement>();
        components.ConfinementResultList = std::make_shared<WardTasks::clsConfinementResults>();
        components.CodeSearch = std::make_shared<CodeFinder::clsCodeSearch>();
        nursing::WireProfilePages();
        SetRights(QStringLiteral("|11"));
        session::App().site.HospitalName = QStringLiteral("ST. TEST GENERAL HOSPITAL");
        session::App().site.HospitalAddress = QStringLiteral("1 TEST STREET");
    }

    // The chart of the stay opened on the profile tab, whose choice loads the profile.
    nursing::profile::ProfilePage& OpenProfile(const QString& hospNum, const QString& idNum, bool inPatients = false)
    {
        ListShows(inPatients);
        chart::frmFinal& chart = Open(hospNum, idNum);
        chart.tabSSTab1->setCurrentIndex(chart::kTabPatientProfile);
        return *nursing::profile::ProfilePageOf(chart);
    }

    // Signs the test user in and presses Save; the success box is answered.
    void Save(nursing::profile::ProfilePage& page, bool expectSuccess = true)
    {
        ScriptValidation(true);
        Ui().Answer(ui::Button::Ok);
        page.cmdSaveprofile->click();
        if (expectSuccess) {
            ASSERT_FALSE(Ui().Boxes().isEmpty());
            EXPECT_EQ(Ui().Boxes().last().text, QStringLiteral("Patient Profile Successfully Updated."));
        }
    }

    // Every row of the tables the profile writes, as text, to compare before and after. A NULL reads as
    // an empty text: the boxes show both alike, and a save writes what they show.
    std::string Snapshot(const QStringList& ignoredColumns = {})
    {
        QStringList rows;
        const char* const tables[] = {"PATIENT_DATA..tbMasterAllergies", "STATION..tbNurseProfile", "PATIENT_DATA..tbOutPatientHistory",
                                      "PATIENT_DATA..tbPatientHistory", "PATIENT_DATA..tbPatientConditions"};
        for (const char* table : tables) {
            db::Recordset rs = Db().Open(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(table)));
            for (; !rs.Eof(); rs.MoveNext()) {
                QStringList cells{QLatin1String(table)};
                for (int c = 0; c < rs.FieldCount(); ++c)
                    if (rs.FieldName(c) != QLatin1String("ConditionID") && !ignoredColumns.contains(rs.FieldName(c)))
                        cells << rs.FieldName(c) + QLatin1Char('=') + rs.Text(c);
                rows << cells.join(u'|');
            }
        }
        rows.sort();
        return rows.join(u'\n').toStdString();
    }

    // The first row's columns joined by "|".
    QString Row(const QString& sql, const db::Params& params = {})
    {
        db::Recordset rs = Db().Open(sql, params);
        if (rs.Eof())
            return QStringLiteral("<none>");
        QStringList cells;
        for (int c = 0; c < rs.FieldCount(); ++c)
            cells << rs.Text(c);
        return cells.join(u'|');
    }
};
