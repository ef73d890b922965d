#pragma once
#include <QImage>
#include <QList>
#include <QString>
#include <QVariant>
#include <Qt>
#include <optional>

// A report as the engine laid it out from its template and data: the one model that the viewer, the
// PDF, the printer and the exports are all written from, so that each shows the same report.
namespace reports {

// A picture the program places in a section, its geometry in twips (1/1440 inch).
struct PlacedPicture {
    QImage image;
    int section = 2;  // counted from 1 in the template's order of sections
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int sectionHeight = 0;  // the section's height with the picture in it
};

struct LayoutCell {
    QString text;
    QVariant number;  // set for numeric cells, which exports keep as numbers
};

struct LayoutColumn {
    QString heading;
    int width = 10;
    Qt::Alignment alignment = Qt::AlignLeft;
};

struct LayoutItem {
    enum class Kind { HospitalName, HospitalAddress, Title, Line, Picture, Headings, Row, GroupHeading, Total };
    Kind kind = Kind::Line;
    QString text;             // the lines and group headings
    QList<LayoutCell> cells;  // headings, rows and totals
    int table = -1;           // headings, rows, group headings and totals: their index in Layout::tables
    int level = 0;            // group headings and group totals: the depth of the group (0 outermost)
    QString anchor;           // group headings: where the group tree leads
};

struct GroupNode {
    QString text;
    QString anchor;
    QList<GroupNode> children;
};

struct Layout {
    QList<QList<LayoutColumn>> tables;
    QList<LayoutItem> items;
    QList<GroupNode> groups;  // the main report's groups, for the viewer's group tree
    std::optional<PlacedPicture> picture;
};

}  // namespace reports
