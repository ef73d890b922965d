#include "session/picklist/CodeLookups.h"

namespace session {

const CodeLookup& VesselLookup()
{
    static const CodeLookup lookup{
        "SearchVessel",
        "SELECT vesselcode,vesselname FROM BUILD_FILE..tbCoVessel WHERE vesselname like ? + '%' ORDER BY vesselname ASC",
        "vesselcode", "vesselname", DirectMatch::ExactlyOne, "Invalid code.", false, "Vessels",
        "SELECT vesselname,vesselcode FROM BUILD_FILE..tbCoVessel WHERE vesselname like ## + '%' ORDER BY vesselname ASC"};
    return lookup;
}

const CodeLookup& HospitalLookup()
{
    static const CodeLookup lookup{
        "SearchHospital",
        "SELECT HospitalID,HospitalName FROM BUILD_FILE..tbcoHospital where HospitalName like ? + '%'",
        "HospitalID", "HospitalName", DirectMatch::ExactlyOne, "No record found.", true, "Hospitals",
        "SELECT HospitalName,HospitalID FROM BUILD_FILE..tbcoHospital WHERE HospitalName like ## + '%' ORDER BY HospitalName"};
    return lookup;
}

const CodeLookup& MembershipLookup()
{
    static const CodeLookup lookup{
        "SearchMembership",
        "SELECT PHICDescription,PHICCode FROM MEDICARE..tbAdmPHICTable WHERE Status = 1 and PHICCode = ?",
        "PHICCode", "PHICDescription", DirectMatch::AnyRow, nullptr, true, "PHIC Membership",
        "SELECT PHICDescription,PHICCode FROM MEDICARE..tbAdmPHICTable WHERE Status = 1 and PHICDescription like '%' + ## + '%' "
        "ORDER BY PHICDescription"};
    return lookup;
}

const CodeLookup& PatientClassLookup()
{
    static const CodeLookup lookup{"SearchPatientClass", "Patient_Data..sp_Adm_PatientClass ?", "Code", "Description",
                                   DirectMatch::ExactlyOne, "Invalid code.", false, "Patient Class",
                                   "Patient_Data..sp_Adm_PatientClass ##"};
    return lookup;
}

const CodeLookup& AdmissionTypeLookup()
{
    static const CodeLookup lookup{"SearchAdmissionType", "Patient_Data..sp_Adm_SearchAdmissionType ?", "Code",
                                   "Description", DirectMatch::ExactlyOne, "Invalid code.", false, "Admission Types",
                                   "Patient_Data..sp_Adm_SearchAdmissionType ##"};
    return lookup;
}

const std::vector<const CodeLookup*>& AllCodeLookups()
{
    static const std::vector<const CodeLookup*> all = {&VesselLookup(), &HospitalLookup(), &MembershipLookup(),
                                                       &PatientClassLookup(), &AdmissionTypeLookup()};
    return all;
}

}  // namespace session
