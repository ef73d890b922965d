#pragma once
#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <vector>

namespace ui {

// Paints a list's cell from the model's roles (text, colours, font, alignment) with one line of plain
// text: no focus rectangle, and none of the general text layout a cell of any kind would need, which costs
// more than the rest of a refresh. It draws the cell's grid lines too (the table is to draw none).
//
// Laying a text out (shaping its letters) and drawing its letters one by one is most of a cell's painting,
// so each text is laid out once, for both its width and its drawing, drawn once into a pixmap in each colour
// it shows in, and both are kept for the cells and the refreshes that show it again: a list repeats its
// codes, dates and doctors down the rows, and a search run again shows the same patients. Where the cell's
// background is one known, opaque colour, the kept pixmap holds the text already laid over it, so showing
// it is a copy instead of a blend of every pixel.
class ListCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // A text drawn in one colour at one pixel ratio, over a background (none: transparent).
    struct Drawn {
        QString text;
        QRgb colour;
        QRgb background;
        qreal pixelRatio;
        bool operator==(const Drawn& other) const
        {
            return colour == other.colour && background == other.background && pixelRatio == other.pixelRatio && text == other.text;
        }
        friend size_t qHash(const Drawn& key, size_t seed)
        {
            return qHashMulti(seed, key.text, key.colour, key.background, key.pixelRatio);
        }
    };
    // A kept drawing and the width of the text it shows.
    struct Shown {
        QPixmap pixmap;
        qreal width = 0;
    };
    // The texts laid out in one font, with the font's measures, and drawn once into pixmaps.
    struct LaidOut {
        QFont font;
        int ascent = 0;
        int descent = 0;
        QHash<QString, QStaticText> texts;
        QHash<Drawn, Shown> drawn;
    };
    LaidOut& InFont(const QFont& font) const;
    const QStaticText& Text(LaidOut& laidOut, const QString& text) const;
    const Shown& Drawing(LaidOut& laidOut, const Drawn& key) const;
    QColor GridColour(const QStyleOptionViewItem& option) const;

    mutable std::vector<LaidOut> fonts_;
    // The grid's colour as the style gave it last, for the widget and palette it was asked with.
    mutable const QStyle* gridStyle_ = nullptr;
    mutable const QWidget* gridWidget_ = nullptr;
    mutable QPalette gridPalette_;
    mutable QColor grid_;
};

}  // namespace ui
