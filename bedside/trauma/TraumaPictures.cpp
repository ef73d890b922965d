#include "bedside/trauma/TraumaPictures.h"

#include <QtGlobal>

// The pictures are compiled into this library; a static library registers them on first use.
static void InitTraumaPictures()
{
    Q_INIT_RESOURCE(trauma);
}

namespace bedside::trauma {

Outline OutlineFor(bool firstView, bool headMode, bool vq, const QString& sex)
{
    if (vq && firstView)
        return Outline::VQFrontBack;
    if (headMode)
        return firstView ? Outline::Head : Outline::HeadFrontBack;
    if (sex == u"F")
        return firstView ? Outline::WomenFront : Outline::WomenSide;
    if (sex == u"M")
        return firstView ? Outline::MenFront : Outline::MenSide;
    return Outline::None;
}

void RegisterPictures()
{
    static const bool registered = (InitTraumaPictures(), true);
    (void)registered;
}

QImage OutlinePicture(Outline outline)
{
    RegisterPictures();
    const char* file = nullptr;
    switch (outline) {
    case Outline::None: return {};
    case Outline::WomenFront: file = "women_front"; break;
    case Outline::MenFront: file = "men_front"; break;
    case Outline::WomenSide: file = "women_side"; break;
    case Outline::MenSide: file = "men_side"; break;
    case Outline::Head: file = "head"; break;
    case Outline::HeadFrontBack: file = "head_mode_front_back"; break;
    case Outline::VQFrontBack: file = "vq_front_back"; break;
    }
    return QImage(QStringLiteral(":/trauma/%1.png").arg(QLatin1String(file)));
}

}  // namespace bedside::trauma
