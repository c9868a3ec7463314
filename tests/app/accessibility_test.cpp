// What a screen reader finds: the names of the controls, the board's rows, and the events as the game moves.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include "app/endgame_form.h"
#include "app/help_form.h"
#include "app/main_form.h"
#include "engine/board.h"
#include "app/name_form.h"
#include "app/record_form.h"
#include "tests/support/engine_state.h"
#include "tests/support/scripted.h"

namespace {

QString Name(QObject* object)
{
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(object);
    return interface ? interface->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

QAccessibleInterface* Board(TMainForm& form) { return QAccessible::queryAccessibleInterface(form.BoardView); }

QString RowName(TMainForm& form, int row) { return Board(form)->child(row)->text(QAccessible::Name); }

// One event as a screen reader's bridge would get it: its kind and the name of what it is about.
struct Heard {
    QAccessible::Event Type;
    QString About;
    bool operator==(const Heard&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Heard& heard)
{
    return out << "event 0x" << std::hex << int(heard.Type) << std::dec << " on " << heard.About.toStdString();
}

// Switches the platform's accessibility on, as a screen reader's bridge does; Qt drops every event before.
void SetAccessibilityActive(bool active)
{
    if (QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->setActive(active);
}

// Listens for the duration of a test, as an assistive technology would: the events the game sends.
class Listener {
public:
    Listener()
    {
        SetAccessibilityActive(true);
        Previous = QAccessible::installUpdateHandler(&Listener::Hear);
        Log().clear();
    }
    ~Listener()
    {
        QAccessible::installUpdateHandler(Previous);
        SetAccessibilityActive(false);
    }
    // The events heard since the last call, of the kinds the game sends about the board and its labels.
    std::vector<Heard> Take() { return std::exchange(Log(), {}); }

private:
    static std::vector<Heard>& Log()
    {
        static std::vector<Heard> log;
        return log;
    }
    static void Hear(QAccessibleEvent* event)
    {
        const QAccessible::Event type = event->type();
        if (type != QAccessible::NameChanged && type != QAccessible::Focus && type != QAccessible::StateChanged)
            return;
        QAccessibleInterface* about = event->accessibleInterface();
        Log().push_back({type, about ? about->text(QAccessible::Name) : QString()});
    }
    QAccessible::UpdateHandler Previous = nullptr;
};

class AccessibilityTest : public ::testing::Test {
protected:
    void SetUp() override { EngineState::AddTimerOf(form->Game()).SetEnabled(false); }
    void Key(int key) { QTest::keyClick(form.get(), static_cast<Qt::Key>(key)); }

    ScriptedWorld world;
    std::unique_ptr<TMainForm> form = std::make_unique<TMainForm>();
    TGameEngine& game = form->Game();
    TCheckedArray<int32_t, BoardRows>& RowTarget = EngineState::BoardOf(game).RowTarget;
};

TEST_F(AccessibilityTest, EveryControlOfTheMainWindowHasAName)
{
    EXPECT_EQ(Name(form->ScoreBtn), QStringLiteral("Лучшие результаты"));
    EXPECT_EQ(Name(form->HelpBtn), QStringLiteral("Правила игры"));
    EXPECT_EQ(Name(form->SiteLink), QStringLiteral("Сайт автора"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form->ScoreBtn)->role(), QAccessible::Button);
    EXPECT_EQ(Name(form->LevelLabel), QStringLiteral("Уровень: 0"));
    EXPECT_EQ(Name(form->ScoreLabel), QStringLiteral("Счёт: 0"));
    game.AddScore(130);
    game.NextLevel();
    EXPECT_EQ(Name(form->LevelLabel), QStringLiteral("Уровень: 1")) << "the labels' names carry their values";
    EXPECT_EQ(Name(form->ScoreLabel), QStringLiteral("Счёт: 130"));
    EXPECT_EQ(Name(form->BoardView), QStringLiteral("Игровое поле"));
}

TEST_F(AccessibilityTest, EveryControlOfTheDialogsHasAName)
{
    TEndGameForm endGame;
    endGame.SetScore(4200);
    EXPECT_EQ(Name(endGame.NewBtn), QStringLiteral("Играть ещё раз"));
    EXPECT_EQ(Name(endGame.FinishBtn), QStringLiteral("Закончить игру"));
    EXPECT_EQ(Name(endGame.ResultLabel), QStringLiteral("4200"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(endGame.ResultLabel)->text(QAccessible::Description),
              QStringLiteral("Ваш счёт"));

    TNameForm name;
    EXPECT_EQ(Name(name.NameEdit), QStringLiteral("Ваше имя"));
    EXPECT_EQ(Name(name.OKButton), QStringLiteral("OK"));

    TRecordForm records;
    for (QLabel* label : {records.ThisLabel, records.HeadingLabel, records.RecordsPicture})
        EXPECT_FALSE(Name(label).isEmpty()) << label->objectName().toStdString();
    records.RecordLabel->setText(QStringLiteral(" 900 Класс"));
    EXPECT_EQ(Name(records.RecordLabel), QStringLiteral(" 900 Класс")) << "the table is read as it is shown";
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(records.RecordLabel)->text(QAccessible::Description).isEmpty());

    THelpForm rules;
    EXPECT_EQ(Name(rules.OKButton), QStringLiteral("OK"));
    EXPECT_FALSE(Name(rules.RulesPicture).isEmpty());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(rules.RulesPicture)->text(QAccessible::Description), rules.RulesLabel->text())
        << "the picture carries the rules' text";
}

TEST_F(AccessibilityTest, TheBoardHasOneItemPerRowFromTheBottom)
{
    game.SetUpRow(0, RowActive, 37, 36);
    game.SetUpRow(1, RowSolved, 200, 200);
    game.SetUpRow(2, RowActive, 1);
    form->DrawBoard();

    QAccessibleInterface* board = Board(*form);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->role(), QAccessible::List);
    ASSERT_EQ(board->childCount(), BoardRows);
    const struct {
        int row;
        const char* name;
        bool disabled;
        bool checked;
    } rows[] = {
        {0, "Строка 1: 37, биты 0 0 1 0 0 1 0 0, введено 36", false, false},
        {1, "Строка 2: 200, биты 1 1 0 0 1 0 0 0, решена", false, true},
        {2, "Строка 3: 1, биты 0 0 0 0 0 0 0 0, введено 0", false, false},
        {3, "Строка 4: пусто", true, false},
        {5, "Строка 6: пусто", true, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        QAccessibleInterface* item = board->child(r.row);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(QAccessible::Name), QString::fromUtf8(r.name));
        EXPECT_EQ(item->role(), QAccessible::ListItem);
        EXPECT_EQ(item->state().disabled, r.disabled);
        EXPECT_EQ(item->state().checked, r.checked);
        EXPECT_EQ(item->parent(), board);
        EXPECT_EQ(board->indexOfChild(item), r.row);
        const QRect onScreen = item->rect();
        EXPECT_EQ(board->childAt(onScreen.center().x(), onScreen.center().y()), item) << "the item lies over its row";
    }
    EXPECT_EQ(board->child(0)->rect().height(), 62) << "the height of a tile";

    EXPECT_EQ(board->focusChild(), board->child(0)) << "the keys play the lowest active row";
    EXPECT_TRUE(board->child(0)->state().focused);
    Key(Qt::Key_Up);
    EXPECT_EQ(board->focusChild(), board->child(2)) << "the selection skips the solved row";
    EXPECT_FALSE(board->child(0)->state().focused);

    game.HoldPause(TPauseHolder::Key);
    EXPECT_EQ(RowName(*form, 0), QStringLiteral("Строка 1: скрыта паузой")) << "the cover hides the rows";
    EXPECT_EQ(board->text(QAccessible::Description), QStringLiteral("Пауза"));
    EXPECT_TRUE(board->state().disabled);
    game.ReleasePause(TPauseHolder::Key);
    EXPECT_EQ(RowName(*form, 0), QStringLiteral("Строка 1: 37, биты 0 0 1 0 0 1 0 0, введено 36"));
    EXPECT_FALSE(board->state().disabled);
}

TEST_F(AccessibilityTest, ArrivalToggleSolveAndLeavingAreHeardOnTheirRow)
{
    Listener listener;
    game.NewGame();
    listener.Take();
    game.SpawnRow();
    const QString arrived = RowName(*form, 0);
    EXPECT_TRUE(arrived.startsWith(QStringLiteral("Строка 1: %1, биты 0 0 0 0 0 0 0 0").arg(RowTarget[0])));
    EXPECT_EQ(listener.Take(), (std::vector<Heard>{{QAccessible::NameChanged, arrived}, {QAccessible::Focus, arrived}}))
        << "the arrival is told, and the new row is the focused item";

    const int32_t target = RowTarget[0];
    std::vector<Heard> toggles;
    for (int32_t bit = RowCells - 1; bit >= 0; --bit)
        if (target & (1 << bit)) {
            Key(Qt::Key_8 - bit);
            toggles.push_back({QAccessible::NameChanged, RowName(*form, 0)});
        }
    world.Clock.Advance(1);
    const QString solved = RowName(*form, 0);
    EXPECT_TRUE(solved.endsWith(QStringLiteral(", решена"))) << solved.toStdString();
    toggles.push_back({QAccessible::NameChanged, solved});
    std::vector<Heard> heard = listener.Take();
    std::erase_if(heard, [](const Heard& h) { return h.About.startsWith(QStringLiteral("Счёт")); });
    EXPECT_EQ(heard, toggles) << "every toggle and the solve: only the row that changed";

    world.Clock.Advance(1000);
    heard = listener.Take();
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front().Type, QAccessible::NameChanged) << "the solved row left";
    EXPECT_TRUE(heard.front().About.startsWith(QStringLiteral("Строка 1: ")));
}

TEST_F(AccessibilityTest, MovingTheSelectionMovesTheFocus)
{
    Listener listener;
    game.SpawnRow();
    game.SpawnRow();
    listener.Take();
    Key(Qt::Key_Up);
    EXPECT_EQ(listener.Take(), (std::vector<Heard>{{QAccessible::Focus, RowName(*form, 1)}}));
    Key(Qt::Key_Up);
    EXPECT_EQ(listener.Take(), std::vector<Heard>{}) << "at the top the selection stays, and so does the focus";
    Key(Qt::Key_Down);
    EXPECT_EQ(listener.Take(), (std::vector<Heard>{{QAccessible::Focus, RowName(*form, 0)}}));
}

TEST_F(AccessibilityTest, TheLabelsAndTheBoardTellARiseInLevelAPauseAndTheEnd)
{
    Listener listener;
    form->DrawBoard();
    listener.Take();

    game.NextLevel();
    form->DrawBoard();
    EXPECT_EQ(listener.Take(), (std::vector<Heard>{{QAccessible::NameChanged, QStringLiteral("Уровень: 1")},
                                                   {QAccessible::NameChanged, QStringLiteral("Уровень: 1")},
                                                   {QAccessible::NameChanged, QStringLiteral("Счёт: 0")}}))
        << "Qt's own event for the new text, then the game's for both labels";

    game.HoldPause(TPauseHolder::Key);
    const std::vector<Heard> paused = listener.Take();
    EXPECT_NE(std::find(paused.begin(), paused.end(), Heard{QAccessible::StateChanged, QStringLiteral("Игровое поле")}),
              paused.end());
    EXPECT_NE(std::find(paused.begin(), paused.end(), Heard{QAccessible::NameChanged, QStringLiteral("Счёт: 0")}),
              paused.end());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form->ScoreLabel)->text(QAccessible::Description),
              QStringLiteral("Пауза"));
    game.ReleasePause(TPauseHolder::Key);
    listener.Take();
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(form->LevelLabel)->text(QAccessible::Description).isEmpty());

    // A full board ends the game; the end dialog is cancelled, which closes the window.
    for (int32_t row = 0; row < BoardRows; ++row)
        game.SpawnRow();
    listener.Take();
    game.SpawnRow();
    world.Clock.ProcessMessages(); // the end of the game comes after the spawn has returned
    const std::vector<Heard> ended = listener.Take();
    EXPECT_NE(std::find(ended.begin(), ended.end(), Heard{QAccessible::StateChanged, QStringLiteral("Игровое поле")}),
              ended.end());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form->LevelLabel)->text(QAccessible::Description),
              QStringLiteral("Игра окончена"));
}

TEST_F(AccessibilityTest, NothingIsToldWhileNoOneListens)
{
    game.SpawnRow();
    EXPECT_FALSE(QAccessible::isActive());
    EXPECT_TRUE(RowName(*form, 0).startsWith(QStringLiteral("Строка 1: "))) << "the tree is there when asked for";
}

} // namespace
