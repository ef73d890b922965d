-- BUILD_FILE: the hospital's catalogues and code tables.

-- Companies, insurers and HMOs that guarantee accounts. Class 'P' a prepaid health plan (HMO),
-- 'S' employees' medicine, 'V' veterans' affairs, 'C' any other company.
CREATE TABLE BUILD_FILE..tbCoCompany (
    AccountNum VARCHAR(20) PRIMARY KEY,
    Company    VARCHAR(100),
    Class      VARCHAR(1),
    Address    VARCHAR(200),
    Status     VARCHAR(1) DEFAULT '1'
);
CREATE INDEX ixCompanyName ON BUILD_FILE..tbCoCompany (Company);

-- Admission packages a visit or an admission may be tagged with.
CREATE TABLE BUILD_FILE..tbCoADmPackage (
    PackageID  VARCHAR(10) PRIMARY KEY,
    Package    VARCHAR(100),
    Amount     MONEY,
    isZPackage BIT,                    -- a PhilHealth Z-benefit package
    Status     VARCHAR(1) DEFAULT '1'
);

-- Executive package types of admissions.
CREATE TABLE BUILD_FILE..tbExecPackageCode (
    PackageID   VARCHAR(10) PRIMARY KEY,
    Description VARCHAR(100)
);

-- Patient classes of a person or a visit.
CREATE TABLE BUILD_FILE..tbcoPatientClass (
    ClassCode      VARCHAR(5) PRIMARY KEY,
    Classification VARCHAR(50),
    STATUS         INT DEFAULT 1
);

-- Admission (patient) types a registration may choose.
CREATE TABLE BUILD_FILE..tbCoAdmissionType (
    AdmissionTypeID VARCHAR(5) PRIMARY KEY,
    AdmissionType   VARCHAR(50),
    Status          VARCHAR(1) DEFAULT '1'
);

-- Vessels of seafarers.
CREATE TABLE BUILD_FILE..tbCoVessel (
    VesselCode VARCHAR(10) PRIMARY KEY,
    VesselName VARCHAR(100)
);

CREATE TABLE BUILD_FILE..tbCoReligion (
    ReligionID VARCHAR(5) PRIMARY KEY,
    Religion   VARCHAR(50)
);

-- Nationalities; isInternational marks a foreign patient's.
CREATE TABLE BUILD_FILE..tbCoNationality (
    NationalityID   VARCHAR(5) PRIMARY KEY,
    Nationality     VARCHAR(50),
    isInternational BIT
);

CREATE TABLE BUILD_FILE..tbCoCivilStatus (
    CivilStatusID VARCHAR(5) PRIMARY KEY,
    CivilStatus   VARCHAR(30)
);

CREATE TABLE BUILD_FILE..tbCoChiefComplaint (
    ChiefComplaintID VARCHAR(10) PRIMARY KEY,
    ChiefComplaint   VARCHAR(100)
);

-- Doctors. PHICRole is a RoleID of the doctor's usual PhilHealth role; an empty PHICExpireDate means
-- not accredited.
CREATE TABLE BUILD_FILE..tbCoDoctor (
    DoctorID       VARCHAR(10) PRIMARY KEY,
    LastName       VARCHAR(50),
    FirstName      VARCHAR(50),
    MiddleName     VARCHAR(50),
    Specialty      VARCHAR(50),
    PHICRole       VARCHAR(5),
    PhilHealthNum  VARCHAR(30),
    PHICExpireDate DATETIME,
    Cellphone      VARCHAR(30),
    isAffiliated   BIT,
    Status         VARCHAR(1) DEFAULT '1',
    PRCNum         VARCHAR(20),       -- the doctor's professional licence
    PRCExpireDate  DATETIME           -- the day it expires; NULL when not kept
);
CREATE INDEX ixDoctorName ON BUILD_FILE..tbCoDoctor (LastName, FirstName);

-- Clinical services (departments) a visit is seen by.
CREATE TABLE BUILD_FILE..tbCoService (
    ServiceID VARCHAR(10) PRIMARY KEY,
    Service   VARCHAR(50)
);

-- Nursing stations.
CREATE TABLE BUILD_FILE..tbCoStation (
    StationID VARCHAR(10) PRIMARY KEY,
    Station   VARCHAR(50)
);

-- Room classes (accommodations) with their daily rate and the rate letter of their charges.
CREATE TABLE BUILD_FILE..tbCoRoomClass (
    RoomClassID  VARCHAR(5) PRIMARY KEY,
    Accomodation VARCHAR(50),
    RoomRate     MONEY,
    RateClass    VARCHAR(1)
);

CREATE TABLE BUILD_FILE..tbCoRoom (
    RoomID      VARCHAR(10) PRIMARY KEY,
    RoomClassID VARCHAR(5),
    StationID   VARCHAR(10),
    RoomRate    MONEY
);

-- Problems a visit may be tagged with, and whether each allows a separate claim ('1').
CREATE TABLE BUILD_FILE..tbPatientProblem (
    PPCODE             VARCHAR(10) PRIMARY KEY,
    DESCRIPTION        VARCHAR(100),
    AllowSeparateClaim VARCHAR(1)
);

-- ---------------------------------------------------------------------------------------------------
-- Exam, service and revenue catalogues with their prices, and doctors' fees. A catalogue row has one
-- price per rate class, RateA to RateI (the class a room or a visit is priced at), and the HMO price.
-- ---------------------------------------------------------------------------------------------------

-- Laboratory exams and profiles (a profile is an exam whose members are listed in tbCoLabProfile). An
-- exam that is a procedure of open quantity may be ordered up to MaxQty at once. Stat: 'Y' requested STAT,
-- 'N' routine, anything else decided by the day and the hour. LabSectionID is the laboratory section that
-- performs the exam (LABORATORY..tbLabSection).
CREATE TABLE BUILD_FILE..tbCoLabExam (
    LabExamID    VARCHAR(10) PRIMARY KEY,
    LabExam      VARCHAR(100),
    LabSectionID VARCHAR(10),
    Isprocedure  INT,
    Openquantity INT,
    MaxQty       FLOAT,
    Stat         VARCHAR(1),
    Unrestricted INT,                -- 0 or NULL: refused to cash-basis patients where the site restricts
    FixRate      VARCHAR(1),         -- 'Y': the price no rate rule changes
    RateA MONEY, RateB MONEY, RateC MONEY, RateD MONEY, RateE MONEY, RateF MONEY, RateG MONEY, RateH MONEY,
    RateI MONEY, HMORate MONEY,
    Status       VARCHAR(1) DEFAULT '1'
);

-- The professional fee a laboratory exam carries, by the rate class of the patient's room (the clinical
-- departments' assessment adds it to the exam's price where the hospital asks for it).
CREATE TABLE BUILD_FILE..tbCoLabExamPF (
    LabExamID VARCHAR(10),
    RateClass VARCHAR(2),
    Rate      MONEY,
    PRIMARY KEY (LabExamID, RateClass)
);

-- The member exams of each laboratory profile.
CREATE TABLE BUILD_FILE..tbCoLabProfile (
    ProfileID VARCHAR(10),
    LabExamID VARCHAR(10)
);
CREATE INDEX ixLabProfileID ON BUILD_FILE..tbCoLabProfile (ProfileID);

-- Specimens, and the ones each laboratory exam may be done on.
CREATE TABLE BUILD_FILE..tbCoSpecimen (
    SpecimenID VARCHAR(10) PRIMARY KEY,
    Specimen   VARCHAR(50)
);
CREATE TABLE BUILD_FILE..tbCoLabExamSpecimen (
    LabExamID  VARCHAR(10),
    SpecimenID VARCHAR(10)
);
CREATE INDEX ixLabExamSpecimenExam ON BUILD_FILE..tbCoLabExamSpecimen (LabExamID);

-- X-ray and ultrasound exams, priced and limited as the laboratory's.
CREATE TABLE BUILD_FILE..tbCoXrayExam (
    XrayExamID   VARCHAR(10) PRIMARY KEY,
    XrayExam     VARCHAR(100),
    Isprocedure  INT,
    Openquantity INT,
    MaxQty       FLOAT,
    Unrestricted INT,
    FixRate      VARCHAR(1),
    RateA MONEY, RateB MONEY, RateC MONEY, RateD MONEY, RateE MONEY, RateF MONEY, RateG MONEY, RateH MONEY,
    RateI MONEY, HMORate MONEY,
    Status       VARCHAR(1) DEFAULT '1'
);

CREATE TABLE BUILD_FILE..tbCoultraExam (
    UltraExamID  VARCHAR(10) PRIMARY KEY,
    UltraExam    VARCHAR(100),
    Isprocedure  INT,
    Openquantity INT,
    MaxQty       FLOAT,
    Unrestricted INT,
    FixRate      VARCHAR(1),
    RateA MONEY, RateB MONEY, RateC MONEY, RateD MONEY, RateE MONEY, RateF MONEY, RateG MONEY, RateH MONEY,
    RateI MONEY, HMORate MONEY,
    Status       VARCHAR(1) DEFAULT '1'
);

-- Other revenues: services, procedures and fees by section (OtherSectionID: 'ER' ER procedures, 'OR'
-- operations, 'AA' chief complaints, 'EA' anaesthesia, 'OX' oxygen, or a department's own section).
-- SectionID sorts an item within its section ('PRC' a procedure, 'HS' a heart-station procedure);
-- IsOpenCLose '1' marks the oxygen pipe-in item, priced per hour.
CREATE TABLE BUILD_FILE..tbCoOtherRevenue (
    OtherRevenueID VARCHAR(10),
    OtherRevenue   VARCHAR(100),
    OtherSectionID VARCHAR(10),
    SectionID      VARCHAR(10),
    Unrestricted   INT,
    FixRate        VARCHAR(1),
    IsOpenCLose    VARCHAR(1),
    RateA MONEY, RateB MONEY, RateC MONEY, RateD MONEY, RateE MONEY, RateF MONEY, RateG MONEY, RateH MONEY,
    RateI MONEY, HMORate MONEY,
    Status         VARCHAR(1) DEFAULT '1',
    PRIMARY KEY (OtherSectionID, OtherRevenueID)
);

-- Departments (revenue codes): the inventory location their items come from and the revenue their stock
-- card lines are kept under.
CREATE TABLE BUILD_FILE..tbCoRevenueCode (
    RevenueID          VARCHAR(5) PRIMARY KEY,
    ItemName           VARCHAR(50),
    LocationID         VARCHAR(5),
    StockCardRevenueID VARCHAR(5),
    isPackage          INT
);

-- A doctor's professional fee per rate class.
CREATE TABLE BUILD_FILE..tbCoDoctorRate (
    DoctorID  VARCHAR(10),
    RateClass VARCHAR(1),
    Amount    MONEY
);
CREATE INDEX ixDoctorRateDoctor ON BUILD_FILE..tbCoDoctorRate (DoctorID, RateClass);

-- A doctor's own list of professional fees; Status 1 for a fee in use.
CREATE TABLE BUILD_FILE..tbCoDoctorBill (
    DoctorID    VARCHAR(10),
    Description VARCHAR(100),
    Amount      MONEY,
    Status      INT
);
CREATE INDEX ixDoctorBillDoctor ON BUILD_FILE..tbCoDoctorBill (DoctorID);

-- ---------------------------------------------------------------------------------------------------
-- The catalogues that the family's code, diagnosis and drug components look up. An exam carries its price
-- per rate class in RateA to RateI, which the rate-class rule of charge posting picks.
-- ---------------------------------------------------------------------------------------------------

-- Zip codes with their town and province (the registration window's town look-up).
CREATE TABLE BUILD_FILE..tbCoAddress (
    ZipCode  VARCHAR(10) PRIMARY KEY,
    Town     VARCHAR(50),
    Province VARCHAR(50)
);
CREATE INDEX ixAddressTown ON BUILD_FILE..tbCoAddress (Town);

CREATE TABLE BUILD_FILE..tbcoHospital (
    HospitalID   VARCHAR(10) PRIMARY KEY,
    HospitalName VARCHAR(100)
);
CREATE INDEX ixHospitalName ON BUILD_FILE..tbcoHospital (HospitalName);

-- Diets that a nurse orders for a patient.
CREATE TABLE BUILD_FILE..tbCoDiet (
    DietID VARCHAR(10) PRIMARY KEY,
    Diet   VARCHAR(100),
    Remark VARCHAR(200)
);

-- Dosages of medicines; Frequency is the number of doses a day, the quantity a line takes by default.
CREATE TABLE BUILD_FILE..tbCoDosage (
    DosageID  VARCHAR(10) PRIMARY KEY,
    Dosage    VARCHAR(100),
    Frequency FLOAT
);

-- Computed tomography exams.
CREATE TABLE BUILD_FILE..tbCoCTExam (
    CTExamID        VARCHAR(10) PRIMARY KEY,
    CTExam          VARCHAR(100),
    RateA           MONEY,
    RateB           MONEY,
    RateC           MONEY,
    RateD           MONEY,
    RateE           MONEY,
    RateF           MONEY,
    RateG           MONEY,
    RateH           MONEY,
    RateI           MONEY,
    FixRate         VARCHAR(1),     -- 'Y': the price no rate rule changes
    Unrestricted    INT,            -- 0 or NULL: refused to cash-basis patients where the site restricts
    IsProcedure     INT,
    OpenQuantity    INT,            -- 1: a procedure charged by the quantity typed, up to MaxQty
    MaxQty          FLOAT,
    Status          VARCHAR(1) DEFAULT '1'
);

-- Heart station exams.
CREATE TABLE BUILD_FILE..tbCoHSExam (
    HSExamID        VARCHAR(10) PRIMARY KEY,
    HSExam          VARCHAR(100),
    RateA           MONEY,
    RateB           MONEY,
    RateC           MONEY,
    RateD           MONEY,
    RateE           MONEY,
    RateF           MONEY,
    RateG           MONEY,
    RateH           MONEY,
    RateI           MONEY,
    FixRate         VARCHAR(1),     -- 'Y': the price no rate rule changes
    Unrestricted    INT,            -- 0 or NULL: refused to cash-basis patients where the site restricts
    IsProcedure     INT,
    OpenQuantity    INT,            -- 1: a procedure charged by the quantity typed, up to MaxQty
    MaxQty          FLOAT,
    Status          VARCHAR(1) DEFAULT '1'
);

-- Nuclear medicine exams.
CREATE TABLE BUILD_FILE..tbCoNucExam (
    NucExamID       VARCHAR(10) PRIMARY KEY,
    NucExam         VARCHAR(100),
    RateA           MONEY,
    RateB           MONEY,
    RateC           MONEY,
    RateD           MONEY,
    RateE           MONEY,
    RateF           MONEY,
    RateG           MONEY,
    RateH           MONEY,
    RateI           MONEY,
    FixRate         VARCHAR(1),     -- 'Y': the price no rate rule changes
    Unrestricted    INT,            -- 0 or NULL: refused to cash-basis patients where the site restricts
    IsProcedure     INT,
    OpenQuantity    INT,            -- 1: a procedure charged by the quantity typed, up to MaxQty
    MaxQty          FLOAT,
    Status          VARCHAR(1) DEFAULT '1'
);

-- Physical therapy.
CREATE TABLE BUILD_FILE..tbCoPTExam (
    PTExamID        VARCHAR(10) PRIMARY KEY,
    PTExam          VARCHAR(100),
    RateA           MONEY,
    RateB           MONEY,
    RateC           MONEY,
    RateD           MONEY,
    RateE           MONEY,
    RateF           MONEY,
    RateG           MONEY,
    RateH           MONEY,
    RateI           MONEY,
    FixRate         VARCHAR(1),     -- 'Y': the price no rate rule changes
    Unrestricted    INT,            -- 0 or NULL: refused to cash-basis patients where the site restricts
    IsProcedure     INT,
    OpenQuantity    INT,            -- 1: a procedure charged by the quantity typed, up to MaxQty
    MaxQty          FLOAT,
    Status          VARCHAR(1) DEFAULT '1'
);

-- Respiratory therapy.
CREATE TABLE BUILD_FILE..tbCoRTSExam (
    RTSExamID       VARCHAR(10) PRIMARY KEY,
    RTSExam         VARCHAR(100),
    RateA           MONEY,
    RateB           MONEY,
    RateC           MONEY,
    RateD           MONEY,
    RateE           MONEY,
    RateF           MONEY,
    RateG           MONEY,
    RateH           MONEY,
    RateI           MONEY,
    FixRate         VARCHAR(1),     -- 'Y': the price no rate rule changes
    Unrestricted    INT,            -- 0 or NULL: refused to cash-basis patients where the site restricts
    IsProcedure     INT,
    OpenQuantity    INT,            -- 1: a procedure charged by the quantity typed, up to MaxQty
    MaxQty          FLOAT,
    Status          VARCHAR(1) DEFAULT '1'
);

-- The hospital's ICD-10 catalogue.
CREATE TABLE BUILD_FILE..tbicddiagmain (
    code        VARCHAR(10) PRIMARY KEY,
    Description VARCHAR(300)
);
CREATE INDEX ixICDDescription ON BUILD_FILE..tbicddiagmain (Description);

-- Registration's account options: the doctors each HMO or company account accredits.
CREATE TABLE BUILD_FILE..tbCoDoctorInsurance (
    AccountNum VARCHAR(20),
    DoctorID   VARCHAR(10)
);
CREATE INDEX ixDoctorInsuranceAccount ON BUILD_FILE..tbCoDoctorInsurance (AccountNum);

-- Audiometry and neurology exams, priced and limited as the other departments'.
CREATE TABLE BUILD_FILE..tbCoAudioExam (
    AudioExamID     VARCHAR(10) PRIMARY KEY,
    AudioExam       VARCHAR(100),
    RateA MONEY, RateB MONEY, RateC MONEY, RateD MONEY, RateE MONEY, RateF MONEY, RateG MONEY, RateH MONEY,
    RateI MONEY,
    FixRate         VARCHAR(1),
    Unrestricted    INT,
    IsProcedure     INT,
    OpenQuantity    INT,
    MaxQty          FLOAT,
    Status          VARCHAR(1) DEFAULT '1'
);
CREATE TABLE BUILD_FILE..tbCoNeuroExam (
    NeuroExamID     VARCHAR(10) PRIMARY KEY,
    NeuroExam       VARCHAR(100),
    RateA MONEY, RateB MONEY, RateC MONEY, RateD MONEY, RateE MONEY, RateF MONEY, RateG MONEY, RateH MONEY,
    RateI MONEY,
    FixRate         VARCHAR(1),
    Unrestricted    INT,
    IsProcedure     INT,
    OpenQuantity    INT,
    MaxQty          FLOAT,
    Status          VARCHAR(1) DEFAULT '1'
);
-- The departments Post Charges lists (1) among all revenue codes.
ALTER TABLE BUILD_FILE..tbCoRevenueCode ADD ERCharging INT NOT NULL DEFAULT 0;

-- The infection-control precautions the ER record offers; Color is a colour value, blue byte highest.
CREATE TABLE BUILD_FILE..tbCoPrecautions (
    PrecautionID INT,
    Precaution   VARCHAR(100),
    Color        VARCHAR(20),
    Status       VARCHAR(1)      -- 'A' active
);
