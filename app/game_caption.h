// The main window's caption and the score strip's two labels, as the game tells its level, score, kind and pause.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "engine/game_engine.h"

class QLabel;
class QWidget;

class TGameCaption : private TGameSubscriber {
    // Its texts are the main window's, where the translations keep them.
    Q_DECLARE_TR_FUNCTIONS(TMainForm)

public:
    TGameCaption(TGameEngine& game, QWidget& window, QLabel& level, QLabel& score);
    ~TGameCaption();
    TGameCaption(const TGameCaption&) = delete;
    TGameCaption& operator=(const TGameCaption&) = delete;

    // Adds the version text of the given executable to the layout's caption, before what the game adds.
    void ShowVersion(const QString& executable);

private:
    void LevelChanged(int32_t level) override;
    void ScoreChanged(int32_t score) override;
    void PlayChanged() override;
    // What the caption adds for this game: its kind or start level, and the pause.
    QString Suffix() const;

    TGameEngine& FGame;
    QWidget& FWindow;
    QLabel& FLevel;
    QLabel& FScore;
    // The layout's caption, and the caption with its version, before what the game adds to either.
    QString FShort;
    QString FPlain;
};

// The window's caption with the version text of the given executable, as start-up writes it.
QString CaptionWithVersion(const QString& caption, const QString& executable);
