#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include "session/settings/HospitalSettings.h"
#include "tests/chart/ChartFixture.h"

namespace {

class ChartHeaderTest : public ChartTest {
protected:
    // A room of the rate class.
    void AddRoom(const QString& room, const QString& rateClass, const QString& station = QStringLiteral("2W"))
    {
        InsertRow(QStringLiteral("BUILD_FILE..tbCoRoomClass"), {{"RoomClassID", "RC" + room}, {"RateClass", rateClass}});
        InsertRow(QStringLiteral("BUILD_FILE..tbCoRoom"), {{"RoomID", room}, {"RoomClassID", "RC" + room}, {"StationID", station}});
    }

    void SetNursing(const QVariantMap& values)
    {
        InsertRow(QStringLiteral("STATION..tbNursing_Settings"), values);
        LoadHospitalSettings();
    }

    // What the header load found for the chart's stay, which the chart hands to the windows it opens.
    const session::StayValues& Stay() { return chart::frmFinal::Instance().StayValuesOf(); }
};

TEST_F(ChartHeaderTest, AnErVisitAndAnAdmissionFillTheHeaderEachInItsOwnWay)
{
    const QString hospNum = build::AddPatient(Db(), {.LastName = "REYES", .FirstName = "ANA", .MiddleName = "CRUZ"});
    const QString visit = build::AddErVisit(
        Db(), {.visit = {.HospNum = hospNum, .AdmDate = QDateTime(QDate(2026, 12, 13), QTime(23, 59)),
                         .DcrDate = QDateTime(QDate(2026, 12, 14), QTime(14, 5, 9))}});
    AddRoom(QStringLiteral("305"), QStringLiteral("C"));
    const QString admission = build::AddAdmission(
        Db(), {.HospNum = hospNum, .AdmDate = QDateTime(QDate(2026, 12, 10), QTime(8, 0)),
               .DcrDate = QDateTime(QDate(2026, 12, 14), QTime(14, 5, 9)), .patient = {{"RoomID", "305"}, {"RoomRate", 2500}}});
    // The admission's history names its chief complaint in the singular.
    Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatientHistory SET AdmDiagnosis = 'PNEUMONIA', ChiefComplaint = 'COUGH' "
                                "WHERE IDNum = ?"),
                 {admission});

    chart::frmFinal* chart = &Open(hospNum, visit);
    EXPECT_EQ(chart->txtPatient->text(), QStringLiteral("REYES, ANA CRUZ"));
    EXPECT_EQ(chart->txtRoom->text(), QStringLiteral("ER/OPD"));
    EXPECT_EQ(chart->txtDateDischarged->text(), QStringLiteral("12/14/2026"));
    EXPECT_EQ(chart->txtAccount->text(), QStringLiteral("PERSONAL"));
    EXPECT_EQ(Stay().RoomID, QStringLiteral("OPD"));
    EXPECT_TRUE(Stay().RoomRate.isEmpty());
    EXPECT_EQ(Stay().DaysAdmitted, 1);  // late yesterday counts one day
    EXPECT_FALSE(chart->lblFinal[21]->isHidden());
    EXPECT_TRUE(chart->lblFinal[21]->text().startsWith(QStringLiteral("Service: ")));
    EXPECT_EQ(chart->PatientHeaderValues().txtID, visit);
    session::FormInstance<chart::frmFinal>::Unload();

    chart = &Open(hospNum, admission);
    EXPECT_EQ(chart->txtRoom->text(), QStringLiteral("305"));
    EXPECT_EQ(chart->txtDateDischarged->text(), QStringLiteral("12/14/2026 02:05:09 PM"));
    EXPECT_EQ(Stay().RoomRate, QStringLiteral("2500"));
    EXPECT_EQ(Stay().DaysAdmitted, 4);
    EXPECT_TRUE(chart->lblFinal[21]->isHidden());
    EXPECT_EQ(chart->txtDiagnosis->text(), QStringLiteral("PNEUMONIA"));
    EXPECT_EQ(chart->AdmissionValues().txtChiefComplaints, QStringLiteral("COUGH"));
}

// A name longer than its box is read from its start, for a visit and an admission alike.
TEST_F(ChartHeaderTest, ALongNameShowsItsStart)
{
    const QString hospNum = build::AddPatient(Db(), {.LastName = "DELA CRUZ-VILLANUEVA", .FirstName = "MARIA SANTOS CONCEPCION",
                                                     .MiddleName = "BUENAVENTURA"});
    const QString visit = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum}});
    const QString admission = build::AddAdmission(Db(), {.HospNum = hospNum});
    for (const QString& stay : {visit, admission}) {
        chart::frmFinal& chart = Open(hospNum, stay);
        chart.resize(1024, 700);
        EXPECT_TRUE(chart.txtPatient->text().startsWith(QStringLiteral("DELA CRUZ-VILLANUEVA, MARIA"))) << stay.toStdString();
        EXPECT_EQ(chart.txtPatient->cursorPosition(), 0) << stay.toStdString();
        session::FormInstance<chart::frmFinal>::Unload();
    }
}

TEST_F(ChartHeaderTest, ALowerCaseBMarksAVisitForTheModeTheLabelAndTheRateClass)
{
    const QString hospNum = build::AddPatient(Db(), {.withMaster2 = true, .Philhealth = "1"});
    const QString visit = build::AddErVisit(Db(), {.visit = {.IdNum = "2612345b", .HospNum = hospNum}});
    chart::frmFinal& chart = Open(hospNum, visit);
    EXPECT_EQ(chart.txtRoom->text(), QStringLiteral("ER/OPD"));
    EXPECT_EQ(chart.lblPhilhealth[1]->text(), QStringLiteral("WITH-PHIC "));
    EXPECT_EQ(Stay().RoomClassID, QStringLiteral("A"));  // the ER's rule, not an empty room class
}

struct RateCase {
    const char* name;
    bool admission;
    bool erRateI;
    bool urgentCareSwitch;
    int emergencyCase;
    bool phicChargeSwitch;
    const char* medicareType;
    const char* account;  // "" personal, else a company of that class
    bool hmoSwitch;
    bool vaSwitch;
    const char* rateClass;
    bool va;
};

// The class the chart prices with: an admission its room's ("C"), a visit the ER's rule; then HMO, then VA.
TEST_F(ChartHeaderTest, RateClassFollowsTheStayThenHmoThenVa)
{
    const RateCase cases[] = {
        {"admission keeps its room's class", true, false, false, 1, false, "", "", false, false, "C", false},
        {"admission of an HMO", true, false, false, 1, false, "", "P", true, false, "H", false},
        {"visit, ERRateI off, no PhilHealth charge", false, false, false, 1, true, "", "", false, false, "A", false},
        {"visit, ERRateI off, PhilHealth charge", false, false, false, 1, true, "IP", "", false, false, "I", false},
        {"visit, ERRateI on, urgent care at A", false, true, true, 1, false, "", "", false, false, "A", false},
        {"visit, ERRateI on, urgent care switch off", false, true, false, 1, false, "", "", false, false, "I", false},
        {"visit, ERRateI on, not an emergency", false, true, true, 0, false, "", "", false, false, "I", false},
        {"visit of an HMO, switch off", false, false, false, 1, false, "", "P", false, false, "A", false},
        {"visit of an HMO", false, false, false, 1, false, "", "P", true, false, "H", false},
        {"visit of a VA account", false, false, false, 1, false, "", "V", true, true, "H", true},
        {"VA account, switch off", false, false, false, 1, false, "", "V", false, false, "A", false},
    };
    AddRoom(QStringLiteral("401"), QStringLiteral("C"));
    const QString hmo = build::AddCompany(Db(), {.Class = "P"});
    const QString va = build::AddCompany(Db(), {.Class = "V"});
    for (const RateCase& c : cases) {
        SCOPED_TRACE(c.name);
        Db().Execute(QStringLiteral("DELETE FROM STATION..tbNursing_Settings"));
        SetNursing({{"ERRateI", c.erRateI ? 1 : 0}});
        SetSwitch(QStringLiteral("ERRateAUrgentCare"), c.urgentCareSwitch ? "1" : "0");
        SetSwitch(QStringLiteral("ERPxPHICAmountCharge"), c.phicChargeSwitch ? "1" : "0");
        SetSwitch(QStringLiteral("EnableERHMORate"), c.hmoSwitch ? "1" : "0");
        SetSwitch(QStringLiteral("VAMarkUp"), c.vaSwitch ? "1" : "0");
        const QString account = *c.account == 'P' ? hmo : *c.account == 'V' ? va : QString();
        const QString hospNum = build::AddPatient(Db());
        const QString idNum =
            c.admission
                ? build::AddAdmission(Db(), {.HospNum = hospNum, .AccountNum = account, .patient = {{"RoomID", "401"}}})
                : build::AddErVisit(Db(), {.visit = {.HospNum = hospNum, .AccountNum = account, .MedicareType = c.medicareType},
                                           .isEmergencyCase = c.emergencyCase});
        chart::frmFinal& chart = Open(hospNum, idNum);
        EXPECT_EQ(Stay().RoomClassID, QLatin1String(c.rateClass));
        EXPECT_EQ(chart.IsVAPatient, c.va);
        session::FormInstance<chart::frmFinal>::Unload();
    }
}

struct LabelCase {
    const char* name;
    bool admission;
    const char* medicareType;  // the membership: "" none
    int masterFlag;            // -1 no tbMaster2 row
    const char* label;
};

TEST_F(ChartHeaderTest, PhilhealthLabelByStayAndMasterFlag)
{
    InsertRow(QStringLiteral("MEDICARE..tbAdmPHICTable"), {{"PHICCode", "MM"}, {"PHICDescription", "MEMBER"}});
    const LabelCase cases[] = {
        {"admission without a membership", true, "", 1, "NON-PHIC "},
        {"admission of a member", true, "MM", -1, "MEMBER "},
        {"visit whose flag is 0", false, "MM", 0, "NON-PHIC "},
        {"visit whose flag is 1", false, "", 1, "WITH-PHIC "},
        {"visit without a master row or membership", false, "", -1, "NON-PHIC "},
        {"visit without a master row, a member", false, "MM", -1, "WITH-PHIC "},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString hospNum = build::AddPatient(
            Db(), {.withMaster2 = c.masterFlag >= 0, .Philhealth = QString::number(std::max(c.masterFlag, 0))});
        const QString idNum = c.admission ? build::AddAdmission(Db(), {.HospNum = hospNum, .patient = {{"MedicareType", c.medicareType}}})
                                          : build::AddErVisit(Db(), {.visit = {.HospNum = hospNum, .MedicareType = c.medicareType}});
        chart::frmFinal& chart = Open(hospNum, idNum);
        EXPECT_EQ(chart.lblPhilhealth[1]->text(), QLatin1String(c.label));
        session::FormInstance<chart::frmFinal>::Unload();
    }
}

// What one stay set never reaches the next chart: the address, the station, the doctor, the account.
TEST_F(ChartHeaderTest, AStayNeverShowsTheValuesOfTheStayLoadedBefore)
{
    const QString first = build::AddPatient(Db(), {.more = {{"HouseStreet", "12 MABINI ST"}}});
    const QString admission = build::AddAdmission(Db(), {.HospNum = first});
    Open(first, admission);
    ASSERT_TRUE(Stay().ChartAddress.contains(QStringLiteral("12 MABINI ST")));
    session::FormInstance<chart::frmFinal>::Unload();

    const QString second = build::AddPatient(Db(), {.more = {{"HouseStreet", "7 RIZAL AVE"}}});
    const QString visit = build::AddErVisit(Db(), {.visit = {.HospNum = second}});
    Open(second, visit);
    EXPECT_TRUE(Stay().ChartAddress.contains(QStringLiteral("7 RIZAL AVE")));
    session::FormInstance<chart::frmFinal>::Unload();

    // A stay that is not on file: the boxes are emptied and the nurse is told.
    Ui().Answer(ui::Button::Ok);
    chart::frmFinal& chart = Open(second, QStringLiteral("9999999"));
    EXPECT_EQ(Ui().Boxes().back().text, QStringLiteral("The admission or visit 9999999 was not found."));
    EXPECT_TRUE(chart.txtPatient->text().isEmpty());
    EXPECT_TRUE(Stay().ChartAddress.isEmpty());
    EXPECT_TRUE(Stay().StationDescription.isEmpty());
    EXPECT_TRUE(chart.ChartAccountNumber.isEmpty());
    EXPECT_EQ(Stay().DaysAdmitted, 0);
    EXPECT_EQ(chart.lblPhilhealth[1]->text(), QStringLiteral("NON-PHIC "));
}

TEST_F(ChartHeaderTest, OrderListsFollowTheAccountsDepartmentsAndTheCashRules)
{
    const QString hospNum = build::AddPatient(Db());
    const QString admission = build::AddAdmission(Db(), {.HospNum = hospNum, .patient2 = {{"OkeyLab", 0}, {"OkeyXray", 1}}});
    chart::frmFinal* chart = &Open(hospNum, admission);
    EXPECT_FALSE(chart->lstListLaboratory->isEnabled());
    EXPECT_FALSE(chart->cmdLabMore->isEnabled());
    EXPECT_TRUE(chart->lstListXray->isEnabled());
    session::FormInstance<chart::frmFinal>::Unload();

    // A walk-in visit is priced at the cash rate type "A": its lists and the two supply buttons close.
    const QString walkIn = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum}, .PatientClassification = "W"});
    chart = &Open(hospNum, walkIn);
    for (QWidget* control : std::initializer_list<QWidget*>{chart->lstListLaboratory, chart->lstListXray, chart->lstListUltra,
                                                            chart->lstListOthers, chart->cmdNextPatient[1], chart->cmdNextPatient[2]})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    session::FormInstance<chart::frmFinal>::Unload();

    InsertRow(QStringLiteral("PATIENT_DATA..tbHospitalInfo"), {{"isAllowERPostChargesIfCashBasis", 1}});
    LoadHospitalSettings();
    chart = &Open(hospNum, walkIn);
    EXPECT_TRUE(chart->lstListLaboratory->isEnabled());
    EXPECT_TRUE(chart->lstListOthers->isEnabled());
    EXPECT_TRUE(chart->cmdNextPatient[1]->isEnabled());
}

TEST_F(ChartHeaderTest, RoomTransferIsToldAndRemembered)
{
    AddRoom(QStringLiteral("305"), QStringLiteral("C"), QStringLiteral("3W"));
    const QString hospNum = build::AddPatient(Db());
    const QString admission = build::AddAdmission(Db(), {.HospNum = hospNum, .patient = {{"RoomID", "201"}}});
    chart::frmFinal& chart = Open(hospNum, admission);
    chart.CheckPatientRoom();
    EXPECT_FALSE(chart.RoomTransferFound);

    Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET RoomID = ? WHERE IDNum = ?"), {QStringLiteral("305"), admission});
    Ui().Answer(ui::Button::Ok);
    chart.CheckPatientRoom();
    EXPECT_TRUE(chart.RoomTransferFound);
    EXPECT_EQ(Ui().Boxes().back().text, QStringLiteral("Patient is transfered to room 305  -3W."));
}

}  // namespace
