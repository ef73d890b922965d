-- Demo hospital: MEDICARE.

INSERT INTO MEDICARE..tbAdmPHICTable (PHICCode, PHICDescription, Status) VALUES
    ('NN', 'NON-MEMBER', 1), ('EM', 'EMPLOYED', 1), ('IP', 'INDIVIDUALLY PAYING', 1), ('SP', 'SPONSORED', 1),
    ('LM', 'LIFETIME MEMBER', 1), ('SC', 'SENIOR CITIZEN', 1), ('OF', 'OVERSEAS FILIPINO WORKER', 1);

-- Registration's account options: PhilHealth members the PIN look-up finds by name.
INSERT INTO MEDICARE..tbMedMember (MemberNumber, LastName, FirstName, MiddleName) VALUES
    ('01-025551234-5', 'SANTOS', 'MARIA CLARA', 'REYES'), ('19-050123456-7', 'CASTILLO', 'JENNIFER', 'NAVARRO');
