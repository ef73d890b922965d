-- LABORATORY.

-- ---------------------------------------------------------------------------------------------------
-- The laboratory results the ward-task lists read.
-- ---------------------------------------------------------------------------------------------------

-- The laboratory's sections (the LabSectionID of BUILD_FILE..tbCoLabExam).
CREATE TABLE LABORATORY..tbLabSection (
    SectionID   VARCHAR(10) PRIMARY KEY,
    SectionName VARCHAR(50)
);

-- One row per laboratory request with a result; Reference is the charge slip the exam was charged on.
CREATE TABLE LABORATORY..tbLabResult (
    RequestNum VARCHAR(20) PRIMARY KEY,
    IDNum      VARCHAR(20),
    LabExamID  VARCHAR(10),
    ResultDate DATETIME,
    Reference  VARCHAR(20)
);
CREATE INDEX ixLabResultVisit ON LABORATORY..tbLabResult (IDNum);

-- ---------------------------------------------------------------------------------------------------
-- Alerts of the ER's main window: the values the laboratory flagged, and the verified results waiting
-- for the station to release them.
-- ---------------------------------------------------------------------------------------------------
-- Flag 'P' panic, 'A' abnormal; waiting until someone acknowledges it.
CREATE TABLE LABORATORY..tbLabPanicValue (
    RequestNum       VARCHAR(20),
    IDNum            VARCHAR(20),
    LabExamID        VARCHAR(10),
    Result           VARCHAR(50),
    PanicValue       VARCHAR(50),   -- the exam's panic limit the result crossed, as the laboratory writes it
    Unit             VARCHAR(20),
    Flag             VARCHAR(1),
    ResultDate       DATETIME,
    AcknowledgedBy   VARCHAR(20),
    AcknowledgedDate DATETIME
);

CREATE TABLE LABORATORY..tbLabResultRelease (
    RequestNum   VARCHAR(20),
    IDNum        VARCHAR(20),
    StationID    VARCHAR(10),
    LabExamID    VARCHAR(10),
    VerifiedDate DATETIME,
    ReleasedBy   VARCHAR(20),
    ReleaseDate  DATETIME
);
CREATE INDEX ixLabResultReleaseStation ON LABORATORY..tbLabResultRelease (StationID);
CREATE INDEX ixLabResultReleaseRequest ON LABORATORY..tbLabResultRelease (RequestNum, LabExamID);

-- ---------------------------------------------------------------------------------------------------
-- The values of a laboratory result: what the result viewer prints and the tabular view lays out by day.
-- ---------------------------------------------------------------------------------------------------
CREATE TABLE LABORATORY..tbLabResultValue (
    RequestNum   VARCHAR(20) PRIMARY KEY,
    Result       VARCHAR(100),
    Unit         VARCHAR(20),
    NormalValues VARCHAR(100)
);

-- The lines of a laboratory request form, written just before the form prints. Each user's lines at each
-- workstation are apart, so two stations printing at once never print each other's lines.
CREATE TABLE LABORATORY..tbLabRequestForm (
    LineID      INTEGER PRIMARY KEY AUTOINCREMENT,
    Source      VARCHAR(5),
    ExamID      VARCHAR(20),
    SpecimenID  VARCHAR(10),
    OwnerID     VARCHAR(20),
    SectionID   VARCHAR(10),
    NurseID     VARCHAR(20),
    Priority    VARCHAR(10),
    AccountNum  VARCHAR(20),
    RequestNum  VARCHAR(20),
    DoctorCode  VARCHAR(20),
    RequestDate DATETIME,
    HostName    VARCHAR(50)
);
CREATE INDEX ixLabRequestFormOwner ON LABORATORY..tbLabRequestForm (OwnerID, HostName);
-- ---------------------------------------------------------------------------------------------------
-- The cytology and surgical pathology request forms: a control number per form kind, and the forms.
-- ---------------------------------------------------------------------------------------------------
-- FormKind '0' cytology, '1' surgical pathology; LastNumber the last control number drawn.
CREATE TABLE LABORATORY..tbLabRequestFormCounter (
    FormKind   VARCHAR(1) PRIMARY KEY,
    LastNumber INT
);
CREATE TABLE LABORATORY..tbLabRequestForm_Cytology (
    ControlNum   VARCHAR(20) PRIMARY KEY,
    IDNum        VARCHAR(20),
    HospNum      VARCHAR(20),
    RoomID       VARCHAR(10),
    Specimen     VARCHAR(1000),
    History      VARCHAR(2000),
    XRayFindings VARCHAR(2000),
    Impression   VARCHAR(2000),
    Remarks      VARCHAR(2000),
    TransDate    DATETIME
);
-- FormOption is the constant first argument of the save.
CREATE TABLE LABORATORY..tbLabRequestForm_Surgical (
    ControlNum         VARCHAR(20) PRIMARY KEY,
    FormOption         VARCHAR(5),
    IDNum              VARCHAR(20),
    HospNum            VARCHAR(20),
    RoomID             VARCHAR(10),
    Tissue             VARCHAR(1000),
    OperationType      VARCHAR(1000),
    OperationFindings  VARCHAR(2000),
    PreviousOperations VARCHAR(2000),
    PreviousRadiation  VARCHAR(2000),
    MenstrualHistory   VARCHAR(2000),
    PastDiseases       VARCHAR(2000),
    ClinicalDiagnosis  VARCHAR(2000),
    Questions          VARCHAR(2000),
    TransDate          DATETIME
);
