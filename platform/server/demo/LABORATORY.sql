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

-- The chest-pain patient's results over three days in four sections, on two charge slips; the
-- potassium was run twice on the last day.
INSERT INTO LABORATORY..tbLabResult (RequestNum, IDNum, LabExamID, ResultDate, Reference) VALUES
    ('LB-260110', '2600002B', 'L001', DATEADD(hh, -50, GETDATE()), 'C1002L'),
    ('LB-260111', '2600002B', 'L014', DATEADD(hh, -49, GETDATE()), 'C1002L'),
    ('LB-260112', '2600002B', 'L060', DATEADD(hh, -49, GETDATE()), 'C1002L'),
    ('LB-260113', '2600002B', 'L020', DATEADD(hh, -26, GETDATE()), 'C1003L'),
    ('LB-260114', '2600002B', 'L001', DATEADD(hh, -25, GETDATE()), 'C1003L'),
    ('LB-260115', '2600002B', 'L014', DATEADD(mi, -90, GETDATE()), 'C1003L'),
    ('LB-260116', '2600002B', 'L014', DATEADD(mi, -20, GETDATE()), 'C1003L'),
    ('LB-260117', '2600002B', 'L060', DATEADD(mi, -20, GETDATE()), 'C1003L');
INSERT INTO LABORATORY..tbLabResultValue (RequestNum, Result, Unit, NormalValues) VALUES
    ('LB-260110', '13.2', 'g/dL', '12.0 - 16.0 g/dL'),
    ('LB-260111', '5.4', 'mmol/L', '3.5 - 5.1 mmol/L'),
    ('LB-260112', '0.02', 'ng/mL', '< 0.04 ng/mL'),
    ('LB-260113', 'CLEAR, PH 6.0', '', 'NEGATIVE'),
    ('LB-260114', '12.8', 'g/dL', '12.0 - 16.0 g/dL'),
    ('LB-260115', '6.8', 'mmol/L', '3.5 - 5.1 mmol/L'),
    ('LB-260116', '5.9', 'mmol/L', '3.5 - 5.1 mmol/L'),
    ('LB-260117', '0.31', 'ng/mL', '< 0.04 ng/mL');
