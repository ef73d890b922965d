-- STATION: the nursing stations' own tables.

-- One row per logged action.
CREATE TABLE STATION..tbStationLogs (
    LogID     INTEGER PRIMARY KEY AUTOINCREMENT,
    Idnum     VARCHAR(30),
    Transdate DATETIME,
    Remarks   VARCHAR(1000),
    UserID    VARCHAR(20),
    Hostname  VARCHAR(50),
    StationID VARCHAR(10)
);

-- The nursing-station settings row; the program reads the first row only and never writes it.
CREATE TABLE STATION..tbNursing_Settings (
    ERClinicalDFSTAT                               BIT,
    ERAutoRemarks                                  VARCHAR(255),
    HideERPatientType                              BIT,
    HideERAssessmentEntry                          BIT,
    HideERPackage                                  BIT,
    HideERPreprinted                               BIT,
    HideERBuildFile                                BIT,
    DisableERRegistrationIfOPD                     BIT,
    ShowERCensusByShift                            BIT,
    ERRateI                                        BIT,
    ShowPrecautions                                BIT,
    DisableERCash                                  BIT,
    EREnableEditOldPxName                          BIT,
    ERDisableSOAOnPending                          BIT,
    ERAllowEditAdmTime                             BIT,
    ERMustDiagnosis                                BIT,
    ERMustComplaints                               BIT,
    ERMustVSRegistration                           BIT,
    ERHideClearanceIn                              BIT,
    NoRequestingAfterFinalNotice                   BIT,
    TagforOR                                       BIT,
    ERPersonalAsCharge                             BIT,
    ShowLBAbnormal                                 BIT,
    ERSuppliesSellingPriceIn                       BIT,
    ERShowZeroOnHand                               BIT,
    AppendDrugDescCharge                           BIT,
    PrintPHCSRequest                               BIT,
    AssessmentMaxItems                             SMALLINT,
    UseMasterSearchPx                              BIT,
    DisableERClassificationTag                     BIT,
    EditVSByAuthor                                 BIT,
    AllowEditDeleteVitalSigns                      BIT,
    ORCategoryAuto                                 BIT,
    ERDOrderCaseRate                               BIT,
    PHICOneDay                                     BIT,
    ERSaveButtonDischargeOrder                     BIT
);

-- The switch table: one row per switch a site sets. Field is the switch's key (the program compares it
-- exactly), value its text, status '1' for an active row.
CREATE TABLE STATION..tbNurseSetup (
    Field  VARCHAR(100),
    value  VARCHAR(255),
    status VARCHAR(1)
);

-- One row per employee: the right codes the employee holds, each preceded by a bar ("|1|2|14|29").
CREATE TABLE STATION..tbNurseUserRights (
    EmployeeID     VARCHAR(20) PRIMARY KEY,
    EmployeeRights VARCHAR(500)
);

-- Ready-made cancellation reasons, listed by STATION..sp_Nurse_Get_CMRemarks for one category.
CREATE TABLE STATION..tbNurseCMRemarks (
    Category INTEGER,
    Code     VARCHAR(10),
    Remarks  VARCHAR(200)
);

-- The problem a visit was tagged with (a PPCODE of BUILD_FILE..tbPatientProblem).
CREATE TABLE STATION..tbPatientProblem (
    IDNum  VARCHAR(20),
    PPCODE VARCHAR(10)
);
CREATE INDEX ixPatientProblemIDNum ON STATION..tbPatientProblem (IDNum);

-- The Patient List: who registered a visit is read from the visit's log rows.
CREATE INDEX ixStationLogsIdnum ON STATION..tbStationLogs (Idnum);
