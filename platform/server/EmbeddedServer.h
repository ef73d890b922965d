#pragma once
#include <QString>
#include <memory>

#include "platform/db/Connection.h"

// The embedded hospital server: the tables this module reads and writes, one schema file per
// database (schema/*.sql), the stored procedures it calls (procedures/*.cpp), the scalar functions its
// statements call (functions/*.cpp) and the demo hospital (demo/*.sql), kept apart so tests start from
// an empty hospital.
namespace server {

// Every procedure of every database, by DATABASE..name.
std::shared_ptr<const db::ProcedureRegistry> Procedures();
// Every scalar function of every database, by DATABASE..name.
std::shared_ptr<const db::FunctionRegistry> Functions();

// Adds what the file lacks: missing tables, missing columns of tables an older file has, and missing indexes.
void CreateSchema(db::Connection& conn);
void LoadDemoData(db::Connection& conn);

// What Open does where no file is. A configured file that is missing (an unmounted share, a wrong path) must
// not silently become an empty hospital, so callers create one only when they mean to.
enum class IfMissing { Create, Refuse };

// Opens the hospital kept in the file at path. A file is created whole or not at all (with the demo hospital
// when withDemoData is set); a 0-byte file and a file this workstation may not write are refused.
//
// The file carries the stamp of the schema it was brought up to. A file whose stamp is the current one opens
// without any write lock or schema comparison; any other is brought up to date under the write lock, in one
// transaction with its stamp (and, for the demo, the demo hospital when the file has no user yet), so
// workstations starting at once each find it either old or whole.
//
// The connection has print buffers of its own (OwnPrintBuffers.h): the slip lines another program saves
// on the same host never reach its prints.
std::unique_ptr<db::Connection> Open(const QString& path, bool withDemoData = false, IfMissing ifMissing = IfMissing::Create);

}  // namespace server
