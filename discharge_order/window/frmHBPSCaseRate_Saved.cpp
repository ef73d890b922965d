// A saved order reopened: the visit's posted operations, the saved diagnoses paired back with them and
// their case-rate tags, the operations as procedure rows; and the small controls beside the diagnoses (the
// search buttons, the adjustment slip).
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <vector>

#include "discharge_order/data/CaseRateLookups.h"
#include "discharge_order/data/DischargeOrderData.h"
#include "discharge_order/window/GridCells.h"
#include "discharge_order/window/frmHBPSCaseRate.h"
#include "platform/db/Connection.h"
#include "platform/db/Dates.h"
#include "platform/ui/MsgBox.h"
#include "receivables/frmAdjustmentSlip.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/settings/DischargeOrderSettings.h"

using namespace discharge_order;

namespace {

// The search buttons stand beside the first nine diagnosis rows only (the grid always has nine at least).
constexpr int kSearchButtons = 9;

// A posted operation's day as the grid shows it (MM/dd/yyyy); a value that names no day is shown as it
// stands. Read straight from the stored text: the day needs no time zone worked out for it.
QString OperationDayShown(const QVariant& value)
{
    if (value.typeId() == QMetaType::QString) {
        db::dates::WallClock when;
        if (db::dates::Scan(value.toString(), when) && when.Date().isValid()) {
            if (when.year < 0 || when.year > 9999)
                return QString::asprintf("%02d/%02d/%04d", when.month, when.day, when.year);
            return db::dates::MonthFirstText(when.Date());
        }
        return db::Recordset::ToText(value);
    }
    const QDateTime date = db::dates::FromVariant(value);
    return date.isValid() ? date.toString(QStringLiteral("MM/dd/yyyy")) : db::Recordset::ToText(value);
}

QString FeeShown(const QVariant& value)
{
    return FeeAmountText(db::Recordset::ToNumber(value));
}

QString TrimmedShown(const QString& stored)
{
    return stored.trimmed();
}

}  // namespace

QList<session::RecordListModel::Column> frmHBPSCaseRate::OperationColumns()
{
    return {{QStringLiteral("RVS Code"), QStringLiteral("RVSCode"), &TrimmedShown},
            {QStringLiteral("Description"), QStringLiteral("Description")},
            {QStringLiteral("RUV Points"), QStringLiteral("RUVPoints")},
            {QStringLiteral("Operation Date"), QStringLiteral("OperationDate"), nullptr, &OperationDayShown},
            {QStringLiteral("Hospital Fee"), QStringLiteral("HospitalFee"), nullptr, &FeeShown},
            {QStringLiteral("Professional Fee"), QStringLiteral("ProfessionalFee"), nullptr, &FeeShown},
            {QStringLiteral("Case Rate"), QStringLiteral("CaseRate")}};
}

void frmHBPSCaseRate::LoadPostedOperation()
{
    modGlobals::Trap([this] {
        const db::Recordset rs = data::CurrentPostedProcedures(session::Db(), IdNum());
        if (!rs.IsEmpty())
            OperationRows->Bind(rs, 0);
    });
}

bool frmHBPSCaseRate::RVSInOperationGrid(const QString& rvs) const
{
    for (int row = 0; row < OperationRows->rowCount(); ++row)
        if (OperationRows->Text(row, 0) == rvs)
            return true;
    return false;
}

frmHBPSCaseRate::SavedCaseRateRead frmHBPSCaseRate::ReadSavedCaseRate(const QString& icd, const QString& rvs,
                                                                       const QString& rowRVS) const
{
    db::Connection& conn = session::Db();
    SavedCaseRateRead read;
    const auto saved = data::SavedCodedRowOf(conn, IdNum(), icd, rvs);
    if (!saved)
        return read;
    QString shownRVS = rowRVS;
    // The paired operation's package row gives both case types' fees: it is read once.
    std::optional<PackageFigures> pairedFigures;
    // A diagnosis's stored operation comes back with it, posted to the visit or typed by the nurse: an order
    // reopened and saved again keeps what was saved.
    if (rvs.isEmpty() && !saved->RVS.isEmpty()) {
        read.paired = true;
        read.rvs = saved->RVS;
        read.description = data::GetSavedRVSDescription(conn, saved->RVS, IdNum());
        if (read.description.isEmpty())
            read.description = data::GetRVSDescription(conn, saved->RVS);
        read.unit = data::GetRVSUnit(conn, saved->RVS);
        // The operation's package names the case rate and gives both case types' fees: it is looked up once.
        const QString pairedPackage = PackageOfCodes(icd, saved->RVS);
        read.caseRateName = data::GetPackageName(conn, pairedPackage);
        pairedFigures = data::ReadPackage(conn, pairedPackage);
        read.fees[0] = CaseRateFees(pairedFigures, 1);
        shownRVS = saved->RVS;
    }
    read.found = true;
    read.tag = TagOfCaseType(saved->CaseType);
    if (read.tag == CaseRateTag::Second)
        read.fees[1] = read.paired ? CaseRateFees(pairedFigures, 2) : CaseRateFees(PackageOfCodes(icd, shownRVS), 2);
    return read;
}

void frmHBPSCaseRate::ShowSavedCaseRate(int row, const SavedCaseRateRead& saved)
{
    if (!saved.found)
        return;
    if (saved.paired) {
        SetCell(*mshflxICD, row, 2, saved.rvs);
        SetCell(*mshflxICD, row, 3, saved.description);
        SetCell(*mshflxICD, row, 4, saved.unit);
        ShowCaseRateName(row, saved.caseRateName);
        ShowRowFees(row, saved.fees[0]);
    }
    if (saved.tag == CaseRateTag::None)
        return;
    SetTag(row, saved.tag);
    if (saved.tag == CaseRateTag::Second) {
        flxCaseRate2Dr->setEnabled(true);
        ShowRowFees(row, saved.fees[1]);
    }
}

void frmHBPSCaseRate::LoadProcedureCaseRates()
{
    db::Connection& conn = session::Db();
    int target = 0;
    while (target < mshflxICD->rowCount() && !Cell(*mshflxICD, target, 1).trimmed().isEmpty())
        ++target;
    // The operations no diagnosis row holds yet, each once: their rows, and a free one after them, are added
    // together before any is written.
    QSet<QString> listed;
    for (int row = 0; row < mshflxICD->rowCount(); ++row)
        listed.insert(Cell(*mshflxICD, row, 2));
    QList<int> unpaired;
    const auto operationCell = [this](int operation, int column) { return OperationRows->Text(operation, column); };
    for (int operation = 0; operation < OperationRows->rowCount(); ++operation) {
        const QString code = operationCell(operation, 0);
        if (listed.contains(code))
            continue;
        listed.insert(code);
        unpaired.append(operation);
    }
    EnsureICDRow(unpaired.isEmpty() ? target : target + int(unpaired.size()));
    // Each row's figures are read first, all of them, then shown (see SavedCaseRateRead).
    struct ProcedureRow {
        QString code, caseRateName;
        SavedCaseRateRead saved;
    };
    std::vector<ProcedureRow> read;
    for (const int operation : unpaired) {
        ProcedureRow each{operationCell(operation, 0), {}, {}};
        each.caseRateName = data::GetRVSPackageName(conn, each.code);
        each.saved = ReadSavedCaseRate(QString(), each.code, each.code);
        read.push_back(std::move(each));
    }
    const modGlobals::GridBatch batch(*mshflxICD);
    for (size_t each = 0; each < read.size(); ++each, ++target) {
        const int operation = unpaired[qsizetype(each)];
        SetCell(*mshflxICD, target, 2, read[each].code);
        SetCell(*mshflxICD, target, 3, operationCell(operation, 1));
        SetCell(*mshflxICD, target, 4, operationCell(operation, 2));
        ShowCaseRateName(target, read[each].caseRateName);
        // The operation grid's fees are shown as these are ("#,###"), so they are copied as they stand.
        SetCell(*mshflxICD, target, 6, operationCell(operation, 4));
        SetCell(*mshflxICD, target, 7, operationCell(operation, 5));
        ShowSavedCaseRate(target, read[each].saved);
    }
    ShowSavedOperations(target, listed);
}

void frmHBPSCaseRate::ShowSavedOperations(int target, QSet<QString>& listed)
{
    // An operation the nurse typed on a row of its own is no posted operation: it comes back from the saved
    // order, with its saved wording and its package's figures.
    db::Connection& conn = session::Db();
    struct SavedOperation {
        QString code, description, unit, caseRateName;
        FeeSplit fees;
        SavedCaseRateRead saved;
    };
    std::vector<SavedOperation> read;
    for (const QString& code : data::SavedOperationsWithoutDiagnosis(conn, IdNum())) {
        if (listed.contains(code))
            continue;
        listed.insert(code);
        SavedOperation each;
        each.code = code;
        each.description = data::GetSavedRVSDescription(conn, code, IdNum());
        if (each.description.isEmpty())
            each.description = data::GetRVSDescription(conn, code);
        each.unit = data::GetRVSUnit(conn, code);
        each.caseRateName = data::GetRVSPackageName(conn, code);
        each.fees = CaseRateFees(data::GetRVSPackageID(conn, code), 1);
        each.saved = ReadSavedCaseRate(QString(), code, code);
        read.push_back(std::move(each));
    }
    if (read.empty())
        return;
    EnsureICDRow(target + int(read.size()));
    const modGlobals::GridBatch batch(*mshflxICD);
    for (const SavedOperation& each : read) {
        SetCell(*mshflxICD, target, 2, each.code);
        SetCell(*mshflxICD, target, 3, each.description);
        SetCell(*mshflxICD, target, 4, each.unit);
        ShowCaseRateName(target, each.caseRateName.isEmpty() ? QStringLiteral("No case rate.") : each.caseRateName);
        ShowRowFees(target, each.fees);
        ShowSavedCaseRate(target, each.saved);
        ++target;
    }
}

void frmHBPSCaseRate::ShowCaseRate1Caption()
{
    const bool first = std::find(tags_.begin(), tags_.end(), CaseRateTag::First) != tags_.end();
    lblCase1->setText(!first                                              ? QStringLiteral("Attending Doctor:")
                      : session::DischargeOrder().MultipleDxNurseCaseRate ? QStringLiteral("Case Rate 1 Doctors:")
                                                                          : QStringLiteral("Case Rate 1 Doctor:"));
}

bool frmHBPSCaseRate::LookUpDiagnosisPackage()
{
    db::Connection& conn = session::Db();
    for (int row = 0; row < mshflxICD->rowCount(); ++row) {
        mshflxICD->setCurrentCell(row, mshflxICD->currentColumn() < 0 ? 1 : mshflxICD->currentColumn());
        if (data::AllowsSecondCaseRate(conn, RowPackage(row)))
            return true;
    }
    return false;
}

void frmHBPSCaseRate::AddICDSearchButtons()
{
    for (int index = 0; index < kSearchButtons; ++index) {
        auto* button = new QPushButton(QStringLiteral("..."), mshflxICD);
        button->setObjectName(QStringLiteral("cmdICDSearch_%1").arg(index));
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, this, [this, index] { cmdICDSearch_Click(index); });
        cmdICDSearch.append(button);
    }
    PositionICDSearchButtons();
    // Shown and on top while the window is built ahead, so an opening finds them so.
    PlaceICDSearchButtons();
}

void frmHBPSCaseRate::PlaceICDSearchButtons()
{
    // The buttons sit on the grid's row margin beside the rows as first shown; they stay put when it scrolls.
    // A grid not on screen yet places them as it shows (eventFilter).
    if (mshflxICD->isVisible())
        PositionICDSearchButtons();
    // Buttons already shown on top of the grid are left: showing polishes a button anew and raising
    // re-stacks it.
    const QObjectList& stacked = mshflxICD->children();
    bool onTop = stacked.size() >= cmdICDSearch.size();
    for (qsizetype index = 0; onTop && index < cmdICDSearch.size(); ++index)
        onTop = stacked[stacked.size() - cmdICDSearch.size() + index] == cmdICDSearch[index];
    for (QPushButton* button : cmdICDSearch) {
        button->setEnabled(true);
        if (button->isHidden())
            button->show();
        if (!onTop)
            button->raise();
    }
}

void frmHBPSCaseRate::PositionICDSearchButtons()
{
    const int frame = mshflxICD->frameWidth();
    int top = frame + mshflxICD->horizontalHeader()->sizeHint().height();
    for (qsizetype index = 0; index < cmdICDSearch.size(); ++index) {
        const int height = mshflxICD->rowHeight(int(index));
        cmdICDSearch[index]->setGeometry(frame, top, kSearchButtonWidth, height);
        top += height;
    }
}

void frmHBPSCaseRate::cmdICDSearch_Click(int index)
{
    modGlobals::Trap([&] {
        if (SendFinalLocked()) {
            ui::Notify(ui::Icon::Information, QStringLiteral("Notification"),
                       QStringLiteral("Sorry, you're no longer allowed to alter this information."));
            return;
        }
        const int row = std::max(mshflxICD->rowAt(0), 0) + index;
        EnsureICDRow(row);
        mshflxICD->setCurrentCell(row, 1);
        txtDiagEntry->clear();
        txtDiagEntry->hide();
        txtDiagEntry_KeyDown(Qt::Key_Return);
        mshflxICD->setCurrentCell(mshflxICD->currentRow(), 3);
    });
}

void frmHBPSCaseRate::cmdAdjustment_Click()
{
    modGlobals::Trap([this] { receivables::frmAdjustmentSlip::Show(PName(), IdNum()); });
}
