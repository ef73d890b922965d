-- INVENTORY.

-- ---------------------------------------------------------------------------------------------------
-- The drug and supply items that the family's drug component and item lists read, and its stock card.
-- ---------------------------------------------------------------------------------------------------

-- Inventory locations: '20' the pharmacy, '21' central supply; InventoryType 'C' marks a central-supply
-- location, any other a pharmacy one.
CREATE TABLE INVENTORY..tbInvLocation (
    LocationID    VARCHAR(10) PRIMARY KEY,
    Location      VARCHAR(50),
    InventoryType VARCHAR(1)
);

-- Drug classifications, and the generic names filed under them.
CREATE TABLE INVENTORY..tbInvClassification (
    ClassificationCode VARCHAR(10) PRIMARY KEY,
    Classification     VARCHAR(100)
);

CREATE TABLE INVENTORY..tbInvGeneric (
    GenericID          VARCHAR(10) PRIMARY KEY,
    GenericName        VARCHAR(100),
    ClassificationCode VARCHAR(10)
);
CREATE INDEX ixGenericName ON INVENTORY..tbInvGeneric (GenericName);

-- The items: medicines and supplies. Status 0 is an active item, any other value an inactive one;
-- PNF marks a medicine of the national formulary.
CREATE TABLE INVENTORY..tbInvMaster (
    ItemID       VARCHAR(20) PRIMARY KEY,
    ItemName     VARCHAR(100),
    Description  VARCHAR(200),
    GenericID    VARCHAR(10),
    Status       INT DEFAULT 0,
    PNF          BIT,
    Unrestricted VARCHAR(1),
    Route        VARCHAR(30)
);
CREATE INDEX ixInvMasterName ON INVENTORY..tbInvMaster (ItemName);

-- An item's stock and selling prices at one location (the in-patient and the out-patient price).
CREATE TABLE INVENTORY..tbInvStock (
    LocationID      VARCHAR(10),
    ItemID          VARCHAR(20),
    OnHand          FLOAT,
    SellingPriceIn  MONEY,
    SellingPriceOut MONEY,
    PRIMARY KEY (LocationID, ItemID)
);

-- One row per stock movement of an item for a visit or an admission, as the drug component posts it:
-- charges (TransType empty), their revocations ('D', quantity and amount negated) and returns ('C', with
-- the credit memo number). RefNum is the charge slip; PackageID is tagged afterwards for package lines.
CREATE TABLE INVENTORY..tbInvStockcard (
    SequenceNumber INTEGER PRIMARY KEY AUTOINCREMENT,
    HospNum        VARCHAR(20),
    IDNum          VARCHAR(20),
    ItemId         VARCHAR(20),
    TransDate      DATETIME,
    RefNum         VARCHAR(20),
    Quantity       FLOAT,
    QuantityIssued FLOAT,
    Amount         MONEY,
    UserID         VARCHAR(20),
    DosageID       VARCHAR(20),
    DoctorID       VARCHAR(10),
    LocationID     VARCHAR(10),
    RoomID         VARCHAR(10),
    RevenueID      VARCHAR(5),
    DepartmentID   VARCHAR(5),
    TransType      VARCHAR(1),
    PatientType    VARCHAR(1),
    CreditMemoNum  VARCHAR(20),
    ValidatedBy    VARCHAR(20),
    PackageID      VARCHAR(10),
    Remarks        VARCHAR(500)
);
CREATE INDEX ixStockcardVisit ON INVENTORY..tbInvStockcard (IDNum, ItemId);
CREATE INDEX ixStockcardRefNum ON INVENTORY..tbInvStockcard (RefNum);
CREATE INDEX ixStockcardCreditMemo ON INVENTORY..tbInvStockcard (CreditMemoNum);

-- The drug component's counters: the current credit memo and adjustment slip numbers.
CREATE TABLE INVENTORY..tbInvCounter (
    CounterName VARCHAR(20) PRIMARY KEY,
    LastNumber  INTEGER NOT NULL DEFAULT 1
);
