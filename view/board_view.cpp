// TBoardView: drawing, input and the accessible board, told by the engine what changed.
#include "view/board_view.h"

#include <QPainter>
#include <QtMath>
#include <utility>

#include "core/clock.h"
#include "view/board_accessible.h"
#include "view/paint_box.h"
#include "view/pointer_input.h"

namespace {

const char* const CellPictureNames[] = {"IMG0", "IMG0R", "IMG0A", "IMG1", "IMG1R", "IMGEMPTY"};

} // namespace

TBoardView::TBoardView(TPaintBox& box, TGameEngine& game, TPictureLoader pictures, QList<QWidget*> labels)
    : FBox(box), FGame(game), FPictures(std::move(pictures))
{
    FBox.OnPaint = [this](QPainter& canvas) { canvas.drawImage(0, 0, FBuffer); };
    FBox.OnMouseUp = [this](Qt::MouseButton, int x, int y) { MouseUp(x, y); };
    FAccessibility = new TBoardAccessibility(FBox, FGame, FRenderer.Geometry(), std::move(labels));
    FGame.Subscribe(*this, TSubscriberRank::BoardView);
}

TBoardView::~TBoardView()
{
    FGame.Unsubscribe(*this);
    FBox.OnPaint = {};
    FBox.OnMouseUp = {};
    delete std::exchange(FAccessibility, nullptr);
}

QStringList TBoardView::PictureNames(TLook look)
{
    QStringList names;
    for (const char* name : CellPictureNames)
        names.append(LookPicture(QString::fromLatin1(name), look));
    return names << LookPicture(QStringLiteral("IMGBACK"), look);
}

void TBoardView::SetLook(TLook look)
{
    FLook = look;
    FRenderer.SetLook(look);
}

void TBoardView::LoadPictures(const TPictureLoader& given)
{
    const TPictureLoader& load = given ? given : FPictures;
    // Laid out in logical pixels, drawn at the screen's: the buffer holds the device's pixels.
    const qreal ratio = FBox.devicePixelRatio();
    FBuffer = QImage(qCeil(FBox.width() * ratio), qCeil(FBox.height() * ratio), QImage::Format_RGB32);
    FBuffer.setDevicePixelRatio(ratio);
    const QStringList names = PictureNames(FLook);
    for (std::size_t i = 0; i < FCellImages.size(); ++i)
        FCellImages[i] = load(names.at(static_cast<qsizetype>(i)), ratio);
    // Cut to the buffer's size, the background is the empty board itself, which the buffer can share.
    FBackground = load(names.back(), ratio).copy(QRect(QPoint(0, 0), FBuffer.size()));
    FBackground.setDevicePixelRatio(ratio);
    FWrongOne = {};
}

void TBoardView::DrawBoard()
{
    const TBoard& board = FGame.Board();
    const int32_t framed = FKeyboard.FramedRow(board);
    if (FGame.Paused()) {
        FRenderer.DrawPauseCover(FBuffer, FBackground);
    } else {
        FRenderer.Draw(FBuffer, board, FCellImages, FBackground, WrongOneTile());
        FRenderer.DrawSelection(FBuffer, framed);
    }
    FBox.repaint();
    if (FAccessibility)
        FAccessibility->Update(FKeyboard.SelectedRow(board));
}

const QImage* TBoardView::WrongOneTile()
{
    if (!FGame.Options().IsPractice() && !MarksWrongOnes(FLook))
        return nullptr;
    if (FWrongOne.isNull())
        FWrongOne = FPictures(LookPicture(QStringLiteral("IMG1X"), FLook), FBox.devicePixelRatio());
    return &FWrongOne;
}

void TBoardView::MouseUp(int x, int y)
{
    const TMs now = TheClock().Now();
    if (FGame.Paused()) {
        const bool onLink = TBoardRenderer::NewGameLinkRect().contains(x, y);
        if (!onLink)
            FGame.ReleasePlayersPause(now);
        if (OnCoverClick)
            OnCoverClick(onLink);
        return;
    }
    if (FKeyboard.HideFrame())
        DrawBoard();
    const TCellHit hit = CellAt(FRenderer.Geometry(), FBox.height(), x, y);
    if (hit.Row >= 0)
        FGame.ToggleCell(hit.Row, hit.Bit, now);
}

bool TBoardView::BoardKey(const TKeyMeaning& key)
{
    if (key.Command != TKeyCommand::ToggleBit && key.Command != TKeyCommand::SelectAbove &&
        key.Command != TKeyCommand::SelectBelow)
        return false;
    if (FKeyboard.BoardKey(FGame, key, TheClock().Now()))
        DrawBoard();
    // An arrow reads the selected row, the one it moved to or the one it stayed on at the top or the bottom:
    // coming back to the window says only its name.
    if (key.Command != TKeyCommand::ToggleBit)
        TellFocus();
    return true;
}

void TBoardView::TellFocus()
{
    if (FAccessibility)
        FAccessibility->TellFocus();
}

void TBoardView::GameOver(const TGameSummary& /*summary*/)
{
    // The game has just ended: the board's reading says so.
    if (FAccessibility)
        FAccessibility->Update(FKeyboard.SelectedRow(FGame.Board()));
}
