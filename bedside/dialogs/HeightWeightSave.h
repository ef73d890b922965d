#pragma once
#include <QString>

namespace db {
class Connection;
}

// The height-and-weight dialog's save: the stay's height and weight and their station log line, in one
// transaction.
namespace bedside {

struct HeightWeightValues {
    QString idNum;  // the chart's, as it stands
    QString height;
    QString weight;
    QString oldHeight;  // the chart's header at load
    QString oldWeight;
    QString user;
    QString station;
};

// "OLDH:<old height> OLDW:<old weight> NEWH:<height> NEWW:<weight>".
QString HeightWeightLogRemarks(const HeightWeightValues& values);

// Refuses (SaveRefused) when the stay's stored height or weight is no longer what the chart showed at load.
void SaveHeightWeight(db::Connection& conn, const HeightWeightValues& values);

}  // namespace bedside
