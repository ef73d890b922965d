-- MEDICARE: PhilHealth memberships and claims.

-- PhilHealth membership types.
CREATE TABLE MEDICARE..tbAdmPHICTable (
    PHICCode        VARCHAR(5) PRIMARY KEY,
    PHICDescription VARCHAR(100),
    Status          INT DEFAULT 1
);
