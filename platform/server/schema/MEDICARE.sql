-- MEDICARE: PhilHealth memberships and claims.

-- PhilHealth membership types.
CREATE TABLE MEDICARE..tbAdmPHICTable (
    PHICCode        VARCHAR(5) PRIMARY KEY,
    PHICDescription VARCHAR(100),
    Status          INT DEFAULT 1
);

-- Registration's account options: PhilHealth members by name, for the patient's PIN.
CREATE TABLE MEDICARE..tbMedMember (
    MemberNumber VARCHAR(50),
    LastName     VARCHAR(50),
    FirstName    VARCHAR(50),
    MiddleName   VARCHAR(50)
);
CREATE INDEX ixMedMemberName ON MEDICARE..tbMedMember (LastName, FirstName);

-- Benefits billing has computed for a visit: once a row exists the discharge order is billing's.
CREATE TABLE MEDICARE..TBMEDACTUAL (
    IDNUM    VARCHAR(20),
    Amount   MONEY,
    TransDate DATETIME
);
CREATE INDEX ixMedActualIDNum ON MEDICARE..TBMEDACTUAL (IDNUM);

-- PhilHealth case-rate packages: the benefit (Amount) and its professional-fee share (PF); a second
-- case rate takes the percentages when CaseRatePercentage is 50.
CREATE TABLE MEDICARE..tbMedPackage (
    PackageID          VARCHAR(20) PRIMARY KEY,
    Package            VARCHAR(200),
    Amount             MONEY,
    PF                 MONEY,
    HCIPercentage      DECIMAL(9,2),
    PFPercentage       DECIMAL(9,2),
    CaseRatePercentage DECIMAL(9,2),
    isAllowSecondCR    BIT DEFAULT 0
);

-- Medical case rates by ICD code, and procedure case rates by RVS code.
CREATE TABLE MEDICARE..tbMed_MedicalCaseRates (
    ICDCode     VARCHAR(20),
    Description VARCHAR(500),
    PackageID   VARCHAR(20),
    Status      VARCHAR(1) DEFAULT '1'
);
CREATE INDEX ixMedicalCaseRatesICD ON MEDICARE..tbMed_MedicalCaseRates (ICDCode);
CREATE TABLE MEDICARE..tbMed_Procedures (
    RVSCode     VARCHAR(20),
    Description VARCHAR(500),
    PackageID   VARCHAR(20),
    Status      VARCHAR(1) DEFAULT '1'
);
CREATE INDEX ixMedProceduresRVS ON MEDICARE..tbMed_Procedures (RVSCode);

-- The relative value scale: procedure codes with their description and unit value.
CREATE TABLE MEDICARE..tbMedRVS (
    node_key    VARCHAR(20) PRIMARY KEY,
    description VARCHAR(500),
    Unit        VARCHAR(20)
);
