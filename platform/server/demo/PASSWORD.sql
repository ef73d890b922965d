-- Demo hospital: PASSWORD.

-- The demo ER nurse: user ID ERNURSE, access code demo2026 (kept only as the hash of its enciphered form,
-- for the cipher key and seed of the shipped LoginSettings.ini).
INSERT INTO PASSWORD..tbPasswordMain
    (EmployeeID, LastName, FirstName, MiddleName, Initial, OriginalDepartment, Station, AccessCodeHash)
VALUES
    ('ERNURSE', 'REYES', 'ANA', 'MARIE', 'AMR', '33', 'ER',
     'PBKDF2-SHA256$20000$6d1f0c2a9b4e7d3185a2c4e6f8091b2d$632d31aed1c22ea4edfd37447161ec781441e4da96cb1d617aa3d0e250962c12');

-- A second ER nurse whose entries the demo's vital signs, notes and level of care show beside the first
-- one's; she signs in with access code demo2026, as ERNURSE does, so that two nurses can work at once.
INSERT INTO PASSWORD..tbPasswordMain
    (EmployeeID, LastName, FirstName, MiddleName, Initial, OriginalDepartment, Station, AccessCodeHash)
VALUES
    ('ERNURSE2', 'DIZON', 'CARLA', 'LOPEZ', 'CLD', '33', 'ER',
     'PBKDF2-SHA256$20000$6d1f0c2a9b4e7d3185a2c4e6f8091b2d$632d31aed1c22ea4edfd37447161ec781441e4da96cb1d617aa3d0e250962c12');

-- A doctor who codes discharge orders' diagnoses (access code demo2026, as ERNURSE's).
INSERT INTO PASSWORD..tbPasswordMain
    (EmployeeID, LastName, FirstName, MiddleName, Initial, OriginalDepartment, Station, AccessCodeHash, DoctorID)
VALUES
    ('ERDOCTOR', 'SANTIAGO', 'MARIA LUISA', 'CRUZ', 'MCS', '33', 'ER',
     'PBKDF2-SHA256$20000$6d1f0c2a9b4e7d3185a2c4e6f8091b2d$632d31aed1c22ea4edfd37447161ec781441e4da96cb1d617aa3d0e250962c12', 'D002');
-- The operating room's nurses, of the department the ER's users sign in under; none signs in here. One has
-- no middle name on file.
INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName, Initial, OriginalDepartment, Station, AccessCodeHash) VALUES
    ('ORN01', 'BAUTISTA', 'ROSARIO', 'CRUZ', 'RCB', '33', 'OR', NULL),
    ('ORN02', 'VILLANUEVA', 'MARK', 'SANTOS', 'MSV', '33', 'OR', NULL),
    ('ORN03', 'BAUTISTA', 'LEA', NULL, 'LB', '33', 'OR', NULL),
    ('ORN04', 'GONZALES', 'PAOLO', 'DIAZ', 'PDG', '33', 'OR', NULL),
    ('WARD01', 'MENDOZA', 'ELISA', 'RAMOS', 'ERM', '21', 'WARD', NULL);
-- The nurses' positions, and a resident of the ER whom the build file links to a doctor code; he has no
-- access code here, so nobody signs in as him.
UPDATE PASSWORD..tbPasswordMain SET Position = 'STAFF NURSE' WHERE EmployeeID IN ('ERNURSE', 'ERNURSE2');
INSERT INTO PASSWORD..tbPasswordMain
    (EmployeeID, LastName, FirstName, MiddleName, Initial, OriginalDepartment, Station, AccessCodeHash, Position)
VALUES
    ('ERRES01', 'SANTOS', 'MIGUEL', 'RAMOS', 'MRS', '33', 'ER', NULL, 'RESIDENT PHYSICIAN');
