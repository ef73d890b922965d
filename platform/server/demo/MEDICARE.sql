-- Demo hospital: MEDICARE.

INSERT INTO MEDICARE..tbAdmPHICTable (PHICCode, PHICDescription, Status) VALUES
    ('NN', 'NON-MEMBER', 1), ('EM', 'EMPLOYED', 1), ('IP', 'INDIVIDUALLY PAYING', 1), ('SP', 'SPONSORED', 1),
    ('LM', 'LIFETIME MEMBER', 1), ('SC', 'SENIOR CITIZEN', 1), ('OF', 'OVERSEAS FILIPINO WORKER', 1);

-- Registration's account options: PhilHealth members the PIN look-up finds by name.
INSERT INTO MEDICARE..tbMedMember (MemberNumber, LastName, FirstName, MiddleName) VALUES
    ('01-025551234-5', 'SANTOS', 'MARIA CLARA', 'REYES'), ('19-050123456-7', 'CASTILLO', 'JENNIFER', 'NAVARRO');

-- The relative value scale: a minor, a medium and a major procedure; PhilHealth describes the appendectomy.
INSERT INTO MEDICARE..tbMedRVS (node_key, description, Unit) VALUES
    ('10060', 'INCISION AND DRAINAGE OF ABSCESS', '20'), ('11042', 'DEBRIDEMENT, SUBCUTANEOUS TISSUE', '45'),
    ('44950', 'APPENDECTOMY', '120');
INSERT INTO MEDICARE..tbMed_Procedures (RVSCode, Description, PackageID, Status) VALUES
    ('44950', 'Appendectomy, open', NULL, '1');
