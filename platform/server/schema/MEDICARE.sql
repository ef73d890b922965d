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
