#include "medication/returns/frmListPosted.h"

#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>

#include "components/drugs/DrugCatalog.h"
#include "components/personfinder/PersonRecords.h"
#include "medication/returns/PostedListRules.h"
#include "platform/db/Dates.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/MsgBox.h"
#include "session/lookups/OwnRecords.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"

using namespace medication::returns;

namespace {

using frmListPostedForm = session::FormInstance<frmListPosted>;

constexpr int kColumns = 14;
constexpr int kDateField = 1;
constexpr int kAmountField = 6;

// The posting's date reads as the station's lists show dates, a money amount with its thousands grouped,
// every other value as its text.
QString CellText(int field, const QVariant& value)
{
    if (field == kDateField) {
        const QDateTime when = db::dates::FromVariant(value);
        if (when.isValid())
            return when.toString(QStringLiteral("MM/dd/yyyy hh:mm AP"));
    }
    const QString text = db::Recordset::ToText(value);
    if (field == kAmountField && !text.trimmed().isEmpty())
        return TotalText(db::Recordset::ToNumber(value));
    return text;
}

}  // namespace

frmListPosted::frmListPosted()
{
    LayOut();
    connect(flexMSHList, &QTableWidget::cellClicked, this, [this] { flexMSHList_Click(); });
    connect(flexMSHList, &QTableWidget::currentCellChanged, this, [this](int, int, int previousRow, int previousColumn) {
        if (QTableWidgetItem* left = flexMSHList->item(previousRow, previousColumn))
            left->setBackground(palette().color(QPalette::Window));
        MarkCurrentCell(true);
    });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { close(); });
    ui::OnEscape(*this, *cmdClose);
}

frmListPosted& frmListPosted::Instance()
{
    return ::frmListPostedForm::Get();
}

bool frmListPosted::Loaded()
{
    return ::frmListPostedForm::Loaded();
}

void frmListPosted::Unload()
{
    ::frmListPostedForm::Unload();
}

QString frmListPosted::ModeName() const
{
    return isCSRMode ? QStringLiteral("Supplies") : QStringLiteral("Medicines");
}

QString frmListPosted::Cell(int row, int column) const
{
    const QTableWidgetItem* item = flexMSHList->item(row, column);
    return item ? item->text() : QString();
}

void frmListPosted::Form_Load()
{
    PrepareListGrid();
    if (!IdNum.trimmed().isEmpty())
        modGlobals::Trap([this] { LoadPostedList(); });
}

void frmListPosted::PrepareListGrid()
{
    setWindowTitle(QStringLiteral("List of Posted ") + ModeName());
    fraList->setTitle(QStringLiteral("List of Posted ") + ModeName());
    flexMSHList->clear();
    flexMSHList->setColumnCount(kColumns);
    flexMSHList->setRowCount(1);
    const QString item = isCSRMode ? QStringLiteral("Supply Name") : QStringLiteral("Drug Name");
    const QString code = isCSRMode ? QStringLiteral("Item Code") : QStringLiteral("Drug Code");
    QStringList headings{QStringLiteral("Trans. Date"), QStringLiteral("Ref. #"), QStringLiteral("Issued by"), item, code,
                         QStringLiteral("Transaction"), QStringLiteral("Quantity"), QStringLiteral("Encoder")};
    while (headings.size() < kColumns)
        headings << QString();
    flexMSHList->setHorizontalHeaderLabels(headings);

    SizeColumns();
}

void frmListPosted::LoadPostedList()
{
    PersonRecords::Patient& record = OwnRecord();
    if (!record.LoadInfo(IdNum.trimmed())) {
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("Patient number not found."));
        return;
    }
    for (QLabel* label : lblPatInfo)
        label->clear();
    PrepareListGrid();
    flexMSHList->setUpdatesEnabled(false);
    const auto show = [this](int index, const QString& value) { lblPatInfo[std::size_t(index)]->setText(QStringLiteral(" ") + value); };
    show(7, record.AdmissionNumber);
    show(0, record.HospitalNumber);
    show(1, record.PatientName);
    show(2, record.Doctor);
    show(4, record.RoomNumber + QStringLiteral(" - ") + record.Room);
    show(3, record.StationID + QStringLiteral(" - ") + record.Station);
    show(5, record.Age);
    show(6, record.Sex.left(1));
    admissionNumber_ = record.AdmissionNumber.trimmed();

    list_ = {};
    DrugCatalog::DrugRecord& drug = session::App().components.DrugItem->Drug;
    list_ = isCSRMode ? drug.ListPostedCSR(admissionNumber_, 2) : drug.ListPostedDrugs(admissionNumber_, 2);
    if (!list_.IsEmpty()) {
        flexMSHList->setRowCount(list_.RecordCount());
        QStringList headings{QString()};
        for (int field = 0; field < list_.FieldCount() && field < kColumns - 1; ++field)
            headings << list_.FieldName(field);
        flexMSHList->setHorizontalHeaderLabels(headings);
        int row = 0;
        for (list_.MoveFirst(); !list_.Eof(); list_.MoveNext(), ++row) {
            flexMSHList->setItem(row, 0, new QTableWidgetItem);
            for (int field = 0; field < list_.FieldCount() && field < kColumns - 1; ++field) {
                const QVariant value = list_.Value(field);
                flexMSHList->setItem(row, field + 1, new QTableWidgetItem(CellText(field, value)));
            }
        }
        ComputeTotals();
    }
    flexMSHList->setUpdatesEnabled(true);
    flexMSHList->setCurrentCell(0, 0);
    MarkCurrentCell(true);
}

void frmListPosted::ComputeTotals()
{
    PostedTotals totals;
    for (int row = 0; row < flexMSHList->rowCount(); ++row)
        totals.Add(Cell(row, KindColumn), Cell(row, AmountColumn));
    lblTotalPosted->setText(TotalText(totals.posted));
    lblTotalReturn->setText(TotalText(totals.returned));
    lblAdjusted->setText(TotalText(totals.adjusted));
    lblTotal->setText(TotalText(totals.Total()));
}

void frmListPosted::MarkCurrentCell(bool entering)
{
    QTableWidgetItem* item = flexMSHList->currentItem();
    if (!item)
        return;
    item->setBackground(palette().color(entering ? QPalette::ToolTipBase : QPalette::Window));
    item->setForeground(palette().color(QPalette::WindowText));
}

void frmListPosted::flexMSHList_Click()
{
    cmdPrint->setEnabled(IsReprintable(Cell(flexMSHList->currentRow(), KindColumn)));
}

bool frmListPosted::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == flexMSHList->viewport() && event->type() == QEvent::MouseMove) {
        const int row = flexMSHList->rowAt(static_cast<QMouseEvent*>(event)->position().toPoint().y());
        if (row >= 0)
            flexMSHList->setToolTip(Cell(row, RemarkColumn));
    } else if (watched == flexMSHList && event->type() == QEvent::FocusIn) {
        MarkCurrentCell(true);
    }
    return QDialog::eventFilter(watched, event);
}

PersonRecords::Patient& frmListPosted::OwnRecord()
{
    if (!record_)
        record_ = session::NewPatientRecord();
    return *record_;
}
