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

-- The demo ER nurse holds every right the program tests, supervision (29) included.
INSERT INTO STATION..tbNurseUserRights (EmployeeID, EmployeeRights)
VALUES ('ERNURSE', '|1|2|3|6|9|10|11|13|14|15|18|19|21|22|24|25|26|29|31|32|36|37|38|39|40');

-- Cancellation reasons of the list the user validation window offers (category 7).
INSERT INTO STATION..tbNurseCMRemarks (Category, Code, Remarks) VALUES (7, '01', 'WRONG ENTRY');
INSERT INTO STATION..tbNurseCMRemarks (Category, Code, Remarks) VALUES (7, '02', 'DOUBLE ENTRY');
INSERT INTO STATION..tbNurseCMRemarks (Category, Code, Remarks) VALUES (7, '03', 'PATIENT REFUSED');
INSERT INTO STATION..tbNurseCMRemarks (Category, Code, Remarks) VALUES (7, '04', 'ORDER CANCELLED BY THE DOCTOR');
INSERT INTO STATION..tbNurseCMRemarks (Category, Code, Remarks) VALUES (7, '05', 'PATIENT TRANSFERRED');
