#include "platform/db/StatementWatch.h"

#include <atomic>

namespace db {

namespace {
std::atomic<StatementWatcher> watcher{nullptr};
thread_local int serverWork = 0;
}  // namespace

void WatchStatements(StatementWatcher installed)
{
    watcher.store(installed, std::memory_order_release);
}

void Watch(const QString& sql, const QVariantList& params, const std::source_location& from)
{
    if (const StatementWatcher watch = watcher.load(std::memory_order_acquire); watch && serverWork == 0)
        watch(sql, params, from);
}

ServerWork::ServerWork()
{
    ++serverWork;
}

ServerWork::~ServerWork()
{
    --serverWork;
}

}  // namespace db
