#pragma once
#include <QString>
#include <array>
#include <optional>

// How the ER record window is laid out at a site and with the site's switches: captions, which
// disposition, classification and procedure options show, and the frames around them. A plain value,
// so the rules are tested per site and switch without a window; the window applies it when it loads.
namespace er_record {

struct LayoutSwitches {
    bool ShowReferredACC = false;
    bool ShowQ4VNNewERClass = false;
    bool ERAdmDcrDisposition = false;
    bool SearchReferred = false;
    bool NewPrecaution = false;
    bool UnlockDietRemarks = false;
    bool ERMustDiagnosis = false;
    bool ERMustComplaints = false;
};

struct OptionLook {
    QString caption;
    bool visible = true;
    bool enabled = true;
    // A moved option's place in its frame, in twips; nothing keeps the designed place.
    std::optional<int> top, left;
    int width = 0;  // twips; 0 keeps the designed width
};

inline constexpr int kCategories = 7;
inline constexpr int kERClasses = 14;
inline constexpr int kProcedures = 13;

struct RecordLayout {
    QString caption = QStringLiteral("Update Emergency Room Record ( Result Entry )");
    QString categoryFrame = QStringLiteral("Patient Category");
    bool categoryFrameVisible = true;
    QString classFrame = QStringLiteral("ER Classification");
    bool procedureFrameVisible = false;
    QString referredToFrame = QStringLiteral("Referred To / Remarks");
    bool findingsRequired = false;    // its caption red
    bool complaintsRequired = false;
    bool referralSearch = false;      // the "..." beside the referral hospital, the box narrower
    bool precautionTab = false;
    bool dietRemarksLocked = true;
    std::array<OptionLook, kCategories> category;
    std::array<OptionLook, kERClasses> erClass;
    std::array<OptionLook, kProcedures> procedure;
};

RecordLayout LayoutFor(const QString& site, const LayoutSwitches& switches);

}  // namespace er_record
