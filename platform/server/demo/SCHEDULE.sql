-- Demo hospital: SCHEDULE.

-- The operating rooms: OR 3 is closed, the minor OR has never been given a status.
INSERT INTO SCHEDULE..tbORRoom (RoomName, STATUS, SORTORDER) VALUES
    ('OR 1', 'Y', 1), ('OR 2', 'Y', 2), ('OR 3', 'N', 3), ('MINOR OR', NULL, 4);
