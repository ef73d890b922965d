-- Demo hospital: BILLING.

-- ---------------------------------------------------------------------------------------------------
-- The day's charges to ER visits and to an admission, cash assessments and accounts-receivable codes. The
-- drugs and supplies of these slips are on the stock card (INVENTORY), where Post Charges puts them.
-- ---------------------------------------------------------------------------------------------------
INSERT INTO BILLING..tbBillOPDailyOut (IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID) VALUES
    ('2600001B', 'C1001T', 'LB', 'L001', 1, 350, DATEADD(mi, -20, GETDATE()), 'ERNURSE'),
    ('2600002B', 'C1002T', 'ER', 'E003', 1, 250, DATEADD(mi, -35, GETDATE()), 'ERNURSE'),
    ('2600027B', 'C0950T', 'XR', 'X001', 1, 450, DATEADD(dd, -6, GETDATE()), 'ERNURSE');

-- The visit the ER sent to the operating room: an incision and drainage (its operation recorded) and an
-- appendectomy not recorded yet.
INSERT INTO BILLING..tbBillOPDailyOut (IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID) VALUES
    ('2600005B', 'C1010T', 'OR', 'O001', 1, 2500, DATEADD(mi, -75, GETDATE()), 'ERNURSE'),
    ('2600005B', 'C1011T', 'OR', 'O003', 1, 25000, DATEADD(mi, -30, GETDATE()), 'ERNURSE');

INSERT INTO BILLING..tbBillDailyBill (IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID) VALUES
    ('2650001', 'C0991T', 'XR', 'X001', 1, 495, DATEADD(dd, -1, GETDATE()), 'ERNURSE');

-- Cash assessments: one unpaid, one paid and one revoked line of three visits, and on the cash visit
-- 2600007B an assessment with a line in each status (open, revoked, given by the cashier, paid).
INSERT INTO BILLING..tbCashAssessment (AssessNum, IDNum, HospNum, PatientName, RevenueID, ItemID, Description, Quantity, UnitPrice, Amount, TransDate, StationID, UserID, RecordStatus, ORNumber, PaidDate) VALUES
    ('ER1001', '2600007B', '100027', 'TOLENTINO, PAOLO FERNANDEZ', 'US', 'U001', 'WHOLE ABDOMEN', 1, 2200, 2200, DATEADD(mi, -100, GETDATE()), 'ER', 'ERNURSE', '', NULL, NULL),
    ('ER1002', '2600008B', '100052', '', 'LB', 'L001', 'COMPLETE BLOOD COUNT', 1, 350, 350, DATEADD(mi, -120, GETDATE()), 'ER', 'ERNURSE', '', 'OR-558201', DATEADD(mi, -110, GETDATE())),
    ('ER1003', '2600010B', '100045', '', 'LB', 'L020', '', 1, 120, 120, DATEADD(mi, -160, GETDATE()), 'ER', 'ERNURSE', 'R', NULL, NULL),
    ('ER1004', '2600007B', '100027', 'TOLENTINO, PAOLO FERNANDEZ', 'ER', 'E001', 'SUTURING, SIMPLE', 1, 800, 800, DATEADD(mi, -90, GETDATE()), 'ER', 'ERNURSE', '', NULL, NULL),
    ('ER1004', '2600007B', '100027', 'TOLENTINO, PAOLO FERNANDEZ', 'ER', 'E002', 'WOUND DRESSING', 2, 300, 600, DATEADD(mi, -90, GETDATE()), 'ER', 'ERNURSE', 'R', NULL, NULL),
    ('ER1004', '2600007B', '100027', 'TOLENTINO, PAOLO FERNANDEZ', 'ER', 'E003', 'NEBULIZATION', 1, 250, 250, DATEADD(mi, -90, GETDATE()), 'ER', 'ERNURSE', 'G', NULL, NULL),
    ('ER1004', '2600007B', '100027', 'TOLENTINO, PAOLO FERNANDEZ', 'ER', 'E005', 'MEDICAL CERTIFICATE', 1, 100, 100, DATEADD(mi, -90, GETDATE()), 'ER', 'ERNURSE', '', 'OR-558230', DATEADD(mi, -80, GETDATE()));
-- A clinical departments' assessment of the same visit, with the laboratory's specimen and remarks.
INSERT INTO BILLING..tbCashAssessment (AssessNum, IDNum, HospNum, PatientName, RevenueID, ItemID, Description, Quantity, UnitPrice, Amount, TransDate, StationID, UserID, RecordStatus, SpecimenID, Remarks) VALUES
    ('ER1005', '2600007B', '100027', 'TOLENTINO, PAOLO FERNANDEZ', 'LB', 'L001', 'COMPLETE BLOOD COUNT', 1, 350, 350, DATEADD(mi, -70, GETDATE()), 'ER', 'ERNURSE', '', 'S01', 'STAT, BEFORE ANTIBIOTICS'),
    ('ER1005', '2600007B', '100027', 'TOLENTINO, PAOLO FERNANDEZ', 'US', 'U001', 'WHOLE ABDOMEN', 1, 2200, 2200, DATEADD(mi, -70, GETDATE()), 'ER', 'ERNURSE', 'R', '', 'RULE OUT APPENDICITIS');

-- Accounts-receivable codes of the ER module: 1 charges and assessments, 2 revoked charges, 3 late charges.
INSERT INTO BILLING..tbBillARCodes (RevenueID, ModuleCode, TransType, ARCode) VALUES
    ('LB', 'ERM', '1', '1201-LB'), ('LB', 'ERM', '2', '1202-LB'), ('LB', 'ERM', '3', '1203-LB'),
    ('XR', 'ERM', '1', '1201-XR'), ('XR', 'ERM', '2', '1202-XR'), ('US', 'ERM', '1', '1201-US'),
    ('ER', 'ERM', '1', '1201-ER'), ('ER', 'ERM', '2', '1202-ER'), ('ER', 'ERM', '3', '1203-ER'),
    ('PH', 'ERM', '1', '1201-PH'), ('PH', 'ERM', '2', '1202-PH'), ('CS', 'ERM', '1', '1201-CS'), ('CS', 'ERM', '2', '1202-CS');
-- Registration's status checks: the patient seen six days ago left without paying the X-ray.
INSERT INTO BILLING..tbOldAccountBalance (IDNum, HospNum, Balance) VALUES ('2600027B', '100016', 450);
-- A person with a CDF fund of which part is used: Post Charges shows the CDF button for the visit.
INSERT INTO BILLING..tbParsCDFTransaction (HospNum, IDNum, TransType, Amount, TransDate) VALUES
    ('100003', NULL, 'F', 5000, DATEADD(dd, -90, GETDATE()));
INSERT INTO BILLING..tbParsCDFUtilized (HospNum, IDNum, Amount, TransDate) VALUES ('100003', '2600002B', 1200, DATEADD(mi, -30, GETDATE()));
-- Post Charges of 2600002B on one slip: a doctor's fee and a wound dressing, the dressing revoked soon after.
INSERT INTO BILLING..tbBillOPDailyOut (IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID) VALUES
    ('2600002B', 'C1006T', 'MD', 'D002', 1, 1500, DATEADD(mi, -34, GETDATE()), 'ERNURSE'),
    ('2600002B', 'C1006T', 'ER', 'E002', 1, 300, DATEADD(mi, -34, GETDATE()), 'ERNURSE'),
    ('2600002B', 'C1006T', 'ER', 'E002', -1, -300, DATEADD(mi, -30, GETDATE()), 'ERNURSE');
INSERT INTO BILLING..tbBillARCodes (RevenueID, ModuleCode, TransType, ARCode) VALUES
    ('MD', 'ERM', '1', '1201-MD'), ('MD', 'ERM', '2', '1202-MD'), ('HS', 'ERM', '1', '1201-HS'), ('HS', 'ERM', '2', '1202-HS');
-- A slip posted to the ER visit 2600011B: a procedure, oxygen by the hour and the doctor's fee, beside the
-- IV package and the medicine of the same slip on the stock card.
INSERT INTO BILLING..tbBillOPDailyOut (IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID, Description, PackageID, DoctorID, MarkUp) VALUES
    ('2600011B', 'C1007T', 'ER', 'E001', 1, 800, DATEADD(mi, -90, GETDATE()), 'ERNURSE', 'SUTURING, SIMPLE', '', 'D001', 0),
    ('2600011B', 'C1007T', 'OX', 'OX01', 2, 240, DATEADD(mi, -90, GETDATE()), 'ERNURSE', 'OXYGEN, PIPE-IN (PER HOUR)', '', 'D001', 0),
    ('2600011B', 'C1007T', 'MD', 'D001', 1, 500, DATEADD(mi, -90, GETDATE()), 'ERNURSE', 'ER CONSULTATION', '', 'D001', 0);

-- The paid assessment's line has a credit-memo advice waiting for the cashier.
INSERT INTO BILLING..tbCashCMAdvise (CMAdviseNum, ORNumber, RevenueID, ItemID, Status) VALUES ('ER12', 'OR-558201', 'LB', 'L001', '2');

-- A month of the ER's charges for its reports: equipment and oxygen on visits of the last weeks (their
-- supplies and medicines on the stock card), an equipment line revoked, and a procedure on the HMO visit.
INSERT INTO BILLING..tbBillOPDailyOut (IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID, Description) VALUES
    ('2600029B', 'C0901T', 'EQ', 'EQ01', 1, 600, DATEADD(mi, 30, DATEADD(dd, -12, GETDATE())), 'ERNURSE', 'CARDIAC MONITOR (PER USE)'),
    ('2600029B', 'C0901T', 'EQ', 'EQ02', 1, 450, DATEADD(mi, 30, DATEADD(dd, -12, GETDATE())), 'ERNURSE', 'INFUSION PUMP (PER USE)'),
    ('2600029B', 'C0901T', 'EQ', 'EQ02', -1, -450, DATEADD(mi, 50, DATEADD(dd, -12, GETDATE())), 'ERNURSE', 'INFUSION PUMP (PER USE)'),
    ('2600029B', 'C0901T', 'OX', 'OX01', 3, 360, DATEADD(mi, 30, DATEADD(dd, -12, GETDATE())), 'ERNURSE', 'OXYGEN, PIPE-IN (PER HOUR)'),
    ('2600011B', 'C1008T', 'EQ', 'EQ01', 1, 600, DATEADD(mi, -85, GETDATE()), 'ERNURSE', 'CARDIAC MONITOR (PER USE)'),
    ('2600003B', 'C1009T', 'ER', 'E003', 1, 250, DATEADD(mi, -45, GETDATE()), 'ERNURSE', 'NEBULIZATION');
-- The credit-memo advice counter, and a paid cash assessment of 2600008B under a second receipt whose
-- lines stand in the three states: one not advised yet, one processed by the cashier, one pending.
INSERT INTO BILLING..tbAssessmentNum (CMAdvisenum) VALUES (57);
INSERT INTO BILLING..tbCashAssessment (AssessNum, IDNum, HospNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, StationID, UserID, RecordStatus, ORNumber, PaidDate) VALUES
    ('ER1004', '2600008B', '100052', 'LB', 'L002', 'PLATELET COUNT', 1, 200, DATEADD(mi, -118, GETDATE()), 'ER', 'ERNURSE', '', 'OR-558230', DATEADD(mi, -108, GETDATE())),
    ('ER1004', '2600008B', '100052', 'LB', 'L003', 'HEMOGLOBIN', 2, 300, DATEADD(mi, -118, GETDATE()), 'ER', 'ERNURSE', '', 'OR-558230', DATEADD(mi, -108, GETDATE())),
    ('ER1004', '2600008B', '100052', 'XR', 'X001', 'CHEST PA', 1, 495, DATEADD(mi, -118, GETDATE()), 'ER', 'ERNURSE', '', 'OR-558230', DATEADD(mi, -108, GETDATE()));
INSERT INTO BILLING..tbCashCMAdvise (CMAdviseNum, ORNumber, RevenueID, ItemID, Status) VALUES
    ('ER55', 'OR-558230', 'LB', 'L003', '1'), ('ER56', 'OR-558230', 'XR', 'X001', '2');
-- The doctors' professional fees of the month's ER visits, half an hour after arrival.
INSERT INTO BILLING..tbBillOPDailyOut (IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID)
    SELECT IDNum, 'PF' + SUBSTRING(IDNum, 5, 3), 'MD', DoctorID1, 1, 500, DATEADD(mi, 30, AdmDate), 'ERNURSE'
    FROM PATIENT_DATA..tbOutPatient WHERE IDNum LIKE '2599%B';
-- Walk-in assessments (account 'CASH') of the last hours, one line in each status: open, revoked, given by
-- the cashier and paid.
INSERT INTO BILLING..tbCashAssessment (AssessNum, IDNum, HospNum, PatientName, RevenueID, ItemID, Description, Quantity, UnitPrice, Amount, TransDate, StationID, UserID, RecordStatus, ORNumber, PaidDate) VALUES
    ('C1030T', 'CASH', 'CASH', 'DELA PAZ, MARIO', 'ER', 'E001', 'SUTURING, SIMPLE', 1, 800, 800, DATEADD(mi, -50, GETDATE()), 'ER', 'ERNURSE', '', NULL, NULL),
    ('C1030T', 'CASH', 'CASH', 'DELA PAZ, MARIO', 'PH', 'M0001', 'PARACETAMOL', 10, 6, 60, DATEADD(mi, -50, GETDATE()), 'ER', 'ERNURSE', 'R', NULL, NULL),
    ('C1031T', 'CASH', 'CASH', 'AQUINO, LIZA', 'ER', 'E003', 'NEBULIZATION', 1, 250, 250, DATEADD(mi, -40, GETDATE()), 'ER', 'ERNURSE', 'G', NULL, NULL),
    ('C1031T', 'CASH', 'CASH', 'AQUINO, LIZA', 'MD', 'D001', 'VILLAREAL, ANTONIO', 1, 500, 500, DATEADD(mi, -40, GETDATE()), 'ER', 'ERNURSE', '', 'OR-558240', DATEADD(mi, -30, GETDATE()));

-- ECGs of the month's visits at the hours they came (every fourth one, from the heart station), and two
-- more the ER did itself, with a doctor's consultation, on the morning and the evening of two days ago.
INSERT INTO BILLING..tbBillOPDailyOut (IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID, Description)
    SELECT IDNum, 'HS' + SUBSTRING(IDNum, 5, 3), 'HS', 'HS001', 1, 350, DATEADD(mi, 45, AdmDate), 'ERNURSE', 'ECG, 12 LEADS'
    FROM PATIENT_DATA..tbOutPatient WHERE IDNum LIKE '2599%B' AND CAST(SUBSTRING(IDNum, 5, 3) AS INT) % 4 = 0;
INSERT INTO BILLING..tbBillOPDailyOut (IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID, Description) VALUES
    ('2599003B', 'C0950T', 'ER', 'E004', 1, 400, DATEADD(hh, 4, DATEADD(dd, -2, CONVERT(DATETIME, CONVERT(VARCHAR(10), GETDATE(), 101)))), 'ERNURSE', 'ECG, 12 LEADS'),
    ('2599003B', 'C0950T', 'MD', 'D007', 1, 1500, DATEADD(hh, 5, DATEADD(dd, -2, CONVERT(DATETIME, CONVERT(VARCHAR(10), GETDATE(), 101)))), 'ERNURSE', 'CARDIOLOGY CONSULTATION'),
    ('2599004B', 'C0951T', 'ER', 'E004', 1, 400, DATEADD(mi, 1230, DATEADD(dd, -2, CONVERT(DATETIME, CONVERT(VARCHAR(10), GETDATE(), 101)))), 'ERNURSE', 'ECG, 12 LEADS');
-- The billed admission 2650973 is invoiced to accounts receivable.
INSERT INTO BILLING..tbBillInvoice (IDNum, InvoiceNum, InvoiceDate) VALUES ('2650973', 'AR-26-0412', DATEADD(dd, -30, GETDATE()));
-- The ER visit 2600974B's bill against the person's CDF fund: laboratory 1,000.00, a medicine of location
-- 93 (on the stock card) 250.00, the doctor 500.00, a deduction of 150.00 and a fund payment of 100.00;
-- a fund of 5,000.00 of which 400.00 is used.
INSERT INTO BILLING..tbBillOPDailyOut (IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID, Description, DrCr, LGRP) VALUES
    ('2600974B', 'C1974T', 'LB', 'L001', 1, 1000, DATEADD(mi, -40, GETDATE()), 'ERNURSE', 'COMPLETE BLOOD COUNT', NULL, NULL),
    ('2600974B', 'C1974T', 'MD', 'D002', 1, 500, DATEADD(mi, -40, GETDATE()), 'ERNURSE', 'ER CONSULTATION', 'P', NULL),
    ('2600974B', 'C1974T', 'Z6', 'CD01', 1, -150, DATEADD(mi, -20, GETDATE()), 'BILLING', 'COURTESY DISCOUNT', NULL, 'D'),
    ('2600974B', 'C1974T', 'CP', 'CDF', 1, 100, DATEADD(mi, -20, GETDATE()), 'BILLING', 'CDF PAYMENT', NULL, NULL);
INSERT INTO INVENTORY..tbInvStockcard (HospNum, IDNum, ItemId, LocationID, RevenueID, RefNum, TransDate, Quantity, Amount, UserID) VALUES
    ('100974', '2600974B', 'M0004', '93', 'PH', 'C1974T', DATEADD(mi, -40, GETDATE()), 1, 250, 'ERNURSE');
INSERT INTO BILLING..tbParsCDFTransaction (HospNum, IDNum, TransType, Amount, TransDate) VALUES ('100974', NULL, 'F', 5000, DATEADD(dd, -60, GETDATE()));
INSERT INTO BILLING..tbParsCDFUtilized (HospNum, IDNum, Amount, TransDate) VALUES ('100974', NULL, 400, DATEADD(dd, -20, GETDATE()));
