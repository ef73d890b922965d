#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// A visit's home care plan and a station's plan templates, as the windows hand them to their saves.
namespace discharge_instructions {

// One save of the plan on the sheet's "Home Care Plan" tab.
struct HomeCarePlanRecord {
    QString IdNum;
    QString PatientName;
    QString Age;
    QDate OrderDate;
    QString ActivityLevel;
    QString DietInstruction;
    QString Treatment;
    QString WhatToObserve;  // sent without its surrounding blanks
    QString Consideration;
    QString DescriptionId;  // the template last applied
    QString DocName;        // the follow-up doctor
    QDate DocDate;
    QString ReceivedBy;
    QDate ReceivedDate;
    QString Guardian;
    QString DischargeNurse;
    QString ValidatedUser;
    QList<QVariantMap> Loaded;  // the stored plan as the sheet loaded it (PlanStamp); empty when there was none
};

// One save of a template from the template window; an empty code adds a new template.
struct TemplateRecord {
    QString ActivityLevel;
    QString DietInstruction;
    QString Treatment;
    QString WhatToObserve;
    QString Consideration;
    QString Title;
    bool Active = true;
    QString ValidatedUser;
    QString Code;
    QString StationCode;
    QList<QVariantMap> Loaded;  // an edited template as it was clicked (TemplateStamp)
};

// A template as the search and the template window list it.
struct PlanTemplate {
    QString Code, Description, Status, ActivityLevel, DietInstruction, Treatment, WhatToObserve, Consideration;
};

}  // namespace discharge_instructions
