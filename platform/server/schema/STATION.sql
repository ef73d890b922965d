-- STATION: the nursing stations' own tables.

-- One row per logged action.
CREATE TABLE STATION..tbStationLogs (
    LogID     INTEGER PRIMARY KEY AUTOINCREMENT,
    Idnum     VARCHAR(30),
    Transdate DATETIME,
    Remarks   VARCHAR(1000),
    UserID    VARCHAR(20),
    Hostname  VARCHAR(50),
    StationID VARCHAR(10)
);
