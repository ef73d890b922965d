-- Demo hospital: STATION.

-- The demo hospital's nursing-station settings row.
INSERT INTO STATION..tbNursing_Settings
    (ERClinicalDFSTAT, ERAutoRemarks, ShowPrecautions, DisableERClassificationTag, ShowLBAbnormal, TagforOR,
     AssessmentMaxItems)
VALUES
    (0, '', 1, 1, 1, 1, 0);

-- A few switches the demo hospital sets.
INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES ('ERShowMedicalCertificate', '1', '1');
INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES ('ERShowFluidIO', '1', '1');
INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES ('ShowReprintLab', '1', '1');
INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES ('ERShowTotalCurrent', '1', '1');
INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES ('ERHeightUnit', 'cm.', '1');
INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES ('DefaultDosage', 'PRN', '1');
INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES ('SystolicMax', '250', '1');
INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES ('ERAllowDecimalQty', '0', '1');
-- The pharmacy menu's request entry takes a frequency code and the dosage as the nurse types it.
INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES ('NurseShowDosage', '1', '1');

-- The demo ER nurses hold every right the program tests, supervision (29) included: the second one does the
-- same work as the first at her own workstation.
INSERT INTO STATION..tbNurseUserRights (EmployeeID, EmployeeRights)
VALUES ('ERNURSE', '|1|2|3|6|9|10|11|13|14|15|18|19|21|22|24|25|26|29|31|32|36|37|38|39|40'),
       ('ERNURSE2', '|1|2|3|6|9|10|11|13|14|15|18|19|21|22|24|25|26|29|31|32|36|37|38|39|40');

-- Cancellation reasons of the list the user validation window offers (category 7).
INSERT INTO STATION..tbNurseCMRemarks (Category, Code, Remarks) VALUES (7, '01', 'WRONG ENTRY');
INSERT INTO STATION..tbNurseCMRemarks (Category, Code, Remarks) VALUES (7, '02', 'DOUBLE ENTRY');
INSERT INTO STATION..tbNurseCMRemarks (Category, Code, Remarks) VALUES (7, '03', 'PATIENT REFUSED');
INSERT INTO STATION..tbNurseCMRemarks (Category, Code, Remarks) VALUES (7, '04', 'ORDER CANCELLED BY THE DOCTOR');
INSERT INTO STATION..tbNurseCMRemarks (Category, Code, Remarks) VALUES (7, '05', 'PATIENT TRANSFERRED');

-- Log rows of the demo visits: each registration, the later saves of the two edited visits, and the revocations.
INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('2600001B', DATEADD(mi, -25, GETDATE()), 'Save Registration Info', 'ERNURSE', 'ER-STATION-1', 'ER');
INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('2600002B', DATEADD(mi, -40, GETDATE()), 'Save Registration Info', 'ERNURSE', 'ER-STATION-1', 'ER');
INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('2600003B', DATEADD(mi, -55, GETDATE()), 'Save Registration Info', 'ERNURSE', 'ER-STATION-1', 'ER');
INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('2600004B', DATEADD(mi, -70, GETDATE()), 'Save Registration Info', 'ERNURSE', 'ER-STATION-1', 'ER');
INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('2600005B', DATEADD(mi, -85, GETDATE()), 'Save Registration Info', 'ERNURSE', 'ER-STATION-1', 'ER');
INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('2600006B', DATEADD(mi, -100, GETDATE()), 'Save Registration Info', 'ERNURSE', 'ER-STATION-1', 'ER');
INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('2600007B', DATEADD(mi, -120, GETDATE()), 'Save Registration Info', 'ERNURSE', 'ER-STATION-1', 'ER');
INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('2600008B', DATEADD(mi, -135, GETDATE()), 'Save Registration Info', 'ERNURSE', 'ER-STATION-1', 'ER');
INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('2600009B', DATEADD(mi, -150, GETDATE()), 'Save Registration Info', 'ERNURSE', 'ER-STATION-1', 'ER');
INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('2600010B', DATEADD(mi, -170, GETDATE()), 'Save Registration Info', 'ERNURSE', 'ER-STATION-1', 'ER');
INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('2600011B', DATEADD(mi, -190, GETDATE()), 'Save Registration Info', 'ERNURSE', 'ER-STATION-1', 'ER');
INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('2600012B', DATEADD(mi, -215, GETDATE()), 'Save Registration Info', 'ERNURSE', 'ER-STATION-1', 'ER');
INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('2600013B', DATEADD(mi, -240, GETDATE()), 'Save Registration Info', 'ERNURSE', 'ER-STATION-1', 'ER');
INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('2600014B', DATEADD(mi, -300, GETDATE()), 'Save Registration Info', 'ERNURSE', 'ER-STATION-1', 'ER');
INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('2600015B', DATEADD(mi, -330, GETDATE()), 'Save Registration Info', 'ERNURSE', 'ER-STATION-1', 'ER');
INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('2600016B', DATEADD(mi, -360, GETDATE()), 'Save Registration Info', 'ERNURSE', 'ER-STATION-1', 'ER');
INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('2600017B', DATEADD(mi, -400, GETDATE()), 'Save Registration Info', 'ERNURSE', 'ER-STATION-1', 'ER');
INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('2600018B', DATEADD(mi, -430, GETDATE()), 'Save Registration Info', 'ERNURSE', 'ER-STATION-1', 'ER');
INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('2600019B', DATEADD(mi, -460, GETDATE()), 'Save Registration Info', 'ERNURSE', 'ER-STATION-1', 'ER');
INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('2600020B', DATEADD(mi, -120, DATEADD(dd, -2, GETDATE())), 'Save Registration Info', 'ERNURSE', 'ER-STATION-1', 'ER');
INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('2600021B', DATEADD(mi, -600, GETDATE()), 'Save Registration Info', 'ERNURSE', 'ER-STATION-1', 'ER');
INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('2600022B', DATEADD(mi, -560, GETDATE()), 'Save Registration Info', 'ERNURSE', 'ER-STATION-1', 'ER');
INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('2600023B', DATEADD(mi, -520, GETDATE()), 'Save Registration Info', 'ERNURSE', 'ER-STATION-1', 'ER');
INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('2600024B', DATEADD(mi, -500, GETDATE()), 'Save Registration Info', 'ERNURSE', 'ER-STATION-1', 'ER');
INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('2600025B', DATEADD(mi, -60, DATEADD(dd, -3, GETDATE())), 'Save Registration Info', 'ERNURSE', 'ER-STATION-1', 'ER');
INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('2600026B', DATEADD(mi, 0, DATEADD(dd, -20, GETDATE())), 'Save Registration Info', 'ERNURSE', 'ER-STATION-1', 'ER');
INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('2600027B', DATEADD(mi, -30, DATEADD(dd, -6, GETDATE())), 'Save Registration Info', 'ERNURSE', 'ER-STATION-1', 'ER');
INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('2600028B', DATEADD(mi, 0, DATEADD(dd, -9, GETDATE())), 'Save Registration Info', 'ERNURSE', 'ER-STATION-1', 'ER');
INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('2600029B', DATEADD(mi, 0, DATEADD(dd, -12, GETDATE())), 'Save Registration Info', 'ERNURSE', 'ER-STATION-1', 'ER');
INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('2600030B', DATEADD(mi, -300, DATEADD(dd, -1, GETDATE())), 'Save Registration Info', 'ERNURSE', 'ER-STATION-1', 'ER');
INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('2600031B', DATEADD(mi, 0, DATEADD(dd, -15, GETDATE())), 'Save Registration Info', 'ERNURSE', 'ER-STATION-1', 'ER');
INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('2600032B', DATEADD(mi, 0, DATEADD(dd, -30, GETDATE())), 'Save Registration Info', 'ERNURSE', 'ER-STATION-1', 'ER');
INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('2600017B', DATEADD(mi, -380, GETDATE()), 'Updated BARANGAY from SANTOLAN to STO. TOMAS', 'ERNURSE', 'ER-STATION-2', 'ER');
INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('2600017B', DATEADD(mi, -380, GETDATE()), 'Save Registration Info', 'ERNURSE', 'ER-STATION-2', 'ER');
INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('2600018B', DATEADD(mi, -410, GETDATE()), 'Save Registration Info', 'ERNURSE', 'ER-STATION-1', 'ER');
INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('2600019B', DATEADD(mi, -445, GETDATE()), 'REVOKED REGISTRATION', 'ERNURSE', 'ER-STATION-1', 'ER');
INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('2600020B', DATEADD(mi, -100, DATEADD(dd, -2, GETDATE())), 'REVOKED REGISTRATION', 'ERNURSE', 'ER-STATION-2', 'ER');

-- The dog-bite visit carries its problem tag.
INSERT INTO STATION..tbPatientProblem (IDNum, PPCODE) VALUES ('2600010B', 'PP02');
INSERT INTO STATION..tbPatientProblem (IDNum, PPCODE) VALUES ('2600001B', 'PP01');

-- ---------------------------------------------------------------------------------------------------
-- Requests of the shift's visits, departments' clearance and discharge notices.
-- ---------------------------------------------------------------------------------------------------
-- Open, processed and revoked requests; one made by a ward before the patient came down, one platelet
-- count to be done on the sample already sent, and an antibiotic issued but not yet charted as given. The
-- cardiac patient's troponin result is out.
INSERT INTO STATION..tbNurseCommunicationFile (IDNum, HospNum, RevenueID, ItemID, Description, Quantity, RequestDate, RequestBy, StationID, Stat, RecordStatus, ProcessBy, ProcessDate, ResultBy, ResultDate, RevokeBy, RevokeDate, toinclude, Administered) VALUES
    ('2600001B', '100004', 'LB', 'L001', 'COMPLETE BLOOD COUNT', 1, DATEADD(mi, -22, GETDATE()), 'ERNURSE', 'ER', 'Y', 'X', 'LABTECH1', DATEADD(mi, -15, GETDATE()), NULL, NULL, NULL, NULL, 0, NULL),
    ('2600001B', '100004', 'LB', 'L040', 'DENGUE NS1 ANTIGEN', 1, DATEADD(mi, -22, GETDATE()), 'ERNURSE', 'ER', 'Y', '', NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL),
    ('2600001B', '100004', 'LB', 'L002', 'PLATELET COUNT', 1, DATEADD(mi, -10, GETDATE()), 'ERNURSE', 'ER', 'N', '', NULL, NULL, NULL, NULL, NULL, NULL, 1, NULL),
    ('2600002B', '100003', 'XR', 'X001', 'CHEST PA', 1, DATEADD(mi, -38, GETDATE()), 'ERNURSE', 'ER', 'N', 'R', NULL, NULL, NULL, NULL, 'ERNURSE', DATEADD(mi, -30, GETDATE()), 0, NULL),
    ('2600003B', '100010', 'LB', 'L060', 'TROPONIN I', 1, DATEADD(mi, -50, GETDATE()), 'WARDNURSE', '2F', 'Y', '', NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL),
    ('2600006B', '100005', 'PH', 'M0004', 'CEFTRIAXONE 1 G VIAL', 2, DATEADD(mi, -90, GETDATE()), 'ERNURSE', 'ER', 'N', 'X', 'PHARMA1', DATEADD(mi, -80, GETDATE()), NULL, NULL, NULL, NULL, 0, 0),
    ('2600015B', '100051', 'LB', 'L060', 'TROPONIN I', 1, DATEADD(mi, -320, GETDATE()), 'ERNURSE', 'ER', 'Y', 'X', 'LABTECH1', DATEADD(mi, -300, GETDATE()), 'LABTECH1', DATEADD(mi, -240, GETDATE()), NULL, NULL, 0, NULL);

-- The visit for admission has been cleared by the pharmacy and central supply; the laboratory has yet to
-- date its clearance of the cardiac patient.
INSERT INTO STATION..tbNurseDepartmentClearance (IDNum, RevenueID, ClearDate, ClearedBy) VALUES
    ('2600014B', 'PH', DATEADD(mi, -200, GETDATE()), 'PHARMA1'),
    ('2600014B', 'CS', DATEADD(mi, -190, GETDATE()), 'CSR1'),
    ('2600015B', 'LB', NULL, 'LABTECH1');

-- Discharge orders: pending for the patient for admission, final for one discharged today, revoked for the
-- cardiac patient.
INSERT INTO STATION..tbNurseDischargeNotice (IDNUM, HOSPNUM, NoticeDate, UserID, RECORDSTATUS) VALUES
    ('2600014B', '100018', DATEADD(mi, -210, GETDATE()), 'ERNURSE', 'P'),
    ('2600021B', '100007', DATEADD(mi, -430, GETDATE()), 'ERNURSE', 'F'),
    ('2600015B', '100051', DATEADD(mi, -100, GETDATE()), 'ERNURSE', 'R');
-- The admission in room 305 may be discharged at its station: billing printed its processing sheet.
INSERT INTO STATION..tbNurseDischargeNotice (IDNUM, HOSPNUM, NoticeDate, UserID, RECORDSTATUS) VALUES
    ('2650002', '100015', DATEADD(mi, -90, GETDATE()), 'ERNURSE', 'P');
-- Discharge notices, as the discharge order sends them: the admissions in room 202 and in the ICU wait for
-- the ER to clear them (the ICU's was sent without its time; the assistant announces them), and the ER
-- cleared the one in room 301 three weeks ago. The admission in room 201 has none: its order is to write.
INSERT INTO STATION..tbNurseDischargeNotice (IDNUM, HOSPNUM, NoticeDate, UserID, RECORDSTATUS, OrderedDate, BillUpTo, Remarks, PatientName, PatientType) VALUES
    ('2650003', '100041', DATEADD(mi, -35, GETDATE()), 'ERNURSE2', 'F', DATEADD(mi, -60, GETDATE()), DATEADD(mi, -35, GETDATE()),
     'FOR HOME DIALYSIS, SUPPLIES ENDORSED', 'LIM, VICTOR ANG', 'I'),
    ('2650004', '100022', NULL, 'ERNURSE', 'F', DATEADD(mi, -15, GETDATE()), DATEADD(mi, -15, GETDATE()),
     'TRANSFER TO STEP-DOWN DECLINED, HOME PER REQUEST', 'AGUILAR, NORMA CRUZ', 'I'),
    ('2650005', '100031', DATEADD(mi, -60, DATEADD(dd, -21, GETDATE())), 'ERNURSE2', 'Y', DATEADD(mi, -90, DATEADD(dd, -21, GETDATE())),
     DATEADD(mi, -60, DATEADD(dd, -21, GETDATE())), 'DISCHARGED WELL', 'SAMSON, NOEL PANGILINAN', 'I');
INSERT INTO PATIENT_DATA..tbERDischargeNotice (IdNum, HospNum, NoticeDate, OrderedDate, DischargeNurse, Remarks, UserID, ClearDate, ClearRemarks)
    SELECT IDNUM, HOSPNUM, NoticeDate, OrderedDate, 'DIZON, CARLA', Remarks, 'ERNURSE2', DATEADD(mi, -30, DATEADD(dd, -21, GETDATE())),
           'NO ER CHARGES PENDING' FROM STATION..tbNurseDischargeNotice WHERE IDNUM = '2650005';
-- Patient look-ups: the registrations of the earlier ER visits, two patients the outpatient clinics sent
-- to the ER this morning, and the ER record update command shown in the File menu.
INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('2514001B', DATEADD(mi, -88, DATEADD(dd, -60, GETDATE())), 'Save Registration Info', 'ERNURSE', 'ER-STATION-1', 'ER');
INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('2514002B', DATEADD(mi, -28, DATEADD(dd, -150, GETDATE())), 'Save Registration Info', 'ERNURSE', 'ER-STATION-2', 'ER');
INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('2514003B', DATEADD(mi, -148, GETDATE()), 'Save Registration Info', 'ERNURSE', 'ER-STATION-1', 'ER');
INSERT INTO STATION..tbOPDToERReferral (HospNum, OPDIDNum, ReferralDate, ReferredBy, Reason, Status) VALUES ('100026', '2600033B', DATEADD(mi, -35, GETDATE()), 'D006', 'FOR ADMISSION: UNCONTROLLED BLOOD SUGAR', '');
INSERT INTO STATION..tbOPDToERReferral (HospNum, OPDIDNum, ReferralDate, ReferredBy, Reason, Status) VALUES ('100042', '2600036B', DATEADD(mi, -15, GETDATE()), 'D005', 'FOR ADMISSION: INFECTED WOUND, FOR DEBRIDEMENT', '');
INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES ('ShowUpdateERRecord', '1', '1');
-- Registration: the demo hospital screens arrivals for sepsis and records the additional information.
INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES ('EREnableCAPMonitoring', '1', '1');
INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES ('ERShowAddlInfo', '1', '1');
-- The Patient List's billed visit was registered like the others.
INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('2600038B', DATEADD(mi, -420, GETDATE()), 'Save Registration Info', 'ERNURSE', 'ER-STATION-2', 'ER');
-- Registration's status checks: an unpaid bill opens the warning window, and a patient who absconded
-- on the last visit is announced.
INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES ('ERAllowPrintUnpaidBalance', '1', '1');
INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES ('ERNotifyAbsconded', '1', '1');
-- Alerts of the main window: the demo hospital shows the patients due for discharge instructions, the
-- laboratory results to release and the patients sent from the outpatient department.
INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES ('EREnableDischargeMedication', '1', '1');
INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES ('EnableLabResultRelease', '1', '1');
INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES ('EnableOPDCommunicationBtn', '1', '1');

-- Visit 2600002B's results of the other departments: a rehabilitation result whose endorsement is not
-- written yet, a thyroid scan, an arterial blood gas (form 'A') and a spirometry, an EEG (section 'A')
-- and an EMG-NCV study.
INSERT INTO STATION..tbDepartmentResult (RequestNum, IDNum, RevenueID, ItemID, Description, RefNum, ChargeSlip, TransDate, ResultDate, DoctorID,
                                         Interpretation, Result, InitialEvaluation, Endorsement, FormType, SectionID, FileNum) VALUES
    ('900201', '2600002B', 'PT', 'PT001', 'ULTRASOUND THERAPY', 'PT-26-031', 'C26-5001', DATEADD(mi, -30, GETDATE()), DATEADD(mi, -12, GETDATE()),
     'D010', NULL, 'Tolerated 8 minutes at 1 MHz over the right shoulder.', 'Limited abduction to 90 degrees, pain 6/10.', NULL, NULL, NULL, NULL),
    ('900202', '2600002B', 'NU', 'NU001', 'THYROID SCAN', NULL, 'C26-5002', DATEADD(mi, -29, GETDATE()), DATEADD(mi, -11, GETDATE()), 'D007',
     'Both thyroid lobes are normal in size with homogeneous tracer uptake. No cold nodule.', NULL, NULL, NULL, NULL, NULL, NULL),
    ('900203', '2600002B', 'PA', 'PA001', 'ARTERIAL BLOOD GAS', NULL, 'C26-5003', DATEADD(mi, -28, GETDATE()), DATEADD(mi, -9, GETDATE()), 'D002',
     'pH 7.31, pCO2 52 mmHg, pO2 64 mmHg, HCO3 26 mEq/L: acute respiratory acidosis with mild hypoxemia.', NULL, NULL, NULL, 'A', NULL, NULL),
    ('900204', '2600002B', 'PA', 'PA002', 'SPIROMETRY', NULL, 'C26-5004', DATEADD(mi, -27, GETDATE()), DATEADD(mi, -8, GETDATE()), 'D002',
     'FEV1/FVC 0.62, FEV1 58% predicted, partly reversible: moderate obstruction.', NULL, NULL, NULL, 'S', NULL, NULL),
    ('900205', '2600002B', 'NE', 'NE001', 'ELECTROENCEPHALOGRAM', NULL, 'C26-5005', DATEADD(mi, -26, GETDATE()), DATEADD(mi, -7, GETDATE()), 'D001',
     'Normal awake and drowsy record. No epileptiform discharge.', NULL, NULL, NULL, NULL, 'A', 'NE-26-011'),
    ('900206', '2600002B', 'NE', 'NE002', 'EMG - NCV, UPPER EXTREMITIES', NULL, 'C26-5006', DATEADD(mi, -25, GETDATE()), DATEADD(mi, -6, GETDATE()), 'D001',
     'Findings consistent with mild right carpal tunnel syndrome.', 'Right median sensory latency prolonged (4.1 ms); ulnar and radial normal.',
     'No denervation potentials in the muscles sampled.', NULL, NULL, 'B', 'NE-26-012');
-- The admission-type mark-up (per cent) and the mark-ups of the charge entry's mark-up dialog.
INSERT INTO STATION..tbCoMarkUp (Markup) VALUES ('10');
INSERT INTO STATION..tbERMarkUp (Description, MarkUp, Operation, Status) VALUES
    ('NIGHT DIFFERENTIAL', 0.1, '*', 'A'), ('HOLIDAY', 0.3, '*', 'A'), ('HOME SERVICE FEE', 500, '+', 'A'),
    ('OLD WEEKEND RATE', 0.2, '*', 'I');
-- The chart's send-requests tab: the exams the ER lists as common. The hematocrit, the hand x-ray and the
-- trauma scan are not (they are found through the departments' searches).
INSERT INTO STATION..tbNurse_CommonExams (RevenueID, ExamID, Common) VALUES
    ('LB', 'L001', 'Y'), ('LB', 'L002', 'Y'), ('LB', 'L003', 'Y'), ('LB', 'L004', 'N'), ('LB', 'L010', 'Y'), ('LB', 'L011', 'Y'),
    ('LB', 'L012', 'Y'), ('LB', 'L013', 'Y'), ('LB', 'L014', 'Y'), ('LB', 'L015', 'Y'), ('LB', 'L020', 'Y'), ('LB', 'L021', 'Y'),
    ('LB', 'L030', 'Y'), ('LB', 'L040', 'Y'), ('LB', 'L050', 'Y'), ('LB', 'L051', 'Y'), ('LB', 'L060', 'Y'), ('LB', 'L061', 'Y'),
    ('LB', 'P001', 'Y'), ('LB', 'P002', 'Y'), ('LB', 'P003', 'Y'), ('LB', 'L0701', 'Y'), ('LB', 'L0099', 'Y'),
    ('XR', 'X001', 'Y'), ('XR', 'X002', 'Y'), ('XR', 'X010', 'Y'), ('XR', 'X020', 'Y'), ('XR', 'X030', 'N'), ('XR', 'X031', 'Y'),
    ('US', 'U001', 'Y'), ('US', 'U002', 'Y'), ('US', 'U003', 'Y'), ('US', 'U004', 'Y'), ('US', 'U010', 'N');
-- The station's reports on the chart's request-status tab; the old logbook is no longer printed.
INSERT INTO STATION..tbNurse_ReportList (ReportType, ReportName, RecordStatus) VALUES
    ('0', 'Diet List', 1), ('1', 'Census Report by Station', 1), ('2', 'Discharged List', 1),
    ('3', 'List of Request and Orders', 1), ('4', 'Posted Medicines', 1), ('5', 'Posted Supplies', 1),
    ('6', 'List of Processed Requests', 1), ('7', 'Patient Discharge Notice Status', 1),
    ('8', 'Income Report (Detailed)', 1), ('9', 'Income Report (Summary)', 1), ('10', 'ER Logbook (old)', 0);
-- Nursing documentation: vital signs may be edited and deleted by their author, ER visits may keep
-- nurses' notes, and notes carry a problem line.
UPDATE STATION..tbNursing_Settings SET AllowEditDeleteVitalSigns = 1, EditVSByAuthor = 1;
INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES ('EREditNotes', '1', '1');
INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES ('EREnterNursesNotesProblem', '1', '1');
-- The station's shifts.
INSERT INTO STATION..tbNurseShifts (Shift, Status) VALUES ('6AM-2PM', '1');
INSERT INTO STATION..tbNurseShifts (Shift, Status) VALUES ('2PM-10PM', '1');
INSERT INTO STATION..tbNurseShifts (Shift, Status) VALUES ('10PM-6AM', '1');
INSERT INTO STATION..tbNurseShifts (Shift, Status) VALUES ('6AM-6PM', '0');
-- A day of vital signs of admission 2650001, every four hours, by the two nurses.
INSERT INTO STATION..tbNurseVitalSigns (IDNum, TransDate, BP, Temperature, PulseRate, RespRate, O2Sat, NInitial, Protocol, ProcItemID, Remarks, Remarks2)
VALUES ('2650001', DATEADD(hh, -22, GETDATE()), '140/90', '38.6', '104', '24', '93', 'ERNURSE2', 'Every 4 hours', '4', 'DONE', '');
INSERT INTO STATION..tbNurseVitalSigns (IDNum, TransDate, BP, Temperature, PulseRate, RespRate, O2Sat, NInitial, Protocol, ProcItemID, Remarks, Remarks2)
VALUES ('2650001', DATEADD(hh, -18, GETDATE()), '135/88', '38.2', '98', '22', '94', 'ERNURSE2', 'Every 4 hours', '4', 'DONE', '');
INSERT INTO STATION..tbNurseVitalSigns (IDNum, TransDate, BP, Temperature, PulseRate, RespRate, O2Sat, NInitial, Protocol, ProcItemID, Remarks, Remarks2)
VALUES ('2650001', DATEADD(hh, -14, GETDATE()), '130/85', '37.9', '92', '22', '95', 'ERNURSE', 'Every 4 hours', '4', 'DONE', '');
INSERT INTO STATION..tbNurseVitalSigns (IDNum, TransDate, BP, Temperature, PulseRate, RespRate, O2Sat, NInitial, Protocol, ProcItemID, Remarks, Remarks2)
VALUES ('2650001', DATEADD(hh, -10, GETDATE()), '128/84', '37.6', '90', '20', '96', 'ERNURSE', 'Every 4 hours', '4', 'DONE', '');
INSERT INTO STATION..tbNurseVitalSigns (IDNum, TransDate, BP, Temperature, PulseRate, RespRate, O2Sat, NInitial, Protocol, ProcItemID, Remarks, Remarks2)
VALUES ('2650001', DATEADD(hh, -6, GETDATE()), '124/80', '37.3', '86', '20', '97', 'ERNURSE2', 'Once Every Shift', '1', 'DONE', '');
INSERT INTO STATION..tbNurseVitalSigns (IDNum, TransDate, BP, Temperature, PulseRate, RespRate, O2Sat, NInitial, Protocol, ProcItemID, Remarks, Remarks2)
VALUES ('2650001', DATEADD(hh, -2, GETDATE()), '120/80', '37.0', '82', '18', '98', 'ERNURSE', 'Once Every Shift', '1', 'DONE', '');
-- Notes on the same admission by the two nurses, each with its problem line.
INSERT INTO STATION..tbNurseNotes (IDNum, Transdate, Dayshift, Notes, Problem, UserID, StationID, StampDate)
VALUES ('2650001', DATEADD(hh, -21, GETDATE()), '10PM-6AM', 'Febrile, productive cough. Given paracetamol 500 mg as ordered. O2 at 2 L/min by nasal cannula.', 'INEFFECTIVE AIRWAY CLEARANCE', 'ERNURSE2', 'ER', DATEADD(hh, -21, GETDATE()));
INSERT INTO STATION..tbNurseNotes (IDNum, Transdate, Dayshift, Notes, Problem, UserID, StationID, StampDate)
VALUES ('2650001', DATEADD(hh, -13, GETDATE()), '6AM-2PM', 'Afebrile since morning. Tolerating soft diet. Encouraged deep breathing and coughing exercises.', 'HYPERTHERMIA, RESOLVING', 'ERNURSE', 'ER', DATEADD(hh, -13, GETDATE()));
INSERT INTO STATION..tbNurseNotes (IDNum, Transdate, Dayshift, Notes, Problem, UserID, StationID, StampDate)
VALUES ('2650001', DATEADD(hh, -3, GETDATE()), '2PM-10PM', 'Resting comfortably. O2 saturation 98% at room air; oxygen discontinued per doctor`s order.', 'INEFFECTIVE AIRWAY CLEARANCE', 'ERNURSE', 'ER', DATEADD(hh, -3, GETDATE()));
-- Level of care of the same admission on two days (the admission's own level is in PATIENT_DATA).
INSERT INTO STATION..TBNURSELOC (IDNum, Transdate, Shift, LevelOfCare, NurseID, StampDate, RoomID, StationID)
VALUES ('2650001', CAST(CONVERT(VARCHAR(10), DATEADD(dd, -1, GETDATE()), 101) AS DATETIME), '2PM-10PM', '3', 'ERNURSE2', DATEADD(hh, -20, GETDATE()), '201', '2F');
INSERT INTO STATION..TBNURSELOC (IDNum, Transdate, Shift, LevelOfCare, NurseID, StampDate, RoomID, StationID)
VALUES ('2650001', CAST(CONVERT(VARCHAR(10), DATEADD(dd, -1, GETDATE()), 101) AS DATETIME), '10PM-6AM', '4', 'ERNURSE2', DATEADD(hh, -16, GETDATE()), '201', '2F');
INSERT INTO STATION..TBNURSELOC (IDNum, Transdate, Shift, LevelOfCare, NurseID, StampDate, RoomID, StationID)
VALUES ('2650001', CAST(CONVERT(VARCHAR(10), GETDATE(), 101) AS DATETIME), '6AM-2PM', '2', 'ERNURSE', DATEADD(hh, -4, GETDATE()), '201', '2F');

-- Nurse profiles as the check-list layout writes them: the ER visit 2600001B, the earlier admission of
-- the same patient, and the admission 2650001.
INSERT INTO STATION..tbNurseProfile (Hospnum, IDNum, BriefHistory, PEskin, PEheadneck, PEthorax, PEabdomen, PEextremeties, PElympnodes, PEgenitalia, PErectal, PEneurological, PH1, PH2, PH3, PH4, PSH1, PSH2, PSH3, FH1, FH2, FH3, FH4, Transdate, UserID, Others, PEOthers, PastHistory, PshOthers) VALUES
    ('100004', '2540901', 'FEVER FOR 4 DAYS', 'warm', '', '', 'soft', '', '', '', '', '', '1', '12', '', '', '', '', '', '5', '', '', '', DATEADD(dd, -399, GETDATE()), 'ERNURSE', 'DIABETIC MOTHER', '', 'ASTHMA SINCE CHILDHOOD', 'NON-SMOKER'),
    ('100004', '2600001B', '', 'warm, no pallor', 'anicteric sclera', 'clear breath sounds', 'soft', 'full and equal pulses', '', '', '', 'GCS 15', '1', '12', '', '', '', '', '', '5', '', '', '', DATEADD(mi, -30, GETDATE()), 'ERNURSE', 'DIABETIC MOTHER', '', 'ASTHMA SINCE CHILDHOOD', 'NON-SMOKER'),
    ('100049', '2650001', '', 'warm', '', 'crackles, right base', '', '', '', '', '', '', '11', '', '', '', '1', '', '', '', '', '', '', DATEADD(mi, -60, DATEADD(dd, -1, GETDATE())), 'ERNURSE', '', '', 'PLEURISY 2019', 'SMOKER, 20 PACK-YEARS');
-- Ordering from the chart: the x-ray department has cleared the patient for admission, no request follows a
-- final discharge order, and exams the catalogues restrict are refused to cash-basis patients.
INSERT INTO STATION..tbNurseDepartmentClearance (IDNum, RevenueID, ClearDate, ClearedBy) VALUES ('2600014B', 'XR', DATEADD(mi, -180, GETDATE()), 'XRAY1');
UPDATE STATION..tbNursing_Settings SET NoRequestingAfterFinalNotice = 1;
INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES ('EnableRestrictionItemsCashBasis', '1', '1');

-- Medicines and supplies the ER asked for the dengue patient in two saves each, issued and (medicines)
-- charted as given, so the request-form reprint lists two transactions of each department; the laboratory requests carry their section and
-- specimen for the request form.
INSERT INTO STATION..tbNurseCommunicationFile (IDNum, HospNum, RevenueID, ItemID, Description, Quantity, ItemText, RequestDate, RequestBy, StationID, Stat, RecordStatus, Remarks, DoctorCode, DoctorName, ProcessBy, ProcessDate, Administered) VALUES
    ('2600001B', '100004', 'PH', 'M0001', 'PARACETAMOL 500 MG TABLET', 10, 'Q4H', DATEADD(mi, -20, GETDATE()), 'ERNURSE', 'ER', 'Y', 'X', 'FOR FEVER', 'D003', 'SANTOS, JOSE', 'ISSUER1', DATEADD(mi, -5, GETDATE()), 1),
    ('2600001B', '100004', 'PH', 'M0009', 'PLAIN NSS 1 L BOTTLE', 2, 'KVO', DATEADD(mi, -20, GETDATE()), 'ERNURSE', 'ER', 'Y', 'X', '', 'D003', 'SANTOS, JOSE', 'ISSUER1', DATEADD(mi, -5, GETDATE()), 1),
    ('2600001B', '100004', 'PH', 'M0011', 'PARACETAMOL 300 MG/2 ML AMPULE', 1, 'PRN', DATEADD(mi, -8, GETDATE()), 'ERNURSE', 'ER', 'Y', 'X', '', 'D003', 'SANTOS, JOSE', 'ISSUER1', DATEADD(mi, -5, GETDATE()), 1),
    ('2600001B', '100004', 'CS', 'S0001', 'IV CANNULA GAUGE 22', 1, '', DATEADD(mi, -21, GETDATE()), 'ERNURSE', 'ER', 'N', 'X', '', 'D003', 'SANTOS, JOSE', 'ISSUER1', DATEADD(mi, -5, GETDATE()), 1),
    ('2600001B', '100004', 'CS', 'S0002', 'DISPOSABLE SYRINGE 5 ML', 1, '', DATEADD(mi, -21, GETDATE()), 'ERNURSE', 'ER', 'N', 'X', '', 'D003', 'SANTOS, JOSE', 'ISSUER1', DATEADD(mi, -5, GETDATE()), 1),
    ('2600001B', '100004', 'CS', 'S0003', 'STERILE GAUZE 4 X 4, PACK OF 10', 1, '', DATEADD(mi, -7, GETDATE()), 'ERNURSE', 'ER', 'N', 'X', 'SECURE LINE', 'D003', 'SANTOS, JOSE', 'ISSUER1', DATEADD(mi, -5, GETDATE()), 1);
UPDATE STATION..tbNurseCommunicationFile SET SectionID = 'HEMA', SpecimenID = 'S01', TransplantCode = '0', DialysisCode = '0'
    WHERE RevenueID = 'LB' AND ItemID IN ('L001', 'L002');
UPDATE STATION..tbNurseCommunicationFile SET SectionID = 'SERO', SpecimenID = 'S02', TransplantCode = '0', DialysisCode = '0'
    WHERE RevenueID = 'LB' AND ItemID IN ('L040', 'L060');

-- Verified results waiting for the ER to print them (site OJD shows the alert): two laboratory results of
-- the chest-pain patient and one film of each radiology section.
INSERT INTO STATION..tbNurseResultsAutoPrint (RequestNum, IDNum, RevenueID, StationID, VerifiedDate) VALUES
    ('LB-260116', '2600002B', 'LB', 'ER', DATEADD(mi, -19, GETDATE())),
    ('LB-260117', '2600002B', 'LB', 'ER', DATEADD(mi, -18, GETDATE())),
    ('900101', '2600002B', 'XR', 'ER', DATEADD(mi, -17, GETDATE())),
    ('900104', '2600002B', 'CT', 'ER', DATEADD(mi, -4, GETDATE())),
    ('900103', '2600002B', 'US', 'ER', DATEADD(mi, -9, GETDATE()));
-- The station's standard operating procedures.
INSERT INTO STATION..tbNurse_SOP (SOPCode, QPNumber, SOPTitle, SOPDescription, Department, Status) VALUES
    ('ER-SOP-001', 'QP-ER-01', 'TRIAGE OF INCOMING PATIENTS', 'Every patient is triaged within five minutes of arrival. The triage nurse records the vital signs, the chief complaint and the triage level, and informs the ER physician at once of every level 1 and 2 patient.', 'EMERGENCY ROOM', 1),
    ('ER-SOP-002', 'QP-ER-02', 'BLOOD TRANSFUSION', 'Two nurses verify the blood unit against the request and the patient''s wristband at the bedside. Vital signs are taken before, 15 minutes after the start and at the end of the transfusion.', 'EMERGENCY ROOM', 1),
    ('ER-SOP-003', 'QP-ER-03', 'CODE BLUE RESPONSE', 'The first responder calls the code, starts chest compressions and brings the crash cart. The team leader assigns the airway, compressions, medication and recorder roles.', 'EMERGENCY ROOM', 1),
    ('ER-SOP-004', 'QP-ER-04', 'ENDORSEMENT OF PATIENTS BETWEEN SHIFTS', 'The outgoing nurse endorses each patient at the bedside: diagnosis, pending requests, medications due and precautions.', 'EMERGENCY ROOM', 1),
    ('ER-SOP-005', 'QP-ER-05', 'TRANSFER OF PATIENTS TO THE WARDS', 'The receiving ward is called before the transfer. The chart, the medications and the pending results go with the patient.', 'EMERGENCY ROOM', 1),
    ('ER-SOP-006', 'QP-ER-06', 'HANDLING OF MEDICO-LEGAL CASES', 'Medico-legal cases are logged in the medico-legal logbook and the police blotter number is recorded on the ER record.', 'EMERGENCY ROOM', 1),
    ('ER-SOP-007', 'QP-ER-07', 'INFECTION CONTROL AND ISOLATION', 'Patients with a suspected airborne infection are placed in the isolation room. Staff wear N95 masks.', 'EMERGENCY ROOM', 1),
    ('ER-SOP-099', 'QP-ER-99', 'OLD TRIAGE FORM (RETIRED)', 'Replaced by ER-SOP-001.', 'EMERGENCY ROOM', 0);

-- Post Charges tests the stock of a package's drugs and supplies.
UPDATE STATION..tbNursing_Settings SET ERShowZeroOnHand = 1;

-- The tank reading of the oxygen charged on slip C1007T, and the billing adjustment of its revoked medicine.
INSERT INTO STATION..tbOxygenMonitoring (IDNum, ChargeSlip, ItemID, InitialReading, LastReading, Quantity, Amount, TankNo, UserID, StationID, TransDate) VALUES
    ('2600011B', 'C1007T', 'OX01', 1800, 1500, 2, 240, 'T-12', 'ERNURSE', 'ER', DATEADD(mi, -90, GETDATE()));
INSERT INTO STATION..tbBillAdjustInfo (IDNum, RevenueID, ItemID, Amount, SupervisorID, Quantity, RefNum, Remarks, TransDate, HostName) VALUES
    ('2600011B', 'PH', 'M0004', -440, '', -1, 'C1007T', 'ORDERED FOR ANOTHER PATIENT', DATEADD(mi, -45, GETDATE()), 'ER-STATION-1');
-- Ward medicine and supply requests: the request form prints after each save, items without stock are
-- refused, the Z-benefit notice is on, and the HMO visit has an open pharmacy request of salbutamol.
UPDATE STATION..tbNursing_Settings SET PrintPHCSRequest = 1, ERShowZeroOnHand = 1;
INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES ('NurseCheckZPDFirstPackage', '1', '1');
INSERT INTO STATION..tbNurseCommunicationFile (IDNum, HospNum, RevenueID, ItemID, Description, Quantity, ItemText, RequestDate, RequestBy, StationID, Stat, RecordStatus, Remarks, DoctorCode, DoctorName) VALUES
    ('2600003B', '100010', 'PH', 'M0005', 'SALBUTAMOL 2.5 MG/2.5 ML NEBULE', 2, 'Q6', DATEADD(mi, -12, GETDATE()), 'ERNURSE', 'ER', 'N', '', 'FOR WHEEZING', 'D001', 'GARCIA, MARIA');

-- Discharge orders: 2600006B saved with its coded diagnoses (pneumonia first case rate, dengue second), its
-- doctors' fees and a checked checklist item; 2600016B forwarded to billing. The sent (2600021B),
-- processed (2600014B) and revoked (2600015B) notices are above.
UPDATE STATION..tbNursing_Settings SET ERDOrderCaseRate = 1, ERSaveButtonDischargeOrder = 1, PHICOneDay = 1;
INSERT INTO STATION..tbNurseDischargeNotice (IDNUM, HOSPNUM, NoticeDate, UserID, RECORDSTATUS, OrderedDate, BillUpTo, FinalDiagnosis, Procedures, MedicalFees, Remarks, PatientName, PatientType) VALUES
    ('2600006B', '100005', DATEADD(mi, -30, GETDATE()), 'ERNURSE', 'S', DATEADD(mi, -35, GETDATE()), DATEADD(mi, -30, GETDATE()),
     'PNEUMONIA, UNSPECIFIED ORGANISM; DENGUE HAEMORRHAGIC FEVER', '', 'SANTIAGO, MARIA LUISA               4,500', 'FOR HOME MEDICATION', '', 'O'),
    ('2600016B', '100044', DATEADD(mi, -300, GETDATE()), 'ERNURSE', 'Y', DATEADD(mi, -310, GETDATE()), DATEADD(mi, -300, GETDATE()),
     'ESSENTIAL (PRIMARY) HYPERTENSION', 'NONE', '', '', '', 'O');
INSERT INTO STATION..tbPxICDRVS (IDNUM, CASETYPE, RVS, ICD, ICDDEScRIPTION, RVSDESCRIPTION) VALUES
    ('2600006B', '1', '', 'J18.9', 'PNEUMONIA, UNSPECIFIED ORGANISM', ''),
    ('2600006B', '2', '', 'A91', 'DENGUE HAEMORRHAGIC FEVER', ''),
    ('2600006B', '', '', 'A09', 'DIARRHOEA AND GASTROENTERITIS OF PRESUMED INFECTIOUS ORIGIN', ''),
    ('2600006B', '', '', 'R50.9', 'FEVER, UNSPECIFIED', '');
INSERT INTO PATIENT_DATA..tbPatientDiagnosis (IDNUM, DIAGNOSISID, ORDERNUMBER, PRIMARYDIAGNOSIS) VALUES
    ('2600006B', 'J18.9', 1, 'Y'), ('2600006B', 'A91', 2, 'N'), ('2600006B', 'A09', 3, 'N'), ('2600006B', 'R50.9', 4, 'N');
INSERT INTO STATION..tbNurseProfFees (IDNUM, DOCTORID, DOCTORNAME, PF, ORDERNUMBER, CASETYPE, RoleID) VALUES
    ('2600006B', 'D002', 'SANTIAGO, MARIA LUISA', 4500, 1, '1', NULL),
    ('2600006B', 'D003', 'DE GUZMAN, ROSALINDA', 1440, 1, '2', NULL),
    ('2600006B', 'D001', 'GARCIA, MARIA', 1500, 1, '', NULL),
    ('2600006B', '0', 'DR. PEDRO DELA PAZ', 800, 2, '', NULL);
INSERT INTO STATION..tbNurse_BillingCheckListItem (ItemID, Description, DefaultStatus, Status) VALUES
    (1, 'Medicines returned to pharmacy', '0', '1'), (2, 'Supplies returned to central supply', '0', '1'),
    (3, 'Laboratory results released', '0', '1'), (4, 'PhilHealth forms completed', '1', '1'),
    (5, 'Clinical abstract signed by the doctor', '1', '1'), (6, 'Discharge instructions explained', '0', '1'),
    (7, 'Take-home medicines issued', '0', '1'), (8, 'Old checklist item', '0', '0');
INSERT INTO STATION..tbNurse_BillingCheckList (IDNum, ItemID, UserID, TransDate) VALUES ('2600006B', 1, 'ERNURSE', DATEADD(mi, -30, GETDATE()));
INSERT INTO STATION..tbPHICDxRole (RoleID, Role, RoleColor, Status) VALUES
    ('1', 'Attending', '16711680', 'Y'), ('2', 'Surgeon', '255', 'Y'), ('3', 'Anesthesiologist', '&H8000', 'Y'),
    ('4', 'Co-management', '8388736', 'Y'), ('5', 'Assistant', '32896', 'Y'), ('6', 'Referral', '4210752', 'Y'),
    ('7', 'Resident', '12632256', 'N');
-- The order sent final for the abrasions visit, as the plain order window sends it: free texts and dates.
UPDATE STATION..tbNurseDischargeNotice SET OrderedDate = DATEADD(mi, -440, GETDATE()), BillUpTo = DATEADD(mi, -430, GETDATE()),
    FinalDiagnosis = 'MULTIPLE ABRASIONS, BOTH FOREARMS', Procedures = '', MedicalFees = 'TAN, MICHELLE YU               500',
    Remarks = 'FOR WOUND DRESSING AT THE OPD', PatientName = 'DEMO PATIENT', PatientType = 'O' WHERE IDNUM = '2600021B';
-- A family doctor has no usual PhilHealth role: entered at BRLO he takes none.
UPDATE BUILD_FILE..tbCoDoctor SET PHICRole = NULL WHERE DoctorID = 'D006';
-- Pneumonia's possible final wordings, listed in their order (stored out of it).
INSERT INTO STATION..TBPHICSUBDESC (CODE, SubDesc, [Order]) VALUES
    ('J18.9', 'COMMUNITY-ACQUIRED PNEUMONIA, MODERATE RISK', 2), ('J18.9', 'PNEUMONIA, UNSPECIFIED ORGANISM', 1),
    ('J18.9', 'HOSPITAL-ACQUIRED PNEUMONIA', 3);
INSERT INTO STATION..tbNurseDischargeInstructions (IDNum, Instructions, Medications, TransNum) VALUES
    ('2600006B', 'REST AND INCREASE FLUID INTAKE. RETURN IF FEVER PERSISTS.', 'PARACETAMOL 500 MG TAB EVERY 4 HOURS FOR FEVER', 1),
    ('2600007B', 'WOUND CARE DAILY.', '', 2);
INSERT INTO STATION..tbERAdditionalFee (ItemID, Amount) VALUES ('E009', 150);
-- The hospital codes its final diagnoses, tags case rates and keeps the billing checklist.
UPDATE PATIENT_DATA..tbHospitalInfo SET UseICDNurseDischarge = 1, IsAllowBillingCheckListEntry = 1, RequireCaseRateTag = 1, ERClearFinalDiag = 1;
-- A saved operation: the incision and drainage done on the visit the ER sent to the operating room, recorded
-- against its posted charge.
INSERT INTO STATION..tbORMasterFile (HospNum, IDNUM, TransDate, USERID, SurgeonID1, SnurseID1, CnurseID1, AnestheID, Anesthesia,
    OperationDate, OperationTime1, OperationTime2, ProcedureID, Category, SC, prod, psod, PatientType, StationID, REFNUM,
    AnesthesiaTime, Remarks, PHICCODE, PatientIn, PatientOut, ORNumber, Unit, Prophylaxis, OperationDateEnd, AnesthesiaDate,
    CuttingDate, ClosingDate) VALUES
    ('100009', '2600005B', CONVERT(VARCHAR(10), GETDATE(), 101), 'ERNURSE', 'D004', 'ORN01', 'ORN02', 'D001', 'SPINAL ANESTHESIA',
     CONVERT(VARCHAR(10), GETDATE(), 101), '09:10:00 AM', '09:40:00 AM', 'O001', '2', 'Y', 'ABSCESS, LEFT THIGH', 'ABSCESS, DRAINED',
     'O', 'ER', 'C1010T', '09:00:00 AM', 'NO COMPLICATIONS', '10060', '08:50:00 AM ', '10:05:00 AM', 'OR 1', '20', 'CEFAZOLIN 1 G IV',
     CONVERT(VARCHAR(10), GETDATE(), 101), CONVERT(VARCHAR(10), GETDATE(), 101), CONVERT(VARCHAR(10), GETDATE(), 101),
     CONVERT(VARCHAR(10), GETDATE(), 101));
-- A clinical operation recorded without a posted charge: the appendectomy of the visit with right lower
-- quadrant pain.
INSERT INTO STATION..tbORMasterFile (HospNum, IDNUM, TransDate, USERID, SurgeonID1, SnurseID1, CnurseID1, AnestheID, Anesthesia,
    OperationDate, OperationTime1, OperationTime2, ProcedureID, Category, SC, prod, psod, PatientType, StationID, REFNUM,
    AnesthesiaTime, Remarks, PHICCODE, PatientIn, PatientOut, ORNumber, Unit) VALUES
    ('100027', '2600007B', CONVERT(VARCHAR(10), GETDATE(), 101), 'ERNURSE', 'D005', 'ORN03', 'ORN04', 'D001', 'GENERAL ANESTHESIA',
     CONVERT(VARCHAR(10), GETDATE(), 101), '07:40:00 AM', '08:35:00 AM', 'O003', '3', 'Y', 'ACUTE APPENDICITIS',
     'ACUTE SUPPURATIVE APPENDICITIS', 'O', 'ER', '', '07:25:00 AM', 'APPENDIX SENT TO PATHOLOGY', '44950', '07:15:00 AM ',
     '09:00:00 AM', 'OR 2', '90');
-- The rights an administrator gives in the user rights window, as the catalogue lists them.
INSERT INTO STATION..tbNurseUserSettings (ItemID, Description, Status) VALUES
    ('1', 'Request laboratory, x-ray and other exams, medicines and supplies', 'A'),
    ('2', 'Revoke or cancel sent requests', 'A'),
    ('3', 'Post charges', 'A'),
    ('6', 'Diet and discharge order', 'A'),
    ('9', 'Assessment entry', 'A'),
    ('10', 'View results', 'A'),
    ('11', 'Patient profile and clinical summary', 'A'),
    ('13', 'Receivable update', 'A'),
    ('14', 'ER registration', 'A'),
    ('15', 'ER result entry', 'A'),
    ('18', 'Detailed income report', 'A'),
    ('19', 'View statement of account', 'A'),
    ('21', 'Summary income report', 'A'),
    ('22', 'Revoke charges', 'A'),
    ('24', 'View vital signs', 'A'),
    ('25', 'Clinical operation', 'A'),
    ('26', 'Build file and charge slip setting', 'A'),
    ('29', 'Supervisor', 'A'),
    ('31', 'HCP templates', 'A'),
    ('32', 'User logs', 'A'),
    ('36', 'Save clinical operation', 'A'),
    ('37', 'Reset clinical operation', 'A'),
    ('38', 'Revoke packages', 'A'),
    ('39', 'Edit patient record', 'A'),
    ('40', 'Revoke registration', 'A'),
    ('12', 'Old nursing census (no longer used)', 'I');

-- A week of the station log: every kind of work the user logs search by, by both nurses.
INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES
    ('2600029B', DATEADD(hh, -2, DATEADD(dd, -6, GETDATE())), 'RESULT ENTRY: DISCHARGED', 'ERNURSE', 'ER-STATION-1', 'ER'),
    ('2600029B', DATEADD(hh, -3, DATEADD(dd, -6, GETDATE())), 'SEND REQUEST: CBC', 'ERNURSE2', 'ER-STATION-2', 'ER'),
    ('2600029B', DATEADD(hh, -1, DATEADD(dd, -5, GETDATE())), 'CANCEL REQUEST: CBC', 'ERNURSE2', 'ER-STATION-2', 'ER'),
    ('2600032B', DATEADD(hh, -4, DATEADD(dd, -4, GETDATE())), 'REVOKED REGISTRATION', 'ERNURSE', 'ER-STATION-1', 'ER'),
    ('2600027B', DATEADD(hh, -5, DATEADD(dd, -3, GETDATE())), 'REVOKE DISCHARGE', 'ERNURSE', 'ER-STATION-1', 'ER'),
    ('2600027B', DATEADD(hh, -2, DATEADD(dd, -2, GETDATE())), 'REVOKE FOR ADMISSION', 'ERNURSE2', 'ER-STATION-2', 'ER'),
    ('2600011B', DATEADD(hh, -1, DATEADD(dd, -1, GETDATE())), 'UPDATE PROFILE: ALLERGIES', 'ERNURSE', 'ER-STATION-1', 'ER'),
    ('2600011B', DATEADD(mi, -70, GETDATE()), 'SEND REQUEST: CHEST PA', 'ERNURSE', 'ER-STATION-1', 'ER');

-- The oxygen pipe opened for two ER patients: one closed and charged, one still running.
INSERT INTO STATION..tbopenclosetank (IDNum, HospNum, StationID, ItemID, Status, openingtime, closingtime, Amount, UserID, ClosedBy) VALUES
    ('2600011B', '100059', 'ER', 'OX01', 0, DATEADD(mi, -200, GETDATE()), DATEADD(mi, -80, GETDATE()), 240, 'ERNURSE', 'ERNURSE'),
    ('2600003B', '100010', 'ER', 'OX01', 1, DATEADD(mi, -50, GETDATE()), NULL, NULL, 'ERNURSE', NULL);
-- The death records the ER record keeps: the patient brought in dead (2600034B) and the one who died in
-- the ER (2600031B).
INSERT INTO STATION..tbERDeathMaster (HospNum, DeathType, DateTimeExpired, DateTimeReleased, FuneralParlor, UserID) VALUES
    ('100032', 'D', DATEADD(mi, 10, DATEADD(dd, -4, GETDATE())), DATEADD(mi, 55, DATEADD(dd, -4, GETDATE())), 'ST. PETER FUNERAL HOMES', 'ERNURSE'),
    ('100058', 'N', DATEADD(mi, 120, DATEADD(dd, -15, GETDATE())), DATEADD(mi, 150, DATEADD(dd, -15, GETDATE())), 'LA FUNERARIA PAZ', 'ERNURSE');
-- The saved discharge order of 2600006B and its operations: the appendectomy posted to the visit stays
-- paired with its diagnosis, the debridement once stored with the gastroenteritis is no longer posted, and
-- the simple wound repair is a posted operation of its own.
UPDATE STATION..tbPxICDRVS SET RVS = '11040' WHERE IDNUM = '2600006B' AND ICD = 'A09';
INSERT INTO STATION..tbPxICDRVS (IDNUM, CASETYPE, RVS, ICD, ICDDEScRIPTION, RVSDESCRIPTION) VALUES
    ('2600006B', '', '44950', 'K35.8', 'ACUTE APPENDICITIS, OTHER AND UNSPECIFIED', 'APPENDECTOMY, OPEN');
INSERT INTO STATION..tbORMasterFile (HospNum, IDNUM, TransDate, USERID, SurgeonID1, OperationDate, ProcedureID, PatientType, StationID, PHICCODE) VALUES
    ('100005', '2600006B', CONVERT(VARCHAR(10), GETDATE(), 101), 'ERNURSE', 'D004', CONVERT(VARCHAR(10), GETDATE(), 101), 'O002', 'O', 'ER', '44950'),
    ('100005', '2600006B', CONVERT(VARCHAR(10), GETDATE(), 101), 'ERNURSE', 'D004', CONVERT(VARCHAR(10), GETDATE(), 101), 'O001', 'O', 'ER', '12001');
-- The sent order of 2600021B kept only its first case rate's doctor.
INSERT INTO STATION..tbNurseProfFees (IDNUM, DOCTORID, DOCTORNAME, PF, ORDERNUMBER, CASETYPE, RoleID) VALUES
    ('2600021B', 'D007', 'PUNZALAN, EDGARDO REYES', 2700, 1, '1', NULL);
-- The sent order states its operation; the one Billing is processing states none; a sent order of two
-- days ago is past the time in which a doctor may amend it.
UPDATE STATION..tbNurseDischargeNotice SET OperationDate = DATEADD(mi, -500, GETDATE()), Procedures = 'INCISION AND DRAINAGE OF ABSCESS',
    OrderedDate = DATEADD(mi, -440, GETDATE()), BillUpTo = DATEADD(mi, -430, GETDATE()) WHERE IDNUM = '2600021B';
UPDATE STATION..tbNurseDischargeNotice SET OperationDate = DATEADD(mi, -300, GETDATE()), Procedures = 'NONE',
    OrderedDate = DATEADD(mi, -215, GETDATE()), BillUpTo = DATEADD(mi, -210, GETDATE()) WHERE IDNUM = '2600014B';
INSERT INTO STATION..tbNurseDischargeNotice (IDNUM, HOSPNUM, NoticeDate, UserID, RECORDSTATUS, OrderedDate, BillUpTo, Procedures)
    SELECT IDNum, HospNum, DATEADD(dd, -2, GETDATE()), 'ERNURSE', 'F', DATEADD(dd, -2, GETDATE()), DATEADD(dd, -2, GETDATE()), 'NONE'
    FROM PATIENT_DATA..tbOutPatient WHERE IDNum = '2600029B';
-- A saved order of eleven coded diagnoses: packages that allow a second case rate (pneumonia, dengue) and
-- that do not (gastroenteritis, hypertension), codes without a package, pneumonia tagged first.
INSERT INTO STATION..tbNurseDischargeNotice (IDNUM, HOSPNUM, NoticeDate, UserID, RECORDSTATUS, OrderedDate, BillUpTo, Procedures)
    SELECT IDNum, HospNum, DATEADD(mi, -20, GETDATE()), 'ERNURSE', 'S', DATEADD(mi, -25, GETDATE()), DATEADD(mi, -20, GETDATE()), ''
    FROM PATIENT_DATA..tbOutPatient WHERE IDNum = '2600022B';
INSERT INTO STATION..tbPxICDRVS (IDNUM, CASETYPE, RVS, ICD, ICDDEScRIPTION, RVSDESCRIPTION) VALUES
    ('2600022B', '1', '', 'J18.9', '', ''), ('2600022B', '', '', 'J15.9', '', ''), ('2600022B', '', '', 'A90', '', ''),
    ('2600022B', '', '', 'A91', '', ''), ('2600022B', '', '', 'A09', '', ''), ('2600022B', '', '', 'I10', '', ''),
    ('2600022B', '', '', 'K35.8', '', ''), ('2600022B', '', '', 'K80.1', '', ''), ('2600022B', '', '', 'W54', '', ''),
    ('2600022B', '', '', 'R50.9', '', ''), ('2600022B', '', '', 'O80', '', '');

-- The days the doctors of the ICU admission 2650004 were last changed.
INSERT INTO STATION..TBUPDATEDRLOGS (IDNUM, DR2, DR3, DR4, DR5, DR6, DR7, DR17) VALUES
    ('2650004', DATEADD(dd, -5, GETDATE()), DATEADD(dd, -4, GETDATE()), DATEADD(dd, -4, GETDATE()), DATEADD(dd, -3, GETDATE()),
     DATEADD(dd, -2, GETDATE()), DATEADD(dd, -1, GETDATE()), DATEADD(dd, -5, GETDATE()));

-- Two days of fluid intake and output of the ER visit 2600002B: yesterday's three shifts and total, and
-- today's first shift.
INSERT INTO STATION..tbNurseFluid (IDNum, DateEntered, Shift, Oral, Parenteral, InputTotal, Urine, Drainage, Others, OutputTotal, NurseID, Transdate, Hostname) VALUES
    ('2600002B', CONVERT(VARCHAR(10), DATEADD(dd, -1, GETDATE()), 101), '0', '240', '500', '740', '350', '0', '50', '400', 'ERNURSE', DATEADD(hh, -17, GETDATE()), 'ER-STATION-1'),
    ('2600002B', CONVERT(VARCHAR(10), DATEADD(dd, -1, GETDATE()), 101), '1', '120', '500', '620', '300', '20', '0', '320', 'ERNURSE', DATEADD(hh, -9, GETDATE()), 'ER-STATION-1'),
    ('2600002B', CONVERT(VARCHAR(10), DATEADD(dd, -1, GETDATE()), 101), '2', '0', '500', '500', '450', '10', '0', '460', 'ERNURSE', DATEADD(hh, -1, GETDATE()), 'ER-STATION-1'),
    ('2600002B', CONVERT(VARCHAR(10), DATEADD(dd, -1, GETDATE()), 101), '3', '360', '1500', '1860', '1100', '30', '50', '1180', 'ERNURSE', DATEADD(hh, -1, GETDATE()), 'ER-STATION-1'),
    ('2600002B', CONVERT(VARCHAR(10), GETDATE(), 101), '0', '200 ML WATER', '1 L PNSS', '1200', '400', '', '', '400', 'ERNURSE', GETDATE(), 'ER-STATION-1');
-- Discharge instructions: the sheet is offered from the toolbar and the chart. The patient for discharge has
-- a sheet with two take-home medicines and a home care plan; the one discharged today has none yet.
INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES ('EREnableDischargeMedication', '1', '1');
INSERT INTO STATION..tbNurseDischargeInstructions (IDNum, Instructions, Medications, TransNum, CheckUpTo, CheckUpInOn, Diet, UserID, TransDate) VALUES
    ('2600014B', 'TAKE MEDICINES AS PRESCRIBED. EAT SMALL FREQUENT MEALS. RETURN TO THE ER IF WEAKNESS RECURS.', '', 3,
     'SANTIAGO, MARIA', CONVERT(VARCHAR(10), DATEADD(dd, 7, GETDATE()), 101) + ' 09:00 AM', 'SOFT DIET', 'ERNURSE', DATEADD(mi, -60, GETDATE()));
-- 2600021B, discharged today, has a sheet written on a form without the medicine grid: its medicines and its
-- follow-up "On/In" are free texts.
INSERT INTO STATION..tbNurseDischargeInstructions (IDNum, Instructions, Medications, TransNum, CheckUpTo, CheckUpInOn, Diet, UserID, TransDate) VALUES
    ('2600021B', 'KEEP THE WOUNDS CLEAN AND DRY. CHANGE THE DRESSING DAILY. RETURN IF THE WOUNDS SWELL OR DRAIN PUS.',
     'MUPIROCIN OINTMENT: APPLY ON THE WOUNDS TWICE A DAY FOR 7 DAYS. PARACETAMOL 500 MG TAB EVERY 4 HOURS IF IN PAIN.', 4,
     'PUNZALAN, EDGARDO', 'OPD, ONE WEEK AFTER DISCHARGE', '', 'ERNURSE', DATEADD(mi, -425, GETDATE()));
INSERT INTO STATION..tbNurseDischargeMedications (IDNum, Drug, Dose, Frequency, Duration, TimeA, TimeB, TimeC, Remarks, Transdate, UserID) VALUES
    ('2600014B', 'FERROUS SULFATE 325 MG TAB', '1 TAB', 'OD', '30 DAYS', '8AM', '', '', 'AFTER BREAKFAST', DATEADD(mi, -60, GETDATE()), 'ERNURSE'),
    ('2600014B', 'PARACETAMOL 500 MG TAB', '1 TAB', 'Q4', '3 DAYS', '8AM', '4PM', '12MN', 'FOR FEVER ONLY', DATEADD(mi, -60, GETDATE()), 'ERNURSE');
INSERT INTO STATION..tbNurseHomeCarePlan (IDNum, PatientName, Age, OrderDate, Activitylevel, dietinstruction, treatment, whattoobserve, consideration, descriptionid, DocName, docdate, receivedby, receiveddate, guardianname, DischargeNurse, UserID, TransDate) VALUES
    ('2600014B', 'SORIANO, TERESITA DOMINGO', '81', DATEADD(mi, -60, GETDATE()), 'LIGHT ACTIVITIES; REST WHEN TIRED.', 'SOFT DIET, SMALL FREQUENT FEEDINGS.',
     'IRON SUPPLEMENT DAILY.', 'DIZZINESS, PALPITATIONS, BLACK STOOLS.', 'A RELATIVE STAYS WITH THE PATIENT FOR THE FIRST WEEK.', '', 'SANTIAGO, MARIA',
     DATEADD(dd, 7, GETDATE()), 'SORIANO, MARIBEL D.', GETDATE(), 'SORIANO, MARIBEL D.', 'DELA PAZ, ANA', 'ERNURSE', DATEADD(mi, -60, GETDATE()));
-- Home care plan templates: four of the ER active and one retired (one title's apostrophe typed as a backquote),
-- and one of another station that the ER never sees. The plan above was taken from the first.
INSERT INTO STATION..tbHCPInterpretation (Code, Description, Status, ActivityLevel, DietInstruction, Treatment, WhatToObserve, Consideration, StationID) VALUES
    ('1', 'ANEMIA, ELDERLY', 1, 'LIGHT ACTIVITIES; REST WHEN TIRED.', 'SOFT DIET, SMALL FREQUENT FEEDINGS.', 'IRON SUPPLEMENT DAILY.',
     'DIZZINESS, PALPITATIONS, BLACK STOOLS.', 'A RELATIVE STAYS WITH THE PATIENT FOR THE FIRST WEEK.', 'ER'),
    ('2', 'ASTHMA, ADULT', 1, 'AVOID STRENUOUS EXERCISE FOR A WEEK.', 'REGULAR DIET; AVOID KNOWN FOOD TRIGGERS.', 'INHALER AS PRESCRIBED.',
     'DIFFICULTY OF BREATHING, WHEEZING AT REST.', 'KEEP THE HOME FREE OF DUST AND SMOKE.', 'ER'),
    ('3', 'ASTHMA, CHILD', 1, 'QUIET PLAY ONLY FOR THREE DAYS.', 'REGULAR DIET, PLENTY OF FLUIDS.', 'NEBULIZATION EVERY 6 HOURS IF NEEDED.',
     'FAST BREATHING, CHEST INDRAWING, BLUE LIPS.', 'NO STUFFED TOYS IN THE BED.', 'ER'),
    ('4', 'WOUND CARE, DOG`S BITE', 1, 'KEEP THE WOUNDED LIMB RAISED.', 'REGULAR DIET.', 'CLEAN THE WOUND WITH SOAP AND WATER DAILY.',
     'FEVER, SPREADING REDNESS, PUS.', 'COMPLETE THE ANTI-RABIES SCHEDULE.', 'ER'),
    ('5', 'ASTHMA, OLD FORM', 0, 'BED REST.', 'SOFT DIET.', 'INHALER.', 'WHEEZING.', 'NONE.', 'ER'),
    ('6', 'ASTHMA, WARD', 1, 'AS TOLERATED.', 'REGULAR DIET.', 'INHALER.', 'WHEEZING.', 'NONE.', '2F');
UPDATE STATION..tbNurseHomeCarePlan SET descriptionid = '1' WHERE IDNum = '2600014B';

-- Referrals of the out-patient clinics last month, for the ER-OPD logbook and the OPD-ER admissions: two
-- registered in the ER (the visits 2599012B and 2599024B) and one the clinic revoked.
INSERT INTO STATION..tbOPDToERReferral (HospNum, OPDIDNum, ReferralDate, ReferredBy, Reason, Status, ERIDNum)
    SELECT HospNum, 'O' + SUBSTRING(IDNum, 2, 7), DATEADD(mi, -40, AdmDate), 'D006', 'FOR ER WORK-UP: HIGH-GRADE FEVER', 'A', IDNum
    FROM PATIENT_DATA..tbOutPatient WHERE IDNum IN ('2599012B', '2599024B');
INSERT INTO STATION..tbOPDToERReferral (HospNum, OPDIDNum, ReferralDate, ReferredBy, Reason, Status) VALUES
    ('100030', 'O599100B', DATEADD(hh, 10, DATEADD(dd, -9, CONVERT(DATETIME, CONVERT(VARCHAR(10), GETDATE(), 101)))), 'D002',
     'FOR ADMISSION: DEHYDRATION', 'R');
-- The main menu offers the operation patient index ("&Clinical Operation"), from which the ER's operation
-- records are reached.
INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES ('ERShowClinOperation', '1', '1');
