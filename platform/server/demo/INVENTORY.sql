-- Demo hospital: INVENTORY.

-- ---------------------------------------------------------------------------------------------------
-- Stock: the pharmacy (20) and central supply (21), items with their stock at both, the stock card of
-- the day's charges and of a return, packages, the room-class pricing switch and return requests.
-- ---------------------------------------------------------------------------------------------------
INSERT INTO INVENTORY..tbInvLocation (LocationID, Location, InventoryType) VALUES
    ('20', 'PHARMACY', 'P'), ('21', 'CENTRAL SUPPLY', 'C');

INSERT INTO INVENTORY..tbInvMaster (ItemID, ItemName, Description, Route, PNF, Unrestricted, SellingPriceIn, SellingPriceOut) VALUES
    ('M0001', 'PARACETAMOL', 'PARACETAMOL 500 MG TABLET', 'ORAL', '1', 1, 5, 6),
    ('M0002', 'AMOXICILLIN', 'AMOXICILLIN 500 MG CAPSULE', 'ORAL', '1', 1, 12, 14),
    ('M0003', 'OMEPRAZOLE', 'OMEPRAZOLE 40 MG VIAL', 'IV', '1', 1, 450, 520),
    ('M0004', 'CEFTRIAXONE', 'CEFTRIAXONE 1 G VIAL', 'IV', '1', 1, 380, 440),
    ('M0005', 'SALBUTAMOL', 'SALBUTAMOL 2.5 MG/2.5 ML NEBULE', 'INHALATION', '1', 1, 35, 40),
    ('M0006', 'MULTIVITAMINS', 'MULTIVITAMINS + IRON CAPSULE (BRANDED)', 'ORAL', '0', 1, 18, 22),
    ('M0007', 'KETOROLAC', 'KETOROLAC 30 MG/ML AMPULE', 'IV', '1', 0, 95, 110),
    ('S0001', 'IV CANNULA', 'IV CANNULA GAUGE 22', NULL, '0', 1, 85, 95),
    ('S0002', 'SYRINGE', 'DISPOSABLE SYRINGE 5 ML', NULL, '0', 1, 8, 10),
    ('S0003', 'GAUZE', 'STERILE GAUZE 4 X 4 (PACK OF 10)', NULL, '0', 1, 60, 70),
    ('S0004', 'D5LR', 'DEXTROSE 5% IN LACTATED RINGERS 1 L', 'IV', '1', 1, 120, 140),
    ('S0005', 'SUTURE', 'SILK SUTURE 3-0 WITH NEEDLE', NULL, '0', 1, 150, 175),
    ('S0010', 'PD SOLUTION', 'PERITONEAL DIALYSIS SOLUTION 1.5% 2 L', NULL, '1', 1, 650, 720);

-- Stock on hand at both locations; the central supply has an opened box of IV fluid.
INSERT INTO INVENTORY..tbInvent (LocationID, ItemID, OnHand) VALUES
    ('20', 'M0001', 1200), ('20', 'M0002', 640), ('20', 'M0003', 35), ('20', 'M0004', 48), ('20', 'M0005', 180),
    ('20', 'M0006', 0), ('20', 'M0007', 60), ('20', 'S0004', 40), ('20', 'S0010', 24),
    ('21', 'S0001', 150), ('21', 'S0002', 900), ('21', 'S0003', 75), ('21', 'S0004', 12.5), ('21', 'S0005', 40),
    ('21', 'M0001', 200);

-- The pharmacy's packages, priced per rate class A to E.
INSERT INTO INVENTORY..tbInvPackage (PackageID, Description, RateA, RateB, RateC, RateD, RateE) VALUES
    ('IPK01', 'IV THERAPY STARTER PACKAGE', 350, 380, 420, 460, 510),
    ('IPK02', 'ANIMAL BITE WOUND CARE PACKAGE', 1250.5, 1375, 1500, 1625, 1812.75);

-- Drugs and supplies are priced by the patient's room class.
INSERT INTO INVENTORY..tbInvSwitch (IDKey, KeyValue, Description) VALUES
    ('89', 1, 'ROOM CLASS PRICES OF DRUGS AND SUPPLIES');

-- The day's issues under their charge slips, and a return under its credit memo.
INSERT INTO INVENTORY..tbInvStockcard (IDNum, ItemId, LocationID, RevenueID, RefNum, TransDate, Quantity, Amount, CreditMemoNum, UserID) VALUES
    ('2600006B', 'M0004', '20', 'PH', 'C1003T', DATEADD(mi, -80, GETDATE()), 2, 880, NULL, 'ERNURSE'),
    ('2600006B', 'S0001', '21', 'CS', 'C1003T', DATEADD(mi, -80, GETDATE()), 1, 95, NULL, 'ERNURSE'),
    ('2600009B', 'M0005', '20', 'PH', 'C1004T', DATEADD(mi, -60, GETDATE()), 4, 160, NULL, 'ERNURSE'),
    ('2600009B', 'M0005', '20', 'PC', 'CM00012', DATEADD(mi, -20, GETDATE()), -1, -40, 'CM00012', 'ERNURSE');

-- Return requests: one pending, one the pharmacy has posted, one revoked.
INSERT INTO INVENTORY..TBPHARMACOMMUNICATION (IDNum, RevenueID, ItemID, ChargeSlip, CreditMemo, QtyIssued, QtyReturned, Amount, RequestDate, UserID, StationID, Remarks, RecordStatus, isPosted) VALUES
    ('2600006B', 'PC', 'M0004', 'C1003T', 'CM00013', 2, 1, 440, DATEADD(mi, -30, GETDATE()), 'ERNURSE', 'ER', 'SHIFTED TO ORAL', '', NULL),
    ('2600009B', 'PC', 'M0005', 'C1004T', 'CM00012', 4, 1, 40, DATEADD(mi, -25, GETDATE()), 'ERNURSE', 'ER', 'NOT USED', '', 1),
    ('2600001B', 'CC', 'S0002', 'C1001T', 'CM00011', 2, 2, 20, DATEADD(mi, -15, GETDATE()), 'ERNURSE', 'ER', 'WRONG ITEM', 'R', NULL);
