// The site settings and the discharge-order settings: what each load resets, what it keeps, and how each
// column converts.
#include "platform/server/EmbeddedServer.h"
#include "session/core/ProgramState.h"
#include "tests/support/ErTest.h"
#include "session/settings/clsParameters.h"
#include "session/settings/HospitalSettings.h"
#include "session/settings/DischargeOrderSettings.h"

namespace {

using session::App;

const QString kHospital = QStringLiteral("PATIENT_DATA..tbHospitalInfo");
const QString kStation = QStringLiteral("STATION..tbNursing_Settings");

class SiteSettingsTest : public ErTest {
protected:
    void SetHospital(const QVariantMap& values)
    {
        Db().Execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbHospitalInfo"));
        InsertRow(kHospital, values);
    }
    void SetStation(const QVariantMap& values)
    {
        Db().Execute(QStringLiteral("DELETE FROM STATION..tbNursing_Settings"));
        InsertRow(kStation, values);
    }
    void AddSwitch(const QString& key, const QString& value)
    {
        InsertRow(QStringLiteral("STATION..tbNurseSetup"),
                  {{QStringLiteral("Field"), key}, {QStringLiteral("value"), value}, {QStringLiteral("status"), "1"}});
    }
};

TEST_F(SiteSettingsTest, SiteCodeIsTheClientNameUpperCasedAndTrimmed)
{
    const struct {
        QVariant clientName;
        QString siteCode;
    } cases[] = {
        {" brlo ", "BRLO"},
        {"Vq", "VQ"},
        {"", ""},
        {QVariant(), "KORBY"},  // Null: the previous load's code stands
    };
    for (const auto& c : cases) {
        App().site.SiteCode = QStringLiteral("KORBY");
        SetHospital({{"ClientName", c.clientName}});
        LoadHospitalSettings();
        EXPECT_EQ(App().site.SiteCode, c.siteCode) << '"' << c.clientName.toString().toStdString() << '"';
    }
}

TEST_F(SiteSettingsTest, FullRowsFillEverySettingByItsKind)
{
    SetHospital({{"Company", "ST. JUDE'S HOSPITAL"},
                 {"Address1", "1 Main St."},
                 {"PhoneNum", "555-0100"},
                 {"ClientName", "vq"},
                 {"MTSServerName", "APPSERVER"},
                 {"Bygeneric", 1},
                 {"IsShowAmount", 1},
                 {"IsPrintChargeSlip", 0},
                 {"PSIOxygenComputationType", 1},
                 {"CashStatRate", 12.5},
                 {"Seafarer", 1}});
    SetStation({{"ERAutoRemarks", "FOR ER"},
                {"ShowPrecautions", 1},
                {"ERRateI", 1},
                {"AssessmentMaxItems", 15},
                {"DisableERClassificationTag", 0}});
    LoadHospitalSettings();
    EXPECT_EQ(App().site.HospitalName, "ST. JUDE'S HOSPITAL");
    EXPECT_EQ(App().site.HospitalAddress, "1 Main St.");
    EXPECT_EQ(App().site.HospitalPhone, "555-0100");
    EXPECT_EQ(App().site.SiteCode, "VQ");
    const session::HospitalSettings& s = session::SiteSettings();
    EXPECT_EQ(s.MTSServerName, "APPSERVER");
    EXPECT_TRUE(s.Bygeneric);
    EXPECT_TRUE(s.IsShowAmount);
    EXPECT_FALSE(s.IsPrintChargeSlip);
    EXPECT_EQ(s.PSIOxygenComputationType, 1);
    EXPECT_DOUBLE_EQ(s.CashStatRate, 12.5);
    EXPECT_TRUE(s.Seafarer);
    EXPECT_EQ(s.ERAutoRemarks, "FOR ER");
    EXPECT_EQ(s.ShowPrecautions, "True");
    EXPECT_TRUE(s.ERRateI);
    EXPECT_EQ(s.AssessmentMaxItems, 15);
    EXPECT_FALSE(s.DisableERClassificationTag);
    EXPECT_TRUE(Ui().Boxes().isEmpty());
}

TEST_F(SiteSettingsTest, NullOrUnconvertibleColumnResetsOrKeepsAsEachSettingSays)
{
    // What an earlier load left.
    App().site.HospitalName = QStringLiteral("OLD NAME");
    session::SiteSettings().Bygeneric = true;
    session::SiteSettings().CashStatRate = 7.5;
    session::SiteSettings().MTSServerName = QStringLiteral("OLDSERVER");
    session::SiteSettings().IsShowAmount = true;
    session::SiteSettings().PSIOxygenComputationType = 3;
    session::SiteSettings().ERAutoRemarks = QStringLiteral("OLD REMARKS");
    session::SiteSettings().ShowPrecautions = QStringLiteral("True");
    session::SiteSettings().NotAdministeredCheckOn = true;

    // A Null, text in a bit column, or a number that does not fit 16 bits. The server refuses text in a bit
    // or float column, and 70000 in a SMALLINT one: the columns that hold them here are text and INT, as a
    // site's older table may have them.
    Db().Execute(QStringLiteral("DROP TABLE PATIENT_DATA..tbHospitalInfo"));
    Db().Execute(QStringLiteral("CREATE TABLE PATIENT_DATA..tbHospitalInfo (Company VARCHAR(100), Bygeneric VARCHAR(5), "
                                "CashStatRate VARCHAR(10), MTSServerName VARCHAR(50), IsShowAmount VARCHAR(5), "
                                "PSIOxygenComputationType INT)"));
    SetHospital({{"Company", QVariant()},
                 {"Bygeneric", "Y"},
                 {"CashStatRate", "n/a"},
                 {"MTSServerName", QVariant()},
                 {"IsShowAmount", "Y"},
                 {"PSIOxygenComputationType", 70000}});
    SetStation({{"ERAutoRemarks", QVariant()}, {"ShowPrecautions", QVariant()}});
    LoadHospitalSettings();

    const session::HospitalSettings& s = session::SiteSettings();
    EXPECT_EQ(App().site.HospitalName, "OLD NAME");  // kept
    EXPECT_TRUE(s.Bygeneric);                         // kept
    EXPECT_DOUBLE_EQ(s.CashStatRate, 7.5);            // kept
    EXPECT_EQ(s.MTSServerName, "OLDSERVER");          // kept
    EXPECT_FALSE(s.IsShowAmount);                     // reset off
    EXPECT_EQ(s.PSIOxygenComputationType, 0);         // reset 0
    EXPECT_EQ(s.ERAutoRemarks, "");                   // a Null reads as empty text
    EXPECT_EQ(s.ShowPrecautions, "False");            // reset "False"
    EXPECT_FALSE(s.NotAdministeredCheckOn);
    EXPECT_TRUE(Ui().Boxes().isEmpty());
}

TEST_F(SiteSettingsTest, MissingColumnsAndAMissingStationTableLeaveTheResetOrKeptValues)
{
    Db().Execute(QStringLiteral("DROP TABLE PATIENT_DATA..tbHospitalInfo"));
    Db().Execute(QStringLiteral("CREATE TABLE PATIENT_DATA..tbHospitalInfo (Company VARCHAR(100), ClientName VARCHAR(20))"));
    InsertRow(kHospital, {{"Company", "SMALL HOSPITAL"}, {"ClientName", "duv"}});
    Db().Execute(QStringLiteral("DROP TABLE STATION..tbNursing_Settings"));
    AddSwitch(QStringLiteral("ERRequireHouseStreet"), QStringLiteral("1"));
    App().site.HospitalAddress = QStringLiteral("OLD ADDRESS");
    session::SiteSettings().isMarkUp = true;
    session::SiteSettings().IsShowAmount = true;
    session::SiteSettings().ERRateI = true;

    LoadHospitalSettings();

    EXPECT_EQ(App().site.HospitalName, "SMALL HOSPITAL");
    EXPECT_EQ(App().site.SiteCode, "DUV");
    EXPECT_EQ(App().site.HospitalAddress, "OLD ADDRESS");
    EXPECT_TRUE(session::SiteSettings().isMarkUp);
    EXPECT_FALSE(session::SiteSettings().IsShowAmount);
    EXPECT_FALSE(session::SiteSettings().ERRateI);
    EXPECT_TRUE(session::SiteSettings().DisableERClassificationTag);
    EXPECT_EQ(session::SiteSettings().ShowPrecautions, "False");
    EXPECT_TRUE(session::Switches().RequireHouseStreet()) << "the switch table still loads";
    EXPECT_TRUE(Ui().Boxes().isEmpty());
}

TEST_F(SiteSettingsTest, StationColumnDecidesAllowZeroOnHandWhenItIsReadable)
{
    const struct {
        QVariant hospital;
        QVariant station;
        bool expected;
    } cases[] = {
        {1, 0, false},
        {0, 1, true},
        {1, QVariant(), true},
        {0, QVariant(), false},
    };
    for (const auto& c : cases) {
        SetHospital({{"AllowZeroOnHand", c.hospital}});
        SetStation({{"ERShowZeroOnHand", c.station}});
        LoadHospitalSettings();
        EXPECT_EQ(session::SiteSettings().AllowZeroOnHand, c.expected)
            << "hospital " << c.hospital.toString().toStdString() << ", station " << c.station.toString().toStdString();
    }
}

TEST_F(SiteSettingsTest, RadioReasonSwitchRowOverridesTheHospitalColumn)
{
    const struct {
        int column;
        const char* switchValue;  // nullptr: no switch row
        bool expected;
    } cases[] = {{1, "0", false}, {1, nullptr, true}, {0, "1", true}, {1, "Y", false}};
    for (const auto& c : cases) {
        Db().Execute(QStringLiteral("DELETE FROM STATION..tbNurseSetup"));
        SetHospital({{"blnRequireRadioReason", c.column}});
        if (c.switchValue)
            AddSwitch(QStringLiteral("ERRequireRadioReason"), QString::fromLatin1(c.switchValue));
        LoadHospitalSettings();
        EXPECT_EQ(session::SiteSettings().blnRequireRadioReason, c.expected)
            << "column " << c.column << ", switch " << (c.switchValue ? c.switchValue : "none");
    }
}

TEST_F(SiteSettingsTest, AReloadShowsChangesMadeWhileTheProgramRuns)
{
    SetHospital({{"Company", "RIVERSIDE"}, {"ClientName", "DEMO"}, {"IsShowAmount", 1}});
    SetStation({{"TagforOR", 0}});
    AddSwitch(QStringLiteral("ERRequireMobileNo"), QStringLiteral("1"));
    LoadHospitalSettings();
    ASSERT_TRUE(session::SiteSettings().IsShowAmount);
    ASSERT_TRUE(session::Switches().RequireMobileNo());

    // Another workstation's administrator changes the rows.
    auto other = OpenSecondWorkstation();
    other->Execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET Company = 'RIVERSIDE MEDICAL', IsShowAmount = 0"));
    other->Execute(QStringLiteral("UPDATE STATION..tbNursing_Settings SET TagforOR = 1"));
    other->Execute(QStringLiteral("UPDATE STATION..tbNurseSetup SET status = '0'"));
    LoadHospitalSettings();

    EXPECT_EQ(App().site.HospitalName, "RIVERSIDE MEDICAL");
    EXPECT_FALSE(session::SiteSettings().IsShowAmount);
    EXPECT_TRUE(session::SiteSettings().TagforOR);
    EXPECT_FALSE(session::Switches().RequireMobileNo());
}

TEST_F(SiteSettingsTest, OnlyTheFirstRowOfEachTableCounts)
{
    InsertRow(kHospital, {{"ClientName", "BRLO"}});
    InsertRow(kHospital, {{"ClientName", "JXP"}});
    LoadHospitalSettings();
    EXPECT_EQ(App().site.SiteCode, "BRLO");
}

TEST_F(SiteSettingsTest, DemoHospitalShowsTheCommonLayout)
{
    server::LoadDemoData(Db());
    LoadHospitalSettings();
    LoadDischargeOrderSettings();
    EXPECT_FALSE(App().site.HospitalName.isEmpty());
    EXPECT_FALSE(App().site.HospitalAddress.isEmpty());
    for (const char* site : {"BRLO", "JXP", "VQ", "TOVE", "PEVLO", "KORBY", "DUV", "ZELT", "NYBOR", "RUZ", "GYF", "TAVEN",
                             "WOQ", "WIMBER", "KLU", "BOSKE", "OJD", "HUDRA", "GELTRO", "VOLQEN", "PRUNT", "XOMP", "YOPH"})
        EXPECT_NE(App().site.SiteCode, QLatin1String(site));
    EXPECT_FALSE(App().site.SiteCode.isEmpty());
    EXPECT_TRUE(Ui().Boxes().isEmpty());
}

class DischargeOrderSettingsTest : public SiteSettingsTest {
protected:
    static QList<bool> All()
    {
        const session::DischargeOrderSettings& d = session::DischargeOrder();
        return {d.MultipleDxNurseCaseRate, d.UseICDNurseDischarge, d.IsAutoSavingOfDischargeOrderDateTime,
                d.ERClearFinalDiag,        d.RequireCaseRateTag,   d.RequireNurseMedicalFee,
                d.IsAllowBillingCheckListEntry, d.ERDOrderCaseRate, d.PHICOneDay,
                d.ERSaveButtonDischargeOrder};
    }
    void SetAllOn()
    {
        session::DischargeOrderSettings& d = session::DischargeOrder();
        d = {true, true, true, true, true, true, true, true, true, true};
    }
};

TEST_F(DischargeOrderSettingsTest, TenSettingsAreReadFromTheirTwoRows)
{
    // "Y" is no bit to the server: the flag that holds it is a text column, as a site's older table may have it.
    Db().Execute(QStringLiteral("DROP TABLE PATIENT_DATA..tbHospitalInfo"));
    Db().Execute(QStringLiteral("CREATE TABLE PATIENT_DATA..tbHospitalInfo (MultipleDxNurseCaseRate BIT, UseICDNurseDischarge BIT, "
                                "IsAutoSavingOfDischargeOrderDateTime BIT, ERClearFinalDiag BIT, RequireCaseRateTag BIT, "
                                "RequireNurseMedicalFee VARCHAR(5), IsAllowBillingCheckListEntry BIT)"));
    SetHospital({{"MultipleDxNurseCaseRate", 1},
                 {"UseICDNurseDischarge", 0},
                 {"IsAutoSavingOfDischargeOrderDateTime", 1},
                 {"ERClearFinalDiag", 1},
                 {"RequireCaseRateTag", QVariant()},
                 {"RequireNurseMedicalFee", "Y"},
                 {"IsAllowBillingCheckListEntry", 1}});
    SetStation({{"ERDOrderCaseRate", 1}, {"PHICOneDay", 1}, {"ERSaveButtonDischargeOrder", 0}});
    SetAllOn();
    LoadDischargeOrderSettings();
    EXPECT_EQ(All(), (QList<bool>{true, false, true, true, false, false, true, true, true, false}));
}

TEST_F(DischargeOrderSettingsTest, EmptyTablesOrAMissingColumnLeaveTheirSettingsOff)
{
    SetAllOn();
    LoadDischargeOrderSettings();
    EXPECT_EQ(All(), QList<bool>(10, false));

    // An older hospital table with only some of the columns: the missing ones stay off, the present are read.
    Db().Execute(QStringLiteral("DROP TABLE PATIENT_DATA..tbHospitalInfo"));
    Db().Execute(QStringLiteral("CREATE TABLE PATIENT_DATA..tbHospitalInfo (MultipleDxNurseCaseRate BIT, ERClearFinalDiag BIT)"));
    InsertRow(kHospital, {{"MultipleDxNurseCaseRate", 1}, {"ERClearFinalDiag", 1}});
    SetStation({{"PHICOneDay", 1}});
    SetAllOn();
    LoadDischargeOrderSettings();
    EXPECT_EQ(All(), (QList<bool>{true, false, false, true, false, false, false, false, true, false}));

    // A table that cannot be read at all leaves all of its settings off.
    Db().Execute(QStringLiteral("DROP TABLE PATIENT_DATA..tbHospitalInfo"));
    SetAllOn();
    LoadDischargeOrderSettings();
    EXPECT_EQ(All(), (QList<bool>{false, false, false, false, false, false, false, false, true, false}));

    // Neither table: every setting off, so the chart opens the order without case rates.
    Db().Execute(QStringLiteral("DROP TABLE STATION..tbNursing_Settings"));
    SetAllOn();
    LoadDischargeOrderSettings();
    EXPECT_EQ(All(), QList<bool>(10, false));
    EXPECT_TRUE(Ui().Boxes().isEmpty());
}

TEST_F(DischargeOrderSettingsTest, LoadsTheSwitchTableAgainAtItsEnd)
{
    AddSwitch(QStringLiteral("ERFeeOnDCRNotice"), QStringLiteral("1"));
    LoadDischargeOrderSettings();
    EXPECT_TRUE(session::Switches().ERFeeOnDCRNotice());
}

}  // namespace
