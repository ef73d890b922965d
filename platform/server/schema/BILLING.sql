-- BILLING.

-- ---------------------------------------------------------------------------------------------------
-- Charges to in-patient and ER/out-patient accounts, cash assessments and accounts-receivable codes.
-- ---------------------------------------------------------------------------------------------------

-- One line per item charged to an admission (tbBillDailyBill) or to an ER or out-patient visit
-- (tbBillOPDailyOut); RefNum is the charge slip.
CREATE TABLE BILLING..tbBillDailyBill (
    IDNum     VARCHAR(20),
    RefNum    VARCHAR(20),
    RevenueID VARCHAR(5),
    ItemID    VARCHAR(20),
    Quantity  DECIMAL(12,4),
    Amount    MONEY,
    TransDate DATETIME,
    UserID    VARCHAR(20)
);
CREATE INDEX ixDailyBillRefNum ON BILLING..tbBillDailyBill (RefNum);
CREATE INDEX ixDailyBillIDNum ON BILLING..tbBillDailyBill (IDNum);
-- One posted line by its item, slip and department (what is left of it to revoke), without walking the
-- visit's other lines; the visit's list keeps the narrower index above, which gives its rows in posting order.
CREATE INDEX ixDailyBillVisitItem ON BILLING..tbBillDailyBill (IDNum, ItemID, RefNum, RevenueID);

-- Discharge orders billing gave back to the ER: who and why.
CREATE TABLE BILLING..tbBillRevokedHBPS (
    IDNum     VARCHAR(20),
    UserID    VARCHAR(20),
    Reason    VARCHAR(500),
    TransDate DATETIME
);
CREATE INDEX ixBillRevokedHBPSIDNum ON BILLING..tbBillRevokedHBPS (IDNum);
CREATE TABLE BILLING..tbBillOPDailyOut (
    IDNum     VARCHAR(20),
    RefNum    VARCHAR(20),
    RevenueID VARCHAR(5),
    ItemID    VARCHAR(20),
    Quantity  DECIMAL(12,4),
    Amount    MONEY,
    TransDate DATETIME,
    UserID    VARCHAR(20)
);
CREATE INDEX ixOPDailyOutRefNum ON BILLING..tbBillOPDailyOut (RefNum);
CREATE INDEX ixOPDailyOutIDNum ON BILLING..tbBillOPDailyOut (IDNum);
-- One posted line by its item, slip and department (what is left of it to revoke), without walking the
-- visit's other lines; the visit's list keeps the narrower index above, which gives its rows in posting order.
CREATE INDEX ixOPDailyOutVisitItem ON BILLING..tbBillOPDailyOut (IDNum, ItemID, RefNum, RevenueID);

-- Cash assessments: what a cash-basis patient (or a walk-in, IDNum 'CASH') is to pay before the service,
-- one row per line. RecordStatus is empty or NULL while the line stands, 'R' once revoked, 'G' once the
-- cashier gave it without a receipt; ORNumber is the receipt once paid. LineID is the key the lists show
-- and a revocation names.
CREATE TABLE BILLING..tbCashAssessment (
    LineID       INTEGER PRIMARY KEY AUTOINCREMENT,
    AssessNum    VARCHAR(20),
    IDNum        VARCHAR(20),
    HospNum      VARCHAR(20),
    PatientName  VARCHAR(100),
    RevenueID    VARCHAR(5),
    ItemID       VARCHAR(20),
    Description  VARCHAR(100),
    Quantity     DECIMAL(12,4),
    UnitPrice    MONEY,
    Amount       MONEY,
    TransDate    DATETIME,
    StationID    VARCHAR(10),
    UserID       VARCHAR(20),
    DoctorID     VARCHAR(20),
    DoctorName   VARCHAR(100),
    Remarks      VARCHAR(255),
    SpecimenID   VARCHAR(20),
    Workstation  VARCHAR(50),
    RecordStatus VARCHAR(1),
    ORNumber     VARCHAR(20),
    PaidDate     DATETIME,
    RevokeBy     VARCHAR(20),
    RevokeDate   DATETIME,
    RevokeReason VARCHAR(255)
);
CREATE INDEX ixCashAssessmentIDNum ON BILLING..tbCashAssessment (IDNum, TransDate);
CREATE INDEX ixCashAssessmentNum ON BILLING..tbCashAssessment (AssessNum);

-- The credit-memo advices of paid cash-assessment lines, one row per line advised: Status '2' while the
-- cashier has not processed it, '1' once processed.
CREATE TABLE BILLING..tbCashCMAdvise (
    CMAdviseNum VARCHAR(20),
    ORNumber    VARCHAR(20),
    RevenueID   VARCHAR(5),
    ItemID      VARCHAR(20),
    Status      VARCHAR(1)
);
CREATE INDEX ixCashCMAdviseOR ON BILLING..tbCashCMAdvise (ORNumber);

-- The accounts-receivable code of a department's transactions of one kind in one module.
CREATE TABLE BILLING..tbBillARCodes (
    RevenueID  VARCHAR(5),
    ModuleCode VARCHAR(5),
    TransType  VARCHAR(2),
    ARCode     VARCHAR(20)
);

-- Registration's unpaid-bill warning: what each finished account of a person still owes, as billing
-- keeps it (a credit is negative).
CREATE TABLE BILLING..tbOldAccountBalance (
    IDNum   VARCHAR(20),
    HospNum VARCHAR(20),
    Balance MONEY
);
CREATE INDEX ixOldAccountBalanceHospNum ON BILLING..tbOldAccountBalance (HospNum);

-- The person's CDF fund: what was put in (TransType 'F') and what bills used of it ('U').
CREATE TABLE BILLING..tbParsCDFTransaction (
    HospNum   VARCHAR(20),
    IDNum     VARCHAR(20),
    TransType VARCHAR(1),
    Amount    MONEY,
    TransDate DATETIME
);
CREATE INDEX ixParsCDFHospNum ON BILLING..tbParsCDFTransaction (HospNum);
-- What a charge line of Post Charges carries besides the amount: its description as the catalogue gave
-- it, the package it came from, the requesting doctor and the mark-up applied.
ALTER TABLE BILLING..tbBillOPDailyOut ADD Description VARCHAR(100);
ALTER TABLE BILLING..tbBillOPDailyOut ADD PackageID VARCHAR(10);
ALTER TABLE BILLING..tbBillOPDailyOut ADD DoctorID VARCHAR(10);
ALTER TABLE BILLING..tbBillOPDailyOut ADD MarkUp MONEY;
ALTER TABLE BILLING..tbBillDailyBill ADD Description VARCHAR(100);
ALTER TABLE BILLING..tbBillDailyBill ADD PackageID VARCHAR(10);
ALTER TABLE BILLING..tbBillDailyBill ADD DoctorID VARCHAR(10);
ALTER TABLE BILLING..tbBillDailyBill ADD MarkUp MONEY;
-- Who and where a charge line or its reversal belongs to: the patient and the patient's type, the room
-- and the posting station (for an admission the room, which billing bills by), and the line's
-- accounts-receivable code.
ALTER TABLE BILLING..tbBillOPDailyOut ADD HospNum VARCHAR(20);
ALTER TABLE BILLING..tbBillOPDailyOut ADD PatientType VARCHAR(2);
ALTER TABLE BILLING..tbBillOPDailyOut ADD RoomID VARCHAR(10);
ALTER TABLE BILLING..tbBillOPDailyOut ADD StationID VARCHAR(10);
ALTER TABLE BILLING..tbBillOPDailyOut ADD ARCode VARCHAR(20);
ALTER TABLE BILLING..tbBillDailyBill ADD HospNum VARCHAR(20);
ALTER TABLE BILLING..tbBillDailyBill ADD PatientType VARCHAR(2);
ALTER TABLE BILLING..tbBillDailyBill ADD RoomID VARCHAR(10);
ALTER TABLE BILLING..tbBillDailyBill ADD StationID VARCHAR(10);
ALTER TABLE BILLING..tbBillDailyBill ADD ARCode VARCHAR(20);

-- The counter of the ER's credit-memo advices: one row, the next advice number ("ER" and the value).
CREATE TABLE BILLING..tbAssessmentNum (
    CMAdvisenum INT
);
-- What an advice records of the paid line: its price, quantity and amount, the patient named on the
-- receipt, who advised it and when.
ALTER TABLE BILLING..tbCashCMAdvise ADD PatientName VARCHAR(100);
ALTER TABLE BILLING..tbCashCMAdvise ADD UnitPrice MONEY;
ALTER TABLE BILLING..tbCashCMAdvise ADD Quantity DECIMAL(12,4);
ALTER TABLE BILLING..tbCashCMAdvise ADD Amount MONEY;
ALTER TABLE BILLING..tbCashCMAdvise ADD UserID VARCHAR(20);
ALTER TABLE BILLING..tbCashCMAdvise ADD AdviseDate DATETIME;
-- The billing adjustments as billing's own statements name them: the rows the station's procedure writes,
-- with the reason a credit memo or a revocation was made.
CREATE VIEW BILLING..tbBillAdjustInfo AS SELECT AdjustID, IDNum, RevenueID, ItemID, Amount, SupervisorID, Quantity, RefNum, Remarks, TransDate, HostName FROM STATION..tbBillAdjustInfo;
-- What billing marks on a stay's bill lines: "P" on a doctor's line paid to the doctor (DrCr), "D" on a
-- line of the deductions' ledger group (LGRP).
ALTER TABLE BILLING..tbBillOPDailyOut ADD DrCr VARCHAR(1);
ALTER TABLE BILLING..tbBillOPDailyOut ADD LGRP VARCHAR(1);
ALTER TABLE BILLING..tbBillDailyBill ADD DrCr VARCHAR(1);
ALTER TABLE BILLING..tbBillDailyBill ADD LGRP VARCHAR(1);
-- What bills used of a person's CDF fund, one row per use (tbParsCDFTransaction keeps what was put in).
CREATE TABLE BILLING..tbParsCDFUtilized (
    HospNum   VARCHAR(20),
    IDNum     VARCHAR(20),
    Amount    MONEY,
    TransDate DATETIME
);
CREATE INDEX ixParsCDFUtilizedHospNum ON BILLING..tbParsCDFUtilized (HospNum);
-- The accounts billing has invoiced (to the guarantor or to accounts receivable): they take no late charges.
CREATE TABLE BILLING..tbBillInvoice (
    IDNum       VARCHAR(20),
    InvoiceNum  VARCHAR(20),
    InvoiceDate DATETIME
);
CREATE INDEX ixBillInvoiceIDNum ON BILLING..tbBillInvoice (IDNum);
