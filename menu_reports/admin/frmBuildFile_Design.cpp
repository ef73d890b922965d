#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "menu_reports/admin/StationUserSearch.h"
#include "menu_reports/admin/frmBuildFile.h"
#include "platform/ui/Named.h"

void frmBuildFile::Design()
{
    setObjectName(QStringLiteral("frmBuildFile"));
    setWindowTitle(QStringLiteral("Build File"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    lblResident = ui::Named(new QLabel(QStringLiteral("Resident"), this), QStringLiteral("lblResident"));
    users = new menu_reports::admin::StationUserSearch(*this, false);
    lblDoctor = ui::Named(new QLabel(QStringLiteral("Doctor"), this), QStringLiteral("lblDoctor"));
    txtDoctorID = ui::Named(new QLineEdit(this), QStringLiteral("txtDoctorID"));
    txtDoctorName = ui::Named(new QLineEdit(this), QStringLiteral("txtDoctorName"));
    txtDoctorName->setReadOnly(true);
    cmdSave = ui::Named(new QPushButton(QStringLiteral("&Save"), this), QStringLiteral("cmdSave"));
    cmdExit = ui::Named(new QPushButton(QStringLiteral("&Exit"), this), QStringLiteral("cmdExit"));
    Command1 = ui::Named(new QPushButton(this), QStringLiteral("Command1"));
    Command1->hide();

    auto* grid = new QGridLayout;
    grid->addWidget(lblResident, 0, 0);
    grid->addWidget(users->txtEmployeeID, 0, 1);
    grid->addWidget(users->cmdSearch, 0, 2);
    grid->addWidget(users->txtEmployee, 0, 3);
    grid->addWidget(users->fmeUsers, 1, 1, 1, 3);
    grid->addWidget(lblDoctor, 2, 0);
    grid->addWidget(txtDoctorID, 2, 1);
    grid->addWidget(txtDoctorName, 2, 3);
    grid->setColumnStretch(3, 1);
    users->fmeUsers->setMinimumHeight(140);
    users->fmeUsers->hide();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdExit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addLayout(buttons);
    resize(560, 300);
}
