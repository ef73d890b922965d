-- Demo hospital: CARDIO.

-- The chest-pain patient's heart-station work: an ECG on its own, and a cardiac package of three
-- examinations (echo, carotid scan, ECG) reported one by one; a treadmill test read by the log book.
INSERT INTO CARDIO..tbHrtLogBook (RequestNum, IDNum, PackageRequestNum, Description, TransDate, ResultDate, FormType, TreadmillType, AttendingID, CardiologistID, Interpretation) VALUES
    ('HS-260201', '2600002B', NULL, '12-LEAD ECG', DATEADD(mi, -38, GETDATE()), DATEADD(mi, -30, GETDATE()), 'I', NULL, 'D002', 'D001', 'SINUS TACHYCARDIA, RATE 108. ST DEPRESSION V4-V6.'),
    ('HS-260202', '2600002B', NULL, 'CARDIAC WORK-UP PACKAGE', DATEADD(mi, -36, GETDATE()), DATEADD(mi, -10, GETDATE()), NULL, NULL, 'D002', 'D001', NULL),
    ('HS-260203', '2600002B', 'HS-260202', '2D ECHO ADULT', DATEADD(mi, -36, GETDATE()), DATEADD(mi, -12, GETDATE()), 'A', NULL, 'D002', 'D001', 'CONCENTRIC LEFT VENTRICULAR HYPERTROPHY. EF 55%.'),
    ('HS-260204', '2600002B', 'HS-260202', 'CAROTID DUPLEX SCAN', DATEADD(mi, -36, GETDATE()), DATEADD(mi, -11, GETDATE()), 'C', NULL, 'D002', 'D001', 'NO HEMODYNAMICALLY SIGNIFICANT STENOSIS.'),
    ('HS-260205', '2600002B', 'HS-260202', 'ECG (PACKAGE)', DATEADD(mi, -36, GETDATE()), DATEADD(mi, -10, GETDATE()), 'I', NULL, 'D002', 'D001', 'SINUS RHYTHM.'),
    ('HS-260206', '2600002B', NULL, 'TREADMILL EXERCISE TEST', DATEADD(mi, -35, GETDATE()), DATEADD(mi, -5, GETDATE()), 'E', 1, 'D002', 'D001', 'NEGATIVE FOR INDUCIBLE ISCHEMIA AT 10.1 METS.');
