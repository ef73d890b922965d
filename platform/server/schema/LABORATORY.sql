-- LABORATORY.

-- ---------------------------------------------------------------------------------------------------
-- The laboratory results the ward-task lists read.
-- ---------------------------------------------------------------------------------------------------

-- The laboratory's sections (the LabSectionID of BUILD_FILE..tbCoLabExam).
CREATE TABLE LABORATORY..tbLabSection (
    SectionID   VARCHAR(10) PRIMARY KEY,
    SectionName VARCHAR(50)
);

-- One row per laboratory request with a result; Reference is the charge slip the exam was charged on.
CREATE TABLE LABORATORY..tbLabResult (
    RequestNum VARCHAR(20) PRIMARY KEY,
    IDNum      VARCHAR(20),
    LabExamID  VARCHAR(10),
    ResultDate DATETIME,
    Reference  VARCHAR(20)
);
CREATE INDEX ixLabResultVisit ON LABORATORY..tbLabResult (IDNum);
