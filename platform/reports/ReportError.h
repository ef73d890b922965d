#pragma once
#include <QString>
#include <stdexcept>

namespace reports {

// A failure of the report engine (template missing or malformed, no such subreport, no printer);
// its text is what the standard error box shows.
class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString& text) : std::runtime_error(text.toStdString()) {}
};

}  // namespace reports
