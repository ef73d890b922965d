#include "er_record/record/RecordLayout.h"

#include "er_record/record/DispositionLetters.h"

namespace er_record {

namespace {

constexpr const char* kCategoryCaptions[kCategories] = {
    "Consultation", "D.O.A / Natural Death", "For Admission", "DAMA/HAMA", "Absconded", "Referred", "Died"};

constexpr const char* kClassCaptions[kERClasses] = {
    "Adm. and Dcr. at ER", "Stayed > 24 hrs.", "Expired", "HEMO", "CIPD", "CAPD", "APD",
    "Referred", "Sent Home", "ESRD", "Referred to ACC", "Out When Called", "Refused Adm.", "HAMA"};

constexpr const char* kProcedureCaptions[kProcedures] = {
    "Adm. and Dcr. at ER", "Stayed > 24 hrs.", "Expired", "HEMO", "CIPD", "CAPD", "APD",
    "Reffered", "Sent Home", "ESRD", "Transfered", "Stayed < 24 hrs.", "OTHERS"};

constexpr const char* kBRLOClassCaptions[8] = {
    "Discharged/Sent Home", "D.O.A", "For Admission", "Absconded", "Dialysis Sorvel Program", "Expired",
    "DAMA/HAMA", "Referred/Transferred"};

OptionLook Look(const char* caption, bool visible, bool enabled = true)
{
    OptionLook look;
    look.caption = QString::fromLatin1(caption);
    look.visible = visible;
    look.enabled = enabled;
    return look;
}

RecordLayout Designed()
{
    RecordLayout layout;
    for (int i = 0; i < kCategories; ++i)
        layout.category[i] = Look(kCategoryCaptions[i], i != 5);
    for (int i = 0; i < kERClasses; ++i)
        layout.erClass[i] = Look(kClassCaptions[i], i <= 9);
    for (int i = 0; i < kProcedures; ++i) {
        const bool offered = (i >= 3 && i <= 6) || i == 12;
        layout.procedure[i] = Look(kProcedureCaptions[i], offered, offered);
    }
    return layout;
}

}  // namespace

RecordLayout LayoutFor(const QString& site, const LayoutSwitches& switches)
{
    RecordLayout layout = Designed();
    auto& cls = layout.erClass;
    auto& cat = layout.category;
    const bool vq = site == QLatin1String("VQ");

    if (vq) {
        layout.referredToFrame = QStringLiteral("Referred To");
        layout.categoryFrame = QStringLiteral("Disposition");
        layout.classFrame = QStringLiteral("Condition on Discharge");
        cat[0].caption = QStringLiteral("Home");
        cat[1].caption = QStringLiteral("Transferred");
        cat[5].visible = true;
        cls[9].caption = QStringLiteral("Transferred");
        cls[6].caption = QStringLiteral("Improved");
        for (int i = 2; i < kERClasses; ++i)
            cls[i].visible = false;
        cls[0].caption = QStringLiteral("Improved");
        cls[1].caption = QStringLiteral("Died");
    }
    if (site == QLatin1String("NYBOR"))
        layout.caption = QStringLiteral("Update Discharge Status");
    layout.findingsRequired = switches.ERMustDiagnosis;
    layout.complaintsRequired = switches.ERMustComplaints;

    if (!DispositionOnERClass(site)) {
        cls[10].visible = switches.ShowReferredACC;
        for (int i = 11; i <= 13; ++i)
            cls[i].visible = switches.ShowQ4VNNewERClass;
    } else {
        layout.classFrame = QStringLiteral("ER Patient Disposition");
        layout.categoryFrameVisible = false;
        layout.procedureFrameVisible = true;
        for (int i : {8, 9, 11, 12, 13})
            cls[i].visible = false;
        for (int i = 0; i < 8; ++i)
            cls[i].caption = QString::fromLatin1(kBRLOClassCaptions[i]);
    }
    if (site == QLatin1String("PRUNT")) {
        cls[1].caption = QStringLiteral("Absconded");
        cls[6].caption = QStringLiteral("THOC");
        for (int i : {3, 4, 5, 9, 10, 11, 13})
            cls[i].visible = false;
        cls[12].visible = true;
        cls[7].top = 270;
        cls[7].left = 2490;
        cls[12].top = 502;
        cls[12].left = 2490;
    }
    if (switches.ERAdmDcrDisposition) {
        cat[5].visible = true;
        cat[5].caption = QStringLiteral("THOC");
    }
    if (site == QLatin1String("TOVE")) {
        cat[3].caption = QStringLiteral("Minor OR");
        cls[4].caption = QStringLiteral("To OR");
        cls[4].width = 3000;
    }

    layout.referralSearch = switches.SearchReferred;
    layout.precautionTab = switches.NewPrecaution;
    layout.dietRemarksLocked = !switches.UnlockDietRemarks;
    return layout;
}

}  // namespace er_record
