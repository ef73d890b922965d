#pragma once
#include "components/Component.h"

// The item pick lists: by generic name or by item. DrugListPicker is one or the other by the
// hospital setting Bygeneric; DrugList is always the item list.
namespace components {

class ItemPickList : public ConnectedComponent {
public:
    using ConnectedComponent::ConnectedComponent;

    virtual bool InitConnection(const QString& connectionString) { return Connect(connectionString); }
};

}  // namespace components

namespace DrugLister {

class clsListDrugs : public components::ItemPickList {
public:
    static constexpr const char* ProgId = "DrugLister.clsListDrugs";
    clsListDrugs() : ItemPickList(QString::fromLatin1(ProgId)) {}

    bool DrugsORCSR = true;  // start-up turns it off
};

}  // namespace DrugLister

namespace GenericLister {

class clsListGeneric : public components::ItemPickList {
public:
    static constexpr const char* ProgId = "GenericLister.clsListGeneric";
    clsListGeneric() : ItemPickList(QString::fromLatin1(ProgId)) {}
};

}  // namespace GenericLister
