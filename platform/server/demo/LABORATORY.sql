-- Demo hospital: LABORATORY.

-- The laboratory's sections.
INSERT INTO LABORATORY..tbLabSection (SectionID, SectionName) VALUES
    ('HEMA', 'HEMATOLOGY'), ('CM', 'CLINICAL MICROSCOPY'), ('CHEM', 'CLINICAL CHEMISTRY'), ('SERO', 'SEROLOGY'),
    ('BB', 'BLOOD BANK'), ('MICRO', 'MICROBIOLOGY');

-- Alerts of the ER: a panic potassium of the patient in the ER since this morning and a panic creatinine
-- of the HMO patient; results the laboratory verified for the ER, three still to release (a troponin, a
-- blood count, a blood sugar) and two the ER has received.
INSERT INTO LABORATORY..tbLabPanicValue (RequestNum, IDNum, LabExamID, Result, PanicValue, Unit, Flag, ResultDate) VALUES
    ('LB-260115', '2600002B', 'L014', '6.8', '> 6.0', 'mmol/L', 'P', DATEADD(mi, -10, GETDATE())),
    ('LB-260120', '2600003B', 'L012', '9.4', '> 7.0', 'mg/dL', 'P', DATEADD(mi, -8, GETDATE()));
INSERT INTO LABORATORY..tbLabResultRelease (RequestNum, IDNum, StationID, LabExamID, VerifiedDate, ReleasedBy, ReleaseDate) VALUES
    ('LB-260102', '2600003B', 'ER', 'L060', DATEADD(mi, -5, GETDATE()), NULL, NULL),
    ('LB-260121', '2600004B', 'ER', 'L001', DATEADD(mi, -4, GETDATE()), NULL, NULL),
    ('LB-260122', '2600005B', 'ER', 'L010', DATEADD(mi, -3, GETDATE()), NULL, NULL),
    ('LB-260123', '2600006B', 'ER', 'L012', DATEADD(mi, -60, GETDATE()), 'ERNURSE', DATEADD(mi, -50, GETDATE())),
    ('LB-260124', '2600007B', 'ER', 'L001', DATEADD(mi, -45, GETDATE()), 'ERNURSE', DATEADD(mi, -30, GETDATE()));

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

-- The results of the alerts' other patients: the panic creatinine and the results the ER releases.
INSERT INTO LABORATORY..tbLabResult (RequestNum, IDNum, LabExamID, ResultDate, Reference) VALUES
    ('LB-260120', '2600003B', 'L012', DATEADD(mi, -8, GETDATE()), 'C1010L'),
    ('LB-260102', '2600003B', 'L060', DATEADD(mi, -5, GETDATE()), 'C1010L'),
    ('LB-260121', '2600004B', 'L001', DATEADD(mi, -4, GETDATE()), 'C1011L'),
    ('LB-260122', '2600005B', 'L010', DATEADD(mi, -3, GETDATE()), 'C1012L'),
    ('LB-260123', '2600006B', 'L012', DATEADD(mi, -60, GETDATE()), 'C1013L'),
    ('LB-260124', '2600007B', 'L001', DATEADD(mi, -45, GETDATE()), 'C1014L');
INSERT INTO LABORATORY..tbLabResultValue (RequestNum, Result, Unit, NormalValues) VALUES
    ('LB-260120', '9.4', 'mg/dL', '0.6 - 1.2 mg/dL'),
    ('LB-260102', '0.02', 'ng/mL', '< 0.04 ng/mL'),
    ('LB-260121', '11.9', 'g/dL', '12.0 - 16.0 g/dL'),
    ('LB-260122', '142', 'mg/dL', '70 - 100 mg/dL'),
    ('LB-260123', '1.1', 'mg/dL', '0.6 - 1.2 mg/dL'),
    ('LB-260124', '13.0', 'g/dL', '12.0 - 16.0 g/dL');

-- The chest-pain patient's blood culture, so the visit has results in every section the Inquiry prints.
INSERT INTO LABORATORY..tbLabResult (RequestNum, IDNum, LabExamID, ResultDate, Reference) VALUES
    ('LB-260118', '2600002B', 'L050', DATEADD(mi, -10, GETDATE()), 'C1003L');
INSERT INTO LABORATORY..tbLabResultValue (RequestNum, Result, Unit, NormalValues) VALUES
    ('LB-260118', 'NO GROWTH AFTER 48 HOURS', '', 'NO GROWTH');

-- Results the ER received last month, and one released to the medical ward.
INSERT INTO LABORATORY..tbLabResultRelease (RequestNum, IDNum, StationID, LabExamID, VerifiedDate, ReleasedBy, ReleaseDate) VALUES
    ('LB-259901', '2599003B', 'ER', 'L001', DATEADD(hh, 5, DATEADD(dd, -2, CONVERT(DATETIME, CONVERT(VARCHAR(10), GETDATE(), 101)))), 'ERNURSE', DATEADD(mi, 320, DATEADD(dd, -2, CONVERT(DATETIME, CONVERT(VARCHAR(10), GETDATE(), 101))))),
    ('LB-259902', '2599010B', 'ER', 'L012', DATEADD(hh, 12, DATEADD(dd, -5, CONVERT(DATETIME, CONVERT(VARCHAR(10), GETDATE(), 101)))), 'ERNURSE', DATEADD(mi, 740, DATEADD(dd, -5, CONVERT(DATETIME, CONVERT(VARCHAR(10), GETDATE(), 101))))),
    ('LB-259903', '2650001', '2F', 'L001', DATEADD(hh, 9, DATEADD(dd, -5, CONVERT(DATETIME, CONVERT(VARCHAR(10), GETDATE(), 101)))), 'WARDNURSE', DATEADD(hh, 10, DATEADD(dd, -5, CONVERT(DATETIME, CONVERT(VARCHAR(10), GETDATE(), 101)))));
