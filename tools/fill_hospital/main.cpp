// fill_hospital FILE N [SEED]: adds N persons, each with a visit, to the embedded hospital in FILE
// (created with the demo hospital when it does not exist), for benchmarks of searches and lists.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include "platform/db/DbError.h"
#include "tools/fill_hospital/HospitalFiller.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout), err(stderr);
    const QStringList args = app.arguments();
    bool ok = args.size() == 3 || args.size() == 4;
    const int n = ok ? args[2].toInt(&ok) : 0;
    const quint32 seed = args.size() == 4 ? args[3].toUInt() : 1;
    if (!ok || n <= 0) {
        err << "usage: fill_hospital FILE N [SEED]\n";
        return 2;
    }
    try {
        QElapsedTimer timer;
        timer.start();
        fill::FillHospital(args[1], n, seed);
        out << "Added " << n << " persons and " << n << " visits to " << args[1] << " in "
            << QString::number(timer.elapsed() / 1000.0, 'f', 1) << " s.\n";
        return 0;
    } catch (const db::DbError& e) {
        err << e.ServerText() << "\n";
        return 1;
    }
}
