-- RADIOLOGY.

-- ---------------------------------------------------------------------------------------------------
-- The radiology results the ward-task lists read: one row per request with a result, per kind. ItemCode
-- is the exam of the kind's catalogue, RadiologistID a doctor (the sonologist for ultrasound).
-- ---------------------------------------------------------------------------------------------------

CREATE TABLE RADIOLOGY..tbXRResult (
    RequestNum     VARCHAR(20) PRIMARY KEY,
    IDNum          VARCHAR(20),
    ItemCode       VARCHAR(10),
    TransDate      DATETIME,
    ResultDate     DATETIME,
    RadiologistID  VARCHAR(10),
    Interpretation VARCHAR(4000)
);
CREATE INDEX ixXRResultVisit ON RADIOLOGY..tbXRResult (IDNum);

CREATE TABLE RADIOLOGY..tbUlResult (
    RequestNum     VARCHAR(20) PRIMARY KEY,
    IDNum          VARCHAR(20),
    ItemCode       VARCHAR(10),
    TransDate      DATETIME,
    ResultDate     DATETIME,
    RadiologistID  VARCHAR(10),
    Interpretation VARCHAR(4000)
);
CREATE INDEX ixUlResultVisit ON RADIOLOGY..tbUlResult (IDNum);

CREATE TABLE RADIOLOGY..tbCTResult (
    RequestNum     VARCHAR(20) PRIMARY KEY,
    IDNum          VARCHAR(20),
    ItemCode       VARCHAR(10),
    TransDate      DATETIME,
    ResultDate     DATETIME,
    RadiologistID  VARCHAR(10),
    Interpretation VARCHAR(4000)
);
CREATE INDEX ixCTResultVisit ON RADIOLOGY..tbCTResult (IDNum);
