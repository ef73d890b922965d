// The rate, catalogue and stock look-ups and the two credit-memo commands, with what each asks, answers
// when nothing is found, and does on an error.
#include "session/checks/CheckRules.h"

namespace modGlobals::checks {

const QList<CheckDef>& PriceAndStockLookups()
{
    using enum Source;
    using enum OnError;
    static const QList<CheckDef> table = {
        // Rate classes and rates.
        {"GetRoomClassification", Procedure, "STATION..sp_Nurse_Get_RoomClassification", "", Caller},
        {"GetPatientRateClass", Procedure, "STATION..sp_Nurse_Get_PatientType", "A", Caller},
        // A price that cannot be read is told to the user, never taken as a price of 0 in silence.
        {"GetRateByClass", Procedure, "Station..Nurse_GetRateByClass", "0", Box},
        {"GetHMORateByClass", Procedure, "Station..Nurse_GetHMORateByClass", "0", Box},
        {"GetPackageRate", Statement, "SELECT RateA, RateB, RateC, RateD, RateE FROM INVENTORY..tbInvPackage WHERE packageid = ?",
         "", Caller},
        // A fee that cannot be read is told to the user, never added as 0 in silence.
        {"GetPFAmountByClass", Procedure, "Station..Nurse_GetPFAmountByClass", "0", Box},
        {"GetDoctorRate", Procedure, "STATION..sp_Nurse_Get_Doctors_Rate", "0", Caller},
        {"DoctorHasBillRate", Statement,
         "SELECT TOP 1 1 FROM BUILD_FILE..tbCoDoctorBill WHERE DoctorID = ? AND Status = 1 AND Amount > 0", "False", Caller},
        {"GetVAMarkUp", Statement, "SELECT PATIENT_DATA.dbo.fn_GetVAMarkUp(?, ?, ?) AS MarkUp", "0", Box},
        {"GetARCode", Procedure, "STATION..sp_Get_ARCodes", "", Caller},
        // Catalogue checks and texts.
        {"DoctorExists", Statement, "SELECT TOP 1 1 FROM BUILD_FILE..tbCoDoctor WHERE DoctorID = ?", "False", Caller},
        {"ServiceExists", Statement, "SELECT TOP 1 1 FROM BUILD_FILE..tbcoservice WHERE ServiceID = ?", "False", Caller},
        {"ChiefComplaintExists", Statement, "SELECT TOP 1 1 FROM BUILD_FILE..tbcoChiefComplaint WHERE ChiefComplaintID = ?",
         "False", Silent},
        {"GetChiefComplaintText", Statement,
         "SELECT TOP 1 ChiefComplaint FROM Build_File..tbCoChiefComplaint WHERE ChiefComplaintID = ?", "", Box},
        // The person's coded data: a check that cannot ask tells the user and answers "not found", so the
        // registration's message about an invalid code follows.
        {"CivilStatusExists", Statement, "SELECT TOP 1 1 FROM BUILD_FILE..tbCoCivilStatus WHERE CivilStatusID = ?", "False",
         Box},
        {"NationalityExists", Statement, "SELECT TOP 1 1 FROM BUILD_FILE..tbCoNationality WHERE NationalityID = ?", "False",
         Box},
        {"ReligionExists", Statement, "SELECT TOP 1 1 FROM BUILD_FILE..tbCoReligion WHERE ReligionID = ?", "False", Box},
        {"ZipCodeExists", Statement, "SELECT TOP 1 1 FROM BUILD_FILE..tbCoAddress WHERE ZipCode = ?", "False", Box},
        {"IsPRCExpired", Procedure, "STATION..checkIfExpiredPRC", "False", Box},
        {"IsORProcedureRevenue", Statement,
         "SELECT ISNULL(SectionID, '') AS SectionID FROM Build_File..tbCoOtherRevenue WHERE Othersectionid = 'OR' "
         "AND OtherRevenueID = ?",
         "False", Caller},
        {"IsERProcedureRevenue", Statement,
         "SELECT ISNULL(SectionID, '') AS SectionID FROM Build_File..tbCoOtherRevenue WHERE Othersectionid = 'ER' "
         "AND OtherRevenueID = ?",
         "False", Caller},
        {"IsPharmacyStockRevenue", Statement,
         "SELECT 1 FROM BUILD_FILE..tbCoRevenueCode WHERE RevenueID = ? AND StockCardRevenueID = 'PH'", "False", Box},
        {"GetRevenueLocation", Statement,
         "SELECT ISNULL(LocationID, '') AS LocationID FROM BUILD_FILE..tbCoRevenueCode WHERE revenueid = ?", "False", Box},
        {"GetStationOfRoom", Statement, "SELECT TOP 1 STATIONID FROM BUILD_FILE..TBCOROOM WHERE ROOMID = ?", "", Caller},
        // Stock.
        {"GetDrugOnHand", Procedure, "INVENTORY..Drug_Invent", "0", Caller},
        {"GetLocationInventoryType", Statement,
         "SELECT ISNULL(InventoryType, '') AS InventoryType FROM INVENTORY..tbInvLocation WHERE LocationID = ?", "", Caller},
        {"IsPNFItem", Procedure, "Station..CheckIfPNF", "False", Box},
        {"GetItemPNF", Statement, "SELECT PNF FROM INVENTORY..tbInvMaster WHERE ItemID = ?", "False", Box},
        {"IsInventorySwitch89On", Statement,
         "SELECT ISNULL(KeyValue, 0) AS KeyValue FROM INVENTORY..tbInvSwitch WHERE IDKey = '89'", "False", Caller},
        {"IsZPackageCaseRateItem", Statement,
         "SELECT 1 FROM capd..tbcapdware_Invent WHERE TransType = 'ZPACKAGE AND CASERATE' AND ItemID = ?", "False", Box},
        // Reference and credit-memo numbers in use.
        {"RefNumExists", Statement,
         "SELECT Refnum FROM BILLING..tbBillDailyBill WHERE Refnum = ? UNION ALL "
         "SELECT Refnum FROM BILLING..tbBillOPDailyOut WHERE Refnum = ? UNION ALL "
         "SELECT Refnum FROM INVENTORY..tbInvStockcard WHERE Refnum = ?",
         "False", Caller},
        {"RefNumItemExists", Statement,
         "SELECT Refnum FROM BILLING..tbBillDailyBill WHERE Refnum = ? AND ItemID = ? UNION ALL "
         "SELECT Refnum FROM BILLING..tbBillOPDailyOut WHERE Refnum = ? AND ItemID = ? UNION ALL "
         "SELECT Refnum FROM INVENTORY..tbInvStockcard WHERE Refnum = ? AND ItemID = ?",
         "False", Box},
        {"CreditMemoNumExists", Statement, "SELECT IdNum FROM INVENTORY..tbInvStockCard WHERE CreditMemoNum = ?", "False",
         Caller},
        // The credit-memo lines a user stages for a return's slip.
        {"PharmacyEraseCreditMemo", Procedure, "Inventory.dbo.Pharma_EraseCM", "nothing", Caller},
        {"PharmacyAppendCreditMemo", Procedure, "Inventory.dbo.Pharma_AppendCM", "nothing", Caller},
    };
    return table;
}

}  // namespace modGlobals::checks
