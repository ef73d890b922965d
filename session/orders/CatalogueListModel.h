#pragma once
#include <QAbstractListModel>
#include <QString>
#include <vector>

// A catalogue list with a tick box on every line, kept in alphabetical order of its text whatever order
// the lines come in. A line is found by its text, never by a position remembered earlier, so taking one
// order off the basket unticks exactly its own line however the list changed meanwhile.
namespace orders {

class CatalogueListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit CatalogueListModel(QObject* parent = nullptr);

    void Clear();
    // Puts the line, unticked, at its alphabetical place; answers that place.
    int AddLine(const QString& line);
    // Fills the list at once (a catalogue load); the lines are sorted here.
    void SetLines(std::vector<QString> lines);

    int Count() const { return int(lines_.size()); }
    const QString& Line(int index) const { return lines_[std::size_t(index)].text; }
    bool IsTicked(int index) const { return lines_[std::size_t(index)].ticked; }
    // The place of the line with this text; -1 when the list has none.
    int Find(const QString& line) const;
    void SetTicked(int index, bool ticked);
    // Unticks the line with this text where it stands; false when the list has no such line.
    bool Untick(const QString& line);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

Q_SIGNALS:
    // The user ticked or unticked a line (not emitted for changes made through SetTicked or Untick).
    void LineClicked(int index, bool ticked);

private:
    struct Entry {
        QString text;
        bool ticked = false;
    };
    int SortedPlace(const QString& line) const;
    std::vector<Entry> lines_;
};

// The order the lists keep: alphabetical, without regard to case, as the lists always showed them.
bool LineBefore(const QString& a, const QString& b);

}  // namespace orders
