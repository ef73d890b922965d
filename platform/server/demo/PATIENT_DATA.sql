-- Demo hospital: PATIENT_DATA.

-- The demo hospital's settings row. Its client name is a site code that no site-specific rule picks, so
-- every window shows its common layout.
INSERT INTO PATIENT_DATA..tbHospitalInfo
    (Company, Address1, PhoneNum, ClientName, MTSServerName, Bygeneric, IsShowAmount, IsPrintChargeSlip,
     IsShowERDischargeNotice, IsLBDirectCharging, IsXRDirectCharging, IsUSDirectCharging, CashStatRate,
     isAllowEditAmount, AllowZeroOnHand)
VALUES
    ('RIVERSIDE GENERAL HOSPITAL', '100 Riverside Drive, Sample City', '(02) 8123-4567', 'DEMO', '', 0, 1, 1,
     1, 1, 1, 1, 30, 0, 0);

-- VA mark-ups: a fifth on services and examinations, a tenth on drugs and supplies.
INSERT INTO PATIENT_DATA..tbVAMarkUp (PatientType, ItemKind, ItemID, MarkUp)
VALUES ('O', 'PRC', '', 0.2), ('I', 'PRC', '', 0.2), ('O', 'INV', '', 0.1), ('I', 'INV', '', 0.1);
