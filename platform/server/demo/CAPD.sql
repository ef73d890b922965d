-- Demo hospital: CAPD.

-- The dialysis solution issued under the Z-benefit package and case rate.
INSERT INTO CAPD..tbcapdware_Invent (ItemID, TransType, TransDate, Quantity) VALUES
    ('S0010', 'ZPACKAGE AND CASERATE', DATEADD(dd, -2, GETDATE()), 8);
