-- Demo hospital: BUILD_FILE.

-- The ER's doctors and the consultants it calls.
INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Specialty, PHICRole, PhilHealthNum, PHICExpireDate, Cellphone, isAffiliated) VALUES
    ('D001', 'VILLAREAL', 'ANTONIO', 'BAUTISTA', 'EMERGENCY MEDICINE', '1', '1102-0012345-6', '2027-12-31 00:00:00', '0917-800-1001', 1),
    ('D002', 'SANTIAGO', 'MARIA LUISA', 'CRUZ', 'INTERNAL MEDICINE', '1', '1102-0023456-7', '2027-12-31 00:00:00', '0917-800-1002', 1),
    ('D003', 'DE GUZMAN', 'ROSALINDA', 'PEREZ', 'PEDIATRICS', '1', '1102-0034567-8', '2027-06-30 00:00:00', '0917-800-1003', 1),
    ('D004', 'MACAPAGAL', 'RAMON', 'SILVA', 'GENERAL SURGERY', '2', '1102-0045678-9', '2027-12-31 00:00:00', '0917-800-1004', 1),
    ('D005', 'ABAD', 'FRANCISCO', 'LEGASPI', 'GENERAL SURGERY', '2', '1102-0056789-0', '2027-03-31 00:00:00', '0917-800-1005', 1),
    ('D006', 'TAN', 'MICHELLE', 'YU', 'FAMILY MEDICINE', '1', NULL, NULL, '0917-800-1006', 0),
    ('D007', 'PUNZALAN', 'EDGARDO', 'REYES', 'CARDIOLOGY', '1', '1102-0067890-1', '2027-12-31 00:00:00', '0917-800-1007', 1),
    ('D008', 'LAUREL', 'CECILIA', 'MONTES', 'OBSTETRICS AND GYNECOLOGY', '1', '1102-0078901-2', '2027-09-30 00:00:00', '0917-800-1008', 1),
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
-- The catalogues that the family's code, diagnosis and drug components look up.
-- ---------------------------------------------------------------------------------------------------

-- Zip codes of the towns the demo's patients come from.
INSERT INTO BUILD_FILE..tbCoAddress (ZipCode, Town, Province) VALUES
    ('1000', 'Manila', 'Metro Manila'), ('1100', 'Quezon City', 'Metro Manila'), ('1200', 'Makati City', 'Metro Manila'),
    ('1400', 'Caloocan City', 'Metro Manila'), ('1440', 'Valenzuela City', 'Metro Manila'), ('1600', 'Pasig City', 'Metro Manila'),
    ('1800', 'Marikina City', 'Metro Manila'), ('1870', 'Antipolo City', 'Rizal'), ('1900', 'Cainta', 'Rizal'),
    ('1920', 'Taytay', 'Rizal'), ('4114', 'Dasmarinas City', 'Cavite');

INSERT INTO BUILD_FILE..tbCoDiet (DietID, Diet, Remark) VALUES
    ('DT01', 'DIET AS TOLERATED', NULL), ('DT02', 'SOFT DIET', 'LOW SALT'), ('DT03', 'NOTHING PER ORAL (NPO)', 'FOR PROCEDURE'),
    ('DT04', 'CLEAR LIQUIDS', NULL), ('DT05', 'LOW SALT, LOW FAT DIET', NULL), ('DT06', 'DIABETIC DIET', '1800 KCAL');

INSERT INTO BUILD_FILE..tbCoDosage (DosageID, Dosage, Frequency) VALUES
    ('OD', 'ONCE A DAY', 1), ('BID', 'TWICE A DAY', 2), ('TID', 'THREE TIMES A DAY', 3), ('QID', 'FOUR TIMES A DAY', 4),
    ('Q6', 'EVERY 6 HOURS', 4), ('Q4', 'EVERY 4 HOURS', 6), ('PRN', 'AS NEEDED', 1), ('STAT', 'NOW, ONCE', 1);

-- Laboratory exams by section: hematology, clinical microscopy, chemistry, serology.
INSERT INTO BUILD_FILE..tbCoLabExam (LabExamID, LabExam, LabSectionID, Stat, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, RateI, FixRate) VALUES
    ('LB001', 'COMPLETE BLOOD COUNT (CBC)', 'HEMA', 'Y', 300, 330, 375, 420, 480, 240, 240, 360, 345, NULL),
    ('LB002', 'PLATELET COUNT', 'HEMA', 'Y', 150, 165, 188, 210, 240, 120, 120, 180, 172, NULL),
    ('LB003', 'URINALYSIS', 'CM', 'N', 120, 132, 150, 168, 192, 96, 96, 144, 138, NULL),
    ('LB004', 'FECALYSIS', 'CM', 'N', 120, 132, 150, 168, 192, 96, 96, 144, 138, NULL),
    ('LB005', 'FASTING BLOOD SUGAR (FBS)', 'CHEM', 'N', 180, 198, 225, 252, 288, 144, 144, 216, 207, NULL),
    ('LB006', 'CREATININE', 'CHEM', 'N', 220, 242, 275, 308, 352, 176, 176, 264, 253, NULL),
    ('LB007', 'SODIUM, POTASSIUM', 'CHEM', 'Y', 450, 495, 562, 630, 720, 360, 360, 540, 518, NULL),
    ('LB008', 'TROPONIN I', 'CHEM', 'Y', 1500, 1650, 1875, 2100, 2400, 1200, 1200, 1800, 1725, NULL),
    ('LB009', 'DENGUE NS1 ANTIGEN', 'SERO', 'Y', 1200, 1320, 1500, 1680, 1920, 960, 960, 1440, 1380, NULL);

INSERT INTO BUILD_FILE..tbCoXrayExam (XrayExamID, XrayExam, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, RateI, FixRate) VALUES
    ('XR001', 'CHEST PA', 450, 495, 562, 630, 720, 360, 360, 540, 518, NULL),
    ('XR002', 'CHEST PA / LATERAL', 650, 715, 812, 910, 1040, 520, 520, 780, 747, NULL),
    ('XR003', 'SKULL APL', 700, 770, 875, 980, 1120, 560, 560, 840, 805, NULL),
    ('XR004', 'ABDOMEN SUPINE / UPRIGHT', 800, 880, 1000, 1120, 1280, 640, 640, 960, 920, NULL),
    ('XR005', 'EXTREMITY, ONE VIEW', 400, 440, 500, 560, 640, 320, 320, 480, 460, NULL);

INSERT INTO BUILD_FILE..tbCoUltraExam (UltraExamID, UltraExam, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, RateI, FixRate) VALUES
    ('US001', 'WHOLE ABDOMEN', 2200, 2420, 2750, 3080, 3520, 1760, 1760, 2640, 2530, NULL),
    ('US002', 'KUB', 1400, 1540, 1750, 1960, 2240, 1120, 1120, 1680, 1610, NULL),
    ('US003', 'PELVIC', 1200, 1320, 1500, 1680, 1920, 960, 960, 1440, 1380, NULL),
    ('US004', 'HBT (HEPATOBILIARY TREE)', 1400, 1540, 1750, 1960, 2240, 1120, 1120, 1680, 1610, NULL);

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

-- Other revenues: the ER's fee and procedures, operations, anaesthesia, oxygen, and the chief complaints
-- (section AA) that registration looks up.
INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherRevenueID, OtherSectionID, OtherRevenue, SectionID, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, RateI, FixRate, IsOpenCLose) VALUES
    ('5914', 'ER', 'EMERGENCY ROOM FEE', NULL, 500, 550, 625, 700, 800, 400, 400, 600, 575, 'Y', NULL),
    ('ER001', 'ER', 'SUTURING, SIMPLE WOUND', 'PRC', 800, 880, 1000, 1120, 1280, 640, 640, 960, 920, NULL, NULL),
    ('ER002', 'ER', 'WOUND DRESSING', 'PRC', 300, 330, 375, 420, 480, 240, 240, 360, 345, NULL, NULL),
    ('ER003', 'ER', 'NASOGASTRIC TUBE INSERTION', 'PRC', 600, 660, 750, 840, 960, 480, 480, 720, 690, NULL, NULL),
    ('ER004', 'ER', 'FOLEY CATHETER INSERTION', 'PRC', 600, 660, 750, 840, 960, 480, 480, 720, 690, NULL, NULL),
    ('ER005', 'ER', 'ECG READING', 'HS', 300, 330, 375, 420, 480, 240, 240, 360, 345, NULL, NULL),
    ('OR001', 'OR', 'APPENDECTOMY', 'PRC', 25000, 27500, 31250, 35000, 40000, 20000, 20000, 30000, 28750, NULL, NULL),
    ('OR002', 'OR', 'INCISION AND DRAINAGE', 'PRC', 3500, 3850, 4375, 4900, 5600, 2800, 2800, 4200, 4025, NULL, NULL),
    ('EA001', 'EA', 'GENERAL ANESTHESIA', NULL, 8000, 8800, 10000, 11200, 12800, 6400, 6400, 9600, 9200, NULL, NULL),
    ('EA002', 'EA', 'SPINAL ANESTHESIA', NULL, 5000, 5500, 6250, 7000, 8000, 4000, 4000, 6000, 5750, NULL, NULL),
    ('OX001', 'OX', 'OXYGEN PIPE-IN, PER HOUR', NULL, 60, 66, 75, 84, 96, 48, 48, 72, 69, 'Y', '1');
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

INSERT INTO BUILD_FILE..tbicddiagmain (code, Description) VALUES
    ('A09', 'DIARRHOEA AND GASTROENTERITIS OF PRESUMED INFECTIOUS ORIGIN'), ('A90', 'DENGUE FEVER (CLASSICAL DENGUE)'),
    ('A91', 'DENGUE HAEMORRHAGIC FEVER'), ('I10', 'ESSENTIAL (PRIMARY) HYPERTENSION'),
    ('I21.9', 'ACUTE MYOCARDIAL INFARCTION, UNSPECIFIED'), ('I50.0', 'CONGESTIVE HEART FAILURE'),
    ('J15.9', 'BACTERIAL PNEUMONIA, UNSPECIFIED'), ('J18.9', 'PNEUMONIA, UNSPECIFIED'), ('J45.9', 'ASTHMA, UNSPECIFIED'),
    ('K35.8', 'ACUTE APPENDICITIS, OTHER AND UNSPECIFIED'), ('K80.1', 'CALCULUS OF GALLBLADDER WITH OTHER CHOLECYSTITIS'),
    ('N18.5', 'CHRONIC KIDNEY DISEASE, STAGE 5'), ('N39.0', 'URINARY TRACT INFECTION, SITE NOT SPECIFIED'),
    ('S01.8', 'OPEN WOUND OF OTHER PARTS OF HEAD'), ('S52.5', 'FRACTURE OF LOWER END OF RADIUS'),
    ('W54', 'BITTEN OR STRUCK BY DOG'), ('R50.9', 'FEVER, UNSPECIFIED'), ('O80', 'SINGLE SPONTANEOUS DELIVERY');
