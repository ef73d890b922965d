-- PATIENT_DATA: patients, visits and the hospital's counters.
-- Written as the hospital server's tables: VARCHAR columns compare without regard to letter case.

-- The counters behind new ER admission numbers and ER register numbers.
CREATE TABLE PATIENT_DATA..tbERCounter (
    CounterName VARCHAR(20) PRIMARY KEY,
    LastNumber  INTEGER NOT NULL DEFAULT 0
);
