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

// Opens the hospital kept in the file at path, creating or bringing its schema up to date;
// a file that had no tables gets the demo hospital when withDemoData is set.
std::unique_ptr<db::Connection> Open(const QString& path, bool withDemoData = false);

}  // namespace server
