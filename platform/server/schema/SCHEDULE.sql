-- SCHEDULE.

-- The operating-room schedule requests sent from the wards and the ER, one row per request, with the
-- values as the request sends them (dates as text "mm/dd/yyyy hh:mm:ss AM/PM").
CREATE TABLE SCHEDULE..tbORScheduleRequest (
    RequestID        INTEGER PRIMARY KEY AUTOINCREMENT,
    ScheduleDate     VARCHAR(30),
    Description      VARCHAR(1000),
    ScheduleEnd      VARCHAR(30),
    IDNum            VARCHAR(20),
    UserID           VARCHAR(20),
    ProcedureID      VARCHAR(10),
    SurgeonID        VARCHAR(10),
    AnesthesiologistID VARCHAR(10),
    HospNum          VARCHAR(20),
    StationID        VARCHAR(10),
    Remarks          VARCHAR(1000),
    Extra1           VARCHAR(100),
    Extra2           VARCHAR(100),
    Extra3           VARCHAR(100),
    CoSurgeon1       VARCHAR(10),
    CoSurgeon2       VARCHAR(10),
    Extra4           VARCHAR(100),
    Extra5           VARCHAR(100),
    CoSurgeon3       VARCHAR(10),
    ClearanceCON     VARCHAR(1),
    ClearanceBO      VARCHAR(1),
    ClearanceBlood   VARCHAR(1),
    ClearanceCPP     VARCHAR(1),
    BloodText        VARCHAR(100),
    BOText           VARCHAR(100),
    ProcedureName    VARCHAR(200),
    SpecialTime      VARCHAR(30),
    TransDate        DATETIME
);
CREATE INDEX ixORScheduleRequestVisit ON SCHEDULE..tbORScheduleRequest (IDNum);

-- The operating rooms; a room is offered while its STATUS is 'Y' or Null, in SORTORDER.
CREATE TABLE SCHEDULE..tbORRoom (
    RoomName  VARCHAR(50),
    STATUS    VARCHAR(1),
    SORTORDER INT
);

-- What became of a request: NULL while it waits (shown "Pending"), 'Confirmed' once the operating room
-- booked it, 'Revoked' once the ward took it back; who changed it and when.
ALTER TABLE SCHEDULE..tbORScheduleRequest ADD Status VARCHAR(10);
ALTER TABLE SCHEDULE..tbORScheduleRequest ADD StatusUserID VARCHAR(20);
ALTER TABLE SCHEDULE..tbORScheduleRequest ADD StatusDate DATETIME;
CREATE INDEX ixORScheduleRequestStation ON SCHEDULE..tbORScheduleRequest (StationID, RequestID);

-- The operating room's own day settings (its first row): where the day's time scale starts, how many hours
-- it spans and the minutes of one step.
CREATE TABLE SCHEDULE..tbORApplication (
    StartTime         DATETIME,
    DayLength         INT,
    ScheduleIncrement INT
);

-- The kinds of operation a booking is filed under.
CREATE TABLE SCHEDULE..tbORCategory (
    CategoryID   INTEGER PRIMARY KEY,
    CategoryName VARCHAR(50)
);

-- The operating room's bookings: a room from its start for Length minutes.
CREATE TABLE SCHEDULE..tbORSchedule (
    ScheduleID  INTEGER PRIMARY KEY AUTOINCREMENT,
    RoomName    VARCHAR(50),
    StartTime   DATETIME,
    Length      INT,
    Description VARCHAR(1000),
    CategoryID  INT
);
CREATE INDEX ixORScheduleStart ON SCHEDULE..tbORSchedule (StartTime);
