-- INVENTORY.

-- ---------------------------------------------------------------------------------------------------
-- Stock: items, locations, stock on hand, the stock card, packages, the inventory module's switches,
-- return requests to the pharmacy and the credit-memo lines staged for printing.
-- ---------------------------------------------------------------------------------------------------

-- Drugs and supplies. Status 0 is an active item, any other value an inactive one. PNF holds '1' for an
-- item on the national formulary, '0' otherwise. The price charged is the one of the location the item is
-- taken from (tbInvent); SellingPriceIn and SellingPriceOut here are the item's list prices.
CREATE TABLE INVENTORY..tbInvMaster (
    ItemID          VARCHAR(20) PRIMARY KEY,
    ItemName        VARCHAR(100),
    Description     VARCHAR(200),
    GenericID       VARCHAR(10),
    Route           VARCHAR(30),
    PNF             VARCHAR(5),
    Unrestricted    INT,
    SellingPriceIn  MONEY,
    SellingPriceOut MONEY,
    Status          INT DEFAULT 0,
    HighAlert       INT DEFAULT 0,
    Refrigerated    INT DEFAULT 0
);
CREATE INDEX ixInvMasterName ON INVENTORY..tbInvMaster (ItemName);

-- Stock locations: '20' the pharmacy, '21' central supply; InventoryType 'C' for central supply, 'P' for
-- a pharmacy.
CREATE TABLE INVENTORY..tbInvLocation (
    LocationID    VARCHAR(10) PRIMARY KEY,
    Location      VARCHAR(50),
    InventoryType VARCHAR(1)
);

-- Stock on hand of each item at each location (part of a box or bottle counts), with the item's selling
-- prices there: the in-patient and the out-patient price.
CREATE TABLE INVENTORY..tbInvent (
    LocationID      VARCHAR(10),
    ItemID          VARCHAR(20),
    OnHand          DECIMAL(12,4),
    SellingPriceIn  MONEY,
    SellingPriceOut MONEY,
    PRIMARY KEY (LocationID, ItemID)
);

-- Every movement of stock for a visit or an admission, numbered by the server: charges (TransType empty),
-- their revocations ('D', quantity and amount negated) and returns ('C', with the credit memo number).
-- RefNum is the charge slip (or other reference) of the movement; PackageID is tagged afterwards for
-- package lines.
CREATE TABLE INVENTORY..tbInvStockcard (
    SequenceNumber INTEGER PRIMARY KEY AUTOINCREMENT,
    HospNum        VARCHAR(20),
    IDNum          VARCHAR(20),
    ItemId         VARCHAR(20),
    LocationID     VARCHAR(10),
    RevenueID      VARCHAR(5),
    DepartmentID   VARCHAR(5),
    RefNum         VARCHAR(20),
    TransDate      DATETIME,
    TransType      VARCHAR(1),
    PatientType    VARCHAR(1),
    Quantity       DECIMAL(12,4),
    QuantityIssued DECIMAL(12,4),
    Amount         MONEY,
    CreditMemoNum  VARCHAR(20),
    PackageID      VARCHAR(10),
    DosageID       VARCHAR(20),
    DoctorID       VARCHAR(10),
    RoomID         VARCHAR(10),
    Remarks        VARCHAR(500),
    UserID         VARCHAR(20),
    ValidatedBy    VARCHAR(20)
);
-- A visit's item, and what one slip line still holds, read from the index alone (a return checks each line).
CREATE INDEX ixStockcardVisitItem ON INVENTORY..tbInvStockcard (IDNum, ItemId, RefNum, TransType, Quantity);
-- A slip's rows, and one item of a slip (its unit price, a package line) without walking the rest of the slip.
CREATE INDEX ixStockcardSlipItem ON INVENTORY..tbInvStockcard (RefNum, ItemId);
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
-- A return looks up the open requests of one slip line (never posted: the index passes over the posted
-- ones), and whether a credit memo number is taken.
CREATE INDEX ixPharmaCommunicationOpenLine ON INVENTORY..TBPHARMACOMMUNICATION (IDNum, ChargeSlip, ItemID, isPosted);
CREATE INDEX ixPharmaCommunicationCreditMemo ON INVENTORY..TBPHARMACOMMUNICATION (CreditMemo);

-- The lines of a credit memo staged by one user at one workstation for its slip, until the next one.
CREATE TABLE INVENTORY..tbPharmaCMPrint (
    UserID      VARCHAR(10),
    RefNum      VARCHAR(10),
    Description VARCHAR(90),
    Quantity    FLOAT,
    Amount      MONEY,
    ChargeSlip  VARCHAR(10),
    QtyIssued   INT,
    IDNum       VARCHAR(10),
    Workstation VARCHAR(50)
);
CREATE INDEX ixPharmaCMPrintUser ON INVENTORY..tbPharmaCMPrint (UserID, IDNum, RefNum);

-- ---------------------------------------------------------------------------------------------------
-- What the family's drug component reads besides the stock: the generic names with their
-- classifications, and its slip counters.
-- ---------------------------------------------------------------------------------------------------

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

-- The drug component's counters: the current credit memo and adjustment slip numbers.
CREATE TABLE INVENTORY..tbInvCounter (
    CounterName VARCHAR(20) PRIMARY KEY,
    LastNumber  INTEGER NOT NULL DEFAULT 1
);

-- The prices company accounts pay for drugs and supplies, per item and inventory location
-- (Inventory..sp_Get_CompanyPrice).
CREATE TABLE INVENTORY..tbInvCompanyPrice (
    ItemID       VARCHAR(20),
    LocationID   VARCHAR(5),
    CompanyPrice MONEY
);
CREATE INDEX ixInvCompanyPriceItem ON INVENTORY..tbInvCompanyPrice (ItemID, LocationID);
-- The lines of a package as the package list adds them to a charge slip.
CREATE TABLE INVENTORY..tbInvPackageItems (
    PackageID   VARCHAR(10),
    RevenueID   VARCHAR(5),
    ItemID      VARCHAR(20),
    Description VARCHAR(100),
    Quantity    DECIMAL(12,4),
    Amount      MONEY,
    DosageID    VARCHAR(10)
);
CREATE INDEX ixInvPackageItems ON INVENTORY..tbInvPackageItems (PackageID);

-- The central supply's oxygen tank readings: one row per reading of a tank of an oxygen item.
CREATE TABLE INVENTORY..tbCSROxygen (
    ItemID    VARCHAR(20),
    TankNum   VARCHAR(20),
    TransDate DATETIME,
    InitialR  DECIMAL(12,2),
    LastR     DECIMAL(12,2)
);
CREATE INDEX ixCSROxygenTank ON INVENTORY..tbCSROxygen (ItemID, TankNum, TransDate);
