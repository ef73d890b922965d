-- PATIENT_DATA: patients, visits and the hospital's counters.
-- Written as the hospital server's tables: VARCHAR columns compare without regard to letter case.

-- The counters behind new ER admission numbers and ER register numbers.
CREATE TABLE PATIENT_DATA..tbERCounter (
    CounterName VARCHAR(20) PRIMARY KEY,
    LastNumber  INTEGER NOT NULL DEFAULT 0
);

-- The hospital settings row: the hospital's name, address and telephone, the client (site) name and the
-- hospital-wide settings. The program reads the first row only and never writes it.
CREATE TABLE PATIENT_DATA..tbHospitalInfo (
    Company                                        VARCHAR(100),
    Address1                                       VARCHAR(200),
    Bygeneric                                      BIT,
    MTSServerName                                  VARCHAR(50),
    IsNursePrint                                   BIT,
    PhoneNum                                       VARCHAR(50),
    ClientName                                     VARCHAR(20),
    IsLBDirectCharging                             BIT,
    IsXRDirectCharging                             BIT,
    IsUSDirectCharging                             BIT,
    IsCTDirectCharging                             BIT,
    IsHSDirectCharging                             BIT,
    IsShowAmount                                   BIT,
    IsPrintChargeSlip                              BIT,
    IsShowERDischargeNotice                        BIT,
    IsAllowSupervisorCodeForCancellationOfCharges  BIT,
    IsAllowEntryOfReasonForCancellation            BIT,
    PSIOxygenComputationType                       SMALLINT,
    IsAllowERPastHistoryFreeTextTyping             BIT,
    isstat                                         BIT,
    CashStatRate                                   FLOAT,
    chargeStatRate                                 FLOAT,
    AllowZeroOnHand                                BIT,
    isShowERBuildFile                              BIT,
    IsShowSOP                                      BIT,
    IsListCost                                     BIT,
    isMarkUp                                       BIT,
    isAllowERRevoke                                BIT,
    isAllowERPostChargesIfCashBasis                BIT,
    isAllowERCashIfPostCharge                      BIT,
    isCompanyPrice                                 BIT,
    isAllowEditAmount                              BIT,
    IsTesnova                                      BIT,
    blnRequireRadioReason                          BIT,
    ERRevokeOtherStation                           BIT,
    IsAllowPostReturnMedicinesInER                 BIT,
    AllowZeroMD                                    BIT,
    VSAllowINC                                     BIT,
    isORTechPrint                                  BIT,
    Seafarer                                       BIT,
    MultipleDxNurseCaseRate                        BIT,
    UseICDNurseDischarge                           BIT,
    IsAutoSavingOfDischargeOrderDateTime           BIT,
    ERClearFinalDiag                               BIT,
    RequireCaseRateTag                             BIT,
    RequireNurseMedicalFee                         BIT,
    IsAllowBillingCheckListEntry                   BIT
);

-- ---------------------------------------------------------------------------------------------------
-- The person and the person's visits. An ER or out-patient visit (IDNum ending in "B") has one row in
-- each of tbOutPatient, tbOutPatientHistory and tbERMaster (the last only when the ER registered it);
-- an in-patient admission has its rows in tbPatient, tbPatient2 and tbPatientHistory. Flags that the
-- statements write unquoted are INT; check-box values hold 0, 1 or 2.
-- ---------------------------------------------------------------------------------------------------

-- The master patient file: one row per person.
CREATE TABLE PATIENT_DATA..tbMaster (
    HospNum              VARCHAR(20) PRIMARY KEY,
    OldHospNum           VARCHAR(20),
    LastName             VARCHAR(50),
    FirstName            VARCHAR(50),
    MiddleName           VARCHAR(50),
    NameSuffix           VARCHAR(10),
    Title                VARCHAR(20),
    Sex                  VARCHAR(1),
    BirthDate            DATETIME,
    BirthPlace           VARCHAR(100),
    CivilStatusID        VARCHAR(5),
    NationalityID        VARCHAR(5),
    BloodType            VARCHAR(5),
    Occupation           VARCHAR(50),
    TelNum               VARCHAR(50),
    HouseStreet          VARCHAR(100),
    Barangay             VARCHAR(50),
    Town                 VARCHAR(50),
    Province             VARCHAR(50),
    ZipCode              VARCHAR(10),
    AccountNum           VARCHAR(20),
    ContactName          VARCHAR(100),
    ContactAddress       VARCHAR(200),
    ContactTelNum        VARCHAR(50),
    ContactRelationship  VARCHAR(30),
    SpouseName           VARCHAR(100),
    SpouseAddress        VARCHAR(200),
    SpouseTelNum         VARCHAR(50),
    FatherName           VARCHAR(100),
    FatherAddress        VARCHAR(200),
    FatherTelNum         VARCHAR(50),
    MotherName           VARCHAR(100),
    MotherAddress        VARCHAR(200),
    MotherTelNum         VARCHAR(50),
    EmployerName         VARCHAR(100),
    EmployerAddress      VARCHAR(200),
    EmployerTelNum       VARCHAR(50),
    PatientStatus        VARCHAR(1),     -- 'B' blacklisted
    PatientType          VARCHAR(5),     -- a ClassCode of BUILD_FILE..tbcoPatientClass
    Educational          VARCHAR(50),
    Own_PHICMemberNumber VARCHAR(20),
    PWDID                VARCHAR(30),
    MSSNum               VARCHAR(20),
    MSSDiscountExpiry    DATETIME,
    CardNumber           VARCHAR(30),
    CurrentVessel        VARCHAR(100),
    EmbarkedDate         DATETIME,
    DisEmbarkedDate      DATETIME,
    ManningAgency        VARCHAR(100),
    CellNum              VARCHAR(50),
    Email                VARCHAR(100),
    Household            VARCHAR(10),
    SpouseEmail          VARCHAR(100),
    SpouseEMPName        VARCHAR(100),
    SpouseEMPAddress     VARCHAR(200),
    SpouseEMPTelNum      VARCHAR(50),
    SpouseEMPFax         VARCHAR(50),
    EmployerFax          VARCHAR(50),
    EmployerEmail        VARCHAR(100),
    Position             VARCHAR(50),
    EmploymentType       INT,            -- 1 self employed, 2 private, 3 government
    EmploymentLocation   VARCHAR(1),     -- '1' local, '2' abroad
    Insurance            VARCHAR(100),   -- name of the health insurance or HMO
    SeniorCitizenID      VARCHAR(30)
);
CREATE INDEX ixMasterName ON PATIENT_DATA..tbMaster (LastName, FirstName, MiddleName);
CREATE INDEX ixMasterOldHospNum ON PATIENT_DATA..tbMaster (OldHospNum);

-- Further data of a person: at most one row per person.
CREATE TABLE PATIENT_DATA..tbMaster2 (
    HospNum    VARCHAR(20) PRIMARY KEY,
    PHICNum    VARCHAR(20),
    ReligionID VARCHAR(5),
    Philhealth VARCHAR(1)               -- '1' PhilHealth member, '0' not
);

-- An ER or out-patient visit: one row per visit. Open while DcrDate is NULL and RecordStatus is not 'R'.
CREATE TABLE PATIENT_DATA..tbOutPatient (
    IDNum                 VARCHAR(20) PRIMARY KEY,
    HospNum               VARCHAR(20),
    AccountNum            VARCHAR(20),   -- equal to HospNum for a personal account
    AdmDate               DATETIME,
    DcrDate               DATETIME,
    BillingDate           DATETIME,      -- set when billing closes the account
    RecordStatus          VARCHAR(1) DEFAULT '',   -- 'R' revoked
    OPDStatus             VARCHAR(1),    -- the disposition letter
    OPDType               VARCHAR(5),    -- 'N' new patient, other old
    PatientType           VARCHAR(5),
    AdmType               VARCHAR(5),
    HospPlan              VARCHAR(1),
    MedicareType          VARCHAR(5),    -- a PHICCode of MEDICARE..tbAdmPHICTable
    Used_PHICMemberNumber VARCHAR(20),
    HMOApprovalNum        VARCHAR(30),
    LOANum                VARCHAR(30),
    VesID                 VARCHAR(10),
    isRenal               INT,
    ReferredFromID        VARCHAR(10),
    ReferredToID          VARCHAR(10),
    ReferredBy            VARCHAR(100),
    Tesnova               INT,
    ISHouseCase           INT,
    ActionSlipNum         VARCHAR(30),
    IsHemodialysis        INT,
    IsChemo               INT,
    isOMP                 INT,
    DOTS                  INT,
    isDiabet              INT,
    isCPClearance         INT,
    isRehab               INT,
    IsRadiotherapy        INT,
    isHomeCare            INT,
    isPEME                INT,
    isREPAT               INT,
    ExpirationDate        DATETIME,
    PackageID             VARCHAR(10),   -- a PackageID of BUILD_FILE..tbCoADmPackage
    PrecautionID          INT,
    LateCharges           INT,
    DoctorID1             VARCHAR(10),
    DoctorID2             VARCHAR(10),
    DoctorID3             VARCHAR(10),
    DoctorID4             VARCHAR(10),
    DoctorID5             VARCHAR(10),
    ServiceID1            VARCHAR(10),
    ServiceID2            VARCHAR(10),
    ServiceID3            VARCHAR(10),
    ServiceID4            VARCHAR(10),
    ServiceID5            VARCHAR(10)
);
CREATE INDEX ixOutPatientHospNum ON PATIENT_DATA..tbOutPatient (HospNum);
CREATE INDEX ixOutPatientAdmDate ON PATIENT_DATA..tbOutPatient (AdmDate);

-- The clinical history of an ER or out-patient visit: one row per visit.
CREATE TABLE PATIENT_DATA..tbOutPatientHistory (
    IDNum               VARCHAR(20) PRIMARY KEY,
    HospNum             VARCHAR(20),
    BloodPressure       VARCHAR(20),
    Temperature         VARCHAR(10),
    PulseRate           VARCHAR(10),
    RespiratoryRate     VARCHAR(10),
    Height              VARCHAR(10),
    Weight              VARCHAR(10),
    OxygenSaturation    VARCHAR(10),
    Waist               VARCHAR(10),
    Pain                VARCHAR(50),
    PainScale           VARCHAR(10),
    GCS                 VARCHAR(10),
    HowAdm              VARCHAR(1),     -- 'A' ambulatory, 'B' armborne, 'C' wheelchair, 'D' stretcher
    BroughtbyName       VARCHAR(100),
    BroughtbyRel        VARCHAR(30),
    BroughtbyTel        VARCHAR(50),
    BroughtbyAddress    VARCHAR(200),
    ChiefComplaints     VARCHAR(500),
    ChiefComplaintID1   VARCHAR(10),
    ChiefComplaintID2   VARCHAR(10),
    ChiefComplaintID3   VARCHAR(10),
    AdmDiagnosis        VARCHAR(500),
    WorkingDiagnosis    VARCHAR(500),
    AdmImpression       VARCHAR(500),
    BriefHistory        VARCHAR(2000),
    PhysicalExamination VARCHAR(2000),
    CourseWard          VARCHAR(2000),
    ImmunizationStatus  VARCHAR(500),
    GrowthDevHistory    VARCHAR(500),
    ERRegMedications    VARCHAR(300),
    hasMedicoLegal      INT,
    ArrivalCondition    INT,
    VerbalStimuli       BIT,
    PainfulStimuli      BIT,
    NOI                 VARCHAR(100),
    TOI                 VARCHAR(30),
    POI                 VARCHAR(100),
    DOI                 VARCHAR(30),
    isVehicular         INT,
    Precautions         VARCHAR(500),
    Findings            VARCHAR(2000),
    Medications         VARCHAR(2000),
    IsSepticShock       VARCHAR(1),
    SepsisRR            VARCHAR(1),         -- sepsis screening flags: '1' ticked, '0' clear
    SepsisPR            VARCHAR(1),
    SepsisTemp          VARCHAR(1),
    SepsisSBP           VARCHAR(1),
    SepsisDBP           VARCHAR(1),
    DiagnosisID1        VARCHAR(10),
    DiagnosisID2        VARCHAR(10),
    DiagnosisID3        VARCHAR(10),
    DiagnosisID4        VARCHAR(10),
    DiagnosisID5        VARCHAR(10),
    BroughtBy           VARCHAR(1)      -- who brought the patient: the registration's brought-by code
);

-- The ER register entry of a visit registered in the ER: one row per such visit.
CREATE TABLE PATIENT_DATA..tbERMaster (
    IDNum                 VARCHAR(20) PRIMARY KEY,
    HospNum               VARCHAR(20),
    ERNum                 VARCHAR(20),
    PatientClassification VARCHAR(1),    -- 'W' walk-in or cash, 'P' private, 'C' company or HMO; 'S'/'P' at some sites
    BedNumber             VARCHAR(10),
    SeaFarer              VARCHAR(50),
    EmergencyLevel        INT,
    isEmergencyCase       INT,
    isPWD                 INT,
    ArrivalCondition      INT,
    TimeArrived           DATETIME,
    TimeSeen              DATETIME,
    DcrDate               DATETIME,
    DischargeRemarks      VARCHAR(500),
    DischargeCondition    INT,
    DateTimeTransferred   DATETIME,
    ReasonofReferral      VARCHAR(500),
    ReferredTo            VARCHAR(100),
    ERClassID1            VARCHAR(10),
    ERClassID2            VARCHAR(10),
    ERClassID3            VARCHAR(10),
    ERClassID4            VARCHAR(10),
    ERClassID5            VARCHAR(10),
    ERClassification      INT,
    AdjustmentRemarks     VARCHAR(500)
);
CREATE INDEX ixERMasterHospNum ON PATIENT_DATA..tbERMaster (HospNum);
CREATE INDEX ixERMasterERNum ON PATIENT_DATA..tbERMaster (ERNum);

-- An in-patient admission: one row per admission. Open while DcrDate is NULL.
CREATE TABLE PATIENT_DATA..tbPatient (
    IDNum           VARCHAR(20) PRIMARY KEY,
    HospNum         VARCHAR(20),
    OPDIdNum        VARCHAR(20),        -- the ER or out-patient visit the patient was admitted from
    AccountNum      VARCHAR(20),
    AccountNumII    VARCHAR(20),        -- the second guarantor
    MedicareType    VARCHAR(5),
    AdmDate         DATETIME,
    DcrDate         DATETIME,
    BillingDate     DATETIME,
    HowAdm          VARCHAR(1),
    RoomID          VARCHAR(10),
    RoomRate        MONEY,
    LateCharges     INT,
    AdmittingDr     VARCHAR(10),
    AttendingDr1    VARCHAR(10),
    AttendingDr2    VARCHAR(10),
    AttendingDr3    VARCHAR(10),
    AttendingDr4    VARCHAR(10),
    AttendingDr5    VARCHAR(10),
    AttendingDr6    VARCHAR(10),
    AttendingDr7    VARCHAR(10),
    AttendingDr8    VARCHAR(10),
    AttendingDr9    VARCHAR(10),
    AttendingDr10   VARCHAR(10),
    AttendingDr11   VARCHAR(10),
    AttendingDr12   VARCHAR(10),
    AttendingDr13   VARCHAR(10),
    AttendingDr14   VARCHAR(10),
    AttendingDr15   VARCHAR(10),
    AttendingDr16   VARCHAR(10),
    AttendingDr17   VARCHAR(10),
    ReferringDr     VARCHAR(10),
    ReferringDr2    VARCHAR(10),
    ReferringDr3    VARCHAR(10),
    ReferringDr4    VARCHAR(10),
    ReferringDr5    VARCHAR(10),
    DcrResult       VARCHAR(1),         -- how the patient left: 1 recovered .. 5 diagnosis only
    DcrDisposition  VARCHAR(1),         -- 1 discharged, 2 transferred, 3 absconded, 4 autopsied, 5 DAMA/HAMA, 6 HPR
    DcrUserID       VARCHAR(20),        -- who discharged the patient at the station
    DcrRoomID       VARCHAR(10),        -- the room the patient left
    DcrDoctorID     VARCHAR(10)         -- the attending doctor at the discharge
);
CREATE INDEX ixPatientHospNum ON PATIENT_DATA..tbPatient (HospNum);
CREATE INDEX ixPatientAdmDate ON PATIENT_DATA..tbPatient (AdmDate);
CREATE INDEX ixPatientOPDIdNum ON PATIENT_DATA..tbPatient (OPDIdNum);

-- Further data of an in-patient admission: at most one row per admission.
CREATE TABLE PATIENT_DATA..tbPatient2 (
    IDNum        VARCHAR(20) PRIMARY KEY,
    HospNum      VARCHAR(20),
    PatientClass VARCHAR(1),            -- 'P' pay, 'S' service
    DietID       VARCHAR(10),           -- the diet ordered (admission data check)
    PackageId    VARCHAR(10),           -- BUILD_FILE..tbCoADmPackage / tbExecPackageCode
    VIP          BIT,
    TransplantID VARCHAR(1),            -- '0' non-transplant, '1' transplant
    DialysisID   VARCHAR(1),            -- '0' none, '1' pre-dialysis, '2' post-dialysis
    PatientsMed  BIT,
    OkeyER       INT,                   -- 0: the account is under cash basis for ER charges
    OkeyLab      BIT,
    OkeyXray     BIT,
    OkeyUltra    BIT,
    OkeyCT       BIT,
    OkeyHS       BIT,
    OkeyNU       BIT,
    OkeyPT       BIT,
    OkeyRTS      BIT,
    OkeyAU       BIT,
    OkeyPH       BIT,
    OkeyCS       BIT,
    LevelOfCare  VARCHAR(1)             -- '1' to '4', the level of the admission's latest level-of-care entry
);

-- The clinical history of an in-patient admission: one row per admission.
CREATE TABLE PATIENT_DATA..tbPatientHistory (
    IDNum               VARCHAR(20) PRIMARY KEY,
    HospNum             VARCHAR(20),
    ChiefComplaint      VARCHAR(500),       -- one word, where the visits' table has ChiefComplaints
    AdmDiagnosis        VARCHAR(500),
    AdmImpression       VARCHAR(500),
    FinalDiagnosis      VARCHAR(2000),
    Procedures          VARCHAR(2000),
    Height              VARCHAR(10),
    Weight              VARCHAR(10),
    BriefHistory        VARCHAR(2000),
    PhysicalExamination VARCHAR(2000),
    CourseWard          VARCHAR(2000),
    ImmunizationStatus  VARCHAR(500),
    GrowthDevHistory    VARCHAR(500),
    Precautions         VARCHAR(500)
);

-- A visit's final diagnoses coded by the discharge order, the primary one 'Y'.
CREATE TABLE PATIENT_DATA..tbPatientDiagnosis (
    IDNUM            VARCHAR(20),
    DIAGNOSISID      VARCHAR(20),
    ORDERNUMBER      INT,
    PRIMARYDIAGNOSIS VARCHAR(1)
);
CREATE INDEX ixPatientDiagnosisIDNum ON PATIENT_DATA..tbPatientDiagnosis (IDNUM);

-- The ER's requests to the admitting section to admit a patient of an ER visit.
CREATE TABLE PATIENT_DATA..tbER_Admitting_Communication (
    RequestID    INTEGER PRIMARY KEY AUTOINCREMENT,
    HospNum      VARCHAR(20),
    OPDIDNum     VARCHAR(20),           -- the ER visit that asked for the admission
    RecordStatus VARCHAR(1),            -- NULL or '' pending, 'A' admitted, 'S' or 'R' closed
    RequestDate  DATETIME,
    DietID       VARCHAR(10),
    DietName     VARCHAR(100),
    DietRemarks  VARCHAR(500)
);
CREATE INDEX ixAdmittingCommunicationVisit ON PATIENT_DATA..tbER_Admitting_Communication (HospNum, OPDIDNum);
CREATE INDEX ixAdmittingCommunicationOPDIDNum ON PATIENT_DATA..tbER_Admitting_Communication (OPDIDNum);

-- ER visits tagged for operation: at most one row per visit.
CREATE TABLE PATIENT_DATA..tbERForOR (
    IDNum     VARCHAR(20),
    Transdate DATETIME,
    Remarks   VARCHAR(500),
    UserID    VARCHAR(20)
);
CREATE INDEX ixERForORIDNum ON PATIENT_DATA..tbERForOR (IDNum);

-- VA mark-ups that PATIENT_DATA.dbo.fn_GetVAMarkUp answers, by patient type ('I'/'O'), kind ('PRC'/'INV') and item ('' for the whole kind).
CREATE TABLE PATIENT_DATA..tbVAMarkUp (
    PatientType VARCHAR(1),
    ItemKind    VARCHAR(3),
    ItemID      VARCHAR(20),
    MarkUp      DECIMAL(9,4)
);

-- ---------------------------------------------------------------------------------------------------
-- Patient look-ups (master search, ER patient index, patients for admission): the events recorded on
-- an ER visit's profile, which the ER patient index lists as the visit's update history.
-- ---------------------------------------------------------------------------------------------------
CREATE TABLE PATIENT_DATA..tbERRecordUpdate (
    TransDate DATETIME,
    IDNum     VARCHAR(20),
    HospNum   VARCHAR(20),
    UserID    VARCHAR(20),
    Remarks   VARCHAR(500)
);
CREATE INDEX ixERRecordUpdateHospNum ON PATIENT_DATA..tbERRecordUpdate (HospNum);
CREATE INDEX ixERRecordUpdateIDNum ON PATIENT_DATA..tbERRecordUpdate (IDNum);
-- Registration: a patient's dependents, kept under the patient's hospital number (SeqNum).
CREATE TABLE PATIENT_DATA..tbMasterDependent (
    SeqNum        VARCHAR(20),
    DependentName VARCHAR(100),
    BirthDate     DATETIME
);
CREATE INDEX ixMasterDependent ON PATIENT_DATA..tbMasterDependent (SeqNum);
-- The Patient List: its default list is the admissions and visits still open.
CREATE INDEX ixOutPatientDcrDate ON PATIENT_DATA..tbOutPatient (DcrDate);
CREATE INDEX ixPatientDcrDate ON PATIENT_DATA..tbPatient (DcrDate);
-- Registration's unpaid-bill warning: who allowed a registration over an unpaid bill, and when.
CREATE TABLE PATIENT_DATA..tbAdmitWithBalanceLogs (
    LogID     INTEGER PRIMARY KEY AUTOINCREMENT,
    HospNum   VARCHAR(20),
    UserID    VARCHAR(20),
    TransDate DATETIME
);

-- ---------------------------------------------------------------------------------------------------
-- Alerts of the main window: the charge-slip counter the toolbar shows after charges are saved, and the
-- discharge notices waiting for the ER.
-- ---------------------------------------------------------------------------------------------------
-- The ER's clearance of a discharge notice (the discharge order sent to billing, STATION..tbNurseDischargeNotice):
-- the notice it cleared, by its admission and notice time, and who cleared it, when and why.
CREATE TABLE PATIENT_DATA..tbERDischargeNotice (
    IdNum          VARCHAR(20),
    HospNum        VARCHAR(20),
    NoticeDate     DATETIME,
    OrderedDate    DATETIME,
    DischargeNurse VARCHAR(50),
    Remarks        VARCHAR(500),
    UserID         VARCHAR(20),
    ClearDate      DATETIME,
    ClearRemarks   VARCHAR(30)
);
CREATE INDEX ixERDischargeNoticeIdNum ON PATIENT_DATA..tbERDischargeNotice (IdNum);
-- ---------------------------------------------------------------------------------------------------
-- Registration: the informant of a visit (one row per visit, by its IDNum), written by the save and read
-- back by the edit load.
-- ---------------------------------------------------------------------------------------------------
CREATE TABLE PATIENT_DATA..tbInformant (
    IDNum                 VARCHAR(20) PRIMARY KEY,
    InformantName         VARCHAR(100),
    InformantAddress      VARCHAR(200),
    InformantRelationship VARCHAR(50),
    InformantTelNumber    VARCHAR(50)
);
-- Registration save: the one row of slip counters. ChargeSlip is the number of the next charge slip
-- ("C" & n & "T"); it is drawn inside the transaction of the save that uses it.
CREATE TABLE PATIENT_DATA..tbERChargeSlip (
    ChargeSlip INTEGER NOT NULL DEFAULT 1
);
-- The admission's type (BUILD_FILE..tbCoAdmissionType); type 9 takes the admission-type mark-up at site DUV.
ALTER TABLE PATIENT_DATA..tbPatient2 ADD AdmissiontypeID VARCHAR(5);
-- Whether the account may take magnetic resonance and mammography requests while under cash basis
-- (0: billing placed those requests under cash basis; NULL or no row as 0 where a site restricts them).
ALTER TABLE PATIENT_DATA..tbPatient2 ADD OkeyMRI BIT;
ALTER TABLE PATIENT_DATA..tbPatient2 ADD OkeyMammo BIT;

-- A patient's allergies (one row per patient, not per visit): the codes of the profile's allergy list,
-- one per column, and the other allergies as free text. The profile save deletes and makes it again.
CREATE TABLE PATIENT_DATA..tbMasterAllergies (
    Hospnum     VARCHAR(20),
    AllergyID1  VARCHAR(5),
    AllergyID2  VARCHAR(5),
    AllergyID3  VARCHAR(5),
    AllergyID4  VARCHAR(5),
    AllergyID5  VARCHAR(5),
    AllergyID6  VARCHAR(5),
    AllergyID7  VARCHAR(5),
    AllergyID8  VARCHAR(5),
    AllergyID9  VARCHAR(5),
    AllergyID10 VARCHAR(5),
    AllergyID11 VARCHAR(5),
    AllergyID12 VARCHAR(5),
    Others      VARCHAR(500)
);
CREATE INDEX ixMasterAllergiesHospNum ON PATIENT_DATA..tbMasterAllergies (Hospnum);

-- Conditions recorded for a visit, by category (the CF4 physical-examination checklist is AreaCat
-- 'PhysicalExam'). Readers rely on the column order: the 4th column is the area, the 5th the finding,
-- the 8th the text.
CREATE TABLE PATIENT_DATA..tbPatientConditions (
    ConditionID   INTEGER PRIMARY KEY AUTOINCREMENT,
    IDNum         VARCHAR(20),
    AreaCat       VARCHAR(30),
    AreaName      VARCHAR(50),
    Condition     VARCHAR(100),
    ConditionIdx  VARCHAR(5),
    IsChecked     INT,
    ConditionText VARCHAR(1000),
    Remarks       VARCHAR(500)
);
CREATE INDEX ixPatientConditionsVisit ON PATIENT_DATA..tbPatientConditions (IDNum, AreaCat);
-- The slip counter's further columns: cash and clinical assessments, and the per-patient-type slips of
-- admissions (I) and of ER and out-patient visits (O).
ALTER TABLE PATIENT_DATA..tbERChargeSlip ADD AssessNum INTEGER NOT NULL DEFAULT 1;
ALTER TABLE PATIENT_DATA..tbERChargeSlip ADD IChargeSlip INTEGER NOT NULL DEFAULT 1;
ALTER TABLE PATIENT_DATA..tbERChargeSlip ADD OChargeSlip INTEGER NOT NULL DEFAULT 1;
-- Print buffers: the lines of the slip being saved, read by its report. Every workstation keeps its own
-- rows (Workstation), so two stations saving at once never print each other's lines.
CREATE TABLE PATIENT_DATA..tbERChargePrint (
    Workstation VARCHAR(50),
    ChargeSlip  VARCHAR(20),
    IDNum       VARCHAR(20),
    RevenueID   VARCHAR(5),
    ItemID      VARCHAR(20),
    Description VARCHAR(100),
    Quantity    DECIMAL(12,4),
    Amount      MONEY
);
CREATE INDEX ixERChargePrintStation ON PATIENT_DATA..tbERChargePrint (Workstation);
CREATE TABLE PATIENT_DATA..tbERAssessPrint (
    Workstation VARCHAR(50),
    AssessNum   VARCHAR(20),
    IDNum       VARCHAR(20),
    RevenueID   VARCHAR(5),
    ItemID      VARCHAR(20),
    Description VARCHAR(100),
    Quantity    DECIMAL(12,4),
    Amount      MONEY
);
CREATE INDEX ixERAssessPrintStation ON PATIENT_DATA..tbERAssessPrint (Workstation);
-- The census of a station and day, staged by sp_Adm_CensusByStation for its report; each staging
-- replaces the rows of its station and day only.
CREATE TABLE PATIENT_DATA..tbCensusByStation (
    StationID   VARCHAR(10),
    CensusDate  VARCHAR(10),
    IDNum       VARCHAR(20),
    HospNum     VARCHAR(20),
    PatientName VARCHAR(150),
    RoomID      VARCHAR(10),
    AdmDate     DATETIME
);
CREATE INDEX ixCensusByStation ON PATIENT_DATA..tbCensusByStation (StationID, CensusDate);

-- The in-patient data sheet's work row, kept per workstation: PATIENT_DATA..sp_Adm_PatientData writes the
-- calling workstation's, and the sheet reads its own.
CREATE TABLE PATIENT_DATA..tbAdmDataSheet (
    Workstation VARCHAR(50),
    IDNum       VARCHAR(20),
    HospNum     VARCHAR(20),
    PatientName VARCHAR(200),
    Sex         VARCHAR(1),
    BirthDate   DATETIME,
    Address     VARCHAR(300),
    AdmDate     DATETIME,
    RoomID      VARCHAR(10),
    AccountNum  VARCHAR(20),
    Company     VARCHAR(100),
    Doctor      VARCHAR(120),
    ERIDNum     VARCHAR(20)
);
CREATE INDEX ixAdmDataSheetWorkstation ON PATIENT_DATA..tbAdmDataSheet (Workstation);
-- The summary by service of a period, prepared by ER_SummaryService for the workstation that asked and read
-- back by that workstation's report alone.
CREATE TABLE PATIENT_DATA..tbERSummaryService (
    Workstation VARCHAR(50),
    ServiceID   VARCHAR(10),
    ServiceName VARCHAR(50),
    Admissions  INT,
    Discharges  INT,
    Visits      INT,
    PeriodFrom  DATETIME,
    PeriodTo    DATETIME
);
CREATE INDEX ixERSummaryServiceWorkstation ON PATIENT_DATA..tbERSummaryService (Workstation);

-- A person's discount as the discount procedures answer it: "KE" the hospital's employees, "KD" their
-- dependants, and the other codes of the discount names.
CREATE TABLE PATIENT_DATA..tbPatientDiscount (
    HospNum  VARCHAR(20),
    IDNum    VARCHAR(20),
    DiscType VARCHAR(5)
);
CREATE INDEX ixPatientDiscountHospNum ON PATIENT_DATA..tbPatientDiscount (HospNum);
-- The remarks of the stay's current diet, posted with it by the ward.
ALTER TABLE PATIENT_DATA..tbPatient2 ADD DietRemarks VARCHAR(500);
-- The trauma diagram's marked pictures: one row per visit and view ("ER_frontback", "ER_side"), the
-- picture file's bytes in PatImage.
CREATE TABLE PATIENT_DATA..tbPatientImage (
    HospNum   VARCHAR(20),
    IDNum     VARCHAR(20),
    DoctorID  VARCHAR(20),
    TransDate DATETIME,
    FileName  VARCHAR(50),
    FileType  VARCHAR(30),
    FileSize  INT,
    imgnote   VARCHAR(50),
    PatImage  IMAGE
);
CREATE INDEX ixPatientImageIDNum ON PATIENT_DATA..tbPatientImage (IDNum, FileName);
-- The person's class of the medical social service ("A", "B", "C1" to "C3", "D"), which prices the
-- social-service discount.
ALTER TABLE PATIENT_DATA..tbMaster ADD MSSClassification VARCHAR(5);
