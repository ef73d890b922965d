// The operation chart's load of a saved operation: the row of its visit and number, column by column into
// the controls the save reads them from.
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimeEdit>
#include <stdexcept>

#include "operating_room/OperatingRoomData.h"
#include "operating_room/OperatingRoomGlobals.h"
#include "operating_room/OperatingRoomLinks.h"
#include "operating_room/record/OperationRecordLoad.h"
#include "operating_room/record/frmChart.h"
#include "platform/ui/OptionButtons.h"
#include "session/core/ProgramState.h"
#include "session/settings/HospitalSettings.h"
#include "session/settings/clsParameters.h"

namespace operating_room {

namespace {

// The columns the load puts elsewhere than their save's control, or by a rule of their own.
bool LoadedByRule(const QString& column)
{
    static const QStringList columns = {QStringLiteral("PHICCode"), QStringLiteral("Unit"), QStringLiteral("Category"),
                                        QStringLiteral("SC"), QStringLiteral("Instrument"), QStringLiteral("Sutures"),
                                        QStringLiteral("PostOPTO"), QStringLiteral("AnesthesiaEndTime"), QStringLiteral("AnesDoneDate")};
    return columns.contains(column);
}

// Only these two may be missing from the row; any other missing column stops the load, naming it.
bool MayBeMissing(const QString& column)
{
    return column == QLatin1String("Prophylaxis") || column == QLatin1String("SpecificDesc");
}

void Choose(const std::array<QRadioButton*, 2>& options, int chosen)
{
    if (chosen < 0) {
        for (QRadioButton* option : options)
            ui::Unchoose(*option);
        return;
    }
    options[std::size_t(chosen)]->setChecked(true);
}

using RVSLookUp = std::function<QString(const QString&)>;

// The RVS catalogue's look-up the program plugged in; the load cannot show a saved code's description
// and units without it.
const RVSLookUp& RVSLink(RVSLookUp OperatingRoomLinks::*link)
{
    const RVSLookUp& lookUp = Links().*link;
    if (!lookUp)
        throw std::runtime_error("The RVS catalogue is not available.");
    return lookUp;
}

}  // namespace

void frmChart::ShowStoredValue(const QString& source, const QString& column, const QVariant& value)
{
    QWidget* control = findChild<QWidget*>(source);
    if (!control)
        throw std::logic_error("The operation chart has no control " + source.toStdString());
    // A date or time left empty keeps the server's date or time the chart opened with.
    if (auto* date = qobject_cast<QDateEdit*>(control)) {
        if (const std::optional<QDate> stored = StoredDate(column, value))
            date->setDate(*stored);
        return;
    }
    if (auto* time = qobject_cast<QTimeEdit*>(control)) {
        if (const std::optional<QTime> stored = StoredTime(column, value))
            time->setTime(*stored);
        return;
    }
    const QString text = db::Recordset::ToText(value);
    if (auto* box = qobject_cast<QLineEdit*>(control))
        box->setText(text);
    else if (auto* notes = qobject_cast<QPlainTextEdit*>(control))
        notes->setPlainText(text);
    else if (auto* list = qobject_cast<QComboBox*>(control))
        list->setEditText(text);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
}

void frmChart::LoadSavedOperation()
{
    const QString operatingNum = OperatingRoom().CurrentOperatingNum;
    if (operatingNum == QLatin1String("0"))
        return;
    const db::Recordset row = data::SavedOperation(session::Db(), stay_.HospNum, stay_.IdNum, operatingNum);
    if (row.IsEmpty())
        return;
    const session::clsParameters& switches = session::Switches();

    // The columns the save writes, each back into the control it came from.
    QList<QPair<QString, QString>> stored;  // column, control
    for (const ProcedureValue& value : ProcedureValues()) {
        if (!value.returnedAs.isEmpty())
            stored.append({value.returnedAs, value.source});
    }
    for (const UpdateColumn& update : UpdateColumns()) {
        const bool shown = update.when != UpdateWhen::AnesthesiaRecord || layout_.anesthesiaRecordShown;
        if (shown)
            stored.append({update.returnedAs, update.source});
    }
    for (const auto& [column, source] : stored) {
        if (LoadedByRule(column) || (MayBeMissing(column) && row.FieldIndex(column) < 0))
            continue;
        ShowStoredValue(source, column, row.Value(column));
    }
    if (layout_.anesthesiaRecordShown)
        ShowStoredValue(QStringLiteral("dtpTimeStart"), QStringLiteral("AnesthesiaTime"), row.Value(QStringLiteral("AnesthesiaTime")));
    for (const NameColumn& name : NameColumns())
        lblInfo[std::size_t(name.label)]->setText(row.Text(name.column));

    // The RVS code: at KLU and GYF the operation's procedure code is its RVS code.
    const QString site = session::App().site.SiteCode;
    if (site == QLatin1String("KLU") || site == QLatin1String("GYF")) {
        txtPhicCode->setText(ProcedureID);
        txtRVSDescription->setText(ProcedureName);
    } else {
        txtPhicCode->setText(row.Text(QStringLiteral("PHICCode")));
        if (!txtPhicCode->text().trimmed().isEmpty())
            txtRVSDescription->setText(RVSLink(&OperatingRoomLinks::GetRVSDescription)(txtPhicCode->text()));
    }
    lblInfo[15]->setText(RVSLink(&OperatingRoomLinks::GetRVSUnit)(txtPhicCode->text()));

    // The category goes into the combo's text, also a name a switch took out of its list.
    const std::optional<QString> category = session::SiteSettings().ORCategoryAuto
                                                ? CategoryByUnits(row.Value(QStringLiteral("Unit")))
                                                : CategoryByCode(row.Text(QStringLiteral("Category")));
    if (category)
        cboCategory->setEditText(*category);

    if (switches.ShowCompleteInc()) {
        Choose(optSpongeCount, CountOption(row.Text(QStringLiteral("SC"))));
        Choose(optInstruments, CountOption(row.Text(QStringLiteral("Instrument"))));
        Choose(optSutures, CountOption(row.Text(QStringLiteral("Sutures"))));
    } else if (const int sponge = CountOption(row.Text(QStringLiteral("SC"))); sponge >= 0) {
        Choose(optSponge, sponge);
    }

    if (switches.ShowAnesthesiaDone() && !row.Text(QStringLiteral("AnesthesiaEndTime")).trimmed().isEmpty()) {
        ShowStoredValue(QStringLiteral("dtpAnesDone"), QStringLiteral("AnesthesiaEndTime"), row.Value(QStringLiteral("AnesthesiaEndTime")));
        ShowStoredValue(QStringLiteral("dtpAnesDoneDate"), QStringLiteral("AnesDoneDate"), row.Value(QStringLiteral("AnesDoneDate")));
    }

    if (layout_.anesthesiaRecordShown) {
        const int transfer = TransferOption(row.Value(QStringLiteral("PostOPTO")));
        for (int i = 0; i < int(optTO.size()); ++i) {
            if (i == transfer)
                optTO[std::size_t(i)]->setChecked(true);
            else
                ui::Unchoose(*optTO[std::size_t(i)]);
        }
    }
}

}  // namespace operating_room
