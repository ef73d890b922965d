-- PASSWORD: the users of the hospital's modules and their access codes.

-- One row per employee account. The access code is kept only as a salted, stretched hash of its
-- enciphered form ("PBKDF2-SHA256$iterations$salt$hash"), never as text that can be read back.
CREATE TABLE PASSWORD..tbPasswordMain (
    EmployeeID         VARCHAR(20) PRIMARY KEY,
    LastName           VARCHAR(50),
    FirstName          VARCHAR(50),
    MiddleName         VARCHAR(50),
    Initial            VARCHAR(10),
    OriginalDepartment VARCHAR(10),
    Station            VARCHAR(10),
    AccessCodeHash     VARCHAR(200),
    DoctorID           VARCHAR(10)    -- the user's doctor code when the user is a doctor
);

-- The employee master as the older statements name it: the same accounts.
CREATE VIEW PASSWORD..tbPasswordMaster AS SELECT EmployeeID, LastName, FirstName, MiddleName, OriginalDepartment FROM PASSWORD..tbPasswordMain;
-- The user's position, as the station's user lists show it.
ALTER TABLE PASSWORD..tbPasswordMain ADD Position VARCHAR(50);
