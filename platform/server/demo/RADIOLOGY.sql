-- Demo hospital: RADIOLOGY.

-- The readers of the radiology section.
INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Specialty, isAffiliated) VALUES
    ('D011', 'DELA PAZ', 'LEONORA', 'MENDOZA', 'RADIOLOGY', 1),
    ('D012', 'IGNACIO', 'BENJAMIN', 'TORRES', 'RADIOLOGY', 1);

-- Visit 2600002B (REYES, JOSE) has a result in every section; the chest film's reading quotes the patient's
-- own words, apostrophes included, and the skull film's reading code is missing.
INSERT INTO RADIOLOGY..tbXRResult (RequestNum, IDNum, ItemCode, TransDate, ResultDate, RadiologistID, Interpretation, FileNum, ControlNum,
                                   TelNum, Radiologist2ID, Remarks, RadCode, SectionID, TranscribedBy, VerifiedBy) VALUES
    ('900101', '2600002B', 'X001', DATEADD(mi, -35, GETDATE()), DATEADD(mi, -20, GETDATE()), 'D011',
     'Patient''s lungs are clear. The heart is not enlarged. No pleural effusion. IMPRESSION: Normal chest.', 'XR-26-0412', 'C-0412',
     '(02) 8123-4567 loc. 210', 'D012', 'Compared with the film of 03/2025.', 'N01', 'X', 'MARTINEZ, LOURDES', 'DELA PAZ, LEONORA'),
    ('900102', '2600002B', 'X010', DATEADD(mi, -34, GETDATE()), DATEADD(mi, -15, GETDATE()), 'D012',
     'No fracture line seen. Paranasal sinuses are clear.', 'XR-26-0413', 'C-0413', NULL, NULL, NULL, NULL, 'X', 'MARTINEZ, LOURDES', NULL);
INSERT INTO RADIOLOGY..tbUlResult (RequestNum, IDNum, ItemCode, TransDate, ResultDate, RadiologistID, Interpretation, FileNum, ControlNum,
                                   Remarks, RadCode, TranscribedBy, VerifiedBy) VALUES
    ('900103', '2600002B', 'U001', DATEADD(mi, -33, GETDATE()), DATEADD(mi, -10, GETDATE()), 'D011',
     'Liver is normal in size with diffusely increased echogenicity. Gallbladder, pancreas, spleen and both kidneys are unremarkable. IMPRESSION: Fatty liver, mild.',
     'US-26-0201', 'C-0201', NULL, 'U02', 'MARTINEZ, LOURDES', 'DELA PAZ, LEONORA');
INSERT INTO RADIOLOGY..tbCTResult (RequestNum, IDNum, ItemCode, TransDate, ResultDate, RadiologistID, Interpretation, FileNum, ControlNum,
                                   Remarks, RadCode, TranscribedBy, VerifiedBy) VALUES
    ('900104', '2600002B', 'CT001', DATEADD(mi, -32, GETDATE()), DATEADD(mi, -5, GETDATE()), 'D012',
     'No intracranial hemorrhage, mass effect or midline shift. Ventricles and sulci are age-appropriate. IMPRESSION: Normal plain cranial CT.',
     'CT-26-0077', 'C-0077', NULL, 'C01', 'MARTINEZ, LOURDES', 'IGNACIO, BENJAMIN');
-- An x-ray result of the ER visit 2600001B, for its clinical summary.
INSERT INTO RADIOLOGY..tbXRResult (RequestNum, IDNum, ItemCode, TransDate, ResultDate, RadiologistID, Interpretation) VALUES
    ('XR260901', '2600001B', 'X001', DATEADD(mi, -45, GETDATE()), DATEADD(mi, -20, GETDATE()), 'D002', 'NO ACTIVE LUNG INFILTRATES. HEART IS NOT ENLARGED.');

-- The discount rates: senior citizens 20%, the social-service discount by MSS class, government and
-- hospital employees and their dependants.
INSERT INTO RADIOLOGY..tbDiscountRate (DiscType, MSSClassification, Rate) VALUES
    ('SM', NULL, 20), ('QF', NULL, 25), ('QF', 'C1', 50), ('QF', 'C2', 75), ('QF', 'D', 100),
    ('GE', NULL, 10), ('GD', NULL, 5), ('KE', NULL, 50), ('KD', NULL, 25);
