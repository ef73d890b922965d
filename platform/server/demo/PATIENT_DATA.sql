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
