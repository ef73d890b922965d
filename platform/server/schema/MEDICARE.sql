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

-- The relative value scale: procedure codes with their description and unit value.
CREATE TABLE MEDICARE..tbMedRVS (
    node_key    VARCHAR(20) PRIMARY KEY,
    description VARCHAR(500),
    Unit        VARCHAR(20)
);
-- PhilHealth's own descriptions of the RVS procedures, where it has one.
CREATE TABLE MEDICARE..tbMed_Procedures (
    RVSCode     VARCHAR(20),
    Description VARCHAR(500),
    PackageID   VARCHAR(20),
    Status      VARCHAR(1) DEFAULT '1'
);
CREATE INDEX ixMedProceduresRVS ON MEDICARE..tbMed_Procedures (RVSCode);
