-- CAPD.

-- Transactions of the dialysis unit's stock, by kind (TransType).
CREATE TABLE CAPD..tbcapdware_Invent (
    ItemID    VARCHAR(20),
    TransType VARCHAR(50),
    TransDate DATETIME,
    Quantity  DECIMAL(12,4)
);
