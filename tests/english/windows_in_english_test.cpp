// Every window on an English desktop: its texts in English and fitting their places, Qt's words, the picture.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <utility>

#include "app/endgame_form.h"
#include "app/help_form.h"
#include "app/main_form.h"
#include "app/name_form.h"
#include "app/new_game_form.h"
#include "app/record_form.h"
#include "app/windows.h"
#include "engine/board.h"
#include "records/record_place.h"
#include "tests/support/scripted.h"
#include "tests/support/table_waits.h"
#include "ui/scaled_pictures.h"
#include "view/announcer.h"
#include "view/board_accessible.h"

namespace {

// One expected text: Find turns the first two names into a widget, and the third is read from it
// as a Qt property.
struct WindowText {
    const char* Window; // the window's object name
    const char* Widget; // a widget of it by its object name; empty for the window itself
    const char* Property;
    const char* English;
};

// The values are those of the windows as SetUp leaves them: a practice game at level 0 and no
// results yet. A change to the fixture's options or its record file changes what is expected here.
const WindowText Texts[] = {
    {"TMainForm", "", "windowTitle", "Zelmar — practice"},
    {"TMainForm", "LevelLabel", "text", "Level: 0"},
    {"TMainForm", "ScoreLabel", "text", "Score: 0"},
    {"TMainForm", "ScoreBtn", "accessibleName", "Best results"},
    {"TMainForm", "ScoreBtn", "toolTip", "Best results (Ctrl+H)"},
    {"TMainForm", "HelpBtn", "accessibleName", "Rules of the game"},
    {"TMainForm", "HelpBtn", "toolTip", "Rules of the game (F1)"},
    {"TMainForm", "ImageTop", "accessibleName", "Places: 2 to the power of 7, 6, 5, 4, 3, 2, 1, 0"},
    {"TMainForm", "ImageBottom", "accessibleName", "Place values: 128, 64, 32, 16, 8, 4, 2, 1"},
    {"TMainForm", "CreditLabel", "text", "© 2026, the Zelmar team"},
    {"TMainForm", "SiteLink", "accessibleName", "Author’s website"},
    {"TMainForm", "SiteLink", "toolTip", "Author’s website"},
    {"TMainForm", "SiteLink", "text", "http://zelmar.example"},
    {"TEndGameForm", "", "windowTitle", "Game over"},
    {"TEndGameForm", "NewBtn", "text", "Play again"},
    {"TEndGameForm", "FinishBtn", "text", "Finish the game"},
    {"TEndGameForm", "ResultPicture", "accessibleName", "Your result"},
    {"TEndGameForm", "ResultLabel", "accessibleDescription", "Your score"},
    {"THelpForm", "", "windowTitle", "Rules of the game"},
    {"THelpForm", "OKButton", "text", "OK"},
    {"THelpForm", "RulesLabel", "text",
     "The player’s task is to write the number shown to the left of a chain of bit cells in binary. A click of the "
     "mouse changes the state of any bit. The number that the binary code entered so far stands for is shown to the "
     "right of the chain. As soon as a chain holds the right binary form of its number, the chain disappears and "
     "points are scored for the number converted correctly."},
    {"THelpForm", "RulesPicture", "accessibleName", "Picture for the rules of the game"},
    {"RecordForm", "", "windowTitle", "Best results"},
    {"RecordForm", "ThisLabel", "text", "Your best: 0"},
    {"RecordForm", "HeadingLabel", "text", "Best results:"},
    {"RecordForm", "RecordsPicture", "accessibleName", "Record table"},
    {"RecordForm", "RecordLabel", "accessibleDescription", "The ten best results: points and name"},
    {"NameForm", "", "windowTitle", "Record table"},
    {"NameForm", "PromptLabel", "text", "Enter your name for the record table:"},
    {"NameForm", "NameEdit", "text", "no name"},
    {"NameForm", "NameEdit", "accessibleName", "Your name"},
    {"NameForm", "OKButton", "text", "OK"},
    {"TNewGameForm", "", "windowTitle", "New game"},
    {"TNewGameForm", "KindLabel", "text", "Kind of game:"},
    {"TNewGameForm", "RecordRadio", "text", "Record game"},
    {"TNewGameForm", "PracticeRadio", "text", "Practice"},
    {"TNewGameForm", "LevelCaption", "text", "Start level:"},
    {"TNewGameForm", "LevelInfoLabel", "text", "Each number has 1 bit set; a new row comes every 5 seconds."},
    {"TNewGameForm", "LevelSpin", "accessibleDescription", "Each number has 1 bit set; a new row comes every 5 seconds."},
    {"TNewGameForm", "TableNoteLabel", "text", "A record game started above level 0 does not enter the record table."},
    {"TNewGameForm", "StartBtn", "text", "Start"},
    {"TNewGameForm", "CancelBtn", "text", "Cancel"},
};

// The table's own lines are the players' names, not the program's words.
const QStringList PlayersWords{
    QStringLiteral("RecordForm/RecordLabel/text"),
    QStringLiteral("RecordForm/RecordLabel/accessible"),
};

// Read from every widget, whatever its class: a property the widget lacks gives an invalid
// QVariant, whose string is empty and so passes.
const char* const ShownTexts[] = {"text", "windowTitle", "toolTip", "accessibleName", "accessibleDescription"};

// What a screen reader reads of the widget: its interface's name and description, and those of the parts it
// shows that are no widgets of their own (the board's rows).
QStringList AccessibleTexts(QWidget& widget)
{
    QStringList texts;
    QAccessibleInterface* const self = QAccessible::queryAccessibleInterface(&widget);
    if (!self)
        return texts;
    QList<QAccessibleInterface*> parts{self};
    // Children that are widgets are left out, as the caller visits each widget itself; what
    // remains are parts with no object or with one that is not a widget.
    for (int i = 0; i < self->childCount(); ++i)
        if (QAccessibleInterface* child = self->child(i); child && !(child->object() && child->object()->isWidgetType()))
            parts << child;
    for (QAccessibleInterface* part : parts)
        texts << part->text(QAccessible::Name) << part->text(QAccessible::Description);
    return texts;
}

// Matches by Unicode script, so a single Cyrillic letter is enough, even one that looks like a
// Latin letter.
bool HasCyrillic(const QString& text) { return text.contains(QRegularExpression(QStringLiteral("\\p{Cyrillic}"))); }

// Whether the widget's text fits inside it as its own font draws it.
bool TextFits(const QWidget& widget)
{
    const QFontMetrics metrics(widget.font());
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        const QSize room = label->contentsRect().size();
        // A wrapped label is laid out in its own width with practically unlimited height, so text
        // that needs too many lines shows up as a height beyond the room. A single word wider than
        // the label shows up as width. Without wrapping, the text is measured as it stands.
        const QSize needed = label->wordWrap()
                                 ? metrics.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, label->text()).size()
                                 : metrics.size(0, label->text());
        return needed.width() <= room.width() && needed.height() <= room.height();
    }
    // This must be asked before the general button case, since a radio button is a QAbstractButton
    // too. Its size hint counts the round indicator and the gap beside it, which the width of the
    // text alone would miss.
    if (const auto* radio = qobject_cast<const QRadioButton*>(&widget))
        return radio->sizeHint().width() <= radio->width();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        // The style's margin is needed on both sides: with a margin of 6, a text 60 pixels wide
        // needs a button of at least 72.
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        return metrics.horizontalAdvance(button->text()) + 2 * margin <= button->width();
    }
    // Other widgets, such as the name's line edit, are not measured and count as fitting.
    return true;
}

// The window's own buttons, which a text must not run into.
QList<const QWidget*> Buttons(const QWidget& window)
{
    // The search goes through all levels below the window, so the list can hold buttons with
    // different parents; the caller must pick those whose coordinates it can compare.
    QList<const QWidget*> buttons;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        buttons << button;
    return buttons;
}

// Builds the main window and the five others once for each test, with their fonts and styles
// settled, and finds them by object name.
class WindowsInEnglish : public ::testing::Test {
protected:
    void SetUp() override
    {
        Main.Windows().MakeAll();
        // A fresh temporary folder holds no table, so the expected texts do not depend on results
        // kept on the machine.
        Main.Keeper().SetPath(Folder.filePath(QStringLiteral("zelmar.dat")));
        ShowRecordsAndWait(Main.Windows().Records());
        for (QWidget* window : std::initializer_list<QWidget*>{&Main, &Main.Windows().EndGame(), &Main.Windows().Help(),
                                                              &Main.Windows().Records(), &Main.Windows().Name(),
                                                              &Main.Windows().NewGame()}) {
            // Windows that have not been shown may not have their final fonts yet; polishing
            // settles them, and TextFits measures with those fonts.
            window->ensurePolished();
            for (QWidget* child : window->findChildren<QWidget*>())
                child->ensurePolished();
            // The key is the object name that the rows of Texts give as Window. Names must differ,
            // or one window would replace another in the map and go unchecked.
            Windows.insert(window->objectName(), window);
        }
    }

    // Gives the window itself when the row names no widget, and null when either name is unknown,
    // which the test reports as a failure for that row.
    QWidget* Find(const WindowText& row) const
    {
        QWidget* window = Windows.value(QLatin1String(row.Window));
        if (!window || !*row.Widget)
            return window;
        return window->findChild<QWidget*>(QLatin1String(row.Widget));
    }

    // Members are built in this order and destroyed in reverse: the scripted world and the folder
    // are there before the main form and outlast it.
    ScriptedWorld World;
    QTemporaryDir Folder;
    // The kind and level chosen here show in the expected title and in the level label.
    TMainForm Main{TGameOptions{TGameKind::Practice, 0}};
    QMap<QString, QWidget*> Windows;
};

TEST_F(WindowsInEnglish, EachTextIsEnglishAndFitsWhereTheRussianStood)
{
    for (const WindowText& row : Texts) {
        SCOPED_TRACE(std::string(row.Window) + "/" + row.Widget + "/" + row.Property);
        const QWidget* widget = Find(row);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->property(row.Property).toString().toStdString(), row.English);
        // Only the text property is measured against the widget's room; titles, tool tips and
        // accessible texts skip the checks below.
        if (std::string_view(row.Property) != "text")
            continue;
        EXPECT_TRUE(TextFits(*widget)) << "wider or taller than its " << widget->width() << " x " << widget->height();
        for (const QWidget* button : Buttons(*widget->window())) {
            // geometry() is relative to the parent, so two rectangles can be compared only between
            // widgets of the same parent.
            if (button != widget && button->parentWidget() == widget->parentWidget()) {
                EXPECT_FALSE(widget->geometry().intersects(button->geometry()))
                    << "runs into " << button->objectName().toStdString();
            }
        }
    }
}

TEST_F(WindowsInEnglish, NoWidgetShowsRussian)
{
    for (QWidget* window : Windows) {
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        // findChildren does not include the window itself, whose title and accessible texts have
        // to be checked as well.
        widgets.prepend(window);
        for (QWidget* widget : widgets) {
            // A window's children include the windows it owns, which the loop visits as windows of their own.
            if (widget->window() != window)
                continue;
            // Makes places such as RecordForm/RecordLabel/text, the form used in PlayersWords. The
            // window itself has an empty middle part, as in TMainForm//windowTitle.
            const QString place = window->objectName() + QLatin1Char('/') +
                                  (widget == window ? QString() : widget->objectName()) + QLatin1Char('/');
            QList<std::pair<QString, QString>> texts;
            for (const char* property : ShownTexts)
                texts.append({place + QLatin1String(property), widget->property(property).toString()});
            for (const QString& text : AccessibleTexts(*widget))
                texts.append({place + QStringLiteral("accessible"), text});
            for (const auto& [where, text] : texts) {
                // The exemption is by exact place, so the players' names are let through while the
                // same label's description is still checked.
                if (!PlayersWords.contains(where)) {
                    EXPECT_FALSE(HasCyrillic(text)) << where.toStdString() << ": " << text.toStdString();
                }
            }
        }
    }
}

// The level line is made in code from counts; in English at every start level, and within its label.
TEST_F(WindowsInEnglish, TheLevelLineAtEveryLevel)
{
    // One sample for each wording: a single count, a range, and a range at a quicker pace. The
    // other levels are checked only for Cyrillic and for fit.
    const std::map<int, std::string> lines{
        {1, "Each number has 2 bits set; a new row comes every 10 seconds."},
        {16, "Each number has 5 to 7 bits set; a new row comes every 10 seconds."},
        {23, "Each number has 3 to 7 bits set; a new row comes every 2 seconds."},
    };
    TNewGameForm& form = Main.Windows().NewGame();
    // The limits come from the spin box itself, so levels added to its range are covered without a
    // change here.
    for (int level = form.LevelSpin->minimum(); level <= form.LevelSpin->maximum(); ++level) {
        SCOPED_TRACE(level);
        form.LevelSpin->setValue(level);
        // Nothing but the spin box is touched, so the label has to follow its value by itself.
        const QString line = form.LevelInfoLabel->text();
        if (const auto known = lines.find(level); known != lines.end()) {
            EXPECT_EQ(line.toStdString(), known->second);
        }
        EXPECT_FALSE(HasCyrillic(line)) << line.toStdString();
        EXPECT_TRUE(TextFits(*form.LevelInfoLabel)) << line.toStdString();
    }
}

// What the screen reader hears of the board and of the game's events.
TEST(SpokenInEnglish, TheBoardsRowsAndTheEventsPhrases)
{
    // Row 0 is left as the board makes it, which must read as empty.
    TBoard board;
    board.RowKind[1] = RowActive;
    board.RowTarget[1] = 37;
    // The entered 5 differs from the target 37 on purpose, so a phrase that mixed up the two would
    // fail. The cells are spoken from the highest bit down: 5 is 0 0 0 0 0 1 0 1.
    NumberToBits(5, board.RowBits[1]);
    board.RowKind[2] = RowSolved;
    board.RowTarget[2] = 3;
    NumberToBits(3, board.RowBits[2]);
    // Rows count from 0 in the code and from 1 in speech. With the last argument true, the row's
    // name gives away neither target nor bits. NewRow takes the number of rows now on the board: 4
    // gives the count, 5 of 6 gives the special wording. Toggled takes the cell's value, its new
    // state and the sum after it: switching on 32 beside 8 gives 40, and switching off 8 then
    // gives 32.
    const std::pair<QString, const char*> said[] = {
        {RowAccessibleName(board, 0, false), "Row 1: empty"},
        {RowAccessibleName(board, 1, false), "Row 2: 37, bits 0 0 0 0 0 1 0 1, entered 5"},
        {RowAccessibleName(board, 2, false), "Row 3: 3, bits 0 0 0 0 0 0 1 1, solved"},
        {RowAccessibleName(board, 1, true), "Row 2: hidden by the pause"},
        {Phrases::NewRow(37, 4), "New row 37, 4 of 6 taken"},
        {Phrases::NewRow(37, 5), "New row 37, one place left"},
        {Phrases::Toggled(32, true, 40), "32 on, entered 40"},
        {Phrases::Toggled(8, false, 32), "8 off, entered 32"},
        {Phrases::Solved(110, 1230, 37), "Solved, plus 110, score 1230, next 37"},
        {Phrases::Level(3), "Level 3"},
        {Phrases::Paused(), "Paused"},
        {Phrases::Resumed(), "Resumed"},
        {Phrases::GameOver(1230), "Game over, score 1230"},
    };
    for (const auto& [phrase, english] : said)
        EXPECT_EQ(phrase.toStdString(), english);
}

// Qt's own words, where the player meets them: the name edit's menu, whose Russian Qt's translation would give.
TEST_F(WindowsInEnglish, QtsOwnWordsAreEnglish)
{
    // Qt hands the menu over to the caller, so the unique_ptr has to delete it.
    const std::unique_ptr<QMenu> menu(Main.Windows().Name().NameEdit->createStandardContextMenu());
    ASSERT_FALSE(menu->actions().isEmpty());
    // An action's text may carry its shortcut after a tab; only the part before it is compared, as
    // the shortcut is not what this test is about. The ampersand marks the access key and belongs
    // to the text.
    EXPECT_EQ(menu->actions().front()->text().section(QLatin1Char('\t'), 0, 0).toStdString(), "&Undo");
    // Separators have an empty text and pass.
    for (const QAction* action : menu->actions())
        EXPECT_FALSE(HasCyrillic(action->text())) << action->text().toStdString();
}

// A message box of the game, in English.
TEST_F(WindowsInEnglish, TheMessageThatAResultWasNotKept)
{
    // The subfolder is never created, so the table's folder does not exist and the result cannot
    // be kept there.
    const QString table = Folder.filePath(QStringLiteral("missing/zelmar.dat"));
    // The path is captured by value, because the keeper belongs to the fixture and outlives this
    // test's local variables.
    Main.Keeper().SetPlaceSource([table] { return ClassRecordPlace(table); });
    QString caption, sentence;
    // The reply is set up before the result is added, since the box opens during that call. The
    // texts are copied out while the box is still open. A dialog of another class makes the cast
    // to a reference throw, so it cannot be taken for the message.
    World.Modal.Then([&](QDialog& dialog) {
        auto& box = dynamic_cast<QMessageBox&>(dialog);
        caption = box.windowTitle();
        sentence = box.text();
        return mrOk;
    });
    AddResultAndWait(Main.Keeper(), Main.Windows().Name(), 20000);
    EXPECT_EQ(caption.toStdString(), "Result not saved");
    // The path differs on every run, so the expected sentence is put together from the same table
    // variable.
    EXPECT_EQ(sentence.toStdString(),
              QStringLiteral("The folder of the record table “%1” named in the setting Records/Table does not exist.")
                  .arg(table)
                  .toStdString());
}

// The English twin is the Russian picture with another heading: alike to the pixel below the heading, where the
// score stands, and unlike in the heading itself.
TEST_F(WindowsInEnglish, TheEndDialogShowsTheResultPicturesEnglishTwin)
{
    TEndGameForm& dialog = Main.Windows().EndGame();
    dialog.show();
    // The pictures to compare with are loaded at the dialog's own pixel ratio; at another one
    // their sizes would differ from the picture shown.
    const qreal ratio = dialog.devicePixelRatio();
    // All three images are brought to one format, so that the comparisons are about pixels and not
    // about how they are stored.
    const QImage shown = dialog.ResultPicture->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage english = LoadPicture(QStringLiteral("RESULT_EN.bmp"), ratio).convertToFormat(QImage::Format_RGB32);
    const QImage russian = LoadPicture(QStringLiteral("RESULT.bmp"), ratio).convertToFormat(QImage::Format_RGB32);
    // Two null images compare equal, so a picture that failed to load could otherwise pass the
    // next check.
    ASSERT_FALSE(english.isNull());
    EXPECT_EQ(shown, english);
    // The parts cut out below are sized from each picture in turn, so equal sizes are needed for
    // them to match.
    ASSERT_EQ(english.size(), russian.size());
    // The heading takes the top 85 pixels of the unscaled picture; at a ratio of 1.5 that is
    // 127.5, rounded to 128.
    const int headingBottom = qRound(85 * ratio);
    EXPECT_EQ(english.copy(0, headingBottom, english.width(), english.height() - headingBottom),
              russian.copy(0, headingBottom, russian.width(), russian.height() - headingBottom));
    // Without this check, the Russian picture stored under the English name would pass all the
    // others.
    EXPECT_NE(english.copy(0, 0, english.width(), headingBottom), russian.copy(0, 0, russian.width(), headingBottom));
    dialog.hide();
}

} // namespace
