-- CARDIO.

-- The heart station's log book: one row per examination of a visit. A package request is a row of its
-- own without a form type; its examinations carry its number in PackageRequestNum. TreadmillType is the
-- treadmill protocol (1 Bruce, 2 modified Bruce, 3 low performance, 4 elderly).
CREATE TABLE CARDIO..tbHrtLogBook (
    RequestNum        VARCHAR(20) PRIMARY KEY,
    IDNum             VARCHAR(20),
    PackageRequestNum VARCHAR(20),
    Description       VARCHAR(150),
    TransDate         DATETIME,
    ResultDate        DATETIME,
    FormType          VARCHAR(5),
    TreadmillType     INT,
    AttendingID       VARCHAR(10),
    CardiologistID    VARCHAR(10),
    Interpretation    VARCHAR(4000)
);
CREATE INDEX ixHrtLogBookVisit ON CARDIO..tbHrtLogBook (IDNum);
CREATE INDEX ixHrtLogBookPackage ON CARDIO..tbHrtLogBook (PackageRequestNum);
