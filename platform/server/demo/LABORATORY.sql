-- Demo hospital: LABORATORY.

-- The laboratory's sections.
INSERT INTO LABORATORY..tbLabSection (SectionID, SectionName) VALUES
    ('HEMA', 'HEMATOLOGY'), ('CM', 'CLINICAL MICROSCOPY'), ('CHEM', 'CLINICAL CHEMISTRY'), ('SERO', 'SEROLOGY'),
    ('BB', 'BLOOD BANK'), ('MICRO', 'MICROBIOLOGY');

-- Alerts of the ER: a panic potassium of the patient in the ER since this morning, and a troponin that
-- the laboratory verified and the ER has to release.
INSERT INTO LABORATORY..tbLabPanicValue (RequestNum, IDNum, LabExamID, Result, Flag, ResultDate) VALUES
    ('LB-260101', '2600002B', 'L014', '6.8 mmol/L', 'P', DATEADD(mi, -10, GETDATE()));
INSERT INTO LABORATORY..tbLabResultRelease (RequestNum, IDNum, StationID, LabExamID, VerifiedDate) VALUES
    ('LB-260102', '2600003B', 'ER', 'L060', DATEADD(mi, -5, GETDATE()));
