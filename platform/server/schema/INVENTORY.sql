-- INVENTORY.

-- ---------------------------------------------------------------------------------------------------
-- Stock: items, locations, stock on hand, the stock card, packages, the inventory module's switches,
-- return requests to the pharmacy and the credit-memo lines staged for printing.
-- ---------------------------------------------------------------------------------------------------

-- Drugs and supplies. PNF holds '1' for an item on the national formulary, '0' otherwise.
CREATE TABLE INVENTORY..tbInvMaster (
    ItemID          VARCHAR(20) PRIMARY KEY,
    ItemName        VARCHAR(100),
    Description     VARCHAR(200),
    Route           VARCHAR(30),
    PNF             VARCHAR(5),
    Unrestricted    INT,
    SellingPriceIn  MONEY,
    SellingPriceOut MONEY,
    Status          VARCHAR(1) DEFAULT '1'
);

-- Stock locations; InventoryType 'C' for central supply, 'P' for a pharmacy.
CREATE TABLE INVENTORY..tbInvLocation (
    LocationID    VARCHAR(5) PRIMARY KEY,
    Location      VARCHAR(50),
    InventoryType VARCHAR(1)
);

-- Stock on hand of each item at each location; part of a box or bottle counts.
CREATE TABLE INVENTORY..tbInvent (
    LocationID VARCHAR(5),
    ItemID     VARCHAR(20),
    OnHand     DECIMAL(12,4)
);
CREATE INDEX ixInventLocationItem ON INVENTORY..tbInvent (LocationID, ItemID);

-- Every movement of stock, numbered by the server. RefNum is the charge slip (or other reference) of the
-- movement; a return carries its credit memo number.
CREATE TABLE INVENTORY..tbInvStockcard (
    SequenceNumber INTEGER PRIMARY KEY AUTOINCREMENT,
    IDNum          VARCHAR(20),
    ItemId         VARCHAR(20),
    LocationID     VARCHAR(5),
    RevenueID      VARCHAR(5),
    RefNum         VARCHAR(20),
    TransDate      DATETIME,
    Quantity       DECIMAL(12,4),
    Amount         MONEY,
    CreditMemoNum  VARCHAR(20),
    PackageID      VARCHAR(10),
    Remarks        VARCHAR(200),
    UserID         VARCHAR(20)
);
CREATE INDEX ixStockcardRefNum ON INVENTORY..tbInvStockcard (RefNum);
CREATE INDEX ixStockcardCreditMemo ON INVENTORY..tbInvStockcard (CreditMemoNum);

-- Packages of items with a price per rate class A to E.
CREATE TABLE INVENTORY..tbInvPackage (
    PackageID   VARCHAR(10) PRIMARY KEY,
    Description VARCHAR(100),
    RateA MONEY, RateB MONEY, RateC MONEY, RateD MONEY, RateE MONEY
);

-- The inventory module's numbered switches.
CREATE TABLE INVENTORY..tbInvSwitch (
    IDKey       VARCHAR(10) PRIMARY KEY,
    KeyValue    INT,
    Description VARCHAR(100)
);

-- Return requests to the pharmacy ('PC') and central supply ('CC'), one row per line. RecordStatus is
-- empty or NULL while pending, 'R' once revoked; isPosted stays NULL until the credit memo is posted.
CREATE TABLE INVENTORY..TBPHARMACOMMUNICATION (
    IDNum        VARCHAR(20),
    RevenueID    VARCHAR(5),
    ItemID       VARCHAR(20),
    ChargeSlip   VARCHAR(20),
    CreditMemo   VARCHAR(20),
    QtyIssued    DECIMAL(12,4),
    QtyReturned  DECIMAL(12,4),
    Amount       MONEY,
    RequestDate  DATETIME,
    UserID       VARCHAR(20),
    StationID    VARCHAR(10),
    Remarks      VARCHAR(200),
    RecordStatus VARCHAR(1),
    isPosted     INT
);
CREATE INDEX ixPharmaCommunicationIDNum ON INVENTORY..TBPHARMACOMMUNICATION (IDNum);

-- The lines of a credit memo staged by one user for its slip, until the user prints the next one.
CREATE TABLE INVENTORY..tbPharmaCMPrint (
    UserID      VARCHAR(10),
    RefNum      VARCHAR(10),
    Description VARCHAR(90),
    Quantity    FLOAT,
    Amount      MONEY,
    ChargeSlip  VARCHAR(10),
    QtyIssued   INT,
    IDNum       VARCHAR(10)
);
CREATE INDEX ixPharmaCMPrintUser ON INVENTORY..tbPharmaCMPrint (UserID, IDNum, RefNum);
