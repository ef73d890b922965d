-- RADIOLOGY.

-- ---------------------------------------------------------------------------------------------------
-- The radiology results the ward-task lists read: one row per request with a result, per kind. ItemCode
-- is the exam of the kind's catalogue, RadiologistID a doctor (the sonologist for ultrasound).
-- ---------------------------------------------------------------------------------------------------

CREATE TABLE RADIOLOGY..tbXRResult (
    RequestNum     VARCHAR(20) PRIMARY KEY,
    IDNum          VARCHAR(20),
    ItemCode       VARCHAR(10),
    TransDate      DATETIME,
    ResultDate     DATETIME,
    RadiologistID  VARCHAR(10),
    Interpretation VARCHAR(4000),
    -- What the result print reads besides the list: the film (file) number, the control number, the
    -- further readers, the remarks, the reading's code, the x-ray section ('Q' mammography), who typed
    -- and who verified the report.
    FileNum        VARCHAR(20),
    ControlNum     VARCHAR(20),
    TelNum         VARCHAR(30),
    Radiologist2ID VARCHAR(10),
    Radiologist3ID VARCHAR(10),
    Radiologist4ID VARCHAR(10),
    Remarks        VARCHAR(1000),
    RadCode        VARCHAR(10),
    SectionID      VARCHAR(5),
    TranscribedBy  VARCHAR(60),
    VerifiedBy     VARCHAR(60)
);
CREATE INDEX ixXRResultVisit ON RADIOLOGY..tbXRResult (IDNum);

CREATE TABLE RADIOLOGY..tbUlResult (
    RequestNum     VARCHAR(20) PRIMARY KEY,
    IDNum          VARCHAR(20),
    ItemCode       VARCHAR(10),
    TransDate      DATETIME,
    ResultDate     DATETIME,
    RadiologistID  VARCHAR(10),
    Interpretation VARCHAR(4000),
    -- What the result print reads besides the list: the film (file) number, the control number, the
    -- further readers, the remarks, the reading's code, the x-ray section ('Q' mammography), who typed
    -- and who verified the report.
    FileNum        VARCHAR(20),
    ControlNum     VARCHAR(20),
    TelNum         VARCHAR(30),
    Radiologist2ID VARCHAR(10),
    Radiologist3ID VARCHAR(10),
    Radiologist4ID VARCHAR(10),
    Remarks        VARCHAR(1000),
    RadCode        VARCHAR(10),
    SectionID      VARCHAR(5),
    TranscribedBy  VARCHAR(60),
    VerifiedBy     VARCHAR(60)
);
CREATE INDEX ixUlResultVisit ON RADIOLOGY..tbUlResult (IDNum);

CREATE TABLE RADIOLOGY..tbCTResult (
    RequestNum     VARCHAR(20) PRIMARY KEY,
    IDNum          VARCHAR(20),
    ItemCode       VARCHAR(10),
    TransDate      DATETIME,
    ResultDate     DATETIME,
    RadiologistID  VARCHAR(10),
    Interpretation VARCHAR(4000),
    -- What the result print reads besides the list: the film (file) number, the control number, the
    -- further readers, the remarks, the reading's code, the x-ray section ('Q' mammography), who typed
    -- and who verified the report.
    FileNum        VARCHAR(20),
    ControlNum     VARCHAR(20),
    TelNum         VARCHAR(30),
    Radiologist2ID VARCHAR(10),
    Radiologist3ID VARCHAR(10),
    Radiologist4ID VARCHAR(10),
    Remarks        VARCHAR(1000),
    RadCode        VARCHAR(10),
    SectionID      VARCHAR(5),
    TranscribedBy  VARCHAR(60),
    VerifiedBy     VARCHAR(60)
);
CREATE INDEX ixCTResultVisit ON RADIOLOGY..tbCTResult (IDNum);

-- ---------------------------------------------------------------------------------------------------
-- The result print's scratch rows: what the print procedures store for the report to print, one row per
-- print, kept by user, admission and workstation, so that a user signed in at two workstations never
-- prints the other one's rows.
-- ---------------------------------------------------------------------------------------------------
CREATE TABLE RADIOLOGY..tbRadioResult (
    UserID         VARCHAR(20),
    AdmNum         VARCHAR(20),
    WorkStation    VARCHAR(60),
    PrintedAt      DATETIME,
    PatientName    VARCHAR(150),
    HospNum        VARCHAR(20),
    Doctor         VARCHAR(150),
    ExamName       VARCHAR(150),
    CivilStatus    VARCHAR(30),
    Age            VARCHAR(30),
    Sex            VARCHAR(10),
    XrayNum        VARCHAR(20),
    RoomID         VARCHAR(30),
    TransDate      VARCHAR(40),
    Interpretation VARCHAR(4000),
    Radiologist    VARCHAR(150),
    Address        VARCHAR(300),
    TelNum         VARCHAR(30),
    FileNum        VARCHAR(20),
    ControlNum     VARCHAR(20),
    Radiologist2   VARCHAR(150),
    Remarks        VARCHAR(1000),
    Blank          VARCHAR(10),
    RadCode        VARCHAR(10),
    Radiologist3   VARCHAR(150),
    Radiologist4   VARCHAR(150)
);
CREATE INDEX ixRadioResultUser ON RADIOLOGY..tbRadioResult (UserID, AdmNum, WorkStation);

-- The discount rates of the discount codes (percent of the item's price), for one MSS class or, with
-- none named, for any.
CREATE TABLE RADIOLOGY..tbDiscountRate (
    DiscType          VARCHAR(5),
    MSSClassification VARCHAR(5),
    Rate              DECIMAL(6,2)
);
