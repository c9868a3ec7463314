// What a screen reader finds: the names and roles of the controls, the board's rows, the events as the game
// moves, what the announcer says, and where the focus goes when a window closes.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include "app/endgame_form.h"
#include "app/help_form.h"
#include "app/main_form.h"
#include "view/board_view.h"
#include "app/name_form.h"
#include "app/new_game_form.h"
#include "app/record_form.h"
#include "engine/board.h"
#include "ui/panel.h"
#include "view/announcer.h"
#include "view/cover_texts.h"
#include "tests/support/scripted.h"

// Readable texts in a failure's message.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

// An object without an accessible interface yields a visible placeholder, so a comparison fails
// with a readable text instead of the test dereferencing null.
QString Name(QObject* object)
{
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(object);
    return interface ? interface->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

QAccessibleInterface* Board(TMainForm& form) { return QAccessible::queryAccessibleInterface(form.BoardView); }

// Rows are counted from 0 at the bottom here, while the spoken names count from 1: row 0 reads
// "Строка 1".
QString RowName(TMainForm& form, int row) { return Board(form)->child(row)->text(QAccessible::Name); }

// One event as a screen reader's bridge would get it: its kind and the name of what it is about.
struct Heard {
    QAccessible::Event Type;
    QString About;
    // Compares both the kind and the name, so a test can match a whole vector of events with
    // EXPECT_EQ or look for one with std::find.
    bool operator==(const Heard&) const = default;
};

// GoogleTest prints the vectors of a failed comparison through this. std::dec puts the stream's
// base back, or later numbers in the same message would come out in hexadecimal.
std::ostream& operator<<(std::ostream& out, const Heard& heard)
{
    return out << "event 0x" << std::hex << int(heard.Type) << std::dec << " on " << heard.About.toStdString();
}

// Switches the platform's accessibility on, as a screen reader's bridge does; Qt drops every event before.
void SetAccessibilityActive(bool active)
{
    // A platform plugin may have no accessibility object; then there is nothing to switch, and the
    // call does nothing.
    if (QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->setActive(active);
}

// Listens for the duration of a test, as an assistive technology would: the events the game sends.
class Listener {
public:
    // The logs are static and may still hold what an earlier listener heard. They are cleared
    // last, so that whatever the switching on itself sends is dropped as well.
    Listener()
    {
        SetAccessibilityActive(true);
        // Qt takes a plain function pointer and hands back the handler it replaces. That is why
        // Hear and both logs are static, and why two listeners alive at once would share their
        // logs.
        Previous = QAccessible::installUpdateHandler(&Listener::Hear);
        Log().clear();
        Notices().clear();
    }
    // Undoes the constructor in reverse order. Without it, a later test would still be listened
    // to, and NothingIsToldWhileNoOneListens would find accessibility active.
    ~Listener()
    {
        QAccessible::installUpdateHandler(Previous);
        SetAccessibilityActive(false);
    }
    // The events heard since the last call, of the kinds the game sends about the board and its labels.
    std::vector<Heard> Take() { return std::exchange(Log(), {}); }
    // Of those, the ones about rows.
    std::vector<Heard> TakeRows()
    {
        // Empties the whole log, not just its row events: what was heard about labels, windows or
        // the board is gone for a later Take().
        std::vector<Heard> rows = Take();
        // A row is recognised by the start of its name. The board's own name, "Игровое поле", and
        // those of the two labels do not begin so, and neither does the empty name of an event
        // without an interface.
        std::erase_if(rows, [](const Heard& h) { return !h.About.startsWith(QStringLiteral("Строка")); });
        return rows;
    }
    // What the announcer said since the last call.
    QStringList TakeNotices() { return std::exchange(Notices(), {}); }
    // Gives the live list without emptying it, so that a test can poll its size while it waits and
    // then collect the phrases with TakeNotices().
    static QStringList& Notices()
    {
        static QStringList said;
        return said;
    }

private:
    static std::vector<Heard>& Log()
    {
        static std::vector<Heard> log;
        return log;
    }
    // Sorts an event into two logs. Names are read here, while the event is being delivered, so an
    // entry keeps the name its object had then, even if a later step renames it.
    static void Hear(QAccessibleEvent* event)
    {
        const QAccessible::Event type = event->type();
        QAccessibleInterface* about = event->accessibleInterface();
        // An announcement shows up as an object with the Notification role being shown. ObjectShow
        // is not among the kinds let through below, so announcements stay out of the event log.
        if (type == QAccessible::ObjectShow && about && about->role() == QAccessible::Notification)
            Notices() << about->text(QAccessible::Name);
        // Other kinds of event are left out, so that tests can compare exact lists without listing
        // everything Qt sends by itself.
        if (type != QAccessible::NameChanged && type != QAccessible::Focus && type != QAccessible::StateChanged)
            return;
        Log().push_back({type, about ? about->text(QAccessible::Name) : QString()});
    }
    QAccessible::UpdateHandler Previous = nullptr;
};

class AccessibilityTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The record table lies in the test's own temporary folder, so a test does not touch the
        // table of whoever runs the suite.
        form->Keeper().SetPath(tables.filePath(QStringLiteral("zelmar.dat")));
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The key goes to the main window, whichever widget has the focus. The cast lets callers
        // pass a computed key such as Qt::Key_8 - bit, which is a plain number.
        QTest::keyClick(form.get(), static_cast<Qt::Key>(key), modifiers);
    }
    // Types the bits the row lacks, by its digit keys; the row must be the selected one.
    void SolveByKeys(int32_t row)
    {
        // Goes from the highest bit down, as the keys run from left to right: bit 7 is key 1 and
        // bit 0 is key 8. A key is pressed where the entered bit differs from the target's, so
        // wrong bits are switched off too. With target 37 and 36 entered, just bit 0 differs and
        // just key 8 is pressed.
        for (int32_t bit = RowCells - 1; bit >= 0; --bit)
            if (((RowTarget[row] >> bit) & 1) != game.Board().RowBits[row][bit])
                Key(Qt::Key_8 - bit);
    }

    // Members are destroyed in reverse order, so the folder with the table outlives the form that
    // was pointed at it.
    QTemporaryDir tables;

    // Declared before the form, so that the scripted world already stands when the form is built
    // and is still there when the form is destroyed.
    ScriptedWorld world;
    std::unique_ptr<TMainForm> form = std::make_unique<TMainForm>();
    // This reference and the next lead into the form, so they must be declared after it.
    TGameEngine& game = form->Game();
    // Follows the engine's live targets: after a solved row leaves, RowTarget[0] is the target of
    // the row that moved down. A test that needs the old value must copy it first.
    const TCheckedArray<int32_t, BoardRows>& RowTarget = game.Board().RowTarget;

    // Lets time run to the next row's moment: a row comes, or a full board ends the game.
    void Spawn() { world.Clock.Advance(game.NextRowDue().value() - world.Clock.Now()); }
    int64_t Now() const { return world.Clock.Now(); }
};

TEST_F(AccessibilityTest, EveryControlOfTheMainWindowHasAName)
{
    EXPECT_EQ(Name(form->ScoreBtn), QStringLiteral("Лучшие результаты"));
    EXPECT_EQ(Name(form->HelpBtn), QStringLiteral("Правила игры"));
    EXPECT_EQ(Name(form->SiteLink), QStringLiteral("Сайт автора"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form->ScoreBtn)->role(), QAccessible::Button);
    EXPECT_EQ(Name(form->LevelLabel), QStringLiteral("Уровень: 0"));
    EXPECT_EQ(Name(form->ScoreLabel), QStringLiteral("Счёт: 0"));
    game.SetUpCounters({.Level = 1, .Score = 130});
    EXPECT_EQ(Name(form->LevelLabel), QStringLiteral("Уровень: 1")) << "the labels' names carry their values";
    EXPECT_EQ(Name(form->ScoreLabel), QStringLiteral("Счёт: 130"));
    EXPECT_EQ(Name(form->BoardView), QStringLiteral("Игровое поле"));

    // A screen reader takes focus only in an active frame, and reads panels as layout.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form.get())->role(), QAccessible::Window);
    const QList<TPanel*> panels = form->findChildren<TPanel*>();
    // Without this check, the loop would pass unnoticed if the form had no panels at all.
    EXPECT_FALSE(panels.isEmpty());
    for (TPanel* panel : panels)
        EXPECT_EQ(QAccessible::queryAccessibleInterface(panel)->role(), QAccessible::Pane) << panel->objectName().toStdString();
}

TEST_F(AccessibilityTest, EveryControlOfTheDialogsHasAName)
{
    TEndGameForm endGame;
    endGame.SetScore(4200);
    EXPECT_EQ(Name(endGame.NewBtn), QStringLiteral("Играть ещё раз"));
    EXPECT_EQ(Name(endGame.FinishBtn), QStringLiteral("Закончить игру"));
    // The bare number is the label's name, and what the number means is its description, so the
    // two are checked apart.
    EXPECT_EQ(Name(endGame.ResultLabel), QStringLiteral("4200"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(endGame.ResultLabel)->text(QAccessible::Description),
              QStringLiteral("Ваш счёт"));

    TNameForm name;
    EXPECT_EQ(Name(name.NameEdit), QStringLiteral("Ваше имя"));
    EXPECT_EQ(Name(name.OKButton), QStringLiteral("OK"));

    TRecordForm records(form->Keeper());
    for (QLabel* label : {records.ThisLabel, records.HeadingLabel, records.RecordsPicture})
        EXPECT_FALSE(Name(label).isEmpty()) << label->objectName().toStdString();
    // The text is set directly, so no table file is needed. The lines are parted by \r\n and begin
    // with a space, as padded scores do; the names of the items must carry neither.
    records.RecordLabel->setText(QStringLiteral(" 900 Класс\r\n 850 Ещё один"));
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(records.RecordLabel);
    EXPECT_EQ(table->role(), QAccessible::List) << "the table is read line by line";
    EXPECT_EQ(table->text(QAccessible::Name), QStringLiteral("Таблица рекордов"));
    // Stops the test here on a wrong count, as child(1) is dereferenced right after.
    ASSERT_EQ(table->childCount(), 2);
    EXPECT_EQ(table->child(1)->text(QAccessible::Name), QStringLiteral("850 Ещё один")) << "each line as it is shown";
    EXPECT_FALSE(table->text(QAccessible::Description).isEmpty());

    THelpForm rules;
    EXPECT_EQ(Name(rules.OKButton), QStringLiteral("OK"));
    EXPECT_FALSE(Name(rules.RulesPicture).isEmpty());
    QAccessibleInterface* lines = QAccessible::queryAccessibleInterface(rules.RulesLabel);
    EXPECT_EQ(lines->role(), QAccessible::List);
    EXPECT_EQ(lines->text(QAccessible::Name), QStringLiteral("Правила игры"));
    // Collects the names of the items in order, to compare them in two parts: the rules first,
    // then the list of keys at the end.
    QStringList read;
    for (int i = 0; i < lines->childCount(); ++i)
        read << lines->child(i)->text(QAccessible::Name);
    const QStringList keys = QStringList{QStringLiteral("Клавиши:")} + CoverTexts::KeyLines();
    // There must be at least one line before the keys; otherwise the split below would leave
    // nothing of the rules to compare.
    ASSERT_GT(read.size(), keys.size());
    EXPECT_EQ(read.mid(read.size() - keys.size()), keys) << "the keys at the end, as the pause cover lists them";
    // Joining the items with single spaces must give back the label's text, so breaking it into
    // lines neither loses nor doubles a word.
    EXPECT_EQ(read.mid(0, read.size() - keys.size()).join(QLatin1Char(' ')), rules.RulesLabel->text())
        << "the rules' lines, the whole text";
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&rules)->text(QAccessible::Description),
              QStringLiteral("Tab — правила по строкам")) << "the window tells the way to the lines, not the whole text";

    TNewGameForm newGame;
    QAccessibleInterface* kindLabel = QAccessible::queryAccessibleInterface(newGame.KindLabel);
    for (QRadioButton* kind : {newGame.RecordRadio, newGame.PracticeRadio}) {
        QAccessibleInterface* radio = QAccessible::queryAccessibleInterface(kind);
        EXPECT_EQ(radio->role(), QAccessible::RadioButton);
        EXPECT_EQ(radio->text(QAccessible::Name), kind->text());
        // Each relation is a pair of the related interface and the kind of relation. Comparing the
        // pointer works because Qt keeps one interface per object and returns it again for the
        // same label.
        const auto labels = radio->relations(QAccessible::Label);
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](const auto& r) { return r.first == kindLabel; }))
            << kind->text().toStdString() << " is labelled by " << newGame.KindLabel->text().toStdString();
        // The state is asked for again after the change, so the check covers the live value and
        // not one stored when the interface was made.
        kind->setChecked(true);
        EXPECT_TRUE(radio->state().checked);
    }
    newGame.LevelSpin->setValue(6);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(newGame.LevelSpin)->text(QAccessible::Description), LevelMeaning(6))
        << "the level is read with what it means";
}

TEST_F(AccessibilityTest, TheBoardHasOneItemPerRowFromTheBottom)
{
    // The arguments are the row, its state, the target and the entered bits, which are 0 when left
    // out, as in the third row. Entered 36 is 32 + 4, hence the bits 0 0 1 0 0 1 0 0 in the
    // expected name.
    game.SetUpRow(0, RowActive, 37, 36);
    game.SetUpRow(1, RowSolved, 200, 200);
    game.SetUpRow(2, RowActive, 1);
    // The rows were put straight into the engine without a step of the game, so the view is drawn
    // by hand before its items are looked at.
    form->Board().DrawBoard();

    QAccessibleInterface* board = Board(*form);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->role(), QAccessible::List);
    ASSERT_EQ(board->childCount(), BoardRows);
    // An empty row still has an item, marked disabled, and a solved row counts as checked. Row 5
    // is the top one, so the list is tried at both ends.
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
        // Checks the tree in both directions: from the item up to the board, from the board to the
        // item's index, and from a point on the screen back to the same item.
        EXPECT_EQ(item->parent(), board);
        EXPECT_EQ(board->indexOfChild(item), r.row);
        const QRect onScreen = item->rect();
        EXPECT_EQ(board->childAt(onScreen.center().x(), onScreen.center().y()), item) << "the item lies over its row";
    }
    EXPECT_EQ(board->child(0)->rect().height(), 62) << "the height of a tile";

    EXPECT_EQ(board->focusChild(), board->child(0)) << "the keys play the lowest active row";
    EXPECT_TRUE(board->child(0)->state().focused);
    // Row 1 is solved and cannot be played, so one press takes the selection from row 0 to row 2.
    Key(Qt::Key_Up);
    EXPECT_EQ(board->focusChild(), board->child(2)) << "the selection skips the solved row";
    EXPECT_FALSE(board->child(0)->state().focused);

    game.HoldPause(TPauseHolder::Key, Now());
    EXPECT_EQ(RowName(*form, 0), QStringLiteral("Строка 1: скрыта паузой")) << "the cover hides the rows";
    const QString cover = board->text(QAccessible::Description);
    EXPECT_TRUE(cover.startsWith(QStringLiteral("Пауза. Щелчок или P — продолжить."))) << cover.toStdString();
    for (const QString& keys : CoverTexts::KeyLines())
        EXPECT_TRUE(cover.contains(keys)) << "the cover's texts are read while it shows: " << keys.toStdString();
    EXPECT_TRUE(board->state().disabled);
    // The pause is released by the same holder that took it. The row's full name and the board's
    // enabled state must then come back without another draw from the test.
    game.ReleasePause(TPauseHolder::Key, Now());
    EXPECT_EQ(RowName(*form, 0), QStringLiteral("Строка 1: 37, биты 0 0 1 0 0 1 0 0, введено 36"));
    EXPECT_FALSE(board->state().disabled);
}

TEST_F(AccessibilityTest, EachChangeRenamesItsRowOnceAndMovesNoFocus)
{
    Listener listener;
    game.NewGame(Now());
    // Drops what the start of the game sent, so that the arrival of the first row is checked
    // alone.
    listener.Take();
    Spawn();
    const QString arrived = RowName(*form, 0);
    EXPECT_TRUE(arrived.startsWith(QStringLiteral("Строка 1: %1, биты 0 0 0 0 0 0 0 0").arg(RowTarget[0])));
    EXPECT_EQ(listener.TakeRows(), (std::vector<Heard>{{QAccessible::NameChanged, arrived}}))
        << "the arrival renames its row; the focus moves only when the player moves it";
    EXPECT_EQ(Board(*form)->focusChild(), Board(*form)->child(0)) << "though the row is the focused item";

    std::vector<Heard> toggles;
    const int32_t target = RowTarget[0];
    // A new row has no bits entered, so pressing the key of each set bit spells the target. For 37
    // these are bits 5, 2 and 0, by the keys 3, 6 and 8.
    for (int32_t bit = RowCells - 1; bit >= 0; --bit)
        if (target & (1 << bit)) {
            Key(Qt::Key_8 - bit);
            // The expected name is taken right after its key, since the next key changes it. The
            // finished list thus holds the row's successive names in the order they must have been
            // heard.
            toggles.push_back({QAccessible::NameChanged, RowName(*form, 0)});
        }
    EXPECT_TRUE(toggles.back().About.endsWith(QStringLiteral(", решена"))) << "the toggle that spells the target";
    // Lets the clock run a little, because the solve is dealt with after the key's own step. A
    // second event for the same change would appear by now.
    world.Clock.Advance(1);
    EXPECT_EQ(listener.TakeRows(), toggles) << "one event per toggle, none more for the solve";

    // The row above gets target 1, or 2 when the solved row's target is itself 1, so the two rows
    // do not show the same number.
    game.SetUpRow(1, RowActive, target == 1 ? 2 : 1);
    form->Board().DrawBoard();
    listener.Take();
    world.Clock.Advance(1000);
    // The expected names are read after the move: row 0 now shows the row that came down, and row
    // 1 what is left above it. The events must come from the bottom up.
    EXPECT_EQ(listener.TakeRows(), (std::vector<Heard>{{QAccessible::NameChanged, RowName(*form, 0)},
                                                       {QAccessible::NameChanged, RowName(*form, 1)}}))
        << "the solved row left and the one above moved down, unfocused";
}

TEST_F(AccessibilityTest, MovingTheSelectionMovesTheFocus)
{
    Listener listener;
    Spawn();
    Spawn();
    listener.Take();
    Key(Qt::Key_Up);
    // The whole log is compared here, not just its rows, so an event about a label or the board
    // beside the focus change would fail the test.
    EXPECT_EQ(listener.Take(), (std::vector<Heard>{{QAccessible::Focus, RowName(*form, 1)}}));
    Key(Qt::Key_Up);
    EXPECT_EQ(listener.Take(), (std::vector<Heard>{{QAccessible::Focus, RowName(*form, 1)}}))
        << "at the top the selection stays, and the arrow reads it again";
    Key(Qt::Key_Down);
    EXPECT_EQ(listener.Take(), (std::vector<Heard>{{QAccessible::Focus, RowName(*form, 0)}}));
}

TEST_F(AccessibilityTest, TheBoardTellsAPauseAndTheEndAndTheLabelsDescribeThem)
{
    Listener listener;
    // Drawing before the log is emptied gets pending changes out of the way, so that the next draw
    // sends just what the new level causes.
    form->Board().DrawBoard();
    listener.Take();

    game.SetUpCounters({.Level = 1});
    form->Board().DrawBoard();
    EXPECT_EQ(listener.Take(), (std::vector<Heard>{{QAccessible::NameChanged, QStringLiteral("Уровень: 1")}}))
        << "the label's own event for its new text, and only that";

    game.HoldPause(TPauseHolder::Key, Now());
    std::vector<Heard> paused = listener.Take();
    // A pause also renames the rows it covers, so this looks for the one event about the board and
    // leaves the others and their order open.
    EXPECT_NE(std::find(paused.begin(), paused.end(), Heard{QAccessible::StateChanged, QStringLiteral("Игровое поле")}),
              paused.end());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form->ScoreLabel)->text(QAccessible::Description),
              QStringLiteral("Пауза"));
    game.ReleasePause(TPauseHolder::Key, Now());
    listener.Take();
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(form->LevelLabel)->text(QAccessible::Description).isEmpty());

    // A full board ends the game; the end dialog is cancelled, which closes the window.
    for (int32_t row = 0; row < BoardRows; ++row)
        Spawn();
    listener.Take();
    // The loop above filled the last place, so at this row's moment there is no room left and the
    // game ends.
    Spawn();
    world.Clock.ProcessMessages(); // the end dialogs come after the step has returned
    const std::vector<Heard> ended = listener.Take();
    EXPECT_NE(std::find(ended.begin(), ended.end(), Heard{QAccessible::StateChanged, QStringLiteral("Игровое поле")}),
              ended.end());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form->LevelLabel)->text(QAccessible::Description),
              QStringLiteral("Игра окончена"));
}

// Orca joins the runs of a text's attributes to split it by language: one run for the whole text, or it drops the
// last letter. The edit of a spin box leaves its text to the spin box, which reads it once.
TEST_F(AccessibilityTest, AnEditReadsItsWholeText)
{
    TNameForm name;
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(name.NameEdit)->textInterface();
    ASSERT_TRUE(text);
    // These are filled in by the calls below. The impossible -1 would show in a failure if a call
    // left them untouched.
    int start = -1;
    int end = -1;
    // Offset 3 is the space between the two words of "без имени". The run around it must still
    // cover the nine letters and spaces from 0 up to 9, the end not included.
    text->attributes(3, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(0, 9));
    EXPECT_EQ(text->text(start, end), QStringLiteral("без имени"));
    name.NameEdit->selectAll();
    text->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(0, 9));

    TNewGameForm newGame;
    // A spin box keeps its text in an inner QLineEdit, which has no member of its own and is found
    // as a child.
    QWidget* spinEdit = newGame.LevelSpin->findChild<QLineEdit*>();
    ASSERT_TRUE(spinEdit);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(spinEdit)->textInterface());
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(newGame.LevelSpin)->textInterface());
}

// The level's meaning is said after each change of the level the player makes, and not when Enter leaves it.
TEST_F(AccessibilityTest, TheLevelsMeaningIsSaidAsItChanges)
{
    form->show();
    TNewGameForm& newGame = form->Windows().NewGame();
    newGame.show();
    newGame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&newGame, 60000));
    newGame.LevelSpin->setFocus();
    ASSERT_TRUE(newGame.LevelSpin->hasFocus());
    // Made after the window is shown and the spin box has the focus, so nothing said while opening
    // is counted among the phrases.
    Listener listener;
    QTest::keyClick(newGame.LevelSpin, Qt::Key_Up);
    QTest::keyClick(newGame.LevelSpin, Qt::Key_Up);
    // The phrases may come some time after the keys. The wait ends as soon as two are there; the
    // minute is just the limit for a slow machine.
    EXPECT_TRUE(QTest::qWaitFor([&] { return listener.Notices().size() >= 2; }, 60000));
    EXPECT_EQ(listener.TakeNotices(), (QStringList{LevelMeaning(1), LevelMeaning(2)}));
    QTest::keyClick(newGame.LevelSpin, Qt::Key_Return);
    // Gives a phrase that was put off the chance to arrive; otherwise the empty list could merely
    // mean that it was checked too soon.
    QCoreApplication::processEvents();
    EXPECT_EQ(listener.TakeNotices(), QStringList{}) << "Enter tells the same value again";
    newGame.hide();
}

TEST(Phrases, AreShortAndCarryTheirNumbers)
{
    // NewRow gives a count, except when five of six places are taken: then the warning replaces
    // it, and a full board is counted again. The third argument of Solved, when given, adds the
    // target to play next.
    const struct {
        QString said;
        const char* wanted;
    } cases[] = {
        {Phrases::NewRow(37, 4), "Новая строка 37, занято 4 из 6"},
        {Phrases::NewRow(200, 5), "Новая строка 200, осталось одно место"},
        {Phrases::NewRow(3, 6), "Новая строка 3, занято 6 из 6"},
        {Phrases::Toggled(32, true, 40), "32 включён, введено 40"},
        {Phrases::Toggled(1, false, 0), "1 выключен, введено 0"},
        {Phrases::WrongOne(2, 50, 50), "2 включён, лишний, минус 50, счёт 50"},
        {Phrases::WithOnePlaceLeft(Phrases::Toggled(4, true, 5)), "4 включён, введено 5, осталось одно место"},
        {Phrases::Solved(110, 1230), "Решено, плюс 110, счёт 1230"},
        {Phrases::Solved(100, 50, 64), "Решено, плюс 100, счёт 50, дальше 64"},
        {Phrases::Level(3), "Уровень 3"},
        {Phrases::Paused(), "Пауза"},
        {Phrases::Resumed(), "Продолжение"},
        {Phrases::GameOver(-50), "Игра окончена, счёт -50"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.said, QString::fromUtf8(c.wanted));
}

TEST_F(AccessibilityTest, TheAnnouncerSaysEachEventOnce)
{
    Listener listener;
    game.NewGame(Now());
    listener.TakeNotices();
    // Taking the phrases empties the list, so each call checks exactly what was said since the one
    // before, and a phrase said twice shows up.
    const auto heard = [&](const QStringList& wanted, const char* what) {
        EXPECT_EQ(listener.TakeNotices(), wanted) << what;
    };

    Spawn();
    heard({Phrases::NewRow(RowTarget[0], 1)}, "a new row");
    int32_t wrong = 0;
    // Finds the lowest bit the target lacks. For 37, bit 0 is set and bit 1 is not, so wrong is 1,
    // the bit is worth 2 and its key is 7.
    while (RowTarget[0] & (1 << wrong))
        ++wrong;
    Key(Qt::Key_8 - wrong);
    // The score starts at 0 and the wrong bit costs 50, hence the score of -50.
    heard({Phrases::WrongOne(1 << wrong, 50, -50)}, "a wrong bit, what it cost and the score");
    Key(Qt::Key_8 - wrong);
    heard({Phrases::Toggled(1 << wrong, false, 0)}, "and off again");
    Spawn();
    // Copied now, while this row is still row 1: the phrase for the solve must name its target as
    // the one to play next.
    const int32_t second = RowTarget[1];
    listener.TakeNotices();
    SolveByKeys(0);
    heard({}, "the toggle that solves says nothing itself");
    world.Clock.Advance(1);
    heard({Phrases::Solved(100, game.Score(), second)}, "the solve, and the row the keys play next");

    Key(Qt::Key_P);
    heard({Phrases::Paused()}, "the player's pause");
    Key(Qt::Key_P);
    heard({Phrases::Resumed()}, "and its end");
    // Opening the rules and closing them again pauses and resumes the game as well, but here
    // neither phrase may be said.
    Key(Qt::Key_F1);
    form->Windows().Help().hide();
    heard({}, "a window's pause goes unsaid");

    world.Clock.Advance(1000); // the solved row leaves
    listener.TakeNotices();
    // Five rows count as solved in this level, so the next solve brings the rise to level 1 heard
    // below. The score is passed along so that it keeps its value.
    game.SetUpCounters({.Score = game.Score(), .SolvedInLevel = 5});
    SolveByKeys(0);
    world.Clock.Advance(1);
    // The phrase for the solve was checked earlier in this test; dropping it leaves the rise and
    // the new row alone in the next check.
    listener.TakeNotices();
    world.Clock.Advance(1000);
    heard({Phrases::Level(1), Phrases::NewRow(RowTarget[0], 1)}, "the rise, then the row that comes to the empty board");

    // One row is already on the board. With six rows in all this adds four, which makes five and
    // leaves one place free.
    for (int32_t row = 1; row < BoardRows - 1; ++row)
        Spawn();
    const QStringList filling = listener.TakeNotices();
    ASSERT_EQ(filling.size(), BoardRows - 2);
    EXPECT_EQ(filling.back(), Phrases::NewRow(RowTarget[BoardRows - 2], BoardRows - 1)) << "one place left";
    // A key cuts the screen reader's speech: the next bit's phrase says the warning again, and only that one.
    int32_t spare = 0;
    while (RowTarget[0] & (1 << spare))
        ++spare;
    Key(Qt::Key_8 - spare);
    heard({Phrases::WithOnePlaceLeft(Phrases::WrongOne(1 << spare, 50, game.Score()))}, "the warning, carried");
    Key(Qt::Key_8 - spare);
    heard({Phrases::Toggled(1 << spare, false, 0)}, "once");
    Spawn();
    heard({Phrases::NewRow(RowTarget[BoardRows - 1], BoardRows)}, "the board is full");

    QStringList beforeTheDialog;
    int32_t score = 0;
    // Called when the game would show its dialog. The phrases and the score are taken at that very
    // moment, since what follows the answer could add to the one or change the other.
    world.Modal.Then([&](QDialog&) {
        beforeTheDialog = listener.TakeNotices();
        score = game.Score();
        return mrOk;
    });
    Spawn();
    world.Clock.ProcessMessages();
    ASSERT_TRUE(QTest::qWaitFor([&] { return world.Modal.Shown() > 0; }, 60000)) << "the table is read first";
    EXPECT_EQ(beforeTheDialog, QStringList{Phrases::GameOver(score)}) << "the end and its score, before the dialog";
}

// The modal windows and message boxes take the same way home; the offscreen platform does not hand the focus
// to a dialog that has a parent, so the end-to-end test with Orca shows those.
TEST_F(AccessibilityTest, TheFocusComesHomeAndAnArrowReadsTheSelectedRow)
{
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    Spawn();
    Spawn();
    Key(Qt::Key_Up);
    // Starts listening after the window is active and the second row is selected, so the focus
    // events of that preparation are not heard.
    Listener listener;
    // A failed ASSERT inside one of these functions leaves just that function, so the checks in
    // the loop still run for that window.
    const struct {
        const char* window;
        std::function<void()> openAndClose;
    } cases[] = {
        {"the rules", [&] {
             Key(Qt::Key_F1);
             ASSERT_TRUE(QTest::qWaitForWindowActive(&form->Windows().Help(), 60000));
             QTest::keyClick(&form->Windows().Help(), Qt::Key_Escape);
         }},
        {"the records", [&] {
             Key(Qt::Key_H, Qt::ControlModifier);
             ASSERT_TRUE(QTest::qWaitFor([&] { return form->Windows().Records().isVisible(); }, 60000))
                 << "the table is read first";
             ASSERT_TRUE(QTest::qWaitForWindowActive(&form->Windows().Records(), 60000));
             QTest::keyClick(&form->Windows().Records(), Qt::Key_Escape);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        listener.Take();
        c.openAndClose();
        world.Clock.ProcessMessages();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        std::vector<Heard> focus = listener.TakeRows();
        // Keeps the focus events alone: rows may be renamed while a window covers the board, and
        // that is not what is tested here.
        std::erase_if(focus, [](const Heard& h) { return h.Type != QAccessible::Focus; });
        EXPECT_EQ(focus, std::vector<Heard>{}) << "coming back says the window's short name, not the board again";
        EXPECT_EQ(Name(form.get()), QStringLiteral("Zelmar"));
        Key(Qt::Key_Up);
        focus = listener.TakeRows();
        EXPECT_EQ(focus, (std::vector<Heard>{{QAccessible::Focus, RowName(*form, 1)}}))
            << "an arrow reads the selected row, the second, which stays at the top";
    }
}

TEST_F(AccessibilityTest, NothingIsToldWhileNoOneListens)
{
    // No Listener is made in this test, so accessibility stays off while the row arrives and is
    // announced.
    Spawn();
    EXPECT_FALSE(QAccessible::isActive());
    EXPECT_TRUE(RowName(*form, 0).startsWith(QStringLiteral("Строка 1: "))) << "the tree is there when asked for";
    EXPECT_TRUE(form->Announcer().Last().startsWith(QStringLiteral("Новая строка"))) << "the announcer keeps its words";
}

} // namespace
