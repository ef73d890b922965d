#pragma once
#include "components/Component.h"

// The ward-task lists of requests and results. Start-up creates them; shutdown calls Class_Terminate
// on each before releasing it.
namespace WardTasks {

class TaskList : public components::Component {
public:
    using Component::Component;

    virtual void Class_Terminate() {}
};

class clsRequest : public TaskList {
public:
    static constexpr const char* ProgId = "WardTasks.clsRequest";
    clsRequest() : TaskList(QString::fromLatin1(ProgId)) {}
};

class clsResults : public TaskList {
public:
    static constexpr const char* ProgId = "WardTasks.clsResults";
    clsResults() : TaskList(QString::fromLatin1(ProgId)) {}
};

class clsConfinementResults : public TaskList {
public:
    static constexpr const char* ProgId = "WardTasks.clsConfinementResults";
    clsConfinementResults() : TaskList(QString::fromLatin1(ProgId)) {}
};

class clsConfinement : public TaskList {
public:
    static constexpr const char* ProgId = "WardTasks.clsConfinement";
    clsConfinement() : TaskList(QString::fromLatin1(ProgId)) {}
};

}  // namespace WardTasks
