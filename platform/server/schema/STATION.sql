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
    ERSaveButtonDischargeOrder                     BIT,
    RequireDcrInstructionsBeforeClearance          BIT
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

-- ---------------------------------------------------------------------------------------------------
-- Requests and their checks: the request rows the departments work from, the departments' clearance of
-- a visit and the discharge notices sent to billing; the vital signs the ward-task lists read.
-- ---------------------------------------------------------------------------------------------------

-- One row per request sent from a station to a department; the server numbers it (RequestNum). RecordStatus
-- is empty or NULL while the request is open, 'X' once the department has processed it, 'R' once revoked.
-- The department stamps ProcessDate and ProcessBy when it takes the request, and ResultDate and ResultBy
-- when the result is out.
CREATE TABLE STATION..tbNurseCommunicationFile (
    RequestNum   INTEGER PRIMARY KEY AUTOINCREMENT,
    IDNum        VARCHAR(20),
    HospNum      VARCHAR(20),
    RevenueID    VARCHAR(5),
    ItemID       VARCHAR(20),
    Description  VARCHAR(200),
    Quantity     FLOAT,
    RequestDate  DATETIME,
    RequestBy    VARCHAR(20),
    StationID    VARCHAR(10),
    Stat         VARCHAR(1),
    RecordStatus VARCHAR(1),
    ProcessBy    VARCHAR(20),
    ProcessDate  DATETIME,
    ResultDate   DATETIME,
    ResultBy     VARCHAR(20),
    RevokeBy     VARCHAR(20),
    RevokeDate   DATETIME,
    Remarks      VARCHAR(500),
    toinclude    INT,                -- 1: to be done on a sample sent before
    PRINTGROUP   VARCHAR(100),
    Frequency    VARCHAR(100),
    Administered INT                 -- medicines: 1 once the dose was charted as given
);
-- The last request of an item for a visit comes from the item's own requests, newest first.
CREATE INDEX ixNurseCommunicationItem ON STATION..tbNurseCommunicationFile (IDNum, RevenueID, ItemID, RequestDate);

-- A department's clearance of a visit: after it, the department takes no more requests or charges.
CREATE TABLE STATION..tbNurseDepartmentClearance (
    IDNum     VARCHAR(20),
    RevenueID VARCHAR(5),
    ClearDate DATETIME,
    ClearedBy VARCHAR(20)
);
CREATE INDEX ixDepartmentClearanceIDNum ON STATION..tbNurseDepartmentClearance (IDNum, RevenueID);

-- Discharge orders sent to billing: RECORDSTATUS 'P' pending, 'F' final, 'R' revoked, 'Y' done.
CREATE TABLE STATION..tbNurseDischargeNotice (
    IDNUM        VARCHAR(20),
    HOSPNUM      VARCHAR(20),
    NoticeDate   DATETIME,
    UserID       VARCHAR(20),
    RECORDSTATUS VARCHAR(1),
    -- The order as the discharge order window sends it: 'S' saved, 'F' sent final.
    OrderedDate    DATETIME,
    BillUpTo       DATETIME,
    OperationDate  DATETIME,
    FinalDiagnosis VARCHAR(4000),
    Procedures     VARCHAR(4000),
    MedicalFees    VARCHAR(4000),
    Remarks        VARCHAR(1000),
    PatientName    VARCHAR(150),
    PatientType    VARCHAR(1),
    AutoDateTime   BIT
);
CREATE INDEX ixDischargeNoticeIDNum ON STATION..tbNurseDischargeNotice (IDNUM);

-- The discharge order's professional fees: CASETYPE '1' and '2' the case-rate doctors, '' the others.
CREATE TABLE STATION..tbNurseProfFees (
    IDNUM       VARCHAR(20),
    DOCTORID    VARCHAR(10),
    DOCTORNAME  VARCHAR(150),
    PF          MONEY,
    ORDERNUMBER INT,
    CASETYPE    VARCHAR(1),
    RoleID      VARCHAR(5)
);
CREATE INDEX ixNurseProfFeesIDNum ON STATION..tbNurseProfFees (IDNUM);

-- The discharge order's coded diagnoses and procedures with their case-rate tag ('1', '2' or '').
CREATE TABLE STATION..tbPxICDRVS (
    RowID          INTEGER PRIMARY KEY AUTOINCREMENT,
    IDNUM          VARCHAR(20),
    CASETYPE       VARCHAR(1),
    RVS            VARCHAR(20),
    ICD            VARCHAR(20),
    ICDDEScRIPTION VARCHAR(1000),
    RVSDESCRIPTION VARCHAR(1000)
);
CREATE INDEX ixPxICDRVSIDNum ON STATION..tbPxICDRVS (IDNUM);

-- The billing checklist: its items, and the items a nurse checked for a visit when the order was sent.
-- DefaultStatus is what an unchecked item shows: '0' nothing, '1' pending.
CREATE TABLE STATION..tbNurse_BillingCheckListItem (
    ItemID        INT PRIMARY KEY,
    Description   VARCHAR(200),
    DefaultStatus VARCHAR(1) DEFAULT '0',
    Status        VARCHAR(1) DEFAULT '1'
);
CREATE TABLE STATION..tbNurse_BillingCheckList (
    IDNum     VARCHAR(20),
    ItemID    INT,
    UserID    VARCHAR(20),
    TransDate DATETIME
);
CREATE INDEX ixBillingCheckListIDNum ON STATION..tbNurse_BillingCheckList (IDNum);

-- PhilHealth doctor roles; RoleColor a Windows colour (0x00BBGGRR) as text, decimal or "&H" hexadecimal.
CREATE TABLE STATION..tbPHICDxRole (
    RoleID    VARCHAR(5) PRIMARY KEY,
    Role      VARCHAR(50),
    RoleColor VARCHAR(20),
    Status    VARCHAR(1) DEFAULT 'Y'
);

-- The possible final wordings of a diagnosis code, offered in their order when the order is coded.
CREATE TABLE STATION..TBPHICSUBDESC (
    CODE    VARCHAR(20),
    SubDesc VARCHAR(500),
    [Order] INT
);
CREATE INDEX ixPHICSubDescCode ON STATION..TBPHICSUBDESC (CODE);

-- The discharge instructions and home medications written for a visit: one sheet per visit, numbered by
-- TransNum (drawn by the sheet's update procedure), with the follow-up and the diet the sheet adds.
CREATE TABLE STATION..tbNurseDischargeInstructions (
    IDNum        VARCHAR(20),
    Instructions VARCHAR(4000),
    Medications  VARCHAR(4000),
    TransNum     INT,
    CheckUpTo    VARCHAR(100),
    CheckUpInOn  VARCHAR(30),
    Diet         VARCHAR(100),
    UserID       VARCHAR(10),
    UpdatedBy    VARCHAR(10),
    TransDate    DATETIME,
    UpdateDate   DATETIME
);
CREATE INDEX ixDischargeInstructionsIDNum ON STATION..tbNurseDischargeInstructions (IDNum);

-- The medicines a visit's patient takes home, one row each; the server refuses a value longer than its column.
CREATE TABLE STATION..tbNurseDischargeMedications (
    IDNum     VARCHAR(20),
    Drug      VARCHAR(200) CHECK (LENGTH(Drug) <= 200),
    Dose      VARCHAR(200) CHECK (LENGTH(Dose) <= 200),
    Frequency VARCHAR(50) CHECK (LENGTH(Frequency) <= 50),
    Duration  VARCHAR(50) CHECK (LENGTH(Duration) <= 50),
    TimeA     VARCHAR(20) CHECK (LENGTH(TimeA) <= 20),
    TimeB     VARCHAR(20) CHECK (LENGTH(TimeB) <= 20),
    TimeC     VARCHAR(20) CHECK (LENGTH(TimeC) <= 20),
    Remarks   VARCHAR(255) CHECK (LENGTH(Remarks) <= 255),
    Transdate DATETIME,
    UserID    VARCHAR(10)
);
CREATE INDEX ixDischargeMedicationsIDNum ON STATION..tbNurseDischargeMedications (IDNum);

-- A visit's home care plan, one row per visit; the template it was taken from is descriptionid.
CREATE TABLE STATION..tbNurseHomeCarePlan (
    IDNum           VARCHAR(20),
    PatientName     VARCHAR(100),
    Age             VARCHAR(10),
    OrderDate       DATETIME,
    Activitylevel   VARCHAR(2000),
    dietinstruction VARCHAR(2000),
    treatment       VARCHAR(2000),
    whattoobserve   VARCHAR(2000),
    consideration   VARCHAR(2000),
    descriptionid   VARCHAR(20),
    DocName         VARCHAR(100),
    docdate         DATETIME,
    receivedby      VARCHAR(100),
    receiveddate    DATETIME,
    guardianname    VARCHAR(100),
    DischargeNurse  VARCHAR(100),
    UserID          VARCHAR(10),
    TransDate       DATETIME
);
CREATE INDEX ixNurseHomeCarePlanIDNum ON STATION..tbNurseHomeCarePlan (IDNum);

-- The stations' home care plan templates (Status 1 active).
CREATE TABLE STATION..tbHCPInterpretation (
    Code            VARCHAR(20),
    Description     VARCHAR(200),
    Status          INT,
    ActivityLevel   VARCHAR(2000),
    DietInstruction VARCHAR(2000),
    Treatment       VARCHAR(2000),
    WhatToObserve   VARCHAR(2000),
    Consideration   VARCHAR(2000),
    StationID       VARCHAR(10)
);

-- The fee the ER adds to a visit's bill when its discharge order is sent (one row; none: no fee).
CREATE TABLE STATION..tbERAdditionalFee (
    ItemID VARCHAR(20),
    Amount MONEY
);
-- Patients sent from the outpatient department: the referrals the outpatient module writes, and the
-- transfer records the ER writes when it registers, un-registers or revokes one.
-- ---------------------------------------------------------------------------------------------------
CREATE TABLE STATION..tbOPDToERReferral (
    ReferralID   INTEGER PRIMARY KEY AUTOINCREMENT,
    HospNum      VARCHAR(20),
    OPDIDNum     VARCHAR(20),           -- the out-patient visit that sent the patient
    ReferralDate DATETIME,
    ReferredBy   VARCHAR(10),           -- a DoctorID of BUILD_FILE..tbCoDoctor
    Reason       VARCHAR(500),
    Status       VARCHAR(1) DEFAULT '', -- '' waiting, 'A' registered in the ER, 'R' revoked
    ERIDNum      VARCHAR(20)            -- the ER visit registered for it
);
CREATE INDEX ixOPDToERReferralVisit ON STATION..tbOPDToERReferral (HospNum, OPDIDNum);

-- Codes: '0' registered from the referral, '1' that registration revoked, '2' referral revoked.
CREATE TABLE STATION..tbTransferfromOPDtoER (
    TransferID INTEGER PRIMARY KEY AUTOINCREMENT,
    HospNum    VARCHAR(20),
    OPDIDNum   VARCHAR(20),
    ERIDNum    VARCHAR(20),
    Code       VARCHAR(1),
    TransDate  DATETIME
);

-- One row per vital-sign record of a visit or admission; the server numbers it (TransNum). NInitial is
-- the employee who entered it, Protocol and ProcItemID the monitoring profile.
CREATE TABLE STATION..tbNurseVitalSigns (
    TransNum     INTEGER PRIMARY KEY AUTOINCREMENT,
    IDNum        VARCHAR(20),
    TransDate    DATETIME,
    BP           VARCHAR(20),
    Temperature  VARCHAR(10),
    PulseRate    VARCHAR(10),
    RespRate     VARCHAR(10),
    O2Sat        VARCHAR(10),
    NInitial     VARCHAR(20),
    Protocol     VARCHAR(100),
    ProcItemID   VARCHAR(5),
    Remarks      VARCHAR(500),
    Remarks2     VARCHAR(500),
    ScheduleTime DATETIME
);
CREATE INDEX ixVitalSignsVisit ON STATION..tbNurseVitalSigns (IDNum);
-- The Patient List: who registered a visit is read from the visit's log rows.
CREATE INDEX ixStationLogsIdnum ON STATION..tbStationLogs (Idnum);

-- ---------------------------------------------------------------------------------------------------
-- Alerts of the main window: results the departments verified, waiting for the station to print them.
-- ---------------------------------------------------------------------------------------------------
CREATE TABLE STATION..tbNurseResultsAutoPrint (
    RequestNum   VARCHAR(20),
    IDNum        VARCHAR(20),
    RevenueID    VARCHAR(5),
    StationID    VARCHAR(10),
    VerifiedDate DATETIME,
    PrintedDate  DATETIME
);
CREATE INDEX ixNurseResultsAutoPrintStation ON STATION..tbNurseResultsAutoPrint (StationID);
CREATE INDEX ixNurseResultsAutoPrintRequest ON STATION..tbNurseResultsAutoPrint (RequestNum, RevenueID);
-- Registration save: transactions a supervisor allowed (a blacklisted patient registered), one row each.
CREATE TABLE STATION..tbSupervisorTransaction (
    TransID      INTEGER PRIMARY KEY AUTOINCREMENT,
    IDNum        VARCHAR(20),
    RefNum       VARCHAR(20),
    ItemID       VARCHAR(20),
    SupervisorID VARCHAR(20),
    UserID       VARCHAR(20),
    Remarks      VARCHAR(500),
    Quantity     DECIMAL(12,4),
    Amount       MONEY,
    TransDate    DATETIME
);
-- The chart: the exams the station lists on its send-requests tab (Common 'Y'), by department and exam
-- code; an exam without a row, or with any other mark, is picked through the department's search only.
CREATE TABLE STATION..tbNurse_CommonExams (
    RevenueID VARCHAR(5),
    ExamID    VARCHAR(10),
    Common    VARCHAR(1)
);
CREATE INDEX ixNurseCommonExams ON STATION..tbNurse_CommonExams (RevenueID, ExamID);
-- The chart: the station's reports, printed from its request-status tab; RecordStatus 1 for one in use.
CREATE TABLE STATION..tbNurse_ReportList (
    ReportType   VARCHAR(10),
    ReportName   VARCHAR(100),
    RecordStatus INT DEFAULT 1
);
-- The results of the departments without a database of their own in this module's reach, as their
-- modules record them for a visit: rehabilitation medicine 'PT', nuclear medicine 'NU', pulmonary 'PA',
-- neurology 'NE'. Description is the exam as the department names it; Result, InitialEvaluation and
-- Endorsement are the rehabilitation texts (the others keep their reading in Interpretation); FormType is
-- the pulmonary report form ('A' arterial blood gas); SectionID the neurology section ('A' EEG, else
-- EMG-NCV); FileNum the department's file of the result.
CREATE TABLE STATION..tbDepartmentResult (
    RequestNum        VARCHAR(20),
    IDNum             VARCHAR(20),
    RevenueID         VARCHAR(5),
    ItemID            VARCHAR(10),
    Description       VARCHAR(150),
    RefNum            VARCHAR(20),
    ChargeSlip        VARCHAR(20),
    TransDate         DATETIME,
    ResultDate        DATETIME,
    DoctorID          VARCHAR(10),
    Interpretation    VARCHAR(4000),
    Result            VARCHAR(4000),
    InitialEvaluation VARCHAR(4000),
    Endorsement       VARCHAR(4000),
    FormType          VARCHAR(5),
    SectionID         VARCHAR(5),
    FileNum           VARCHAR(20)
);
CREATE INDEX ixDepartmentResultVisit ON STATION..tbDepartmentResult (IDNum, RevenueID);

-- The mark-up of admissions of type 9 (per cent, as text), read from its first row at site DUV.
CREATE TABLE STATION..tbCoMarkUp (
    Markup VARCHAR(20)
);

-- The mark-ups the charge entry's mark-up dialog offers: Operation '*' multiplies by (1 + MarkUp), '+'
-- adds MarkUp; only rows of Status 'A' are offered.
CREATE TABLE STATION..tbERMarkUp (
    MarkupID    INTEGER PRIMARY KEY AUTOINCREMENT,  -- the type's code, given when Mark Up Settings adds it
    Description VARCHAR(50),
    MarkUp      FLOAT,
    Operation   VARCHAR(1),
    Status      VARCHAR(1)
);

-- Nursing: the station's shift names (Status '1' for one in use), read by the nurses' notes and the level
-- of care.
CREATE TABLE STATION..tbNurseShifts (
    Shift  VARCHAR(20),
    Status VARCHAR(1)
);
-- Nursing: the nurses' notes of a visit or admission, one row per note; the server numbers it. Transdate is
-- the date and time the nurse gave, UserID the author, Problem the note's focus line (may be NULL).
CREATE TABLE STATION..tbNurseNotes (
    TransNum  INTEGER PRIMARY KEY AUTOINCREMENT,
    IDNum     VARCHAR(20),
    Transdate DATETIME,
    Dayshift  VARCHAR(20),
    Notes     VARCHAR(8000),
    Problem   VARCHAR(500),
    UserID    VARCHAR(20),
    StationID VARCHAR(10),
    StampDate DATETIME
);
CREATE INDEX ixNurseNotesVisit ON STATION..tbNurseNotes (IDNum, Transdate);
-- Nursing: the level of care of a visit or admission per date and shift, '1' to '4'.
CREATE TABLE STATION..TBNURSELOC (
    LOCID       INTEGER PRIMARY KEY AUTOINCREMENT,
    IDNum       VARCHAR(20),
    Transdate   DATETIME,
    Shift       VARCHAR(20),
    LevelOfCare VARCHAR(1),
    NurseID     VARCHAR(20),
    StampDate   DATETIME,
    RoomID      VARCHAR(10),
    StationID   VARCHAR(10)
);
CREATE INDEX ixNurseLOCVisit ON STATION..TBNURSELOC (IDNum, Transdate);
-- Nursing: the monitoring mark of a visit, one row per visit, as the last vital-sign save left it: the
-- readings, the nurse, the monitoring profile and the state of the mark.
CREATE TABLE STATION..tbNurseMonitorMarker (
    IDNum       VARCHAR(20) PRIMARY KEY,
    BP          VARCHAR(20),
    Temperature VARCHAR(10),
    PulseRate   VARCHAR(10),
    RespRate    VARCHAR(10),
    UserID      VARCHAR(20),
    Protocol    VARCHAR(100),
    ProcItemID  VARCHAR(5),
    Status      VARCHAR(10),
    MarkDate    DATETIME
);
-- The nurse's admission profile of a visit (key Hospnum + IDNum). The history slots PH1-PH4, FH1-FH4
-- and PSH1-PSH3 hold check-list item numbers or 0/1 ticks, depending on the layout that wrote them.
CREATE TABLE STATION..tbNurseProfile (
    Hospnum            VARCHAR(20),
    IDNum              VARCHAR(20),
    BriefHistory       VARCHAR(2000),
    PEskin             VARCHAR(1000),
    PEheadneck         VARCHAR(1000),
    PEthorax           VARCHAR(1000),
    PEabdomen          VARCHAR(1000),
    PEextremeties      VARCHAR(1000),
    PElympnodes        VARCHAR(1000),
    PEgenitalia        VARCHAR(1000),
    PErectal           VARCHAR(1000),
    PEneurological     VARCHAR(1000),
    PH1 VARCHAR(5), PH2 VARCHAR(5), PH3 VARCHAR(5), PH4 VARCHAR(5),
    PSH1 VARCHAR(5), PSH2 VARCHAR(5), PSH3 VARCHAR(5),
    FH1 VARCHAR(5), FH2 VARCHAR(5), FH3 VARCHAR(5), FH4 VARCHAR(5),
    Transdate          DATETIME,
    UserID             VARCHAR(20),
    Others             VARCHAR(1000),
    PEOthers           VARCHAR(1000),
    PastHistory        VARCHAR(1000),
    PshOthers          VARCHAR(1000),
    Feeding            VARCHAR(1000),
    CurrentMedication  VARCHAR(1000),
    CourseWard         VARCHAR(2000),
    AdmImpression      VARCHAR(500),
    GrowthDevHistory   VARCHAR(500),
    ImmunizationStatus VARCHAR(500),
    PhysicalExamination VARCHAR(2000),
    Smoker             INT DEFAULT 0,      -- 0 nothing chosen, 1 yes, 2 no
    Alcoholic          INT DEFAULT 0,
    DrugUser           INT DEFAULT 0,
    SmokePackYears     VARCHAR(20),
    General            VARCHAR(1000),
    Chest              VARCHAR(1000),
    Heart              VARCHAR(1000),
    internal           VARCHAR(1000),
    Speculum           VARCHAR(1000),
    PEHEEnt            VARCHAR(1000)
);
CREATE INDEX ixNurseProfileVisit ON STATION..tbNurseProfile (Hospnum, IDNum);

-- ---------------------------------------------------------------------------------------------------
-- Sending requests: what Nurse_AppendNurseLogBook keeps of each request beyond the department's columns,
-- the nurse logbook entry of each request, the per-user staging rows of one save, and the billing
-- adjustments a supervisor's approval brings.
-- ---------------------------------------------------------------------------------------------------
ALTER TABLE STATION..tbNurseCommunicationFile ADD PatientType VARCHAR(5);
ALTER TABLE STATION..tbNurseCommunicationFile ADD Amount VARCHAR(30);
ALTER TABLE STATION..tbNurseCommunicationFile ADD ItemText VARCHAR(100);      -- a medicine's dosage
ALTER TABLE STATION..tbNurseCommunicationFile ADD SectionID VARCHAR(10);     -- a laboratory request's section
ALTER TABLE STATION..tbNurseCommunicationFile ADD DoctorCode VARCHAR(20);    -- requesting doctor, "0" typed by name
ALTER TABLE STATION..tbNurseCommunicationFile ADD DoctorName VARCHAR(100);
ALTER TABLE STATION..tbNurseCommunicationFile ADD SpecimenID VARCHAR(10);
ALTER TABLE STATION..tbNurseCommunicationFile ADD TransplantCode VARCHAR(2);
ALTER TABLE STATION..tbNurseCommunicationFile ADD DialysisCode VARCHAR(2);
ALTER TABLE STATION..tbNurseCommunicationFile ADD Generic VARCHAR(2);        -- a medicine asked by generic name
ALTER TABLE STATION..tbNurseCommunicationFile ADD AMPickUp INT;
ALTER TABLE STATION..tbNurseCommunicationFile ADD PortableMachine INT;
ALTER TABLE STATION..tbNurseCommunicationFile ADD Reason VARCHAR(500);
ALTER TABLE STATION..tbNurseCommunicationFile ADD DepartmentInfo VARCHAR(200);
ALTER TABLE STATION..tbNurseCommunicationFile ADD ScheduledDate DATETIME;
ALTER TABLE STATION..tbNurseCommunicationFile ADD ReferenceNum VARCHAR(20);  -- charge slip of a direct charge
ALTER TABLE STATION..tbNurseCommunicationFile ADD RevokeReason VARCHAR(500);
ALTER TABLE STATION..tbNurseCommunicationFile ADD HostName VARCHAR(50);      -- the workstation that sent it
CREATE INDEX ixNurseCommunicationRequestBy ON STATION..tbNurseCommunicationFile (IDNum, RevenueID, RequestDate);

-- The nurse logbook: one entry per request written, beside its request row.
CREATE TABLE STATION..tbNurseLogBook (
    LogID       INTEGER PRIMARY KEY AUTOINCREMENT,
    RequestNum  INT,
    IDNum       VARCHAR(20),
    HospNum     VARCHAR(20),
    RevenueID   VARCHAR(5),
    ItemID      VARCHAR(20),
    Quantity    FLOAT,
    Frequency   VARCHAR(100),
    RequestDate DATETIME,
    RequestBy   VARCHAR(20),
    StationID   VARCHAR(10)
);
-- A request's entry is found by its number with the visit and item the save names, so that the number,
-- not the visit's many entries of the same item, decides the look-up.
CREATE INDEX ixNurseLogBookRequestLine ON STATION..tbNurseLogBook (RequestNum, IDNum, ItemID);
-- A return's row keeps the charge slip the item came back from.
ALTER TABLE STATION..tbNurseLogBook ADD ReferenceNum VARCHAR(20);
CREATE INDEX ixNurseLogBookReference ON STATION..tbNurseLogBook (IDNum, ItemID, ReferenceNum);

-- The laboratory requests of one save, staged for the charging and the request form. Keyed by the user
-- alone: each save of the user replaces them, at whichever workstation.
CREATE TABLE STATION..tbNurse_StatRequest (
    ItemID      VARCHAR(20),
    SpecimenID  VARCHAR(10),
    SectionID   VARCHAR(10),
    UserID      VARCHAR(20),
    Stat        VARCHAR(1),
    StationID   VARCHAR(10),
    RequestDate DATETIME
);
CREATE INDEX ixNurseStatRequestUser ON STATION..tbNurse_StatRequest (UserID);

-- The department requests charged at request time by one save, by user.
CREATE TABLE STATION..tbNurse_DepartmentCharging (
    IDNum       VARCHAR(20),
    RevenueID   VARCHAR(5),
    ItemID      VARCHAR(20),
    RequestNum  INT,
    RefNum      VARCHAR(20),
    Amount      MONEY,
    UserID      VARCHAR(20),
    ChargeDate  DATETIME
);
CREATE INDEX ixNurseDepartmentChargingUser ON STATION..tbNurse_DepartmentCharging (UserID);

-- Billing adjustments: a request or charge let through by a supervisor's approval (cash-basis STAT
-- requests), and the charge revocation's reversals.
CREATE TABLE STATION..tbBillAdjustInfo (
    AdjustID     INTEGER PRIMARY KEY AUTOINCREMENT,
    IDNum        VARCHAR(20),
    RevenueID    VARCHAR(5),
    ItemID       VARCHAR(20),
    Amount       MONEY,
    SupervisorID VARCHAR(20),
    Quantity     FLOAT,
    RefNum       VARCHAR(20),
    Remarks      VARCHAR(1000),
    TransDate    DATETIME,
    HostName     VARCHAR(50)
);
CREATE INDEX ixBillAdjustInfoIDNum ON STATION..tbBillAdjustInfo (IDNum);
-- A return's remarks are read by its credit memo.
CREATE INDEX ixBillAdjustInfoRefNum ON STATION..tbBillAdjustInfo (RefNum);
-- The station's standard operating procedures, looked up from the chart by title or code.
CREATE TABLE STATION..tbNurse_SOP (
    SOPCode        VARCHAR(20),
    QPNumber       VARCHAR(20),
    SOPTitle       VARCHAR(200),
    SOPDescription VARCHAR(4000),
    Department     VARCHAR(50),
    Status         INT DEFAULT 1
);
CREATE INDEX ixNurseSOPTitle ON STATION..tbNurse_SOP (SOPTitle);
-- The discharged list of a station and day, staged by Nurse_dischargeList for its report; each staging
-- replaces the rows of its station and day only.
CREATE TABLE STATION..tbNurseDischargeList (
    StationID   VARCHAR(10),
    ListDate    VARCHAR(10),
    IDNum       VARCHAR(20),
    HospNum     VARCHAR(20),
    PatientName VARCHAR(150),
    AdmDate     DATETIME,
    DcrDate     DATETIME
);
CREATE INDEX ixNurseDischargeList ON STATION..tbNurseDischargeList (StationID, ListDate);

-- Items left out of an ER package, recorded with the charge slip the package was posted on.
CREATE TABLE STATION..tbERPackageItemsUnused (
    IDNum      VARCHAR(20),
    LocationID VARCHAR(5),
    RevenueID  VARCHAR(5),
    ItemID     VARCHAR(20),
    Quantity   DECIMAL(12,4),
    UnitPrice  MONEY,
    Amount     MONEY,
    UserID     VARCHAR(20),
    ChargeSlip VARCHAR(20),
    TransDate  DATETIME
);
CREATE INDEX ixERPackageItemsUnused ON STATION..tbERPackageItemsUnused (IDNum, ChargeSlip);

-- Pipe-in oxygen periods of a visit: Status 1 while the period is open.
CREATE TABLE STATION..tbopenclosetank (
    IDNum       VARCHAR(20),
    HospNum     VARCHAR(20),
    StationID   VARCHAR(5),
    ItemID      VARCHAR(20),
    Status      BIT,
    openingtime DATETIME,
    closingtime DATETIME,
    Amount      MONEY,
    UserID      VARCHAR(20),
    ClosedBy    VARCHAR(20)
);
CREATE INDEX ixopenclosetank ON STATION..tbopenclosetank (IDNum, Status);

-- Oxygen tank readings of the oxygen lines Post Charges posts: the slip, the item, the tank's initial and
-- last pressure, the quantity and amount charged, the tank.
CREATE TABLE STATION..tbOxygenMonitoring (
    OxygenID       INTEGER PRIMARY KEY AUTOINCREMENT,
    IDNum          VARCHAR(20),
    ChargeSlip     VARCHAR(20),
    ItemID         VARCHAR(20),
    InitialReading FLOAT,
    LastReading    FLOAT,
    Quantity       DECIMAL(12,4),
    Amount         MONEY,
    TankNo         VARCHAR(20),
    UserID         VARCHAR(20),
    StationID      VARCHAR(10),
    TransDate      DATETIME
);
CREATE INDEX ixOxygenMonitoringVisit ON STATION..tbOxygenMonitoring (IDNum, ChargeSlip);
-- Heart-station procedures charged from the ER, for the heart station's own worklist.
CREATE TABLE STATION..tbCardioMasterfile (
    CardioID    INTEGER PRIMARY KEY AUTOINCREMENT,
    HospNum     VARCHAR(20),
    IDNum       VARCHAR(20),
    ItemID      VARCHAR(20),
    Amount      MONEY,
    TransDate   DATETIME,
    DoctorID    VARCHAR(10),
    UserID      VARCHAR(20),
    ChargeSlip  VARCHAR(20),
    Quantity    DECIMAL(12,4),
    PatientType VARCHAR(1)
);
CREATE INDEX ixCardioMasterfileVisit ON STATION..tbCardioMasterfile (IDNum, ChargeSlip);

-- The operation records of the operating room: one row per operation of a visit, keyed by the number the
-- server gives it. Dates and times are date columns, kept in the form the chart writes them; a text the
-- server reads as no date is refused. The save's procedure takes most columns, the chart writes the rest
-- one by one.
CREATE TABLE STATION..tbORMasterFile (
    OperatingNum      INTEGER PRIMARY KEY AUTOINCREMENT,
    HospNum           VARCHAR(20),
    IDNUM             VARCHAR(20),
    TransDate         DATETIME,
    USERID            VARCHAR(20),
    SurgeonID1        VARCHAR(10),
    SurgeonID2        VARCHAR(10),
    SurgeonID3        VARCHAR(10),
    SnurseID1         VARCHAR(20),
    SnurseID2         VARCHAR(20),
    CnurseID1         VARCHAR(20),
    CnurseID2         VARCHAR(20),
    AnestheID         VARCHAR(10),
    Anesthesia        VARCHAR(100),
    OperationDate     DATETIME,
    OperationTime1    DATETIME,
    OperationTime2    DATETIME,
    ProcedureID       VARCHAR(20),
    Category          VARCHAR(1),
    SC                VARCHAR(1),
    prod              VARCHAR(2000),
    psod              VARCHAR(2000),
    procnd            VARCHAR(2000),
    psoc              VARCHAR(2000),
    meds              VARCHAR(2000),
    drains            VARCHAR(2000),
    PF                VARCHAR(2000),
    ot                VARCHAR(2000),
    PatientType       VARCHAR(1),
    StationID         VARCHAR(10),
    REFNUM            VARCHAR(20),
    OperationTime     DATETIME,
    AnesthesiaTime    DATETIME,
    AROD              VARCHAR(10),
    Remarks           VARCHAR(2000),
    PHICCODE          VARCHAR(20),
    PatientIn         DATETIME,
    PatientOut        DATETIME,
    ORNumber          VARCHAR(50),
    Opfindings        VARCHAR(2000),
    Anesth1           VARCHAR(10),
    Anesth2           VARCHAR(10),
    Nurse3            VARCHAR(20),
    CNOthers          VARCHAR(200),
    SNOthers          VARCHAR(200),
    Unit              VARCHAR(20),
    OtherSurgeons     VARCHAR(200),
    Prophylaxis       VARCHAR(1000),
    OperationDateEnd  DATETIME,
    SpecificDesc      VARCHAR(2000),
    Instrument        VARCHAR(1),
    Sutures           VARCHAR(1),
    AnesthesiaEndTime DATETIME,
    OperationProposed VARCHAR(500),
    FoodIntake        VARCHAR(200),
    ManualORNo        VARCHAR(50),
    TotalFluids       VARCHAR(100),
    BloodLoss         VARCHAR(100),
    BloodProducts     VARCHAR(200),
    PreOPBP           VARCHAR(50),
    PreOPTemp         VARCHAR(50),
    PreOPPR           VARCHAR(50),
    PreOPRR           VARCHAR(50),
    PostOPBP          VARCHAR(50),
    PostOPO2Sat       VARCHAR(50),
    PostOPPR          VARCHAR(50),
    PostOPRR          VARCHAR(50),
    PostOPStatus      VARCHAR(200),
    PostOPTO          VARCHAR(1),
    SystemReview      VARCHAR(2000),
    Premedication     VARCHAR(2000),
    Inductions        VARCHAR(2000),
    Maintenance       VARCHAR(2000),
    AnesthesiaDate    DATETIME,
    CuttingDate       DATETIME,
    ClosingDate       DATETIME,
    AnesDoneDate      DATETIME
);
CREATE INDEX ixORMasterFileVisit ON STATION..tbORMasterFile (IDNUM);
-- The rights the user rights window lists: Description shown, ItemID the right's code; only Status 'A'
-- rows are listed. Kept on the server, never written by the program.
CREATE TABLE STATION..tbNurseUserSettings (
    ItemID      VARCHAR(5),
    Description VARCHAR(100),
    Status      VARCHAR(1) DEFAULT 'A'
);

-- A resident's doctor code in the doctors' catalogue, one link per resident, with who added it and when.
CREATE TABLE STATION..tbERResidentDoctor (
    EmployeeID   VARCHAR(20) PRIMARY KEY,
    EmployeeName VARCHAR(100),
    DoctorID     VARCHAR(10),
    DoctorName   VARCHAR(100),
    AddedBy      VARCHAR(20),
    AddedDate    DATETIME
);

CREATE INDEX ixStationLogsUser ON STATION..tbStationLogs (UserID, Transdate);
CREATE INDEX ixStationLogsDate ON STATION..tbStationLogs (Transdate);
-- The death record of a person (one per hospital number, whatever the visit), as the ER record keeps it.
CREATE TABLE STATION..tbERDeathMaster (
    HospNum          VARCHAR(20),
    DeathType        VARCHAR(1),     -- 'D' dead on arrival, 'N' natural death, '' neither
    DateTimeExpired  DATETIME,
    DateTimeReleased DATETIME,
    FuneralParlor    VARCHAR(100),
    UserID           VARCHAR(20)
);
CREATE INDEX ixERDeathMasterHospNum ON STATION..tbERDeathMaster (HospNum);
-- The bedside forms. The doctors of a stay that its own table has no column for, by slot (0 to 26).
CREATE TABLE STATION..tbNursePxDoctors (
    IDNum    VARCHAR(20),
    Slot     INT,
    DoctorID VARCHAR(10)
);
CREATE UNIQUE INDEX ixNursePxDoctorsSlot ON STATION..tbNursePxDoctors (IDNum, Slot);
-- The day each doctor slot of a stay was last changed: DR2 to DR27, one per slot but the first.
CREATE TABLE STATION..TBUPDATEDRLOGS (
    IDNUM VARCHAR(20) PRIMARY KEY,
    DR2 DATETIME, DR3 DATETIME, DR4 DATETIME, DR5 DATETIME, DR6 DATETIME, DR7 DATETIME, DR8 DATETIME,
    DR9 DATETIME, DR10 DATETIME, DR11 DATETIME, DR12 DATETIME, DR13 DATETIME, DR14 DATETIME, DR15 DATETIME,
    DR16 DATETIME, DR17 DATETIME, DR18 DATETIME, DR19 DATETIME, DR20 DATETIME, DR21 DATETIME, DR22 DATETIME,
    DR23 DATETIME, DR24 DATETIME, DR25 DATETIME, DR26 DATETIME, DR27 DATETIME
);
-- The SMS notices waiting for the SMS gateway, which reads and sends them.
CREATE TABLE STATION..tbNurseSMSOutbox (
    MessageID   INTEGER PRIMARY KEY AUTOINCREMENT,
    DoctorName  VARCHAR(150),
    Header      VARCHAR(200),
    IDNum       VARCHAR(20),
    Cellphone   VARCHAR(30),
    UserID      VARCHAR(20),
    QueuedDate  DATETIME,
    SentDate    DATETIME
);
CREATE INDEX ixNurseSMSOutboxIdnum ON STATION..tbNurseSMSOutbox (IDNum);
-- Every diet posted for a stay, oldest first.
CREATE TABLE STATION..tbNurseDietHistory (
    DietHistoryID INTEGER PRIMARY KEY AUTOINCREMENT,
    IDNum         VARCHAR(20),
    HospNum       VARCHAR(20),
    DietID        VARCHAR(10),
    PostDate      DATETIME,
    Remarks       VARCHAR(500),
    PostedBy      VARCHAR(100),
    ExtraMeal     VARCHAR(1),
    TransDate     DATETIME
);
CREATE INDEX ixNurseDietHistoryIdnum ON STATION..tbNurseDietHistory (IDNum);
-- Fluid intake and output: one row per visit, day ("MM/dd/yyyy") and shift ('0' to '2', '3' the day's
-- total), every quantity as the nurse typed it.
CREATE TABLE STATION..tbNurseFluid (
    IDNum       VARCHAR(20),
    DateEntered VARCHAR(10),
    Shift       VARCHAR(1),
    Oral        VARCHAR(50),
    Parenteral  VARCHAR(50),
    InputTotal  VARCHAR(50),
    Urine       VARCHAR(50),
    Drainage    VARCHAR(50),
    Others      VARCHAR(50),
    OutputTotal VARCHAR(50),
    NurseID     VARCHAR(20),
    Transdate   DATETIME,
    Hostname    VARCHAR(50)
);
CREATE INDEX ixNurseFluidDay ON STATION..tbNurseFluid (IDNum, DateEntered);
