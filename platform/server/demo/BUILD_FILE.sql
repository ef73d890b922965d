-- Demo hospital: BUILD_FILE.

-- The ER's doctors and the consultants it calls.
INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Specialty, PHICRole, PhilHealthNum, PHICExpireDate, Cellphone, isAffiliated) VALUES
    ('D001', 'VILLAREAL', 'ANTONIO', 'BAUTISTA', 'EMERGENCY MEDICINE', '1', '1102-0012345-6', '2027-12-31 00:00:00', '0917-800-1001', 1),
    ('D002', 'SANTIAGO', 'MARIA LUISA', 'CRUZ', 'INTERNAL MEDICINE', '1', '1102-0023456-7', '2027-12-31 00:00:00', '0917-800-1002', 1),
    ('D003', 'DE GUZMAN', 'ROSALINDA', 'PEREZ', 'PEDIATRICS', '1', '1102-0034567-8', '2027-06-30 00:00:00', '0917-800-1003', 1),
    ('D004', 'MANGUBAT', 'RAMIL', 'SILVA', 'GENERAL SURGERY', '2', '1102-0045678-9', '2027-12-31 00:00:00', '0917-800-1004', 1),
    ('D005', 'ABAD', 'FRANCISCO', 'LEGASPI', 'GENERAL SURGERY', '2', '1102-0056789-0', '2027-03-31 00:00:00', '0917-800-1005', 1),
    ('D006', 'TAN', 'MICHELLE', 'YU', 'FAMILY MEDICINE', '1', NULL, NULL, '0917-800-1006', 0),
    ('D007', 'PUNZALAN', 'EDGARDO', 'REYES', 'CARDIOLOGY', '1', '1102-0067890-1', '2027-12-31 00:00:00', '0917-800-1007', 1),
    ('D008', 'LAUREANO', 'CECILIA', 'MONTES', 'OBSTETRICS AND GYNECOLOGY', '1', '1102-0078901-2', '2027-09-30 00:00:00', '0917-800-1008', 1),
    ('D009', 'OCAMPO', 'JULIUS', 'MARASIGAN', 'ANESTHESIOLOGY', '3', '1102-0089012-3', '2027-12-31 00:00:00', '0917-800-1009', 1),
    ('D010', 'SARMIENTO', 'KATRINA', 'DIAZ', 'ORTHOPEDICS', '2', '1102-0090123-4', '2027-12-31 00:00:00', '0917-800-1010', 1);

INSERT INTO BUILD_FILE..tbCoService (ServiceID, Service) VALUES
    ('IM', 'INTERNAL MEDICINE'), ('PE', 'PEDIATRICS'), ('SU', 'SURGERY'), ('OR', 'ORTHOPEDICS'),
    ('OB', 'OBSTETRICS AND GYNECOLOGY'), ('FM', 'FAMILY MEDICINE'), ('EN', 'EAR, NOSE AND THROAT'), ('OP', 'OPHTHALMOLOGY');

INSERT INTO BUILD_FILE..tbCoStation (StationID, Station) VALUES
    ('ER', 'EMERGENCY ROOM'), ('2F', 'MEDICAL WARD'), ('3F', 'SURGICAL WARD'), ('ICU', 'INTENSIVE CARE UNIT'), ('PED', 'PEDIATRIC WARD');

INSERT INTO BUILD_FILE..tbCoRoomClass (RoomClassID, Accomodation, RoomRate, RateClass) VALUES
    ('W', 'WARD', 900, 'A'), ('SP', 'SEMI-PRIVATE', 1800, 'B'), ('P', 'PRIVATE', 3500, 'C'), ('DL', 'DELUXE', 4500, 'D'),
    ('ICU', 'INTENSIVE CARE', 8000, 'E');

INSERT INTO BUILD_FILE..tbCoRoom (RoomID, RoomClassID, StationID, RoomRate) VALUES
    ('W-101', 'W', '2F', 900), ('W-102', 'W', '2F', 900), ('201', 'SP', '2F', 1800), ('202', 'SP', '2F', 1800),
    ('203', 'SP', '2F', 1800), ('301', 'P', '3F', 3500), ('302', 'P', '3F', 3500), ('305', 'DL', '3F', 4500),
    ('ICU-1', 'ICU', 'ICU', 8000), ('ICU-2', 'ICU', 'ICU', 8000), ('PED-1', 'SP', 'PED', 1800), ('PED-2', 'W', 'PED', 900);

INSERT INTO BUILD_FILE..tbCoChiefComplaint (ChiefComplaintID, ChiefComplaint) VALUES
    ('CC01', 'FEVER'), ('CC02', 'CHEST PAIN'), ('CC03', 'ABDOMINAL PAIN'), ('CC04', 'DIFFICULTY OF BREATHING'),
    ('CC05', 'COUGH'), ('CC06', 'WOUND / INJURY'), ('CC07', 'FRACTURE / SPRAIN'), ('CC08', 'HYPERTENSION'),
    ('CC09', 'DIARRHEA / VOMITING'), ('CC10', 'ANIMAL BITE'), ('CC11', 'HEADACHE'), ('CC12', 'BODY WEAKNESS'),
    ('CC13', 'ALTERED SENSORIUM'), ('CC14', 'PREGNANCY-RELATED'), ('CC15', 'ALLERGIC REACTION');

-- Guarantors: two HMOs, two companies, the hospital's employees' medicine and the veterans' fund.
INSERT INTO BUILD_FILE..tbCoCompany (AccountNum, Company, Class, Address) VALUES
    ('HMO001', 'MEDILINK HEALTH PLAN, INC.', 'P', '8/F Banyan Tower, Ortigas Center, Pasig City'),
    ('HMO002', 'AMIHAN CARE HMO', 'P', '21 Escriva Drive, Ortigas Center, Pasig City'),
    ('CO0001', 'SAN ISIDRO BUILDERS CORPORATION', 'C', 'Km. 17 Ortigas Ave. Extension, Cainta, Rizal'),
    ('CO0002', 'PASIG RIVER SHIPPING LINES', 'C', 'Pier 4, North Harbor, Tondo, Manila'),
    ('EMP001', 'RIVERSIDE GENERAL HOSPITAL - EMPLOYEES', 'S', '100 Riverside Drive, Sample City'),
    ('VA0001', 'VETERANS MEMORIAL FUND', 'V', 'Camp Aguinaldo, Quezon City');

INSERT INTO BUILD_FILE..tbCoADmPackage (PackageID, Package, Amount, isZPackage) VALUES
    ('PKG01', 'DENGUE FEVER PACKAGE', 16000, 0),
    ('PKG02', 'NORMAL SPONTANEOUS DELIVERY PACKAGE', 8000, 0),
    ('PKG03', 'APPENDECTOMY PACKAGE', 45000, 0),
    ('PKGZ1', 'Z-BENEFIT: PERITONEAL DIALYSIS', 270000, 1);

INSERT INTO BUILD_FILE..tbExecPackageCode (PackageID, Description) VALUES
    ('EXEC01', 'EXECUTIVE CHECK-UP GOLD'), ('EXEC02', 'EXECUTIVE CHECK-UP PLATINUM');

INSERT INTO BUILD_FILE..tbcoPatientClass (ClassCode, Classification, STATUS) VALUES
    ('01', 'REGULAR', 1), ('02', 'SENIOR CITIZEN', 1), ('03', 'PERSON WITH DISABILITY', 1), ('04', 'INDIGENT', 1),
    ('05', 'SEAFARER', 1);

INSERT INTO BUILD_FILE..tbCoAdmissionType (AdmissionTypeID, AdmissionType, Status) VALUES
    ('W', 'WALK-IN / CASH', '1'), ('P', 'PRIVATE', '1'), ('C', 'COMPANY / HMO', '1');

INSERT INTO BUILD_FILE..tbCoReligion (ReligionID, Religion) VALUES
    ('RC', 'ROMAN CATHOLIC'), ('INC', 'IGLESIA NI CRISTO'), ('BAP', 'BAPTIST'), ('SDA', 'SEVENTH-DAY ADVENTIST'),
    ('ISL', 'ISLAM'), ('BUD', 'BUDDHIST'), ('PRO', 'PROTESTANT');

INSERT INTO BUILD_FILE..tbCoNationality (NationalityID, Nationality, isInternational) VALUES
    ('FIL', 'FILIPINO', 0), ('AME', 'AMERICAN', 1), ('CHI', 'CHINESE', 0), ('JAP', 'JAPANESE', 1), ('KOR', 'KOREAN', 1);

INSERT INTO BUILD_FILE..tbCoCivilStatus (CivilStatusID, CivilStatus) VALUES
    ('1', 'SINGLE'), ('2', 'MARRIED'), ('3', 'WIDOWED'), ('4', 'SEPARATED');

INSERT INTO BUILD_FILE..tbCoVessel (VesselCode, VesselName) VALUES
    ('V001', 'MV PACIFIC STAR'), ('V002', 'MV MANILA BAY TRADER');

INSERT INTO BUILD_FILE..tbPatientProblem (PPCODE, DESCRIPTION, AllowSeparateClaim) VALUES
    ('PP01', 'DENGUE SUSPECT - FOR CBC MONITORING', '0'),
    ('PP02', 'ANIMAL BITE - FOR ANTI-RABIES VACCINE', '1');

-- ---------------------------------------------------------------------------------------------------
-- Exam, service and revenue catalogues with their prices per rate class, doctors' licences and fees.
-- Prices: A ward, B semi-private, C private, D deluxe, E intensive care, F special patients, I the ER's
-- PhilHealth rate; G and H as A.
-- ---------------------------------------------------------------------------------------------------

-- Laboratory: single exams and three profiles; blood culture may be ordered twice at once, arterial blood
-- gas once (no maximum kept); troponin is always STAT and urinalysis always routine.
INSERT INTO BUILD_FILE..tbCoLabExam (LabExamID, LabExam, LabSectionID, Isprocedure, Openquantity, MaxQty, Stat, Unrestricted, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, RateI, HMORate) VALUES
    ('L001', 'COMPLETE BLOOD COUNT', 'HEMA', 0, 0, NULL, NULL, 1, 350, 385, 420, 455, 510, 280, 350, 350, 315, 400),
    ('L002', 'PLATELET COUNT', 'HEMA', 0, 0, NULL, NULL, 1, 200, 220, 240, 260, 290, 160, 200, 200, 180, 230),
    ('L003', 'HEMOGLOBIN', 'HEMA', 0, 0, NULL, NULL, 1, 150, 165, 180, 195, 220, 120, 150, 150, 135, 170),
    ('L004', 'HEMATOCRIT', 'HEMA', 0, 0, NULL, NULL, 1, 150, 165, 180, 195, 220, 120, 150, 150, 135, 170),
    ('L010', 'FASTING BLOOD SUGAR', 'CHEM', 0, 0, NULL, NULL, 1, 180, 200, 215, 235, 260, 145, 180, 180, 160, 205),
    ('L011', 'BLOOD UREA NITROGEN', 'CHEM', 0, 0, NULL, NULL, 1, 220, 240, 265, 285, 320, 175, 220, 220, 200, 255),
    ('L012', 'CREATININE', 'CHEM', 0, 0, NULL, NULL, 1, 250, 275, 300, 325, 360, 200, 250, 250, 225, 290),
    ('L013', 'SODIUM', 'CHEM', 0, 0, NULL, NULL, 1, 280, 310, 335, 365, 405, 225, 280, 280, 250, 320),
    ('L014', 'POTASSIUM', 'CHEM', 0, 0, NULL, NULL, 1, 280, 310, 335, 365, 405, 225, 280, 280, 250, 320),
    ('L015', 'CHLORIDE', 'CHEM', 0, 0, NULL, NULL, 1, 260, 285, 310, 340, 375, 210, 260, 260, 235, 300),
    ('L020', 'URINALYSIS', 'CM', 0, 0, NULL, 'N', 1, 120, 130, 145, 155, 175, 95, 120, 120, 110, 140),
    ('L021', 'FECALYSIS', 'CM', 0, 0, NULL, NULL, 1, 100, 110, 120, 130, 145, 80, 100, 100, 90, 115),
    ('L030', 'BLOOD TYPING', 'BB', 0, 0, NULL, NULL, 1, 200, 220, 240, 260, 290, 160, 200, 200, 180, 230),
    ('L040', 'DENGUE NS1 ANTIGEN', 'SERO', 0, 0, NULL, NULL, 1, 1200, 1320, 1440, 1560, 1740, 960, 1200, 1200, 1080, 1380),
    ('L050', 'BLOOD CULTURE AND SENSITIVITY', 'MICRO', 1, 1, 2, NULL, 1, 1500, 1650, 1800, 1950, 2175, 1200, 1500, 1500, 1350, 1725),
    ('L051', 'ARTERIAL BLOOD GAS', 'CHEM', 1, 1, NULL, NULL, 1, 1100, 1210, 1320, 1430, 1595, 880, 1100, 1100, 990, 1265),
    ('L060', 'TROPONIN I', 'SERO', 0, 0, NULL, 'Y', 1, 1800, 1980, 2160, 2340, 2610, 1440, 1800, 1800, 1620, 2070),
    ('L061', 'CK-MB', 'SERO', 0, 0, NULL, NULL, 1, 900, 990, 1080, 1170, 1305, 720, 900, 900, 810, 1035),
    ('P001', 'ELECTROLYTES', 'CHEM', 0, 0, NULL, NULL, 1, 750, 825, 900, 975, 1090, 600, 750, 750, 675, 860),
    ('P002', 'RENAL FUNCTION PANEL', 'CHEM', 0, 0, NULL, NULL, 1, 950, 1045, 1140, 1235, 1380, 760, 950, 950, 855, 1090),
    ('P003', 'CBC WITH PLATELET COUNT', 'HEMA', 0, 0, NULL, NULL, 1, 480, 530, 575, 625, 695, 385, 480, 480, 430, 550);

INSERT INTO BUILD_FILE..tbCoLabProfile (ProfileID, LabExamID) VALUES
    ('P001', 'L013'), ('P001', 'L014'), ('P001', 'L015'),
    ('P002', 'L011'), ('P002', 'L012'), ('P002', 'L013'), ('P002', 'L014'),
    ('P003', 'L001'), ('P003', 'L002');

INSERT INTO BUILD_FILE..tbCoSpecimen (SpecimenID, Specimen) VALUES
    ('S01', 'WHOLE BLOOD (EDTA)'), ('S02', 'SERUM'), ('S03', 'URINE'), ('S04', 'STOOL'), ('S05', 'PLASMA (FLUORIDE)'),
    ('S06', 'BLOOD (CULTURE BOTTLE)'), ('S07', 'ARTERIAL BLOOD');

-- Blood typing needs no specimen choice; fasting blood sugar may be done on serum or on plasma.
INSERT INTO BUILD_FILE..tbCoLabExamSpecimen (LabExamID, SpecimenID) VALUES
    ('L001', 'S01'), ('L002', 'S01'), ('L003', 'S01'), ('L004', 'S01'), ('L010', 'S02'), ('L010', 'S05'), ('L011', 'S02'),
    ('L012', 'S02'), ('L013', 'S02'), ('L014', 'S02'), ('L015', 'S02'), ('L020', 'S03'), ('L021', 'S04'), ('L040', 'S02'),
    ('L050', 'S06'), ('L051', 'S07'), ('L060', 'S02'), ('L061', 'S02'), ('P001', 'S02'), ('P002', 'S02'), ('P003', 'S01');
-- The dengue antigen test may be run on serum, whole blood or plasma: the nurse picks the specimen.
INSERT INTO BUILD_FILE..tbCoLabExamSpecimen (LabExamID, SpecimenID) VALUES ('L040', 'S01'), ('L040', 'S05');

-- X-ray and ultrasound: both hands (or feet) may go on one line; the trauma scan is a procedure without a
-- maximum kept.
INSERT INTO BUILD_FILE..tbCoXrayExam (XrayExamID, XrayExam, Isprocedure, Openquantity, MaxQty, Unrestricted, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, RateI, HMORate) VALUES
    ('X001', 'CHEST PA', 0, 0, NULL, 1, 450, 495, 540, 585, 650, 360, 450, 450, 405, 520),
    ('X002', 'CHEST PA AND LATERAL', 0, 0, NULL, 1, 700, 770, 840, 910, 1015, 560, 700, 700, 630, 805),
    ('X010', 'SKULL AP AND LATERAL', 0, 0, NULL, 1, 800, 880, 960, 1040, 1160, 640, 800, 800, 720, 920),
    ('X020', 'PLAIN ABDOMEN (KUB)', 0, 0, NULL, 1, 500, 550, 600, 650, 725, 400, 500, 500, 450, 575),
    ('X030', 'HAND AP AND OBLIQUE', 1, 1, 2, 1, 550, 605, 660, 715, 800, 440, 550, 550, 495, 630),
    ('X031', 'FOOT AP AND OBLIQUE', 1, 1, 2, 1, 550, 605, 660, 715, 800, 440, 550, 550, 495, 630),
    ('X040', 'CERVICAL SPINE AP AND LATERAL', 0, 0, NULL, 1, 750, 825, 900, 975, 1090, 600, 750, 750, 675, 860);

INSERT INTO BUILD_FILE..tbCoultraExam (UltraExamID, UltraExam, Isprocedure, Openquantity, MaxQty, Unrestricted, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, RateI, HMORate) VALUES
    ('U001', 'WHOLE ABDOMEN', 0, 0, NULL, 1, 2200, 2420, 2640, 2860, 3190, 1760, 2200, 2200, 1980, 2530),
    ('U002', 'HEPATOBILIARY TREE', 0, 0, NULL, 1, 1500, 1650, 1800, 1950, 2175, 1200, 1500, 1500, 1350, 1725),
    ('U003', 'KIDNEYS, URETERS AND BLADDER', 0, 0, NULL, 1, 1400, 1540, 1680, 1820, 2030, 1120, 1400, 1400, 1260, 1610),
    ('U004', 'PELVIC', 0, 0, NULL, 1, 1300, 1430, 1560, 1690, 1885, 1040, 1300, 1300, 1170, 1495),
    ('U010', 'FAST SCAN (TRAUMA)', 1, 1, NULL, 1, 1000, 1100, 1200, 1300, 1450, 800, 1000, 1000, 900, 1150);

-- Services of the ER, the operating room, anaesthesia and oxygen; the ER fee is item 5914 of the ER, at
-- one price whatever the class. The chief complaints registration looks up are items of section AA.
INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherRevenueID, OtherRevenue, OtherSectionID, SectionID, Unrestricted, FixRate, IsOpenCLose, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, RateI, HMORate) VALUES
    ('5914', 'EMERGENCY ROOM FEE', 'ER', 'FEE', 1, 'Y', NULL, 500, 550, 600, 650, 725, 400, 500, 500, 450, 575),
    ('E001', 'SUTURING, SIMPLE', 'ER', 'PRC', 1, NULL, NULL, 800, 880, 960, 1040, 1160, 640, 800, 800, 720, 920),
    ('E002', 'WOUND DRESSING', 'ER', 'PRC', 1, NULL, NULL, 300, 330, 360, 390, 435, 240, 300, 300, 270, 345),
    ('E003', 'NEBULIZATION', 'ER', 'PRC', 1, NULL, NULL, 250, 275, 300, 325, 360, 200, 250, 250, 225, 290),
    ('E004', 'ECG, 12 LEADS', 'ER', 'HS', 1, NULL, NULL, 400, 440, 480, 520, 580, 320, 400, 400, 360, 460),
    ('E005', 'MEDICAL CERTIFICATE', 'ER', 'OTH', 1, NULL, NULL, 100, 110, 120, 130, 145, 80, 100, 100, 90, 115),
    ('E006', 'NASOGASTRIC TUBE INSERTION', 'ER', 'PRC', 1, NULL, NULL, 600, 660, 720, 780, 870, 480, 600, 600, 540, 690),
    ('E007', 'FOLEY CATHETER INSERTION', 'ER', 'PRC', 1, NULL, NULL, 600, 660, 720, 780, 870, 480, 600, 600, 540, 690),
    ('O001', 'INCISION AND DRAINAGE', 'OR', 'PRC', 1, NULL, NULL, 2500, 2750, 3000, 3250, 3625, 2000, 2500, 2500, 2250, 2875),
    ('O002', 'OPERATING ROOM USE', 'OR', 'OTH', 1, NULL, NULL, 5000, 5500, 6000, 6500, 7250, 4000, 5000, 5000, 4500, 5750),
    ('O003', 'APPENDECTOMY', 'OR', 'PRC', 1, NULL, NULL, 25000, 27500, 30000, 32500, 36250, 20000, 25000, 25000, 22500, 28750),
    ('EA01', 'GENERAL ANESTHESIA', 'EA', NULL, 1, NULL, NULL, 8000, 8800, 9600, 10400, 11600, 6400, 8000, 8000, 7200, 9200),
    ('EA02', 'SPINAL ANESTHESIA', 'EA', NULL, 1, NULL, NULL, 5000, 5500, 6000, 6500, 7250, 4000, 5000, 5000, 4500, 5750),
    ('OX01', 'OXYGEN, PIPE-IN (PER HOUR)', 'OX', 'OXY', 1, 'Y', '1', 120, 130, 145, 155, 175, 95, 120, 120, 110, 140);
INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherRevenueID, OtherSectionID, OtherRevenue) VALUES
    ('CC01', 'AA', 'FEVER'),
    ('CC02', 'AA', 'CHEST PAIN'),
    ('CC03', 'AA', 'ABDOMINAL PAIN'),
    ('CC04', 'AA', 'DIFFICULTY OF BREATHING'),
    ('CC05', 'AA', 'COUGH'),
    ('CC06', 'AA', 'WOUND / INJURY'),
    ('CC07', 'AA', 'FRACTURE / SPRAIN'),
    ('CC08', 'AA', 'HYPERTENSION'),
    ('CC09', 'AA', 'DIARRHEA / VOMITING'),
    ('CC10', 'AA', 'ANIMAL BITE'),
    ('CC11', 'AA', 'HEADACHE'),
    ('CC12', 'AA', 'BODY WEAKNESS'),
    ('CC13', 'AA', 'ALTERED SENSORIUM'),
    ('CC14', 'AA', 'PREGNANCY-RELATED'),
    ('CC15', 'AA', 'ALLERGIC REACTION');

-- Departments: pharmacy items come from location 20, central-supply items from 21; returns are kept under
-- the stock card of the department they came from.
INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, LocationID, StockCardRevenueID, isPackage) VALUES
    ('LB', 'LABORATORY', NULL, NULL, 0), ('XR', 'X-RAY', NULL, NULL, 0), ('US', 'ULTRASOUND', NULL, NULL, 0),
    ('CT', 'CT SCAN', NULL, NULL, 0), ('HS', 'HEART STATION', NULL, NULL, 0), ('ER', 'EMERGENCY ROOM', NULL, NULL, 0),
    ('OR', 'OPERATING ROOM', NULL, NULL, 0), ('OX', 'OXYGEN', NULL, NULL, 0), ('MD', 'DOCTORS FEES', NULL, NULL, 0),
    ('PH', 'PHARMACY', '20', 'PH', 0), ('CS', 'CENTRAL SUPPLY', '21', 'CS', 0), ('PC', 'PHARMACY RETURNS', '20', 'PH', 0),
    ('CC', 'CENTRAL SUPPLY RETURNS', '21', 'CS', 0), ('PK', 'PACKAGES', NULL, NULL, 1);

-- The doctors' licences: the family physician's expired a month ago, the anaesthesiologist's is not kept.
UPDATE BUILD_FILE..tbCoDoctor SET PRCNum = '0081234', PRCExpireDate = DATEADD(dd, 400, GETDATE()) WHERE DoctorID = 'D001';
UPDATE BUILD_FILE..tbCoDoctor SET PRCNum = '0072345', PRCExpireDate = DATEADD(dd, 250, GETDATE()) WHERE DoctorID = 'D002';
UPDATE BUILD_FILE..tbCoDoctor SET PRCNum = '0093456', PRCExpireDate = DATEADD(dd, 600, GETDATE()) WHERE DoctorID = 'D003';
UPDATE BUILD_FILE..tbCoDoctor SET PRCNum = '0064567', PRCExpireDate = DATEADD(dd, 120, GETDATE()) WHERE DoctorID = 'D004';
UPDATE BUILD_FILE..tbCoDoctor SET PRCNum = '0055678', PRCExpireDate = DATEADD(dd, 700, GETDATE()) WHERE DoctorID = 'D005';
UPDATE BUILD_FILE..tbCoDoctor SET PRCNum = '0106789', PRCExpireDate = DATEADD(dd, -30, GETDATE()) WHERE DoctorID = 'D006';
UPDATE BUILD_FILE..tbCoDoctor SET PRCNum = '0047890', PRCExpireDate = DATEADD(dd, 365, GETDATE()) WHERE DoctorID = 'D007';
UPDATE BUILD_FILE..tbCoDoctor SET PRCNum = '0078901', PRCExpireDate = DATEADD(dd, 90, GETDATE()) WHERE DoctorID = 'D008';
UPDATE BUILD_FILE..tbCoDoctor SET PRCNum = '0069012', PRCExpireDate = NULL WHERE DoctorID = 'D009';
UPDATE BUILD_FILE..tbCoDoctor SET PRCNum = '0090123', PRCExpireDate = DATEADD(dd, 500, GETDATE()) WHERE DoctorID = 'D010';
-- Two consultants for the claim signature form's accreditation warnings: one whose PhilHealth accreditation
-- expired yesterday and one whose accreditation runs out today.
INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Specialty, PHICRole, PhilHealthNum, PHICExpireDate, Cellphone, isAffiliated) VALUES
    ('D013', 'VALENZUELA', 'PATRICIA', 'GO', 'NEUROLOGY', '1', '1102-0101234-5', CONVERT(DATETIME, CONVERT(VARCHAR(10), DATEADD(dd, -1, GETDATE()), 101)), '0917-800-1011', 1),
    ('D014', 'BELTRAN', 'OSCAR', 'LIM', 'UROLOGY', '2', '1102-0112345-6', CONVERT(DATETIME, CONVERT(VARCHAR(10), GETDATE(), 101)), '0917-800-1012', 1);

-- Professional fees per rate class; the family physician is not paid at the private classes.
INSERT INTO BUILD_FILE..tbCoDoctorRate (DoctorID, RateClass, Amount) VALUES
    ('D001', 'A', 500), ('D001', 'B', 750), ('D001', 'C', 1000), ('D001', 'D', 1250), ('D001', 'E', 1500), ('D001', 'F', 250),
    ('D001', 'I', 500), ('D002', 'A', 600), ('D002', 'B', 900), ('D002', 'C', 1200), ('D002', 'D', 1500), ('D002', 'E', 1800),
    ('D002', 'F', 300), ('D002', 'I', 600), ('D003', 'A', 600), ('D003', 'B', 900), ('D003', 'C', 1200), ('D003', 'D', 1500),
    ('D003', 'E', 1800), ('D003', 'F', 300), ('D003', 'I', 600), ('D004', 'A', 800), ('D004', 'B', 1200), ('D004', 'C', 1600),
    ('D004', 'D', 2000), ('D004', 'E', 2400), ('D004', 'F', 400), ('D004', 'I', 800), ('D005', 'A', 800), ('D005', 'B', 1200),
    ('D005', 'C', 1600), ('D005', 'D', 2000), ('D005', 'E', 2400), ('D005', 'F', 400), ('D005', 'I', 800), ('D006', 'A', 400),
    ('D006', 'B', 600), ('D006', 'F', 200), ('D006', 'I', 400), ('D007', 'A', 1000), ('D007', 'B', 1500), ('D007', 'C', 2000),
    ('D007', 'D', 2500), ('D007', 'E', 3000), ('D007', 'F', 500), ('D007', 'I', 1000), ('D008', 'A', 700), ('D008', 'B', 1050),
    ('D008', 'C', 1400), ('D008', 'D', 1750), ('D008', 'E', 2100), ('D008', 'F', 350), ('D008', 'I', 700), ('D009', 'A', 900),
    ('D009', 'B', 1350), ('D009', 'C', 1800), ('D009', 'D', 2250), ('D009', 'E', 2700), ('D009', 'F', 450), ('D009', 'I', 900),
    ('D010', 'A', 800), ('D010', 'B', 1200), ('D010', 'C', 1600), ('D010', 'D', 2000), ('D010', 'E', 2400), ('D010', 'F', 400),
    ('D010', 'I', 800);

-- The doctors' own fee lists; an old fee no longer in use, and a fee of nothing kept for the family physician.
INSERT INTO BUILD_FILE..tbCoDoctorBill (DoctorID, Description, Amount, Status) VALUES
    ('D001', 'ER CONSULTATION', 500, 1), ('D001', 'SUTURING, PROFESSIONAL FEE', 1000, 1), ('D001', 'ER CONSULTATION (OLD RATE)', 350, 0),
    ('D002', 'ER CONSULTATION', 600, 1), ('D004', 'MINOR SURGERY, PROFESSIONAL FEE', 3000, 1), ('D004', 'ER CONSULTATION', 800, 1),
    ('D006', 'FOLLOW-UP CONSULTATION', 0, 1), ('D007', 'CARDIOLOGY CONSULTATION', 1500, 1);
-- Code pick lists: hospitals that refer patients to the ER or receive its referrals.
INSERT INTO BUILD_FILE..tbcoHospital (HospitalID, HospitalName) VALUES
    ('H001', 'SAN LAZARO GENERAL HOSPITAL'), ('H002', 'MARIKINA VALLEY MEDICAL CENTER'),
    ('H003', 'RIZAL PROVINCIAL HOSPITAL'), ('H004', 'ST. AGNES HOSPITAL'), ('H005', 'ST. ANTHONY MEDICAL CENTER'),
    ('H006', 'EAST AVENUE HEART CENTER'), ('H007', 'NORTHVIEW CHILDREN''S HOSPITAL');
-- Registration's look-ups: the towns and provinces the demo's patients come from, by zip code, the
-- hospitals that refer patients to the ER, and more vessels of the seafarers the hospital sees.
INSERT INTO BUILD_FILE..tbCoAddress (ZipCode, Town, Province) VALUES
    ('1000', 'MANILA', 'METRO MANILA'), ('1100', 'QUEZON CITY', 'METRO MANILA'), ('1200', 'MAKATI CITY', 'METRO MANILA'),
    ('1400', 'CALOOCAN CITY', 'METRO MANILA'), ('1440', 'VALENZUELA CITY', 'METRO MANILA'),
    ('1550', 'MANDALUYONG CITY', 'METRO MANILA'), ('1600', 'PASIG CITY', 'METRO MANILA'),
    ('1630', 'TAGUIG CITY', 'METRO MANILA'), ('1700', 'PARANAQUE CITY', 'METRO MANILA'),
    ('1800', 'MARIKINA CITY', 'METRO MANILA'), ('1870', 'ANTIPOLO CITY', 'RIZAL'), ('1900', 'CAINTA', 'RIZAL'),
    ('1920', 'TAYTAY', 'RIZAL'), ('1850', 'SAN MATEO', 'RIZAL'), ('1860', 'RODRIGUEZ', 'RIZAL'),
    ('4114', 'DASMARINAS CITY', 'CAVITE'), ('4100', 'BACOOR CITY', 'CAVITE'), ('4024', 'SANTA ROSA CITY', 'LAGUNA'),
    ('3020', 'MEYCAUAYAN CITY', 'BULACAN'), ('3000', 'MALOLOS CITY', 'BULACAN');

INSERT INTO BUILD_FILE..tbcoHospital (HospitalID, HospitalName) VALUES
    ('H008', 'AMANG RODRIGUEZ MEMORIAL MEDICAL CENTER'), ('H009', 'EAST AVENUE MEDICAL CENTER'),
    ('H010', 'MARIKINA DOCTORS HOSPITAL'), ('H011', 'QUIRINO MEMORIAL MEDICAL CENTER'),
    ('H012', 'SAN MATEO GENERAL HOSPITAL'), ('H013', 'ANTIPOLO CITY HOSPITAL');

INSERT INTO BUILD_FILE..tbCoVessel (VesselCode, VesselName) VALUES
    ('V003', 'MV PACIFIC DAWN'), ('V004', 'MT VISAYAN SPIRIT'), ('V005', 'MV LUZON EXPRESS');

-- ---------------------------------------------------------------------------------------------------
-- The catalogues that the family's code, diagnosis and drug components look up besides the ones above.
-- ---------------------------------------------------------------------------------------------------

INSERT INTO BUILD_FILE..tbCoDiet (DietID, Diet, Remark) VALUES
    ('DT01', 'DIET AS TOLERATED', NULL), ('DT02', 'SOFT DIET', 'LOW SALT'), ('DT03', 'NOTHING PER ORAL (NPO)', 'FOR PROCEDURE'),
    ('DT04', 'CLEAR LIQUIDS', NULL), ('DT05', 'LOW SALT, LOW FAT DIET', NULL), ('DT06', 'DIABETIC DIET', '1800 KCAL');

INSERT INTO BUILD_FILE..tbCoDosage (DosageID, Dosage, Frequency) VALUES
    ('OD', 'ONCE A DAY', 1), ('BID', 'TWICE A DAY', 2), ('TID', 'THREE TIMES A DAY', 3), ('QID', 'FOUR TIMES A DAY', 4),
    ('Q6', 'EVERY 6 HOURS', 4), ('Q6H', 'EVERY 6 HOURS', 4), ('Q4', 'EVERY 4 HOURS', 6), ('PRN', 'AS NEEDED', 1),
    ('STAT', 'NOW, ONCE', 1);

INSERT INTO BUILD_FILE..tbCoCTExam (CTExamID, CTExam, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, RateI, FixRate) VALUES
    ('CT001', 'CT SCAN, HEAD (PLAIN)', 4500, 4950, 5625, 6300, 7200, 3600, 3600, 5400, 5175, NULL),
    ('CT002', 'CT SCAN, HEAD (WITH CONTRAST)', 7500, 8250, 9375, 10500, 12000, 6000, 6000, 9000, 8625, NULL),
    ('CT003', 'CT SCAN, WHOLE ABDOMEN', 9500, 10450, 11875, 13300, 15200, 7600, 7600, 11400, 10925, NULL);

INSERT INTO BUILD_FILE..tbCoHSExam (HSExamID, HSExam, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, RateI, FixRate) VALUES
    ('HS001', 'ECG, 12 LEADS', 350, 385, 438, 490, 560, 280, 280, 420, 402, NULL),
    ('HS002', '2D ECHO WITH DOPPLER', 3500, 3850, 4375, 4900, 5600, 2800, 2800, 4200, 4025, NULL);

INSERT INTO BUILD_FILE..tbCoNucExam (NucExamID, NucExam, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, RateI, FixRate) VALUES
    ('NU001', 'THYROID SCAN', 3800, 4180, 4750, 5320, 6080, 3040, 3040, 4560, 4370, NULL);

INSERT INTO BUILD_FILE..tbCoPTExam (PTExamID, PTExam, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, RateI, FixRate) VALUES
    ('PT001', 'ULTRASOUND THERAPY', 500, 550, 625, 700, 800, 400, 400, 600, 575, NULL),
    ('PT002', 'HOT MOIST PACK', 250, 275, 312, 350, 400, 200, 200, 300, 288, NULL);

INSERT INTO BUILD_FILE..tbCoRTSExam (RTSExamID, RTSExam, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, RateI, FixRate) VALUES
    ('RT001', 'NEBULIZATION', 250, 275, 312, 350, 400, 200, 200, 300, 288, NULL),
    ('RT002', 'CHEST PHYSIOTHERAPY', 400, 440, 500, 560, 640, 320, 320, 480, 460, NULL);

INSERT INTO BUILD_FILE..tbicddiagmain (code, Description) VALUES
    ('A09', 'DIARRHOEA AND GASTROENTERITIS OF PRESUMED INFECTIOUS ORIGIN'), ('A90', 'DENGUE FEVER (CLASSICAL DENGUE)'),
    ('A91', 'DENGUE HAEMORRHAGIC FEVER'), ('I10', 'ESSENTIAL (PRIMARY) HYPERTENSION'),
    ('I21.9', 'ACUTE MYOCARDIAL INFARCTION, UNSPECIFIED'), ('I50.0', 'CONGESTIVE HEART FAILURE'),
    ('J15.9', 'BACTERIAL PNEUMONIA, UNSPECIFIED'), ('J18.9', 'PNEUMONIA, UNSPECIFIED'), ('J45.9', 'ASTHMA, UNSPECIFIED'),
    ('K35.8', 'ACUTE APPENDICITIS, OTHER AND UNSPECIFIED'), ('K80.1', 'CALCULUS OF GALLBLADDER WITH OTHER CHOLECYSTITIS'),
    ('N18.5', 'CHRONIC KIDNEY DISEASE, STAGE 5'), ('N39.0', 'URINARY TRACT INFECTION, SITE NOT SPECIFIED'),
    ('S01.8', 'OPEN WOUND OF OTHER PARTS OF HEAD'), ('S52.5', 'FRACTURE OF LOWER END OF RADIUS'),
    ('W54', 'BITTEN OR STRUCK BY DOG'), ('R50.9', 'FEVER, UNSPECIFIED'), ('O80', 'SINGLE SPONTANEOUS DELIVERY');

-- Registration's account options: the doctors the two HMOs accredit.
INSERT INTO BUILD_FILE..tbCoDoctorInsurance (AccountNum, DoctorID) VALUES
    ('HMO001', 'D001'), ('HMO001', 'D002'), ('HMO001', 'D007'), ('HMO002', 'D003'), ('HMO002', 'D008');

-- Towns of demo persons' addresses that the zip-code catalogue lacked.
INSERT INTO BUILD_FILE..tbCoAddress (ZipCode, Town, Province) VALUES ('1940', 'BINANGONAN', 'RIZAL'), ('1980', 'TANAY', 'RIZAL');

-- The chart's other departments: the ones with request windows of their own that the demo lacked.
INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, LocationID, StockCardRevenueID, isPackage) VALUES
    ('PT', 'PHYSICAL THERAPY', NULL, NULL, 0), ('PA', 'PULMONARY', NULL, NULL, 0), ('AU', 'AUDIOMETRY', NULL, NULL, 0),
    ('NE', 'NEUROLOGY', NULL, NULL, 0), ('NU', 'NUCLEAR MEDICINE', NULL, NULL, 0);
-- Audiometry and neurology exams; one of each no longer in use.
INSERT INTO BUILD_FILE..tbCoAudioExam (AudioExamID, AudioExam, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, RateI, Status) VALUES
    ('AU01', 'PURE TONE AUDIOMETRY', 800, 880, 960, 1040, 1160, 640, 800, 800, 720, '1'),
    ('AU02', 'SPEECH AUDIOMETRY', 700, 770, 840, 910, 1015, 560, 700, 700, 630, '1'),
    ('AU03', 'TYMPANOMETRY', 600, 660, 720, 780, 870, 480, 600, 600, 540, '1'),
    ('AU09', 'BEKESY AUDIOMETRY', 900, 990, 1080, 1170, 1305, 720, 900, 900, 810, '0');
INSERT INTO BUILD_FILE..tbCoNeuroExam (NeuroExamID, NeuroExam, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, RateI, Status) VALUES
    ('NE01', 'ELECTROENCEPHALOGRAM (EEG)', 2500, 2750, 3000, 3250, 3625, 2000, 2500, 2500, 2250, '1'),
    ('NE02', 'NERVE CONDUCTION VELOCITY', 3000, 3300, 3600, 3900, 4350, 2400, 3000, 3000, 2700, '1'),
    ('NE03', 'ELECTROMYOGRAPHY (EMG)', 3500, 3850, 4200, 4550, 5075, 2800, 3500, 3500, 3150, '1'),
    ('NE09', 'ECHOENCEPHALOGRAM', 1800, 1980, 2160, 2340, 2610, 1440, 1800, 1800, 1620, '0');
-- A laboratory exam with a five-character code, and one no longer in use.
INSERT INTO BUILD_FILE..tbCoLabExam (LabExamID, LabExam, LabSectionID, Isprocedure, Openquantity, MaxQty, Stat, Unrestricted, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, RateI, HMORate, Status) VALUES
    ('L0701', 'SERUM MAGNESIUM', 'CHEM', 0, 0, NULL, NULL, 1, 300, 330, 360, 390, 435, 240, 300, 300, 270, 345, '1'),
    ('L0099', 'BLEEDING TIME', 'HEMA', 0, 0, NULL, NULL, 1, 120, 132, 144, 156, 174, 96, 120, 120, 108, 138, '0');
-- Exam request entry: the magnetic resonance and centre-for-women sections, typed in by code; an
-- ultrasound that may be done on both sides at once; a CT scan of the chest.
INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, LocationID, StockCardRevenueID, isPackage) VALUES
    ('MI', 'MAGNETIC RESONANCE IMAGING', NULL, NULL, 0), ('WC', 'CENTRE FOR WOMEN', NULL, NULL, 0);
INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherRevenueID, OtherRevenue, OtherSectionID, SectionID, Unrestricted, FixRate, IsOpenCLose, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, RateI, HMORate) VALUES
    ('MI001', 'MRI, BRAIN (PLAIN)', 'MI', 'PRC', 1, NULL, NULL, 9500, 10450, 11400, 12350, 13775, 7600, 9500, 9500, 8550, 10925),
    ('MI002', 'MRI, LUMBOSACRAL SPINE', 'MI', 'PRC', 0, NULL, NULL, 11000, 12100, 13200, 14300, 15950, 8800, 11000, 11000, 9900, 12650),
    ('WC001', 'MAMMOGRAPHY, BILATERAL', 'WC', 'PRC', 1, NULL, NULL, 2500, 2750, 3000, 3250, 3625, 2000, 2500, 2500, 2250, 2875);
INSERT INTO BUILD_FILE..tbCoultraExam (UltraExamID, UltraExam, Isprocedure, Openquantity, MaxQty, Unrestricted, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, RateI, HMORate) VALUES
    ('U020', 'BREAST (ONE SIDE)', 1, 1, 2, 1, 1200, 1320, 1440, 1560, 1740, 960, 1200, 1200, 1080, 1380);
INSERT INTO BUILD_FILE..tbCoCTExam (CTExamID, CTExam, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, RateI, FixRate) VALUES
    ('CT004', 'CT SCAN, CHEST (PLAIN)', 6500, 7150, 8125, 9100, 10400, 5200, 5200, 7800, 7475, NULL);
-- Post Charges: the departments the ER charges, oxygen among them (no inventory location).
UPDATE BUILD_FILE..tbCoRevenueCode SET ERCharging = 1 WHERE RevenueID IN ('ER', 'HS', 'OR', 'OX', 'MD', 'PH', 'CS');
-- Ordering from the chart: CK-MB and the contrast CT scan are restricted for cash-basis patients.
UPDATE BUILD_FILE..tbCoLabExam SET Unrestricted = 0 WHERE LabExamID = 'L061';
UPDATE BUILD_FILE..tbCoCTExam SET Unrestricted = 0 WHERE CTExamID = 'CT002';

-- Oxygen from a tank, priced per 100 PSI used.
INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherRevenueID, OtherRevenue, OtherSectionID, SectionID, Unrestricted, FixRate, IsOpenCLose, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, RateI, HMORate) VALUES
    ('OX02', 'OXYGEN, TANK (PER 100 PSI)', 'OX', 'OXY', 1, 'Y', '0', 80, 85, 90, 95, 105, 70, 80, 80, 75, 90);

-- An ER service without a fixed rate: with ERUseBFileFixRate its unit price may be raised on an assessment.
INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherRevenueID, OtherRevenue, OtherSectionID, SectionID, Unrestricted, FixRate, IsOpenCLose, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, RateI, HMORate) VALUES
    ('E008', 'SPLINT APPLICATION', 'ER', 'PRC', 1, 'N', NULL, 350, 385, 420, 455, 510, 280, 350, 350, 315, 400);

-- The ER's equipment, charged per use under its own department.
INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, LocationID, StockCardRevenueID, isPackage) VALUES ('EQ', 'EQUIPMENT', NULL, NULL, 0);
INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherRevenueID, OtherRevenue, OtherSectionID, SectionID, Unrestricted, FixRate, IsOpenCLose, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, RateI, HMORate) VALUES
    ('EQ01', 'CARDIAC MONITOR (PER USE)', 'EQ', 'EQP', 1, 'Y', NULL, 600, 650, 700, 750, 800, 500, 600, 600, 550, 650),
    ('EQ02', 'INFUSION PUMP (PER USE)', 'EQ', 'EQP', 1, 'Y', NULL, 450, 500, 550, 600, 650, 400, 450, 450, 425, 500);
-- Infection-control precautions: twelve active (the ER record offers the first ten) and one retired.
INSERT INTO BUILD_FILE..tbCoPrecautions (PrecautionID, Precaution, Color, Status) VALUES
    (1, 'STANDARD PRECAUTION', '16777215', 'A'), (2, 'CONTACT PRECAUTION', '8454143', 'A'),
    (3, 'DROPLET PRECAUTION', '12648384', 'A'), (4, 'AIRBORNE PRECAUTION', '16761024', 'A'),
    (5, 'NEUTROPENIC PRECAUTION', '12632319', 'A'), (6, 'BLEEDING PRECAUTION', '8421631', 'A'),
    (7, 'FALL PRECAUTION', '65535', 'A'), (8, 'SEIZURE PRECAUTION', '16744576', 'A'),
    (9, 'SUICIDE PRECAUTION', '12615935', 'A'), (10, 'ASPIRATION PRECAUTION', '14737632', 'A'),
    (11, 'RADIATION PRECAUTION', '33023', 'A'), (12, 'CHEMOTHERAPY PRECAUTION', '16711935', 'A'),
    (13, 'ENTERIC PRECAUTION', '255', 'I');
-- Clinical assessment: stool occult blood may be assessed up to three times at once; the complete blood
-- count carries a professional fee for ward-class rooms.
INSERT INTO BUILD_FILE..tbCoLabExam (LabExamID, LabExam, LabSectionID, Isprocedure, Openquantity, MaxQty, Stat, Unrestricted, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, RateI, HMORate) VALUES
    ('L052', 'STOOL OCCULT BLOOD, SERIAL', 'CM', 1, 1, 3, NULL, 1, 150, 165, 180, 195, 220, 120, 150, 150, 135, 170);
INSERT INTO BUILD_FILE..tbCoLabExamPF (LabExamID, RateClass, Rate) VALUES ('L001', 'A', 150), ('L001', 'B', 200);

-- The doctors' cellphones as the SMS gateway takes them: eleven digits (one kept short, as typed wrong).
UPDATE BUILD_FILE..tbCoDoctor SET Cellphone = REPLACE(Cellphone, '-', '') WHERE DoctorID <> 'D003';
UPDATE BUILD_FILE..tbCoDoctor SET Cellphone = '0917800100' WHERE DoctorID = 'D003';

-- Two doctors who no longer practise at the hospital: the catalogue keeps them, inactive, for the list of
-- doctors by status.
INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Specialty, PHICRole, PhilHealthNum, PHICExpireDate, Cellphone, isAffiliated, Status) VALUES
    ('D015', 'ROQUE', 'BENJAMIN', 'LIM', 'GENERAL SURGERY', '2', '1102-0123456-7', '2024-12-31 00:00:00', NULL, 0, '0'),
    ('D016', 'ESCANO', 'ISABEL', 'CHAVEZ', 'PEDIATRICS', '1', NULL, NULL, NULL, 0, '0');
