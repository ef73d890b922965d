#pragma once
#include <QString>

#include "platform/reports/Template.h"

namespace reports {

// Reads the template at the path (a path that differs from the file's name only in letter case still
// finds it; either separator). Throws ReportError.
Template ReadTemplateFile(const QString& path);

}  // namespace reports
