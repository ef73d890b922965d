#include "operating_room/frmStaff.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "operating_room/record/KeyRules.h"
#include "operating_room/OperatingRoomData.h"
#include "operating_room/OperatingRoomGlobals.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/Named.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/shared/lists/GridBinding.h"
#include "platform/ui/FormConstants.h"

namespace operating_room {

namespace {
using ui::kTwipsPerPixel;
}

frmStaff::frmStaff()
{
    using ui::Named;
    setObjectName(QStringLiteral("frmStaff"));
    setWindowTitle(QString());
    lblHead = Named(new QLabel(this), QStringLiteral("lblHead"));
    QFont heading = lblHead->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.3);
    lblHead->setFont(heading);
    lblHead->setAlignment(Qt::AlignCenter);
    lblTitle = Named(new QLabel(QStringLiteral("OR Staff  "), this), QStringLiteral("lblTitle"));
    lblSTitle = Named(new QLabel(QStringLiteral("ER Staff "), this), QStringLiteral("lblSTitle"));
    QFont title = lblTitle->font();
    title.setBold(true);
    lblTitle->setFont(title);
    lblHelpTip = Named(new QLabel(QStringLiteral("Type the Lastname to Search, Use the Arrow Keys to Select and  then Press <Enter> "
                                                 "Press <Esc> Key to change search item"),
                                  this),
                       QStringLiteral("lblHelpTip"));
    lblHelpTip->setWordWrap(true);
    Text1 = Named(new QLineEdit(this), QStringLiteral("Text1"));
    cmdConnect = Named(new QPushButton(this), QStringLiteral("cmdConnect"));
    cmdConnect->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    cmdConnect->setAutoDefault(false);
    MSHFlexGrid1 = modGlobals::NewListGrid(this, QStringLiteral("MSHFlexGrid1"));
    cmdExit = Named(new QPushButton(QStringLiteral("&Exit"), this), QStringLiteral("cmdExit"));
    cmdExit->setAutoDefault(false);

    auto* titles = new QHBoxLayout;
    titles->addWidget(lblTitle);
    titles->addStretch(1);
    titles->addWidget(lblSTitle);
    auto* search = new QHBoxLayout;
    search->addWidget(Text1, 1);
    search->addWidget(cmdConnect);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblHelpTip, 1);
    bottom->addWidget(cmdExit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblHead);
    layout->addLayout(titles);
    layout->addLayout(search);
    layout->addWidget(MSHFlexGrid1, 1);
    layout->addLayout(bottom);
    resize(560, 460);

    // No apostrophe is typed anywhere in the picker; the search box is upper case.
    modGlobals::KeyPreview(*this, [](QWidget&, int& keyAscii) {
        if (keyAscii == '\'')
            keyAscii = 0;
    });
    modGlobals::OnKeyPress(*Text1, [this](int& keyAscii) {
        if (keyAscii == 13) {
            cmdConnect_Click();
            keyAscii = 0;
            return;
        }
        UpperCaseTyped(keyAscii);
    });
    Text1->installEventFilter(this);
    MSHFlexGrid1->installEventFilter(this);
    connect(Text1, &QLineEdit::textChanged, this, [this] { cmdConnect_Click(); });
    connect(cmdConnect, &QPushButton::clicked, this, [this] { cmdConnect_Click(); });
    connect(MSHFlexGrid1, &QTableWidget::cellDoubleClicked, this, [this] { MSHFlexGrid1_DblClick(); });
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
}

frmStaff& frmStaff::Instance() { return session::FormInstance<frmStaff>::Get(); }

void frmStaff::Pick(const QString& searchKey)
{
    session::FormInstance<frmStaff>::ShowModal([&](frmStaff& form) {
        form.SearchKey = searchKey;
        form.lblHead->setText(session::App().site.HospitalName);
        form.Form_Load();
    });
}

void frmStaff::Form_Load()
{
    OperatingRoomValues& values = OperatingRoom();
    values.SelectedStaffCode.clear();
    values.SelectedStaffName.clear();
    SetGridLayout();
    {
        // Setting the text runs the query once through the change; an unchanged (empty) text does not.
        const QSignalBlocker quiet(Text1);
        Text1->setText(SearchKey);
    }
    cmdConnect_Click();
}

void frmStaff::SetGridLayout()
{
    MSHFlexGrid1->clear();
    MSHFlexGrid1->setRowCount(0);
    MSHFlexGrid1->setColumnCount(3);
    MSHFlexGrid1->setHorizontalHeaderLabels({QStringLiteral(" "), QStringLiteral("CODE  #"),
                                             QStringLiteral("OR STAFF                            ")});
    MSHFlexGrid1->horizontalHeaderItem(1)->setTextAlignment(Qt::AlignCenter);
    const int gridTwips = MSHFlexGrid1->width() * kTwipsPerPixel;
    const int codeTwips = int(std::lround(gridTwips / 13.0 + 500));
    modGlobals::SetColumnWidthsInTwips(*MSHFlexGrid1, {1, codeTwips, codeTwips + 3000});
    MSHFlexGrid1->horizontalHeader()->setStretchLastSection(true);
}

void frmStaff::cmdConnect_Click()
{
    // A failed query leaves the list as it was shown.
    modGlobals::Trap([this] {
        db::Recordset rs = data::SearchORStaff(session::Db(), Text1->text());
        SetGridLayout();
        MSHFlexGrid1->setRowCount(rs.RecordCount());
        for (int row = 0; !rs.Eof(); rs.MoveNext(), ++row) {
            MSHFlexGrid1->setItem(row, 1, new QTableWidgetItem(rs.Text(0)));
            MSHFlexGrid1->setItem(row, 2, new QTableWidgetItem(rs.Text(1)));
        }
        if (MSHFlexGrid1->rowCount() > 0)
            MSHFlexGrid1->setCurrentCell(0, 1);
    });
}

void frmStaff::MSHFlexGrid1_DblClick()
{
    OperatingRoomValues& values = OperatingRoom();
    values.SelectedStaffCode.clear();
    values.SelectedStaffName.clear();
    const int row = MSHFlexGrid1->currentRow();
    if (row >= 0 && row < MSHFlexGrid1->rowCount()) {
        values.SelectedStaffCode = modGlobals::CellText(*MSHFlexGrid1, row, 1);
        values.SelectedStaffName = modGlobals::CellText(*MSHFlexGrid1, row, 2);
    }
    accept();
}

void frmStaff::Text1_KeyDown(int keyCode)
{
    if (keyCode == Qt::Key_Down)
        MSHFlexGrid1->setFocus();
}

void frmStaff::MSHFlexGrid1_KeyDown(int keyCode)
{
    if (keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter)
        MSHFlexGrid1_DblClick();
    else if (keyCode == Qt::Key_Escape)
        Text1->setFocus();
}

bool frmStaff::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (watched == Text1 && key == Qt::Key_Down) {
            Text1_KeyDown(key);
            return true;
        }
        if (watched == MSHFlexGrid1 && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape)) {
            MSHFlexGrid1_KeyDown(key);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace operating_room
