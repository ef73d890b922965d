#pragma once
#include <QString>

// The patient and visit tables the registration writes its boxes to, named once.
namespace registration::data {

inline const QString kMasterTable = QStringLiteral("PATIENT_DATA..tbMaster");
inline const QString kMaster2Table = QStringLiteral("PATIENT_DATA..tbMaster2");
inline const QString kOutPatientTable = QStringLiteral("PATIENT_DATA..tbOutPatient");
inline const QString kHistoryTable = QStringLiteral("PATIENT_DATA..tbOutPatientHistory");
inline const QString kErMasterTable = QStringLiteral("PATIENT_DATA..tbERMaster");

}  // namespace registration::data
