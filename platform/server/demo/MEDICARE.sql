-- Demo hospital: MEDICARE.

INSERT INTO MEDICARE..tbAdmPHICTable (PHICCode, PHICDescription, Status) VALUES
    ('NN', 'NON-MEMBER', 1), ('EM', 'EMPLOYED', 1), ('IP', 'INDIVIDUALLY PAYING', 1), ('SP', 'SPONSORED', 1),
    ('LM', 'LIFETIME MEMBER', 1), ('SC', 'SENIOR CITIZEN', 1), ('OF', 'OVERSEAS FILIPINO WORKER', 1);

-- Registration's account options: PhilHealth members the PIN look-up finds by name.
INSERT INTO MEDICARE..tbMedMember (MemberNumber, LastName, FirstName, MiddleName) VALUES
    ('01-025551234-5', 'SANTOS', 'MARIA CLARA', 'REYES'), ('19-050123456-7', 'CASTILLO', 'JENNIFER', 'NAVARRO');

-- PhilHealth case rates: medical packages by ICD code, procedure packages by RVS code. Dengue allows a
-- second case rate at half its benefit; the appendectomy package is split by its percentages.
INSERT INTO MEDICARE..tbMedPackage (PackageID, Package, Amount, PF, HCIPercentage, PFPercentage, CaseRatePercentage, isAllowSecondCR) VALUES
    ('MCR-PNEU', 'Pneumonia, moderate risk', 15000, 4500, NULL, NULL, 100, 1),
    ('MCR-DENG', 'Dengue hemorrhagic fever', 16000, 4800, 70, 30, 50, 1),
    ('MCR-AGE', 'Acute gastroenteritis', 6000, 1800, NULL, NULL, 100, 0),
    ('MCR-HPN', 'Hypertension', 9000, 2700, NULL, NULL, 100, 0),
    ('PCR-APPX', 'Appendectomy', 10000, 3000, 35, 15, 50, 1),
    ('PCR-NULL', 'Wound debridement', NULL, NULL, NULL, NULL, NULL, 0);
INSERT INTO MEDICARE..tbMed_MedicalCaseRates (ICDCode, Description, PackageID, Status) VALUES
    ('J18.9', 'Pneumonia, unspecified organism', 'MCR-PNEU', '1'),
    ('J15.9', 'Bacterial pneumonia; Pneumonia due to bacteria', 'MCR-PNEU', '1'),
    ('A91', 'Dengue haemorrhagic fever', 'MCR-DENG', '1'),
    ('A09', 'Diarrhoea and gastroenteritis of presumed infectious origin', 'MCR-AGE', '1'),
    ('I10', 'Essential (primary) hypertension', 'MCR-HPN', '1');
INSERT INTO MEDICARE..tbMedRVS (node_key, description, Unit) VALUES
    ('44950', 'APPENDECTOMY', '90'), ('11040', 'DEBRIDEMENT; SKIN, PARTIAL THICKNESS', '10'), ('12001', 'SIMPLE REPAIR OF SUPERFICIAL WOUNDS', '8');
INSERT INTO MEDICARE..tbMed_Procedures (RVSCode, Description, PackageID, Status) VALUES
    ('44950', 'Appendectomy', 'PCR-APPX', '1'), ('11040', 'Debridement, skin', 'PCR-NULL', '1'), ('10060', 'Incision and drainage of abscess', NULL, '0');
-- Billing has computed the benefits of the order it is processing.
INSERT INTO MEDICARE..TBMEDACTUAL (IDNUM, Amount, TransDate) VALUES ('2600014B', 15000, DATEADD(mi, -200, GETDATE()));
-- The operating room's minor and medium procedures beside them.
INSERT INTO MEDICARE..tbMedRVS (node_key, description, Unit) VALUES
    ('10060', 'INCISION AND DRAINAGE OF ABSCESS', '20'), ('11042', 'DEBRIDEMENT, SUBCUTANEOUS TISSUE', '45');
-- A procedure case rate the scale does not list, and an active one without a package.
INSERT INTO MEDICARE..tbMed_Procedures (RVSCode, Description, PackageID, Status) VALUES
    ('47562', 'Laparoscopic cholecystectomy', 'PCR-APPX', '1'), ('12001', 'Simple repair of superficial wounds', NULL, '1');
