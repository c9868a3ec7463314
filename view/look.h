// The board's looks and the colours that carry meaning in each, chosen here alone: tools/picgen draws the looks'
// pictures from them and the renderer its numbers.
#pragma once

#include <QRgb>
#include <QString>
#include <array>
#include <optional>

enum class TLook {
    Standard,     // the game's own
    ColourBlind,  // its meanings apart for deutan, protan and tritan eyes, and told by shape as well
    HighContrast, // black, white and one strong accent, for low vision
};

constexpr std::array<TLook, 3> AllLooks{TLook::Standard, TLook::ColourBlind, TLook::HighContrast};

// A tile's colours: its face, its digit and its edge; an edge of 0 is the face a shade darker.
struct TTileColours {
    QRgb Face;
    QRgb Ink;
    QRgb Edge = 0;
};

struct TLookColours {
    TTileColours Zero;       // IMG0: a 0 left of an active row's first 1
    TTileColours ZeroActive; // IMG0A: a 0 right of it
    TTileColours One;        // IMG1
    TTileColours Empty;      // IMGEMPTY: a solved row's 0 left of its first 1
    TTileColours ZeroSolved; // IMG0R
    TTileColours OneSolved;  // IMG1R
    TTileColours WrongOne;   // IMG1X: a 1 where the target has a 0
    QRgb Ground;             // the board's field
    QRgb GroundDigits;       // the dim digits over it; the same as the ground for none
    QRgb Target;             // a row's target number
    QRgb Value;              // the value entered so far
};

// The standard look's colours are the game's pictures as they have always been drawn.
inline const TLookColours& LookColours(TLook look)
{
    static constexpr TLookColours Standard{
        {qRgb(80, 80, 80), qRgb(208, 208, 208)},    {qRgb(40, 121, 147), qRgb(255, 255, 255)},
        {qRgb(249, 176, 52), qRgb(0, 0, 0)},        {qRgb(62, 109, 161), qRgb(0, 0, 0)},
        {qRgb(157, 214, 85), qRgb(0, 0, 0)},        {qRgb(157, 214, 85), qRgb(0, 0, 0)},
        {qRgb(226, 78, 58), qRgb(0, 0, 0)},         qRgb(3, 8, 15),
        qRgb(30, 63, 92),                           qRgb(255, 255, 255),
        qRgb(128, 128, 128),
    };
    // Four meanings and the ground told apart by lightness and by the blue-yellow axis that deutan and protan
    // eyes keep, and by the red-cyan axis that tritan eyes keep: zeros slate, ones yellow, a solved row pale cyan,
    // a wrong one vermilion.
    static constexpr TLookColours ColourBlind{
        {qRgb(110, 112, 135), qRgb(178, 180, 196)}, {qRgb(110, 112, 135), qRgb(255, 255, 255)},
        {qRgb(235, 225, 0), qRgb(0, 0, 0)},         {qRgb(150, 250, 250), qRgb(0, 0, 0)},
        {qRgb(150, 250, 250), qRgb(0, 0, 0)},       {qRgb(150, 250, 250), qRgb(0, 0, 0)},
        {qRgb(190, 50, 15), qRgb(255, 255, 255)},   qRgb(3, 8, 15),
        qRgb(30, 63, 92),                           qRgb(255, 255, 255),
        qRgb(128, 128, 128),
    };
    // On black, zeros are black with a light edge and digit, ones white with a black digit, a solved row takes
    // the accent. A leading zero is dimmer, and still 7 : 1 on its face.
    static constexpr QRgb Accent = qRgb(255, 212, 0);
    static constexpr TLookColours HighContrast{
        {qRgb(0, 0, 0), qRgb(176, 176, 176), qRgb(176, 176, 176)},
        {qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(255, 255, 255)},
        {qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(255, 255, 255)},
        {qRgb(0, 0, 0), Accent, Accent},
        {qRgb(0, 0, 0), Accent, Accent},
        {Accent, qRgb(0, 0, 0), Accent},
        {qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(255, 255, 255)},
        qRgb(0, 0, 0),
        qRgb(0, 0, 0),
        qRgb(255, 255, 255),
        qRgb(208, 208, 208),
    };
    switch (look) {
    case TLook::ColourBlind:
        return ColourBlind;
    case TLook::HighContrast:
        return HighContrast;
    case TLook::Standard:
        break;
    }
    return Standard;
}

// What a look's own pictures add to a picture's name: "IMG0" is "IMG0_CB" in the colour-blind look.
inline const char* LookSuffix(TLook look)
{
    switch (look) {
    case TLook::ColourBlind:
        return "_CB";
    case TLook::HighContrast:
        return "_HC";
    case TLook::Standard:
        break;
    }
    return "";
}

// The pictures a look draws anew; every other picture is the standard one. The colour-blind look keeps the
// standard board.
constexpr std::array<const char*, 7> LookTiles{"IMG0", "IMG0A", "IMG0R", "IMG1", "IMG1R", "IMG1X", "IMGEMPTY"};
bool HasOwnPicture(TLook look, const QString& name);

// A picture file in the look: "IMG0.bmp" is "IMG0_CB.bmp" in the colour-blind look, "TOP.bmp" the same in every look.
QString LookPicture(const QString& file, TLook look);

// Whether a wrong one is marked in every kind of game, not only in practice.
bool MarksWrongOnes(TLook look);

// The name a look goes by on the command line and in the player's settings.
QString LookName(TLook look);
std::optional<TLook> LookNamed(const QString& name);
