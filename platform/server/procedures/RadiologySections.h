#pragma once

// A radiology section's results table, exam catalogue and revenue code, as the result procedures join
// them. Names in statements come from these only.
namespace server {

struct RadiologySection {
    const char* results;
    const char* catalogue;
    const char* code;
    const char* name;
    const char* revenue;
};

inline constexpr RadiologySection kXraySection{"RADIOLOGY..tbXRResult", "BUILD_FILE..tbCoXrayExam", "XrayExamID", "XrayExam", "XR"};
inline constexpr RadiologySection kUltrasoundSection{"RADIOLOGY..tbUlResult", "BUILD_FILE..tbCoUltraExam", "UltraExamID", "UltraExam", "US"};
inline constexpr RadiologySection kCTSection{"RADIOLOGY..tbCTResult", "BUILD_FILE..tbCoCTExam", "CTExamID", "CTExam", "CT"};

}  // namespace server
