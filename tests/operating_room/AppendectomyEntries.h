#pragma once
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimeEdit>

#include "operating_room/record/frmChart.h"

// An appendectomy typed on the operation record as the OR nurse types it, with entries that pass every check
// of the record: procedure O003 (PhilHealth code 44950, 120 minutes) by the surgeon, who gives the general
// anesthesia too; circulating nurse ORN02 and scrub nurse ORN01 in "OR 1"; the day's times from 8:00 to 10:00.
inline void TypeAppendectomy(operating_room::frmChart& record, const QString& surgeon)
{
    record.txtOPerformed->setText(QStringLiteral("O003"));
    record.txtPhicCode->setText(QStringLiteral("44950"));
    record.lblInfo[15]->setText(QStringLiteral("120"));
    record.txtSurgeon[0]->setText(surgeon);
    record.txtAnesthesiologist->setText(surgeon);
    record.txtAnesthesia->setText(QStringLiteral("GENERAL ANESTHESIA"));
    record.txtCNurse[0]->setText(QStringLiteral("ORN02"));
    record.txtSNurse[0]->setText(QStringLiteral("ORN01"));
    // What the look-ups of those codes show beside them.
    record.lblInfo[9]->setText(QStringLiteral("APPENDECTOMY"));
    record.lblInfo[0]->setText(QStringLiteral("GARCIA, MARIA"));
    record.lblInfo[7]->setText(QStringLiteral("GARCIA, MARIA"));
    record.lblInfo[5]->setText(QStringLiteral("VILLANUEVA, MARK S."));
    record.lblInfo[3]->setText(QStringLiteral("BAUTISTA, ROSARIO C."));
    record.cboORRoom->setEditText(QStringLiteral("OR 1"));
    record.cboCategory->setEditText(QStringLiteral("Major"));
    record.txtEntry[0]->setPlainText(QStringLiteral("ACUTE APPENDICITIS"));
    record.dtpTimeIn->setTime(QTime(8, 0));
    record.dtpAnesTime->setTime(QTime(8, 10));
    record.dtpCuttingTime->setTime(QTime(8, 30));
    record.dtpClosingTime->setTime(QTime(9, 30));
    record.dtpAnesDone->setTime(QTime(9, 40));
    record.dtpTimeOut->setTime(QTime(10, 0));
}
