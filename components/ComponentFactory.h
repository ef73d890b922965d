#pragma once
#include <QString>
#include <functional>
#include <memory>

#include "components/Component.h"

// The one place where the family's components are made, by ProgID as the workstation registers them.
namespace components {

using Creator = std::function<std::shared_ptr<Component>()>;

// Makes the component registered under progId (ProgIDs match without regard to letter case).
// Answers nullptr when no component is registered under it or its creation throws.
std::shared_ptr<Component> CreateObject(const QString& progId);

template <class T>
std::shared_ptr<T> CreateObjectAs(const QString& progId)
{
    return std::dynamic_pointer_cast<T>(CreateObject(progId));
}

// For tests: while it lives, progId is made by creator instead (an empty creator makes the
// ProgID unregistered, as on a workstation that lacks the component).
class FactoryOverride {
public:
    FactoryOverride(const QString& progId, Creator creator);
    ~FactoryOverride();
    FactoryOverride(const FactoryOverride&) = delete;
    FactoryOverride& operator=(const FactoryOverride&) = delete;

private:
    QString key_;
    bool hadPrevious_ = false;
    Creator previous_;
};

}  // namespace components
