-- HEMODIALYSIS.

-- The dialyzers the unit uses; Status 1 for one in use.
CREATE TABLE HEMODIALYSIS..tbHemoDialyzer (
    DialyzerID  VARCHAR(10) PRIMARY KEY,
    Description VARCHAR(100),
    Status      INT DEFAULT 1
);
-- The types of vascular access; AccessID is numeric text and orders the list; STATUS 1 for one in use.
CREATE TABLE HEMODIALYSIS..tbHemoAccess (
    AccessID    VARCHAR(10) PRIMARY KEY,
    Description VARCHAR(100),
    STATUS      INT DEFAULT 1
);
-- The notifications sent to the unit; recordstatus empty or NULL while pending, 'R' once revoked.
-- TransType '0' cash, '1' charge; Treatment and Priority the index of the option chosen.
CREATE TABLE HEMODIALYSIS..tbHemo_Communication (
    HemoID        INTEGER PRIMARY KEY AUTOINCREMENT,
    hospnum       VARCHAR(20),
    idnum         VARCHAR(20),
    Transdate     DATETIME,
    WardID        VARCHAR(10),
    RoomID        VARCHAR(20),
    PatientClass  VARCHAR(1),
    HemoDate      DATETIME,
    Duration      VARCHAR(5),
    AccessType    VARCHAR(100),
    DialyzerID    VARCHAR(10),
    ConsultantID  VARCHAR(10),
    ResidentID    VARCHAR(10),
    Diagnosis     VARCHAR(1000),
    Dialyzate     VARCHAR(50),
    Heparin       VARCHAR(50),
    Others        VARCHAR(2000),
    ProtamineSulfate VARCHAR(100),
    TransType     VARCHAR(1),
    PatientType   VARCHAR(1),
    Treatment     VARCHAR(1),
    Priority      VARCHAR(1),
    BFR           VARCHAR(10),
    DFR           VARCHAR(10),
    UserID        VARCHAR(20),
    StationID     VARCHAR(10),
    recordstatus  VARCHAR(1),
    RevokedBy     VARCHAR(20),
    RevokeDate    DATETIME
);
CREATE INDEX ixHemoCommunicationVisit ON HEMODIALYSIS..tbHemo_Communication (idnum);
