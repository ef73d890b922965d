// The registration's extra fields: loaders and savers of the columns stored one at a time, the person's
// further master data, and the site panel that goes through the server's SaveAdditionalInformation.
//
// The savers run inside the save's transaction and let every error reach the save, which rolls the whole
// registration back: a registration committed without part of what the clerk entered would be reported
// as saved while the extras were lost.
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QtDebug>
#include <stdexcept>

#include "components/personfinder/PersonFinder.h"
#include "platform/ui/CheckBoxValue.h"
#include "platform/ui/OptionButtons.h"
#include "platform/ui/WindowHelpers.h"
#include "registration/data/ExtrasData.h"
#include "registration/data/RegistrationData.h"
#include "registration/rules/DateRules.h"
#include "registration/window/frmRegister.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/shared/database/ServerClockHelpers.h"
#include "session/settings/clsParameters.h"

using namespace registration::data;

namespace {

const QString kEmptyMemberDate = QStringLiteral("__/__/____");
constexpr int kEmbarkedDate = 11;
constexpr int kDisembarkedDate = 12;

QString BoxText(const frmRegister& window, const QString& name)
{
    QObject* box = window.Control(name);
    if (auto* line = qobject_cast<QLineEdit*>(box))
        return line->text();
    if (auto* text = qobject_cast<QPlainTextEdit*>(box))
        return text->toPlainText();
    throw std::logic_error(("The registration window has no text box " + name).toStdString());
}

void SetBoxText(frmRegister& window, const QString& name, const QString& value)
{
    QObject* box = window.Control(name);
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->setText(value);
    else if (auto* text = qobject_cast<QPlainTextEdit*>(box))
        text->setPlainText(value);
    else
        throw std::logic_error(("The registration window has no text box " + name).toStdString());
}

// The boxes' texts into the columns the table names for them.
void FillBoxes(frmRegister& window, const QList<ExtraColumn>& columns, const QString& key)
{
    if (const auto texts = ReadExtraTexts(columns, key)) {
        for (int i = 0; i < columns.size(); ++i)
            SetBoxText(window, columns[i].box, texts->at(i));
    }
}

QVariantList BoxTexts(const frmRegister& window, const QList<ExtraColumn>& columns)
{
    QVariantList values;
    for (const ExtraColumn& column : columns)
        values.append(BoxText(window, column.box));
    return values;
}

QStringList WriteBoxes(const frmRegister& window, const QList<ExtraColumn>& columns, const QString& hospNum, const QString& idNum)
{
    return WriteExtraValues(columns, BoxTexts(window, columns), hospNum, idNum);
}

template <std::size_t N>
int ChosenIndex(QRadioButton* const (&options)[N])
{
    for (std::size_t i = 0; i < N; ++i) {
        if (options[i]->isChecked())
            return int(i);
    }
    return -1;
}

// "1" chooses the first of a Yes/No pair, "0" the second; any other value leaves them.
void ChooseYesNo(QRadioButton* const (&pair)[2], const QString& flag)
{
    if (flag == QLatin1String("1"))
        pair[0]->setChecked(true);
    else if (flag == QLatin1String("0"))
        pair[1]->setChecked(true);
}

// A masked member date as the server takes it: NULL while the box is empty. A box that holds digits but
// no date is refused, as the server refuses such a date.
QVariant MemberDate(const QLineEdit& box, const char* caption)
{
    if (registration::MaskedBoxEmpty(box.text()))
        return QVariant(QMetaType::fromType<QDate>());
    if (const auto date = registration::MaskedDate(box.text(), u'/'))
        return *date;
    throw std::runtime_error(QStringLiteral("%1 \"%2\" is not a date.").arg(QLatin1String(caption), box.text()).toStdString());
}

void SetMemberDate(QLineEdit& box, const QDateTime& value)
{
    box.setText(registration::MaskedDateText(value.date(), kEmptyMemberDate));
}

// The Yes/No pairs of the additional-information panel, each kept as a 1/0 flag of the visit; a pair with
// neither chosen leaves its column as it is.
struct YesNoFlag {
    QRadioButton* (frmRegister::*pair)[2];
    VisitTable table;
    const char* column;
    bool (session::clsParameters::*onlyWith)() const = nullptr;
};

const YesNoFlag kYesNoFlags[] = {
    {&frmRegister::optPWD, VisitTable::ErMaster, "isPWD"},
    {&frmRegister::optAddMedLegal, VisitTable::History, "hasMedicoLegal"},
    {&frmRegister::optCase, VisitTable::ErMaster, "isEmergencyCase"},
    {&frmRegister::optVehicular, VisitTable::History, "isVehicular", &session::clsParameters::VehicularAccident},
};

bool FlagApplies(const YesNoFlag& flag)
{
    return !flag.onlyWith || (session::Switches().*flag.onlyWith)();
}

}  // namespace

// The parts of the record, named as the window captions them, for the save's message.
const QString frmRegister::kRegistrationPart = QStringLiteral("Registration");
const QString frmRegister::kDependentsPart = QStringLiteral("Dependents");
const QString frmRegister::kOtherMasterInfoPart = QStringLiteral("Other Information (mobile, e-mail, employment, PhilHealth, HMO)");
const QString frmRegister::kPhilHealthPinPart = QStringLiteral("Patient's PIN");
const QString frmRegister::kPhilHealthVisitPart = QStringLiteral("c/o PHIC No. and Membership");
const QString frmRegister::kEducationPart = QStringLiteral("Educational Attainment");
const QString frmRegister::kOxygenAndWaistPart = QStringLiteral("O2 Sat. and Waist");
const QString frmRegister::kAdmittingDiagnosisPart = QStringLiteral("Admitting Diagnosis");
const QString frmRegister::kWorkingDiagnosisPart = QStringLiteral("Working Diagnosis");
const QString frmRegister::kAdditionalERInfoPart = QStringLiteral("Additional ER Information");

void frmRegister::LoadPhilHealthNumbers()
{
    Unread.Read(kPhilHealthPinPart, [&] {
        if (const auto number = PhilHealthNumber(PatientHospNum))
            txtPHIC->setText(*number);
    });
    Unread.Read(kPhilHealthVisitPart, [&] {
        if (const auto visit = VisitPhilHealthOf(txtHospital[2]->text().trimmed())) {
            txtCareOffPHIC->setText(visit->careOffNumber);
            txtMembership->setText(visit->membership);
            lblMembership->setText(visit->membershipDescription);
        }
    });
    const QString pin = txtPHIC->text().trimmed();
    if (pin.isEmpty())
        return;
    optCareOff[txtCareOffPHIC->text().trimmed() == pin ? 0 : 1]->setChecked(true);
}

void frmRegister::LoadEducationalAttainment()
{
    // Told like every other failed read: the save leaves the stored education as it is.
    Unread.Read(kEducationPart, [&] { FillBoxes(*this, kEducationalAttainment, PatientHospNum); });
}

void frmRegister::LoadMSSInfo()
{
    auto& app = session::App();
    if (app.site.SiteCode != QLatin1String("BRLO"))
        return;
    try {
        const auto mss = MssInfoOf(txtHospital[0]->text());
        if (!mss)
            return;
        modGlobals::RefreshServerDate();
        if (mss->expiry.isValid()) {
            // An expired discount shows in purple, so the clerk does not give it.
            const bool expired = app.session.ServerNow.date() > mss->expiry;
            QPalette palette = lblMSSNum[1]->palette();
            palette.setColor(QPalette::WindowText, expired ? QColor(192, 0, 192) : QColor(Qt::black));
            lblMSSNum[1]->setPalette(palette);
        }
        lblMSSNum[0]->setText(QStringLiteral("MSS No.: ") + mss->number);
        lblMSSNum[1]->setText(QStringLiteral("MSS Expiry: ") +
                              (mss->expiry.isValid() ? mss->expiry.toString(QStringLiteral("MM/dd/yyyy")) : QString()));
    } catch (const std::exception& error) {
        qWarning("MSS classification not loaded: %s", error.what());
    }
}

void frmRegister::LoadOxygenAndWaist()
{
    Unread.Read(kOxygenAndWaistPart, [&] { FillBoxes(*this, kOxygenAndWaist, txtHospital[2]->text().trimmed()); });
}

void frmRegister::LoadAdmittingDiagnosis()
{
    Unread.Read(kAdmittingDiagnosisPart, [&] { FillBoxes(*this, kAdmittingDiagnosis, txtHospital[2]->text().trimmed()); });
}

void frmRegister::LoadWorkingDiagnosis()
{
    Unread.Read(kWorkingDiagnosisPart, [&] { FillBoxes(*this, kWorkingDiagnosis, txtHospital[2]->text().trimmed()); });
}

void frmRegister::LoadPwdCard(const QString& hospNum)
{
    const auto card = PwdCardNumber(hospNum);
    if (!card)
        return;
    txtPWDCard->setText(*card);
    if (!card->isEmpty())
        optPWDCard[0]->setChecked(true);
    else if (optPWD[0]->isChecked())
        optPWDCard[1]->setChecked(true);
}

void frmRegister::LoadAdditionalERInfo()
{
    Unread.Read(kAdditionalERInfoPart, [&] {
        const QString visit = txtHospital[2]->text().trimmed();
        for (const YesNoFlag& flag : kYesNoFlags) {
            if (!FlagApplies(flag))
                continue;
            if (const auto value = ReadVisitColumn(flag.table, QLatin1String(flag.column), visit))
                ChooseYesNo(this->*flag.pair, *value);
        }
        if (const auto arrival = ReadVisitColumn(VisitTable::ErMaster, QStringLiteral("ArrivalCondition"), visit)) {
            bool number = false;
            const int index = arrival->toInt(&number);
            if (number && index >= 0 && index < int(std::size(optArrivalCondition)))
                optArrivalCondition[index]->setChecked(true);
        }
        LoadPwdCard(txtHospital[0]->text().trimmed());
        if (session::Switches().TimeSeenArrived()) {
            if (const auto times = ArrivalAndSeenOf(visit)) {
                if (times->arrived.isValid()) {
                    dtpDOA->setDate(times->arrived.date());
                    dtpTOA->setTime(times->arrived.time());
                }
                if (times->seen.isValid()) {
                    dtpDateSeen->setDate(times->seen.date());
                    dtpTimeSeen->setTime(times->seen.time());
                }
            }
        }
    });
}

void frmRegister::LoadOtherMasterInfo(OtherMasterFill fill)
{
    Unread.Read(kOtherMasterInfoPart, [&] { FillOtherMasterInfo(fill); });
}

void frmRegister::FillOtherMasterInfo(OtherMasterFill fill)
{
    const QString hospNum = txtHospital[0]->text().trimmed();
    const db::Recordset info = OtherMasterInfo(hospNum);
    if (info.Eof())
        return;
    static const QList<QPair<const char*, const char*>> kTexts = {
        {"txtMobile", "CellNum"},
        {"txtEmail", "Email"},
        {"txtHousehold", "Household"},
        {"txtSpouseEmail", "SpouseEmail"},
        {"txtSpouseEmployer", "SpouseEMPName"},
        {"txtSpouseEmployerAddress", "SpouseEMPAddress"},
        {"txtSpouseEmployerTelNo", "SpouseEMPTelNum"},
        {"txtSpouseEmployerFax", "SpouseEMPFax"},
        {"txtEmployerFax", "EmployerFax"},
        {"txtEmployerEmail", "EmployerEmail"},
        {"txtPosition", "Position"},
        {"txtHMOInsurance", "Insurance"},
        {"txtSCcard", "SeniorCitizenID"},
    };
    for (const auto& [box, column] : kTexts)
        SetBoxText(*this, QLatin1String(box), info.Text(QLatin1String(column)));
    if (fill == OtherMasterFill::Search) {
        const auto& contact = PatientSearch().PatientMaster.Contact;
        txtEmergencyName->setText(contact.ContactName);
        txtEmergencyAddress->setText(contact.ContactAddress);
        txtEmergencyTelNo->setText(contact.ContactTelNumber);
        txtEmergencyReltoPx->setText(contact.ContactRelationship);
    }
    // The audit compares the boxes' own texts, so the loaded values are what the boxes show.
    SetMemberDate(*dtpEmbarkment, info.Date(QStringLiteral("EmbarkedDate")));
    LoadedMasterValues[kEmbarkedDate] = dtpEmbarkment->text();
    SetMemberDate(*dtpdisEmbarkment, info.Date(QStringLiteral("DisEmbarkedDate")));
    LoadedMasterValues[kDisembarkedDate] = dtpdisEmbarkment->text();

    optHMO[txtHMOInsurance->text().trimmed().isEmpty() ? 1 : 0]->setChecked(true);
    optSCcard[txtSCcard->text().isEmpty() ? 1 : 0]->setChecked(true);
    if (session::Switches().ShowAddlInfo()) {
        if (fill == OtherMasterFill::Search)
            LoadPwdCard(hospNum);
        else
            LoadAdditionalERInfo();
    }
    ChooseYesNo(optPhilhealth, info.Text(QStringLiteral("Philhealth")));
    if (!txtEmployer->text().trimmed().isEmpty()) {
        optEmployed[0]->setChecked(true);
    } else {
        ui::Unchoose(*optEmployed[1]);
        for (QRadioButton* option : optEmployeeType)
            ui::Unchoose(*option);
        for (QRadioButton* option : optLocation)
            ui::Unchoose(*option);
    }
    const QString location = info.Text(QStringLiteral("EmploymentLocation")).trimmed();
    if (location == QLatin1String("1"))
        optLocation[0]->setChecked(true);
    else if (location == QLatin1String("2"))
        optLocation[1]->setChecked(true);
    const int type = info.Int(QStringLiteral("EmploymentType"));
    if (type >= 1 && type <= int(std::size(optEmployeeType)))
        optEmployeeType[type - 1]->setChecked(true);
}

void frmRegister::SaveAdditionalInformation(const QString& hospNum, const QString& idNum)
{
    const int medicoLegal = optMedicoLegalYes->isChecked() ? 1 : optMedicoLegalNo->isChecked() ? 2 : 0;
    const int condition = ChosenIndex(optCondition) + 1;  // 1 alert, 2 unconscious, 0 neither
    QVariantList values = {hospNum,
                           idNum,
                           txtTrauma[0]->text(),
                           txtTrauma[1]->text(),
                           txtTrauma[2]->text(),
                           txtTrauma[3]->text(),
                           medicoLegal,
                           MemberDate(*dtpdisEmbarkment, "Date Disembarked"),
                           MemberDate(*dtpEmbarkment, "Date Embarked"),
                           txtVesselName->text(),
                           condition,
                           ui::CheckBoxValue(*chkResponse[0]),
                           ui::CheckBoxValue(*chkResponse[1]),
                           txtBedNumber->text(),
                           txtSeafarer->text(),
                           txtActionSlipNo->text()};
    for (const QCheckBox* box : {chkHemo, chkChemo, chkOMP, chkDOTS, chkDiabet, chkCPClearance, chkRehab, chkRTherapy, chkHomeCare})
        values.append(ui::CheckBoxValue(*box));
    values << dtpExpiration->date() << ERClassificationCode << QString(optType[0]->isChecked() ? "O" : "N")
           << ui::CheckBoxValue(*chkPEME) << ui::CheckBoxValue(*chkRepat) << txtManningAgency->text() << QString();
    registration::data::SaveAdditionalInformation(values);
}

void frmRegister::SaveMasterAndVisitExtras()
{
    // All of it in one write, so that each row (the visit's history holds the brought-by and the
    // medications) is written once.
    // A box whose stored value could not be read is not written over it.
    const QHash<QString, QString> partOfBox = {{QStringLiteral("txtPHIC"), kPhilHealthPinPart},
                                               {QStringLiteral("txtMembership"), kPhilHealthVisitPart},
                                               {QStringLiteral("txtCareOffPHIC"), kPhilHealthVisitPart},
                                               {QStringLiteral("txtEducAttainment"), kEducationPart}};
    QList<ExtraColumn> columns;
    for (const ExtraColumn& column : kMasterAndVisitExtras)
        if (!Unread.IsUnread(partOfBox.value(column.box)))
            columns.append(column);
    QVariantList values = BoxTexts(*this, columns);
    if (session::Switches().EREnableBroughtByInfo()) {
        columns += kBroughtBy;
        values += BoxTexts(*this, kBroughtBy);
    }
    // The level is a number: an empty box stores none.
    const QString level = txtLvlUrgency->text().trimmed();
    bool number = false;
    const int levelNumber = level.toInt(&number);
    const QVariant levelValue = level.isEmpty() ? QVariant(QMetaType::fromType<int>())
                                : number        ? QVariant(levelNumber)
                                                : QVariant(level);
    columns += kUrgencyAndMedications;
    values << levelValue << txtERRegMeds->toPlainText().replace(QLatin1Char('\''), QLatin1Char('`'));
    NotStored += WriteExtraValues(columns, values, txtHospital[0]->text(), txtHospital[2]->text());
}

void frmRegister::SaveVisitHistoryExtras()
{
    const QString hospNum = txtHospital[0]->text();
    const QString idNum = txtHospital[2]->text();
    if (!Unread.IsUnread(kOxygenAndWaistPart))
        NotStored += WriteBoxes(*this, kOxygenAndWaist, hospNum, idNum);
    if (ControlShown(QStringLiteral("frAdmDiagnosis")) && !Unread.IsUnread(kAdmittingDiagnosisPart))
        NotStored += WriteBoxes(*this, kAdmittingDiagnosis, hospNum, idNum);
    if (session::Switches().WorkingDiagnosis() && !Unread.IsUnread(kWorkingDiagnosisPart))
        NotStored += WriteBoxes(*this, kWorkingDiagnosis, hospNum, idNum);
}

void frmRegister::SaveAdditionalERInfo()
{
    if (Unread.IsUnread(kAdditionalERInfoPart))
        return;
    const QString idNum = txtHospital[2]->text();
    // The card number is written only from the panel the clerk saw: a hidden panel's empty box would
    // otherwise erase the number on file.
    if (ControlShown(QStringLiteral("tabRegistration(4)")) && !Unread.IsUnread(kOtherMasterInfoPart))
        WritePwdCardNumber(txtHospital[0]->text(), txtPWDCard->text());
    for (const YesNoFlag& flag : kYesNoFlags) {
        const int chosen = ChosenIndex(this->*flag.pair);
        if (FlagApplies(flag) && chosen >= 0)
            WriteVisitFlag(flag.table, QLatin1String(flag.column), chosen == 0 ? 1 : 0, idNum);
    }
    if (const int arrival = ChosenIndex(optArrivalCondition); arrival >= 0)
        WriteVisitFlag(VisitTable::ErMaster, QStringLiteral("ArrivalCondition"), arrival, idNum);
    if (session::Switches().TimeSeenArrived())
        WriteArrivalAndSeen(QDateTime(dtpDOA->date(), dtpTOA->time()), QDateTime(dtpDateSeen->date(), dtpTimeSeen->time()),
                            idNum);
}
