#pragma once
#include <QString>
#include <QVariant>

#include "components/Component.h"

class QLineEdit;

// The item pick lists: by item, or by generic name. DrugListPicker is one or the other by the hospital
// setting Bygeneric; DrugList is always the item list.
//
//     const QString code = App().components.DrugList->ShowList(txtEntry->text(), false, "21");
//     if (code.isEmpty()) return;  // closed without a choice
//
// ShowList offers, in a pick list, the active items whose code begins with the text or whose name,
// description or generic name holds it (an empty text offers them all), limited to the items the
// location stocks when one is given, each with its stock and price at that location (the pharmacy's, "20",
// when none is given), and answers the code of the item taken, or "" when the list closes without one or
// nothing matches. Errors of the server reach the caller as DbError.
namespace components {

class ItemPickList : public ConnectedComponent {
public:
    using ConnectedComponent::ConnectedComponent;

    // Connects this list and every other list of its component: as in the component's library, the
    // connection is the module's, so start-up connecting the picker serves DrugList too when both are
    // item lists.
    virtual bool InitConnection(const QString& connectionString);

    // flag: the item-entry grids' Boolean, which changes nothing here; a caller that passes a location
    // text in its place ("20") has that location used when no locationID is given.
    virtual QString ShowList(const QString& searchText, const QVariant& flag = false, const QString& locationID = {});
    QString ShowList(const QLineEdit& box, const QVariant& flag = false, const QString& locationID = {});

protected:
    // The connection string of the component's module, shared by its lists.
    virtual QString& ModuleConnection() const = 0;
    // The generic list sorts and shows the generic name first.
    virtual bool ByGeneric() const { return false; }
    virtual QString WindowName() const = 0;
};

}  // namespace components

namespace DrugLister {

class clsListDrugs : public components::ItemPickList {
public:
    static constexpr const char* ProgId = "DrugLister.clsListDrugs";
    clsListDrugs() : ItemPickList(QString::fromLatin1(ProgId)) {}

    // Start-up turns it off; the location a caller gives decides between medicines and supplies.
    bool DrugsORCSR = true;

protected:
    QString& ModuleConnection() const override
    {
        static QString module;
        return module;
    }
    QString WindowName() const override { return QStringLiteral("frmDrugList"); }
};

}  // namespace DrugLister

namespace GenericLister {

class clsListGeneric : public components::ItemPickList {
public:
    static constexpr const char* ProgId = "GenericLister.clsListGeneric";
    clsListGeneric() : ItemPickList(QString::fromLatin1(ProgId)) {}

protected:
    QString& ModuleConnection() const override
    {
        static QString module;
        return module;
    }
    bool ByGeneric() const override { return true; }
    QString WindowName() const override { return QStringLiteral("frmGenericList"); }
};

}  // namespace GenericLister
