// The looks' names and the pictures each draws anew.
#include "view/look.h"

#include <algorithm>

namespace {

// A picture's name without its suffix: "IMG0.bmp" is "IMG0".
QString Stem(const QString& file)
{
    // The cut is at the last dot, so "A.B.bmp" gives "A.B"; a name without a dot comes back whole.
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? file : file.left(dot);
}

} // namespace

bool HasOwnPicture(TLook look, const QString& name)
{
    if (look == TLook::Standard)
        return false;
    // The background is tested apart because LookTiles leaves it out: in the colour-blind look
    // "IMGBACK" falls through to the list and gets false.
    if (look == TLook::HighContrast && name == QLatin1String("IMGBACK"))
        return true;
    return std::any_of(LookTiles.begin(), LookTiles.end(), [&](const char* tile) { return name == QLatin1String(tile); });
}

QString LookPicture(const QString& file, TLook look)
{
    const QString stem = Stem(file);
    if (!HasOwnPicture(look, stem))
        return file;
    // The tail is taken from the stem's length, so it keeps its dot: "IMG0.bmp" has a stem of 4,
    // and "IMG0" + "_HC" + ".bmp" results.
    return stem + QLatin1String(LookSuffix(look)) + file.mid(stem.size());
}

bool MarksWrongOnes(TLook look) { return look != TLook::Standard; }

QString LookName(TLook look)
{
    switch (look) {
    case TLook::ColourBlind:
        return QStringLiteral("colour-blind");
    case TLook::HighContrast:
        return QStringLiteral("high-contrast");
    case TLook::Standard:
        break;
    }
    return QStringLiteral("standard");
}

std::optional<TLook> LookNamed(const QString& name)
{
    // Matching against LookName keeps both directions in step; the match is exact, case included.
    for (const TLook look : AllLooks)
        if (name == LookName(look))
            return look;
    return std::nullopt;
}
