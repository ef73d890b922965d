-- Demo hospital: LABORATORY.

-- The laboratory's sections.
INSERT INTO LABORATORY..tbLabSection (SectionID, SectionName) VALUES
    ('HEMA', 'HEMATOLOGY'), ('CM', 'CLINICAL MICROSCOPY'), ('CHEM', 'CLINICAL CHEMISTRY'), ('SERO', 'SEROLOGY'),
    ('BB', 'BLOOD BANK'), ('MICRO', 'MICROBIOLOGY');
