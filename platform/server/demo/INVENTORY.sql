-- Demo hospital: INVENTORY.

-- ---------------------------------------------------------------------------------------------------
-- The pharmacy's and central supply's items, with their stock and prices.
-- ---------------------------------------------------------------------------------------------------

INSERT INTO INVENTORY..tbInvLocation (LocationID, Location, InventoryType) VALUES
    ('20', 'PHARMACY', 'P'), ('21', 'CENTRAL SUPPLY', 'C');

INSERT INTO INVENTORY..tbInvClassification (ClassificationCode, Classification) VALUES
    ('AB', 'ANTIBIOTICS'), ('AN', 'ANALGESICS / ANTIPYRETICS'), ('CV', 'CARDIOVASCULAR'), ('GI', 'GASTROINTESTINAL'),
    ('RS', 'RESPIRATORY'), ('I', 'INTRAVENOUS FLUIDS');

INSERT INTO INVENTORY..tbInvGeneric (GenericID, GenericName, ClassificationCode) VALUES
    ('G001', 'PARACETAMOL', 'AN'), ('G002', 'AMOXICILLIN', 'AB'), ('G003', 'CEFTRIAXONE', 'AB'), ('G004', 'AMLODIPINE', 'CV'),
    ('G005', 'OMEPRAZOLE', 'GI'), ('G006', 'SALBUTAMOL', 'RS'), ('G007', 'SODIUM CHLORIDE 0.9%', 'I'),
    ('G008', 'LACTATED RINGER''S SOLUTION', 'I'), ('G009', 'KETOROLAC', 'AN');

INSERT INTO INVENTORY..tbInvMaster (ItemID, ItemName, Description, GenericID, Status, PNF, Unrestricted, Route) VALUES
    ('PH0001', 'BIOGESIC', '500 MG TABLET', 'G001', 0, 1, '1', 'ORAL'),
    ('PH0002', 'PARACETAMOL', '300 MG/2 ML AMPULE', 'G001', 0, 1, '1', 'IV'),
    ('PH0003', 'AMOXIL', '500 MG CAPSULE', 'G002', 0, 1, '1', 'ORAL'),
    ('PH0004', 'CEFTRIAXONE', '1 G VIAL', 'G003', 0, 1, '0', 'IV'),
    ('PH0005', 'NORVASC', '5 MG TABLET', 'G004', 0, 0, '1', 'ORAL'),
    ('PH0006', 'OMEPRAZOLE', '40 MG VIAL', 'G005', 0, 1, '1', 'IV'),
    ('PH0007', 'VENTOLIN', '2.5 MG/2.5 ML NEBULE', 'G006', 0, 1, '1', 'INHALATION'),
    ('PH0008', 'PLAIN NSS', '1 L BOTTLE', 'G007', 0, 1, '1', 'IV'),
    ('PH0009', 'LRS', '1 L BOTTLE', 'G008', 0, 1, '1', 'IV'),
    ('PH0010', 'KETOROLAC', '30 MG/ML AMPULE', 'G009', 0, 1, '1', 'IV'),
    ('PH0011', 'ANALGESIC OLD STOCK', '500 MG TABLET', 'G001', 1, 0, '1', 'ORAL'),
    ('CS0001', 'IV CANNULA', 'GAUGE 18', NULL, 0, NULL, '1', NULL),
    ('CS0002', 'IV CANNULA', 'GAUGE 22', NULL, 0, NULL, '1', NULL),
    ('CS0003', 'MACRODRIP IV SET', 'ADULT', NULL, 0, NULL, '1', NULL),
    ('CS0004', 'DISPOSABLE SYRINGE', '5 ML', NULL, 0, NULL, '1', NULL),
    ('CS0005', 'STERILE GAUZE', '4 X 4, PACK OF 10', NULL, 0, NULL, '1', NULL),
    ('CS0006', 'SUTURE, NYLON 3-0', 'WITH CUTTING NEEDLE', NULL, 0, NULL, '1', NULL),
    ('CS0007', 'EXAMINATION GLOVES', 'MEDIUM, PAIR', NULL, 0, NULL, '1', NULL);

INSERT INTO INVENTORY..tbInvStock (LocationID, ItemID, OnHand, SellingPriceIn, SellingPriceOut) VALUES
    ('20', 'PH0001', 2400, 4.50, 5.00), ('20', 'PH0002', 180, 85.00, 95.00), ('20', 'PH0003', 900, 12.00, 14.00),
    ('20', 'PH0004', 140, 420.00, 465.00), ('20', 'PH0005', 600, 18.00, 20.00), ('20', 'PH0006', 95, 310.00, 345.00),
    ('20', 'PH0007', 350, 28.00, 32.00), ('20', 'PH0008', 220, 95.00, 110.00), ('20', 'PH0009', 180, 105.00, 120.00),
    ('20', 'PH0010', 0, 75.00, 85.00), ('20', 'PH0011', 40, 3.00, 3.00),
    ('21', 'CS0001', 300, 55.00, 65.00), ('21', 'CS0002', 260, 55.00, 65.00), ('21', 'CS0003', 210, 120.00, 140.00),
    ('21', 'CS0004', 1500, 8.00, 10.00), ('21', 'CS0005', 800, 25.00, 30.00), ('21', 'CS0006', 120, 180.00, 210.00),
    ('21', 'CS0007', 2000, 12.00, 15.00);
