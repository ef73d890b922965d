#pragma once
#include <QImage>
#include <QString>

// The body outlines the trauma diagram starts from and clears to, by view, mode, site and sex.
namespace bedside::trauma {

enum class Outline { None, WomenFront, MenFront, WomenSide, MenSide, Head, HeadFrontBack, VQFrontBack };

// The first view shows the front and back (the head in head mode, the one body picture at VQ); the
// second the sides (the front and back in head mode). Outside head mode a sex other than "F" or "M" has
// no outline.
Outline OutlineFor(bool firstView, bool headMode, bool vq, const QString& sex);

// Makes the pictures (outlines and cursors, under ":/trauma/") available; OutlinePicture does it itself.
void RegisterPictures();

// The outline's picture; a null image for None.
QImage OutlinePicture(Outline outline);

}  // namespace bedside::trauma
