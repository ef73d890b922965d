-- Demo hospital: RADIOLOGY.

-- An x-ray result of the ER visit 2600001B, for its clinical summary.
INSERT INTO RADIOLOGY..tbXRResult (RequestNum, IDNum, ItemCode, TransDate, ResultDate, RadiologistID, Interpretation) VALUES
    ('XR260901', '2600001B', 'X001', DATEADD(mi, -45, GETDATE()), DATEADD(mi, -20, GETDATE()), 'D002', 'NO ACTIVE LUNG INFILTRATES. HEART IS NOT ENLARGED.');
