#pragma once
#include <QString>
#include <QTemporaryDir>

namespace bench {

// Where a benchmark keeps its files: the folder its first argument names, or else a temporary folder that
// is removed when the benchmark ends.
class BenchFolder {
public:
    BenchFolder(int argc, char** argv) : path_(argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporary_.path()) {}

    const QString& Path() const { return path_; }
    QString File(const QString& name) const { return path_ + QLatin1Char('/') + name; }

private:
    QTemporaryDir temporary_;  // made before path_, which may name it
    QString path_;
};

}  // namespace bench
