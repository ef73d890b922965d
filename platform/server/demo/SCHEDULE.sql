-- Demo hospital: SCHEDULE.

-- The operating rooms: OR 3 is closed, the minor OR has never been given a status.
INSERT INTO SCHEDULE..tbORRoom (RoomName, STATUS, SORTORDER) VALUES
    ('OR 1', 'Y', 1), ('OR 2', 'Y', 2), ('OR 3', 'N', 3), ('MINOR OR', NULL, 4);

-- The ER's OR schedule requests: one waiting for the operating room, one it confirmed, one the ER revoked.
INSERT INTO SCHEDULE..tbORScheduleRequest (ScheduleDate, Description, ScheduleEnd, IDNum, UserID, ProcedureID, SurgeonID,
    AnesthesiologistID, HospNum, StationID, Remarks, ClearanceCON, ClearanceBO, ClearanceBlood, ClearanceCPP, BloodText, BOText,
    ProcedureName, SpecialTime, TransDate, Status, StatusUserID, StatusDate) VALUES
    (CONVERT(VARCHAR(10), DATEADD(dd, 1, GETDATE()), 101) + ' 10:00:00 AM',
     'Patient Name :MALLARI, REYNALDO CASTILLO Procedure :APPENDECTOMY Surgeon:MANGUBAT, RAMIL Anesthesiologist :VILLAREAL, ANTONIO ',
     CONVERT(VARCHAR(10), DATEADD(dd, 1, GETDATE()), 101) + ' 10:00:00 AM', '2600005B', 'ERNURSE', 'O003', 'D004', 'D001', '100009',
     'ER', 'NPO SINCE MIDNIGHT', '1', '0', '1', '0', '2 UNITS PRBC', '', 'APPENDECTOMY', '', DATEADD(mi, -20, GETDATE()), NULL, NULL, NULL),
    (CONVERT(VARCHAR(10), GETDATE(), 101) + ' 00:00:00',
     'Patient Name :TOLENTINO, PAOLO FERNANDEZ Procedure :APPENDECTOMY Surgeon:ABAD, FRANCISCO Anesthesiologist :VILLAREAL, ANTONIO ',
     CONVERT(VARCHAR(10), GETDATE(), 101) + ' 00:00:00', '2600007B', 'ERNURSE', 'O003', 'D005', 'D001', '100027', 'ER', '',
     '1', '1', '0', '1', '', '', 'APPENDECTOMY', 'Emergency', DATEADD(mi, -100, GETDATE()), 'Confirmed', 'ORN01', DATEADD(mi, -95, GETDATE())),
    (CONVERT(VARCHAR(10), DATEADD(dd, 2, GETDATE()), 101) + ' 02:00:00 PM',
     'Patient Name :REYES, JOSE GARCIA Procedure :INCISION AND DRAINAGE Surgeon:MANGUBAT, RAMIL Anesthesiologist : ',
     CONVERT(VARCHAR(10), DATEADD(dd, 2, GETDATE()), 101) + ' 02:00:00 PM', '2600002B', 'ERNURSE', 'O001', 'D004', '', '100003', 'ER',
     'PATIENT DECLINED', '0', '0', '0', '0', '', '', 'INCISION AND DRAINAGE', '', DATEADD(mi, -35, GETDATE()), 'Revoked', 'ERNURSE',
     DATEADD(mi, -30, GETDATE()));

-- The operating room's day: from 6 in the morning, 14 hours, steps of 30 minutes.
INSERT INTO SCHEDULE..tbORApplication (StartTime, DayLength, ScheduleIncrement) VALUES ('2026-01-01 06:00:00', 14, 30);
INSERT INTO SCHEDULE..tbORCategory (CategoryID, CategoryName) VALUES (1, 'Major'), (2, 'Minor'), (3, 'Emergency');

-- Today's bookings in three rooms; the minor OR's has no category.
INSERT INTO SCHEDULE..tbORSchedule (RoomName, StartTime, Length, Description, CategoryID) VALUES
    ('OR 1', DATEADD(hh, 8, CONVERT(DATE, GETDATE())), 120,
     'CHOLECYSTECTOMY - DELA CRUZ, MARIA (Dr. MANGUBAT)', 1),
    ('OR 1', DATEADD(hh, 13, CONVERT(DATE, GETDATE())), 90, 'HERNIORRHAPHY - SANTOS, PEDRO (Dr. ABAD)', 1),
    ('OR 2', DATEADD(mi, 570, CONVERT(DATE, GETDATE())), 60, 'APPENDECTOMY - TOLENTINO, PAOLO (Dr. ABAD)', 3),
    ('MINOR OR', DATEADD(hh, 10, CONVERT(DATE, GETDATE())), 45, 'EXCISION OF LIPOMA - GARCIA, ANA (Dr. MANGUBAT)', NULL);
