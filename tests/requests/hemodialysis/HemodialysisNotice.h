#pragma once
#include <QString>

#include "requests/hemodialysis/frmNotificationforHemodialysis.h"

// Every box of the hemodialysis notice filled as a nurse fills a complete one, the diagnosis as given.
inline void FillHemodialysisNotice(requests::frmNotificationforHemodialysis& w, const QString& diagnosis)
{
    w.optTransaction[1]->setChecked(true);
    w.optTreatment[1]->setChecked(true);
    w.optLevel[2]->setChecked(true);
    w.cboDuration->setCurrentText(QStringLiteral("4"));
    w.cboAccessType->setCurrentIndex(0);
    w.txtDiagnosis->setText(diagnosis);
    w.cboDialyzate->setCurrentIndex(0);
    w.txtPS->setText(QStringLiteral("10 mg"));
    w.cboBFR->setCurrentText(QStringLiteral("300"));
    w.cboDFR->setCurrentText(QStringLiteral("500"));
    w.txtDialyzer[0]->setText(QStringLiteral("FX 60 HIGH FLUX"));
    w.txtDialyzer[1]->setText(QStringLiteral("D01"));
    w.cboHeparin->setCurrentIndex(1);
}
