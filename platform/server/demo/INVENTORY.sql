-- Demo hospital: INVENTORY.

-- ---------------------------------------------------------------------------------------------------
-- Stock: the pharmacy (20) and central supply (21), items with their generic names, their stock and prices
-- at both, the stock card of the day's charges and of a return, packages, the room-class pricing switch and
-- return requests.
-- ---------------------------------------------------------------------------------------------------
INSERT INTO INVENTORY..tbInvLocation (LocationID, Location, InventoryType) VALUES
    ('20', 'PHARMACY', 'P'), ('21', 'CENTRAL SUPPLY', 'C');

INSERT INTO INVENTORY..tbInvClassification (ClassificationCode, Classification) VALUES
    ('AB', 'ANTIBIOTICS'), ('AN', 'ANALGESICS / ANTIPYRETICS'), ('CV', 'CARDIOVASCULAR'), ('GI', 'GASTROINTESTINAL'),
    ('RS', 'RESPIRATORY'), ('I', 'INTRAVENOUS FLUIDS'), ('VM', 'VITAMINS AND MINERALS');

INSERT INTO INVENTORY..tbInvGeneric (GenericID, GenericName, ClassificationCode) VALUES
    ('G001', 'PARACETAMOL', 'AN'), ('G002', 'AMOXICILLIN', 'AB'), ('G003', 'CEFTRIAXONE', 'AB'), ('G004', 'AMLODIPINE', 'CV'),
    ('G005', 'OMEPRAZOLE', 'GI'), ('G006', 'SALBUTAMOL', 'RS'), ('G007', 'SODIUM CHLORIDE 0.9%', 'I'),
    ('G008', 'LACTATED RINGER''S SOLUTION', 'I'), ('G009', 'KETOROLAC', 'AN'), ('G010', 'MULTIVITAMINS WITH IRON', 'VM'),
    ('G011', 'DEXTROSE 5% IN LACTATED RINGER''S SOLUTION', 'I');

-- Medicines (M) and supplies (S). Ketorolac is refused to cash-basis patients where the site restricts; the
-- old analgesic stock is inactive.
INSERT INTO INVENTORY..tbInvMaster (ItemID, ItemName, Description, GenericID, Route, PNF, Unrestricted, SellingPriceIn, SellingPriceOut, Status) VALUES
    ('M0001', 'PARACETAMOL', '500 MG TABLET', 'G001', 'ORAL', '1', 1, 5, 6, 0),
    ('M0002', 'AMOXICILLIN', '500 MG CAPSULE', 'G002', 'ORAL', '1', 1, 12, 14, 0),
    ('M0003', 'OMEPRAZOLE', '40 MG VIAL', 'G005', 'IV', '1', 1, 450, 520, 0),
    ('M0004', 'CEFTRIAXONE', '1 G VIAL', 'G003', 'IV', '1', 1, 380, 440, 0),
    ('M0005', 'SALBUTAMOL', '2.5 MG/2.5 ML NEBULE', 'G006', 'INHALATION', '1', 1, 35, 40, 0),
    ('M0006', 'MULTIVITAMINS + IRON (BRANDED)', 'CAPSULE', 'G010', 'ORAL', '0', 1, 18, 22, 0),
    ('M0007', 'KETOROLAC', '30 MG/ML AMPULE', 'G009', 'IV', '1', 0, 95, 110, 0),
    ('M0008', 'NORVASC', '5 MG TABLET', 'G004', 'ORAL', '0', 1, 18, 20, 0),
    ('M0009', 'PLAIN NSS', '1 L BOTTLE', 'G007', 'IV', '1', 1, 95, 110, 0),
    ('M0010', 'LRS', '1 L BOTTLE', 'G008', 'IV', '1', 1, 105, 120, 0),
    ('M0011', 'PARACETAMOL', '300 MG/2 ML AMPULE', 'G001', 'IV', '1', 1, 85, 95, 0),
    ('M0012', 'ANALGESIC OLD STOCK', '500 MG TABLET', 'G001', 'ORAL', '0', 1, 3, 3, 1),
    ('S0001', 'IV CANNULA', 'GAUGE 22', NULL, NULL, '0', 1, 85, 95, 0),
    ('S0002', 'DISPOSABLE SYRINGE', '5 ML', NULL, NULL, '0', 1, 8, 10, 0),
    ('S0003', 'STERILE GAUZE', '4 X 4, PACK OF 10', NULL, NULL, '0', 1, 60, 70, 0),
    ('S0004', 'D5LR', '1 L BOTTLE', 'G011', 'IV', '1', 1, 120, 140, 0),
    ('S0005', 'SILK SUTURE 3-0', 'WITH NEEDLE', NULL, NULL, '0', 1, 150, 175, 0),
    ('S0006', 'IV CANNULA', 'GAUGE 18', NULL, NULL, '0', 1, 85, 95, 0),
    ('S0007', 'MACRODRIP IV SET', 'ADULT', NULL, NULL, '0', 1, 120, 140, 0),
    ('S0008', 'EXAMINATION GLOVES', 'MEDIUM, PAIR', NULL, NULL, '0', 1, 12, 15, 0),
    ('S0009', 'NYLON SUTURE 3-0', 'WITH CUTTING NEEDLE', NULL, NULL, '0', 1, 180, 210, 0),
    ('S0010', 'PD SOLUTION', 'PERITONEAL DIALYSIS SOLUTION 1.5%, 2 L', NULL, NULL, '1', 1, 650, 720, 0);

-- Items the pharmacy handles with care: the injectable analgesic is high-alert, the proton-pump vial and the
-- antibiotic vial are kept refrigerated, and the potassium ampule is both.
INSERT INTO INVENTORY..tbInvMaster (ItemID, ItemName, Description, GenericID, Route, PNF, Unrestricted, SellingPriceIn, SellingPriceOut, Status, HighAlert, Refrigerated) VALUES
    ('M0013', 'POTASSIUM CHLORIDE', '40 MEQ/20 ML AMPULE', NULL, 'IV', '1', 1, 75, 90, 0, 1, 1);
UPDATE INVENTORY..tbInvMaster SET HighAlert = 1 WHERE ItemID = 'M0007';
UPDATE INVENTORY..tbInvMaster SET Refrigerated = 1 WHERE ItemID IN ('M0003', 'M0004');

-- Stock on hand and prices at both locations; the central supply has an opened box of IV fluid, and the
-- pharmacy has run out of the branded multivitamins.
INSERT INTO INVENTORY..tbInvent (LocationID, ItemID, OnHand, SellingPriceIn, SellingPriceOut) VALUES
    ('20', 'M0001', 1200, 5, 6), ('20', 'M0002', 640, 12, 14), ('20', 'M0003', 35, 450, 520), ('20', 'M0004', 48, 380, 440),
    ('20', 'M0005', 180, 35, 40), ('20', 'M0006', 0, 18, 22), ('20', 'M0007', 60, 95, 110), ('20', 'M0008', 600, 18, 20),
    ('20', 'M0009', 220, 95, 110), ('20', 'M0010', 180, 105, 120), ('20', 'M0011', 180, 85, 95), ('20', 'M0012', 40, 3, 3),
    ('20', 'S0004', 40, 120, 140), ('20', 'S0010', 24, 650, 720), ('20', 'M0013', 30, 75, 90),
    ('21', 'S0001', 150, 85, 95), ('21', 'S0002', 900, 8, 10), ('21', 'S0003', 75, 60, 70), ('21', 'S0004', 12.5, 120, 140),
    ('21', 'S0005', 40, 150, 175), ('21', 'S0006', 300, 85, 95), ('21', 'S0007', 210, 120, 140), ('21', 'S0008', 2000, 12, 15),
    ('21', 'S0009', 120, 180, 210), ('21', 'M0001', 200, 5, 6);

-- The pharmacy's packages, priced per rate class A to E.
INSERT INTO INVENTORY..tbInvPackage (PackageID, Description, RateA, RateB, RateC, RateD, RateE) VALUES
    ('IPK01', 'IV THERAPY STARTER PACKAGE', 350, 380, 420, 460, 510),
    ('IPK02', 'ANIMAL BITE WOUND CARE PACKAGE', 1250.5, 1375, 1500, 1625, 1812.75);

-- Drugs and supplies are priced by the patient's room class.
INSERT INTO INVENTORY..tbInvSwitch (IDKey, KeyValue, Description) VALUES
    ('89', 1, 'ROOM CLASS PRICES OF DRUGS AND SUPPLIES');

-- The day's issues under their charge slips, and a return under its credit memo.
INSERT INTO INVENTORY..tbInvStockcard (HospNum, IDNum, ItemId, LocationID, RevenueID, RefNum, TransDate, TransType, Quantity, Amount, CreditMemoNum, DosageID, UserID) VALUES
    ('100005', '2600006B', 'M0004', '20', 'PH', 'C1003T', DATEADD(mi, -80, GETDATE()), NULL, 2, 880, NULL, 'BID', 'ERNURSE'),
    ('100005', '2600006B', 'S0001', '21', 'CS', 'C1003T', DATEADD(mi, -80, GETDATE()), NULL, 1, 95, NULL, NULL, 'ERNURSE'),
    ('100038', '2600009B', 'M0005', '20', 'PH', 'C1004T', DATEADD(mi, -60, GETDATE()), NULL, 4, 160, NULL, 'Q6', 'ERNURSE'),
    ('100004', '2600001B', 'S0002', '21', 'CS', 'C1001T', DATEADD(mi, -20, GETDATE()), NULL, 2, 20, NULL, NULL, 'ERNURSE'),
    ('100011', '2600032B', 'S0002', '21', 'CS', 'C0870T', DATEADD(mi, 20, DATEADD(dd, -30, GETDATE())), NULL, 4, 40, NULL, NULL, 'ERNURSE'),
    ('100011', '2600032B', 'M0001', '20', 'PH', 'C0870T', DATEADD(mi, 20, DATEADD(dd, -30, GETDATE())), NULL, 6, 36, NULL, 'Q4', 'ERNURSE');
-- The return of one salbutamol of slip C1004T under credit memo CM00012, as the return posting writes it:
-- the quantity and amount taken back, the slip it came from, and its billing adjustment.
INSERT INTO INVENTORY..tbInvStockcard (HospNum, IDNum, ItemId, LocationID, RevenueID, DepartmentID, RefNum, TransDate, TransType, Quantity, QuantityIssued, Amount, CreditMemoNum, UserID, Remarks) VALUES
    ('100038', '2600009B', 'M0005', '20', 'PC', 'PC', 'C1004T', DATEADD(mi, -20, GETDATE()), 'C', 1, 4, 40, 'CM00012', 'ERNURSE', 'NOT USED');
INSERT INTO STATION..tbBillAdjustInfo (IDNum, RevenueID, ItemID, Amount, SupervisorID, Quantity, RefNum, Remarks, TransDate, HostName) VALUES
    ('2600009B', 'PC', 'M0005', 40, '', 1, 'CM00012', 'NOT USED', DATEADD(mi, -20, GETDATE()), 'ER-STATION-1');

-- Return requests: one pending, one the pharmacy has posted, one revoked.
INSERT INTO INVENTORY..TBPHARMACOMMUNICATION (IDNum, RevenueID, ItemID, ChargeSlip, CreditMemo, QtyIssued, QtyReturned, Amount, RequestDate, UserID, StationID, Remarks, RecordStatus, isPosted) VALUES
    ('2600006B', 'PC', 'M0004', 'C1003T', 'CM00013', 2, 1, 440, DATEADD(mi, -30, GETDATE()), 'ERNURSE', 'ER', 'SHIFTED TO ORAL', '', NULL),
    ('2600009B', 'PC', 'M0005', 'C1004T', 'CM00012', 4, 1, 40, DATEADD(mi, -25, GETDATE()), 'ERNURSE', 'ER', 'NOT USED', '', 1),
    ('2600001B', 'CC', 'S0002', 'C1001T', 'CM00011', 2, 2, 20, DATEADD(mi, -15, GETDATE()), 'ERNURSE', 'ER', 'WRONG ITEM', 'R', NULL);

-- Company prices of a few drugs and supplies; the other items keep their selling prices for company accounts.
INSERT INTO INVENTORY..tbInvCompanyPrice (ItemID, LocationID, CompanyPrice) VALUES
    ('M0004', '20', 400), ('M0003', '20', 480), ('S0001', '21', 90), ('S0006', '21', 88);

-- Medicines issued to the ER visit 2600001B, for its clinical summary.
INSERT INTO INVENTORY..tbInvStockcard (HospNum, IDNum, ItemId, LocationID, RevenueID, RefNum, TransDate, TransType, Quantity, Amount, CreditMemoNum, DosageID, UserID) VALUES
    ('100004', '2600001B', 'M0004', '20', 'PH', 'C1005T', DATEADD(mi, -50, GETDATE()), NULL, 1, 440, NULL, 'BID', 'ERNURSE'),
    ('100004', '2600001B', 'M0005', '20', 'PH', 'C1005T', DATEADD(mi, -50, GETDATE()), NULL, 2, 80, NULL, 'Q6', 'ERNURSE');
-- What the packages hold, as Post Charges' package list adds them.
INSERT INTO INVENTORY..tbInvPackageItems (PackageID, RevenueID, ItemID, Description, Quantity, Amount) VALUES
    ('IPK01', 'CS', 'S0001', 'IV CANNULA', 1, 95), ('IPK01', 'CS', 'S0007', 'MACRODRIP IV SET', 1, 140),
    ('IPK01', 'PH', 'M0009', 'PLAIN NSS', 1, 115),
    ('IPK02', 'CS', 'S0003', 'STERILE GAUZE', 2, 140), ('IPK02', 'PH', 'M0002', 'AMOXICILLIN', 21, 294),
    ('IPK02', 'ER', 'E002', 'WOUND DRESSING', 1, 816.5);
-- The drug and the supply of 2600002B's slip C1006T.
INSERT INTO INVENTORY..tbInvStockcard (HospNum, IDNum, ItemId, LocationID, RevenueID, RefNum, TransDate, TransType, Quantity, Amount, CreditMemoNum, DosageID, UserID) VALUES
    ('100003', '2600002B', 'M0001', '20', 'PH', 'C1006T', DATEADD(mi, -34, GETDATE()), NULL, 4, 24, NULL, 'Q4', 'ERNURSE'),
    ('100003', '2600002B', 'S0001', '21', 'CS', 'C1006T', DATEADD(mi, -34, GETDATE()), NULL, 1, 95, NULL, NULL, 'ERNURSE');

-- The wound care package also holds the branded multivitamins, which the pharmacy has run out of.
INSERT INTO INVENTORY..tbInvPackageItems (PackageID, RevenueID, ItemID, Description, Quantity, Amount, DosageID) VALUES
    ('IPK02', 'PH', 'M0006', 'MULTIVITAMINS + IRON (BRANDED)', 7, 154, 'OD');

-- Readings of the oxygen tanks: tank T-101 is partly used, T-102 was read empty, T-103 has never been read.
INSERT INTO INVENTORY..tbCSROxygen (ItemID, TankNum, TransDate, InitialR, LastR) VALUES
    ('OX02', 'T-101', DATEADD(dd, -2, GETDATE()), 2000, 1650), ('OX02', 'T-101', DATEADD(hh, -5, GETDATE()), 1650, 1200),
    ('OX02', 'T-102', DATEADD(dd, -1, GETDATE()), 2000, 0);

-- The stock lines of slip C1007T of the ER visit 2600011B: an IV package and a medicine, the medicine
-- revoked afterwards (its reversal under the same slip).
INSERT INTO INVENTORY..tbInvStockcard (HospNum, IDNum, ItemId, LocationID, RevenueID, RefNum, TransDate, TransType, Quantity, Amount, CreditMemoNum, DosageID, UserID, PackageID) VALUES
    ('100059', '2600011B', 'S0001', '21', 'CS', 'C1007T', DATEADD(mi, -90, GETDATE()), NULL, 1, 95, NULL, NULL, 'ERNURSE', 'IPK01'),
    ('100059', '2600011B', 'S0007', '21', 'CS', 'C1007T', DATEADD(mi, -90, GETDATE()), NULL, 1, 140, NULL, NULL, 'ERNURSE', 'IPK01'),
    ('100059', '2600011B', 'M0009', '20', 'PH', 'C1007T', DATEADD(mi, -90, GETDATE()), NULL, 1, 115, NULL, 'OD', 'ERNURSE', 'IPK01'),
    ('100059', '2600011B', 'M0004', '20', 'PH', 'C1007T', DATEADD(mi, -90, GETDATE()), NULL, 1, 440, NULL, 'BID', 'ERNURSE', NULL),
    ('100059', '2600011B', 'M0004', '20', 'PH', 'C1007T', DATEADD(mi, -45, GETDATE()), 'D', -1, -440, NULL, 'BID', 'ERNURSE', NULL);

-- A generic requested by its number from the pharmacy window (with drug look-ups by generic name).
INSERT INTO INVENTORY..tbInvGeneric (GenericID, GenericName, ClassificationCode) VALUES ('7001', 'IBUPROFEN', 'AN');

-- The ER's own stock rooms: its medicines and its supplies, each with an item run out; and the day's
-- issues from them (one revoked) for the replenishment and stock monitoring sheets.
INSERT INTO INVENTORY..tbInvLocation (LocationID, Location, InventoryType) VALUES ('EM', 'ER MEDICINES', 'P'), ('RS', 'ER SUPPLIES', 'C');
INSERT INTO INVENTORY..tbInvent (LocationID, ItemID, OnHand, SellingPriceIn, SellingPriceOut) VALUES
    ('EM', 'M0001', 200, 5, 6), ('EM', 'M0004', 12, 380, 440), ('EM', 'M0005', 30, 35, 40), ('EM', 'M0009', 0, 95, 110),
    ('RS', 'S0001', 25, 85, 95), ('RS', 'S0002', 150, 8, 10), ('RS', 'S0003', 0, 60, 70), ('RS', 'S0007', 18, 120, 140);
INSERT INTO INVENTORY..tbInvStockcard (HospNum, IDNum, ItemId, LocationID, RevenueID, RefNum, TransDate, TransType, Quantity, Amount, CreditMemoNum, DosageID, UserID) VALUES
    ('100010', '2600003B', 'M0001', 'EM', 'PH', 'C1009T', DATEADD(mi, -45, GETDATE()), NULL, 4, 24, NULL, 'Q4', 'ERNURSE'),
    ('100010', '2600003B', 'S0002', 'RS', 'CS', 'C1009T', DATEADD(mi, -45, GETDATE()), NULL, 3, 30, NULL, NULL, 'ERNURSE'),
    ('100010', '2600003B', 'S0007', 'RS', 'CS', 'C1009T', DATEADD(mi, -45, GETDATE()), NULL, 1, 140, NULL, NULL, 'ERNURSE'),
    ('100010', '2600003B', 'S0007', 'RS', 'CS', 'C1009T', DATEADD(mi, -40, GETDATE()), 'D', -1, -140, NULL, NULL, 'ERNURSE');
-- A pharmacy package kept as a stock item, its code ending "P": the clinical assessment prices it by the
-- patient's room class.
INSERT INTO INVENTORY..tbInvMaster (ItemID, ItemName, Description, GenericID, Route, PNF, Unrestricted, SellingPriceIn, SellingPriceOut, Status) VALUES
    ('9001P', 'WOUND DRESSING PACKAGE', 'SET', NULL, NULL, '1', 1, 400, 450, 0);
INSERT INTO INVENTORY..tbInvent (LocationID, ItemID, OnHand, SellingPriceIn, SellingPriceOut) VALUES ('20', '9001P', 25, 400, 450);
INSERT INTO INVENTORY..tbInvPackage (PackageID, Description, RateA, RateB, RateC, RateD, RateE) VALUES
    ('9001P', 'WOUND DRESSING PACKAGE', 520, 560, 600, 640, 700);

-- Returns of the ER visit 2600006B: its second slip C1008T also carries the ceftriaxone of slip C1003T, the
-- paracetamol is part-returned under credit memo CM000001 (the drug counter stands after it, so the next
-- return shows and posts CM000002), a request for one of its syringes was revoked, and the ceftriaxone of
-- C1003T has a return request still pending (above).
INSERT INTO INVENTORY..tbInvStockcard (HospNum, IDNum, ItemId, LocationID, RevenueID, RefNum, TransDate, TransType, Quantity, Amount, CreditMemoNum, DosageID, UserID) VALUES
    ('100005', '2600006B', 'M0004', '20', 'PH', 'C1008T', DATEADD(mi, -70, GETDATE()), NULL, 1, 440, NULL, 'OD', 'ERNURSE'),
    ('100005', '2600006B', 'M0001', '20', 'PH', 'C1008T', DATEADD(mi, -70, GETDATE()), NULL, 10, 60, NULL, 'Q4', 'ERNURSE'),
    ('100005', '2600006B', 'S0002', '21', 'CS', 'C1008T', DATEADD(mi, -70, GETDATE()), NULL, 5, 50, NULL, NULL, 'ERNURSE'),
    ('100005', '2600006B', 'M0001', '20', 'PC', 'C1008T', DATEADD(mi, -40, GETDATE()), 'C', 2, 12, 'CM000001', NULL, 'ERNURSE');
INSERT INTO INVENTORY..TBPHARMACOMMUNICATION (IDNum, RevenueID, ItemID, ChargeSlip, CreditMemo, QtyIssued, QtyReturned, Amount, RequestDate, UserID, StationID, Remarks, RecordStatus, isPosted) VALUES
    ('2600006B', 'PC', 'M0001', 'C1008T', 'CM000001', 10, 2, 12, DATEADD(mi, -40, GETDATE()), 'ERNURSE', 'ER', 'NOT USED', 'P', 1),
    ('2600006B', 'CC', 'S0002', 'C1008T', 'CM00014', 5, 1, 10, DATEADD(mi, -35, GETDATE()), 'ERNURSE', 'ER', 'WRONG SIZE', 'R', NULL);
-- The list of 2600006B's posted medicines: the return's reason on its stock-card line and its billing
-- adjustment, and salbutamol issued on C1008T and adjusted off the bill in full.
UPDATE INVENTORY..tbInvStockcard SET Remarks = 'NOT USED' WHERE IDNum = '2600006B' AND CreditMemoNum = 'CM000001';
INSERT INTO INVENTORY..tbInvCounter (CounterName, LastNumber) VALUES ('CREDITMEMO', 2);
INSERT INTO STATION..tbBillAdjustInfo (IDNum, RevenueID, ItemID, Amount, SupervisorID, Quantity, RefNum, Remarks, TransDate, HostName) VALUES
    ('2600006B', 'PC', 'M0001', 12, '', 2, 'CM000001', 'NOT USED', DATEADD(mi, -40, GETDATE()), 'ER-STATION-1');
INSERT INTO INVENTORY..tbInvStockcard (HospNum, IDNum, ItemId, LocationID, RevenueID, RefNum, TransDate, TransType, Quantity, Amount, CreditMemoNum, DosageID, UserID, Remarks) VALUES
    ('100005', '2600006B', 'M0005', '20', 'PH', 'C1008T', DATEADD(mi, -70, GETDATE()), NULL, 2, 80, NULL, 'Q6', 'ERNURSE', NULL),
    ('100005', '2600006B', 'M0005', '20', 'PH', 'C1008T', DATEADD(mi, -50, GETDATE()), 'D', -2, -80, NULL, 'Q6', 'ERNURSE', 'ORDER CANCELLED');
