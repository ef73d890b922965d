#pragma once
#include <QString>

#include "session/shared/database/SavedBoxes.h"

namespace db {
class Connection;
}

// The precautions dialog's save: the stay's precautions and their station log line, in one transaction.
namespace bedside {

struct PrecautionsValues {
    QString idNum;  // the chart's; ending in "B": a visit's history row, else an admission's
    QString text;   // as typed
    QString loaded;  // the text the dialog opened with
    QString user;
    QString station;
};

// Refuses (SaveRefused) when the stay has no history row, or another workstation changed its precautions.
void SavePrecautions(db::Connection& conn, const PrecautionsValues& values);

// The typed precautions with the column of the stay's history they are kept in.
QList<modGlobals::SavedBox> PrecautionsBoxes(const QString& idNum, const QString& text);

}  // namespace bedside
