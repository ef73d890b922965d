-- PATIENT_DATA: patients, visits and the hospital's counters.
-- Written as the hospital server's tables: VARCHAR columns compare without regard to letter case.

-- The counters behind new ER admission numbers and ER register numbers.
CREATE TABLE PATIENT_DATA..tbERCounter (
    CounterName VARCHAR(20) PRIMARY KEY,
    LastNumber  INTEGER NOT NULL DEFAULT 0
);

-- The hospital settings row: the hospital's name, address and telephone, the client (site) name and the
-- hospital-wide settings. The program reads the first row only and never writes it.
CREATE TABLE PATIENT_DATA..tbHospitalInfo (
    Company                                        VARCHAR(100),
    Address1                                       VARCHAR(200),
    Bygeneric                                      BIT,
    MTSServerName                                  VARCHAR(50),
    IsNursePrint                                   BIT,
    PhoneNum                                       VARCHAR(50),
    ClientName                                     VARCHAR(20),
    IsLBDirectCharging                             BIT,
    IsXRDirectCharging                             BIT,
    IsUSDirectCharging                             BIT,
    IsCTDirectCharging                             BIT,
    IsHSDirectCharging                             BIT,
    IsShowAmount                                   BIT,
    IsPrintChargeSlip                              BIT,
    IsShowERDischargeNotice                        BIT,
    IsAllowSupervisorCodeForCancellationOfCharges  BIT,
    IsAllowEntryOfReasonForCancellation            BIT,
    PSIOxygenComputationType                       SMALLINT,
    IsAllowERPastHistoryFreeTextTyping             BIT,
    isstat                                         BIT,
    CashStatRate                                   FLOAT,
    chargeStatRate                                 FLOAT,
    AllowZeroOnHand                                BIT,
    isShowERBuildFile                              BIT,
    IsShowSOP                                      BIT,
    IsListCost                                     BIT,
    isMarkUp                                       BIT,
    isAllowERRevoke                                BIT,
    isAllowERPostChargesIfCashBasis                BIT,
    isAllowERCashIfPostCharge                      BIT,
    isCompanyPrice                                 BIT,
    isAllowEditAmount                              BIT,
    IsTesnova                                      BIT,
    blnRequireRadioReason                          BIT,
    ERRevokeOtherStation                           BIT,
    IsAllowPostReturnMedicinesInER                 BIT,
    AllowZeroMD                                    BIT,
    VSAllowINC                                     BIT,
    isORTechPrint                                  BIT,
    Seafarer                                       BIT,
    MultipleDxNurseCaseRate                        BIT,
    UseICDNurseDischarge                           BIT,
    IsAutoSavingOfDischargeOrderDateTime           BIT,
    ERClearFinalDiag                               BIT,
    RequireCaseRateTag                             BIT,
    RequireNurseMedicalFee                         BIT,
    IsAllowBillingCheckListEntry                   BIT
);

-- VA mark-ups that PATIENT_DATA.dbo.fn_GetVAMarkUp answers, by patient type ('I'/'O'), kind ('PRC'/'INV') and item ('' for the whole kind).
CREATE TABLE PATIENT_DATA..tbVAMarkUp (
    PatientType VARCHAR(1),
    ItemKind    VARCHAR(3),
    ItemID      VARCHAR(20),
    MarkUp      DECIMAL(9,4)
);
