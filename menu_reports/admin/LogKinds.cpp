#include "menu_reports/admin/LogKinds.h"

#include <array>
#include <utility>

namespace menu_reports::admin {

namespace {

// The list shows sending before cancelling, while the server's codes run the other way.
constexpr std::array<std::pair<const char*, const char*>, 8> kKinds = {{{"Registration", "A"},
                                                                        {"Result Entry", "B"},
                                                                        {"Send Request", "D"},
                                                                        {"Cancel Request", "C"},
                                                                        {"Revoke Registration", "E"},
                                                                        {"Revoke Discharge", "F"},
                                                                        {"Revoke for Admission", "G"},
                                                                        {"Edit Patient Profile", "H"}}};

}  // namespace

QStringList LogKindNames()
{
    QStringList names;
    for (const auto& [name, code] : kKinds)
        names << QLatin1String(name);
    return names;
}

QString LogKindCode(const QString& kindName)
{
    for (const auto& [name, code] : kKinds)
        if (kindName.toUpper() == QString::fromLatin1(name).toUpper())
            return QLatin1String(code);
    return {};
}

}  // namespace menu_reports::admin
