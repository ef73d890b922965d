// The audit trail of the person's master data changed at registration.
#include <QLineEdit>
#include <algorithm>
#include <QRadioButton>

#include "components/personfinder/PersonFinder.h"
#include "registration/rules/DateRules.h"
#include "registration/window/frmRegister.h"
#include "session/core/ProgramState.h"
#include "session/shared/database/StationLog.h"

namespace {

// The remark word of each of the loaded master values, in their order.
const char* const kFieldWords[] = {"LASTNAME", "FIRSTNAME", "MIDDLENAME", "SEX", "BIRTHDATE", "CIVIL STATUS",
                                   "NATIONALITY", "RELIGION", "ZIP CODE", "BARANGAY", "STREET", "EMBARKED DATE",
                                   "DISEMBARKED DATE"};
constexpr int kMaskedDateFields[] = {4, 11, 12};

bool IsMaskedDate(int field)
{
    return std::find(std::begin(kMaskedDateFields), std::end(kMaskedDateFields), field) != std::end(kMaskedDateFields);
}

}  // namespace

void frmRegister::RememberLoadedMasterValues(const PersonFinder::PersonData& m, const QString& birthMask)
{
    // The names as the loader put them into their boxes; the embarkation dates come with the further
    // master information, and an empty masked date compares equal to none.
    LoadedMasterValues = {txtName[0]->text(),   txtName[1]->text(),  txtName[2]->text(), m.Sex,
                          birthMask,            m.CivilStatus.Code,  m.Nationality.Code, m.religion.Code,
                          m.Address.ZipCode,    m.Address.Barangay,  m.Address.HouseStreet, QString(), QString()};
}

void frmRegister::LogChangedMasterFields(const QString& employeeCode)
{
    // A new patient was never loaded, so nothing of theirs has changed: the clearing routine left every
    // loaded value empty and only the loaders fill them.
    const bool loaded = std::any_of(LoadedMasterValues.cbegin(), LoadedMasterValues.cend(),
                                    [](const QString& value) { return !value.isEmpty(); });
    if (!loaded)
        return;
    const QString sex = optSex[0]->isChecked() ? QStringLiteral("M") : optSex[1]->isChecked() ? QStringLiteral("F") : QString();
    const QStringList current = {txtName[0]->text(), txtName[1]->text(),  txtName[2]->text(),   sex,
                                 mskBirthDate->text(), txtCivil->text(),  txtNationality->text(), txtReligion->text(),
                                 txtTown->text(),      txtBarangay->text(), txtStreet->text(),    dtpEmbarkment->text(),
                                 dtpdisEmbarkment->text()};
    for (int field = 0; field < current.size(); ++field) {
        const QString loaded = LoadedMasterValues.value(field);
        if (current[field] == loaded)
            continue;
        // A masked date box shows an empty date in its own way ("  /  /    ", "__/__/____" or just the
        // separators); an empty date left empty is no change.
        if (IsMaskedDate(field) && registration::MaskedBoxEmpty(current[field]) && registration::MaskedBoxEmpty(loaded))
            continue;
        modGlobals::WriteStationLog(txtHospital[2]->text(),
                                    QStringLiteral("Updated ") + QLatin1String(kFieldWords[field]) + QStringLiteral(" from ") +
                                        loaded + QStringLiteral(" to ") + current[field],
                                    employeeCode, QStringLiteral("ER"));
    }
}
