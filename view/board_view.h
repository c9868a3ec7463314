// The board as the player meets it: it draws the game into the paint box, turns clicks and board keys into
// the engine's commands, and keeps the accessible board in step. It subscribes to the engine itself.
#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <functional>

#include "engine/game_engine.h"
#include "view/board_renderer.h"
#include "view/keyboard_input.h"
#include "view/look.h"

class QWidget;
class TBoardAccessibility;
class TPaintBox;

class TBoardView : private TGameSubscriber {
public:
    // Loads one of the board's bitmaps ("IMG0", "IMGBACK" ...) at a device pixel ratio.
    using TPictureLoader = std::function<QImage(const QString& name, qreal ratio)>;

    // The labels (level and score) tell a screen reader whether the game is paused or over.
    TBoardView(TPaintBox& box, TGameEngine& game, TPictureLoader pictures, QList<QWidget*> labels);
    ~TBoardView();
    TBoardView(const TBoardView&) = delete;
    TBoardView& operator=(const TBoardView&) = delete;

    // The bitmaps the board loads in the look, in that order.
    static QStringList PictureNames(TLook look = TLook::Standard);
    // The look the board is drawn in from its next loading of the pictures on; the standard one until told.
    void SetLook(TLook look);
    TLook Look() const { return FLook; }
    // The back buffer and the tiles at the paint box's pixel ratio, from `pictures` when given (pictures read
    // ahead as the window is made), else from the view's own loader.
    void LoadPictures(const TPictureLoader& pictures = {});
    // Composes the board in the back buffer and shows it at once.
    void DrawBoard();
    // A digit or an arrow; false for any other key, which is the window's.
    bool BoardKey(const TKeyMeaning& key);
    // The row the keys play, or -1.
    int32_t SelectedRow() { return FKeyboard.SelectedRow(FGame.Board()); }
    // Tells a screen reader where the player is: the selected row.
    void TellFocus();
    // A click on the covered board: true on the new-game link, else it resumes what the player paused.
    std::function<void(bool onNewGameLink)> OnCoverClick;

    // Where the cells lie, as the last frame drew them.
    const TCellGeometry& Cells() const { return FRenderer.Geometry(); }
    const QImage& Buffer() const { return FBuffer; }
    const TCellImages& CellImages() const { return FCellImages; }
    const QImage& Background() const { return FBackground; }

private:
    void BoardChanged() override { DrawBoard(); }
    void GameOver(const TGameSummary& summary) override;
    void MouseUp(int x, int y);
    // The tile of a wrong one, loaded when a practice game, or any game in a look that marks them, first needs it.
    const QImage* WrongOneTile();

    TPaintBox& FBox;
    TGameEngine& FGame;
    TPictureLoader FPictures;
    TLook FLook = TLook::Standard;
    TBoardRenderer FRenderer;
    TKeyboardInput FKeyboard;
    // A child of the paint box, which goes first as the view goes: a screen reader then reads an empty board.
    TBoardAccessibility* FAccessibility = nullptr;
    TCellImages FCellImages;
    QImage FBuffer;
    QImage FBackground;
    QImage FWrongOne;
};
