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
    ('H001', 'AMANG RODRIGUEZ MEMORIAL MEDICAL CENTER'), ('H002', 'EAST AVENUE MEDICAL CENTER'),
    ('H003', 'MARIKINA VALLEY MEDICAL CENTER'), ('H004', 'MARIKINA DOCTORS HOSPITAL'),
    ('H005', 'RIZAL PROVINCIAL HOSPITAL'), ('H006', 'QUIRINO MEMORIAL MEDICAL CENTER'),
    ('H007', 'SAN MATEO GENERAL HOSPITAL'), ('H008', 'ANTIPOLO CITY HOSPITAL');

INSERT INTO BUILD_FILE..tbCoVessel (VesselCode, VesselName) VALUES
    ('V003', 'MV PACIFIC DAWN'), ('V004', 'MT VISAYAN SPIRIT'), ('V005', 'MV LUZON EXPRESS');
