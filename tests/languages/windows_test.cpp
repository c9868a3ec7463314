// Every window in every language: its texts translated and fitting their places, Qt's words, the result picture;
// on an English desktop, the English texts themselves.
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
#include <QTextLayout>
#include <QXmlStreamReader>
#include <functional>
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
#include "tests/languages/desktop.h"
#include "tests/support/scripted.h"
#include "tests/app/table_waits.h"
#include "ui/scaled_pictures.h"
#include "view/announcer.h"
#include "view/board_accessible.h"

namespace {

struct WindowText {
    const char* Window; // the window's object name
    const char* Widget; // a widget of it by its object name; empty for the window itself
    const char* Property;
    const char* English;
};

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
    {"TEndGameForm", "FinishBtn", "text", "Quit"},
    {"TEndGameForm", "ResultPicture", "accessibleName", "Your result"},
    {"TEndGameForm", "ResultLabel", "accessibleDescription", "Your score"},
    {"THelpForm", "", "windowTitle", "Rules of the game"},
    {"THelpForm", "OKButton", "text", "OK"},
    {"THelpForm", "RulesLabel", "text",
     "The player’s task is to write the number shown to the left of a row of bit cells in binary. A click of the "
     "mouse changes the state of any bit. The number that the bits entered so far stand for is shown to the right of "
     "the row. As soon as a row holds the right binary form of its number, the row disappears and points are scored "
     "for the number converted correctly."},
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
    {"TNewGameForm", "TableNoteLabel", "text", "A record game started above level 0 is not recorded."},
    {"TNewGameForm", "StartBtn", "text", "Start"},
    {"TNewGameForm", "CancelBtn", "text", "Cancel"},
};

// The table's own lines are the players' names, not the program's words.
const QStringList PlayersWords{
    QStringLiteral("RecordForm/RecordLabel/text"),
    QStringLiteral("RecordForm/RecordLabel/accessible"),
};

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
    for (int i = 0; i < self->childCount(); ++i)
        if (QAccessibleInterface* child = self->child(i); child && !(child->object() && child->object()->isWidgetType()))
            parts << child;
    for (QAccessibleInterface* part : parts)
        texts << part->text(QAccessible::Name) << part->text(QAccessible::Description);
    return texts;
}

bool HasCyrillic(const QString& text) { return text.contains(QRegularExpression(QStringLiteral("\\p{Cyrillic}"))); }

// The program's Russian texts, as the translations list them.
QStringList RussianSources()
{
    QFile ts(QStringLiteral(ZELMAR_SOURCE_DIR "/translations/zelmar_en.ts"));
    if (!ts.open(QIODevice::ReadOnly))
        return {};
    QStringList sources;
    QXmlStreamReader xml(&ts);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"source")
            if (const QString source = xml.readElementText(); HasCyrillic(source))
                sources << source;
    return sources;
}

// Whether the widget's text fits inside it as its own font draws it.
bool TextFits(const QWidget& widget)
{
    const QFontMetrics metrics(widget.font());
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        const QSize room = label->contentsRect().size();
        QSize needed = label->wordWrap()
                           ? metrics.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, label->text()).size()
                           : metrics.size(0, label->text());
        // A line centred in its label (the end dialog's score) needs room for its ink, not for the font's whole
        // line height.
        if (!label->wordWrap() && (label->alignment() & Qt::AlignVCenter))
            needed.setHeight(metrics.tightBoundingRect(label->text()).height());
        return needed.width() <= room.width() && needed.height() <= room.height();
    }
    if (const auto* radio = qobject_cast<const QRadioButton*>(&widget))
        return radio->sizeHint().width() <= radio->width();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        return metrics.horizontalAdvance(button->text()) + 2 * margin <= button->width();
    }
    return true;
}

// The window's own buttons, which a text must not run into.
QList<const QWidget*> Buttons(const QWidget& window)
{
    QList<const QWidget*> buttons;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        buttons << button;
    return buttons;
}

// The program's six windows, each made as the program makes it, in the language the suite's locale asks for.
class AllWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        Main.Windows().MakeAll();
        Main.Keeper().SetPath(Folder.filePath(QStringLiteral("zelmar.dat")));
        ShowRecordsAndWait(Main.Windows().Records());
        for (QWidget* window : std::initializer_list<QWidget*>{&Main, &Main.Windows().EndGame(), &Main.Windows().Help(),
                                                              &Main.Windows().Records(), &Main.Windows().Name(),
                                                              &Main.Windows().NewGame()}) {
            window->ensurePolished();
            for (QWidget* child : window->findChildren<QWidget*>())
                child->ensurePolished();
            Windows.insert(window->objectName(), window);
        }
    }

    QWidget* Find(const WindowText& row) const
    {
        QWidget* window = Windows.value(QLatin1String(row.Window));
        if (!window || !*row.Widget)
            return window;
        return window->findChild<QWidget*>(QLatin1String(row.Widget));
    }

    ScriptedWorld World;
    QTemporaryDir Folder;
    TMainForm Main{TGameOptions{TGameKind::Practice, 0}};
    QMap<QString, QWidget*> Windows;
};

class WindowsInEnglish : public AllWindows {};
class InEachLanguage : public AllWindows {};

TEST_F(WindowsInEnglish, EachTextIsEnglish)
{
    for (const WindowText& row : Texts) {
        SCOPED_TRACE(std::string(row.Window) + "/" + row.Widget + "/" + row.Property);
        const QWidget* widget = Find(row);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->property(row.Property).toString().toStdString(), row.English);
    }
}

// The level line is made in code from counts; in English at every start level.
TEST_F(WindowsInEnglish, TheLevelLine)
{
    const std::map<int, std::string> lines{
        {0, "Each number has 1 bit set; a new row comes every 5 seconds."},
        {1, "Each number has 2 bits set; a new row comes every 10 seconds."},
        {16, "Each number has 5 to 7 bits set; a new row comes every 10 seconds."},
        {23, "Each number has 3 to 7 bits set; a new row comes every 2 seconds."},
        {26, "Each number has 3 to 7 bits set; a new row comes every second."},
    };
    TNewGameForm& form = Main.Windows().NewGame();
    for (const auto& [level, line] : lines) {
        form.LevelSpin->setValue(level);
        EXPECT_EQ(form.LevelInfoLabel->text().toStdString(), line);
    }
}

// What the screen reader hears of the board and of the game's events.
TEST(SpokenInEnglish, TheBoardsRowsAndTheEventsPhrases)
{
    TBoard board;
    board.RowKind[1] = RowActive;
    board.RowTarget[1] = 37;
    NumberToBits(5, board.RowBits[1]);
    board.RowKind[2] = RowSolved;
    board.RowTarget[2] = 3;
    NumberToBits(3, board.RowBits[2]);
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

// Shows the box that tells that the result was not kept, and hands it to the check while it is on screen.
void ShowNotKept(TMainForm& main, ScriptedWorld& world, const QString& table,
                 const std::function<void(QMessageBox&)>& check)
{
    main.Keeper().SetPlaceSource([table] { return ClassRecordPlace(table); });
    world.Modal.Then([&check](QDialog& dialog) {
        auto& box = dynamic_cast<QMessageBox&>(dialog);
        box.show();
        check(box);
        box.hide();
        return mrOk;
    });
    AddResultAndWait(main.Keeper(), main.Windows().Name(), 20000);
}

TEST_F(WindowsInEnglish, TheMessageThatAResultWasNotKept)
{
    const QString table = Folder.filePath(QStringLiteral("missing/zelmar.dat"));
    QString caption, sentence;
    ShowNotKept(Main, World, table, [&](QMessageBox& box) {
        caption = box.windowTitle();
        sentence = box.text();
    });
    EXPECT_EQ(caption.toStdString(), "Result not saved");
    // The word joiners that hold the path together are no words.
    EXPECT_EQ(sentence.remove(QChar(0x2060)).toStdString(),
              QStringLiteral("The folder of the record table “%1” named in the setting Records/Table does not exist.")
                  .arg(table)
                  .toStdString());
}

// Every text of the window fits its widget and the window, and runs into none of the window's buttons.
void ExpectTextsFit(const QWidget& window, const std::string& state = {})
{
    const QRect inside = window.rect();
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        const auto* label = qobject_cast<const QLabel*>(widget);
        const auto* button = qobject_cast<const QAbstractButton*>(widget);
        const QString text = label ? label->text() : button ? button->text() : QString();
        if (text.isEmpty() || widget->window() != &window || !widget->isVisibleTo(&window))
            continue;
        SCOPED_TRACE(window.objectName().toStdString() + "/" + widget->objectName().toStdString() + " " + state + ": " +
                     text.toStdString());
        EXPECT_TRUE(TextFits(*widget)) << "wider or taller than its " << widget->width() << " x " << widget->height();
        EXPECT_TRUE(inside.contains(QRect(widget->mapTo(&window, QPoint()), widget->size())))
            << "reaches out of its window";
        for (const QWidget* other : Buttons(window)) {
            if (other != widget && other->parentWidget() == widget->parentWidget() && other->isVisibleTo(&window)) {
                EXPECT_FALSE(widget->geometry().intersects(other->geometry()))
                    << "runs into " << other->objectName().toStdString();
            }
        }
    }
}

// At scale 1 in the windows' fixed sizes, and whatever the player chooses or types: the new-game window in both kinds at
// every level, the name prompt with a name whose letters the table writes out.
TEST_F(InEachLanguage, EveryTextFitsItsPlace)
{
    for (const QWidget* window : Windows)
        ExpectTextsFit(*window);
    TNewGameForm& form = Main.Windows().NewGame();
    for (const TGameKind kind : {TGameKind::Record, TGameKind::Practice}) {
        for (int level = form.LevelSpin->minimum(); level <= form.LevelSpin->maximum(); ++level) {
            form.ShowChoice(TGameOptions{kind, level});
            ExpectTextsFit(form, "level " + std::to_string(level));
        }
    }
    TNameForm& name = Main.Windows().Name();
    name.NameEdit->setText(QStringLiteral("Jürgen Groß"));
    ExpectTextsFit(name, "spelled");
    name.NameEdit->setText(QStringLiteral("без имени"));
}

// The new-game window ends under its buttons, with no empty line anywhere: each label as tall as its lines, the
// note on the table only with a record game.
TEST_F(InEachLanguage, TheNewGameWindowHasNoEmptyLine)
{
    TNewGameForm& form = Main.Windows().NewGame();
    for (const TGameKind kind : {TGameKind::Record, TGameKind::Practice}) {
        for (int level = form.LevelSpin->minimum(); level <= form.LevelSpin->maximum(); ++level) {
            SCOPED_TRACE(std::string(kind == TGameKind::Record ? "record" : "practice") + " from level " +
                         std::to_string(level));
            form.ShowChoice(TGameOptions{kind, level});
            EXPECT_EQ(form.TableNoteLabel->isVisibleTo(&form), kind == TGameKind::Record);
            QList<const QLabel*> lines{form.LevelInfoLabel};
            if (kind == TGameKind::Record)
                lines << form.TableNoteLabel;
            for (const QLabel* label : lines) {
                const QFontMetrics metrics(label->font());
                const int textHeight =
                    metrics.boundingRect(label->contentsRect(), Qt::TextWordWrap, label->text()).height();
                EXPECT_LT(label->height() - textHeight, metrics.lineSpacing()) << label->objectName().toStdString();
            }
            // The look's row follows the last line, and the buttons the look's row, each with less than a line between.
            const int lineSpacing = QFontMetrics(form.LevelInfoLabel->font()).lineSpacing();
            EXPECT_LT(form.LookCombo->y() - lines.back()->geometry().bottom(), lineSpacing);
            EXPECT_LT(form.StartBtn->y() - (form.LookCombo->y() + form.LookCombo->height()), lineSpacing);
            EXPECT_EQ(form.height(), form.StartBtn->geometry().bottom() + 12);
        }
    }
}

// A screen reader reads the words too: in a translated language no widget shows or names a Russian text, but for
// the table's own lines, which are the players' names.
TEST_F(InEachLanguage, NoWidgetIsLeftInRussian)
{
    if (LocalesLanguage() == TLanguage::Russian)
        GTEST_SKIP() << "Russian is the source";
    // Ukrainian is written in Cyrillic too: a Russian text there has a letter Ukrainian lacks, or is a source as is.
    const QRegularExpression russian(LocalesLanguage() == TLanguage::Ukrainian ? QStringLiteral("[ыэъёЫЭЪЁ]")
                                                                                : QStringLiteral("\\p{Cyrillic}"));
    const QStringList sources = RussianSources();
    ASSERT_FALSE(sources.isEmpty());
    for (QWidget* window : Windows) {
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        for (QWidget* widget : widgets) {
            // A window's children include the windows it owns, which the loop visits as windows of their own.
            if (widget->window() != window)
                continue;
            const QString place = window->objectName() + QLatin1Char('/') +
                                  (widget == window ? QString() : widget->objectName()) + QLatin1Char('/');
            QList<std::pair<QString, QString>> texts;
            for (const char* property : ShownTexts)
                texts.append({place + QLatin1String(property), widget->property(property).toString()});
            for (const QString& text : AccessibleTexts(*widget))
                texts.append({place + QStringLiteral("accessible"), text});
            for (const auto& [where, text] : texts) {
                if (!PlayersWords.contains(where)) {
                    EXPECT_FALSE(text.contains(russian)) << where.toStdString() << ": " << text.toStdString();
                    EXPECT_FALSE(sources.contains(text)) << where.toStdString() << ": " << text.toStdString();
                }
            }
        }
    }
}

// Qt's own words, where the player meets them: the name edit's menu, from Qt's translation of the language.
TEST_F(InEachLanguage, QtsOwnWordsAreTheLanguages)
{
    const std::map<TLanguage, const char*> undo{
        {TLanguage::Russian, "&Отменить действие"},
        {TLanguage::Ukrainian, "&Повернути"},
        {TLanguage::German, "&Rückgängig"},
        {TLanguage::English, "&Undo"},
    };
    const QStringList english{QStringLiteral("&Undo"), QStringLiteral("&Redo"), QStringLiteral("Cu&t"),
                              QStringLiteral("&Copy"), QStringLiteral("&Paste"), QStringLiteral("Delete"),
                              QStringLiteral("Select All")};
    const std::unique_ptr<QMenu> menu(Main.Windows().Name().NameEdit->createStandardContextMenu());
    ASSERT_FALSE(menu->actions().isEmpty());
    EXPECT_EQ(menu->actions().front()->text().section(QLatin1Char('\t'), 0, 0).toStdString(),
              undo.at(LocalesLanguage()));
    if (LocalesLanguage() == TLanguage::English)
        return;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            EXPECT_FALSE(english.contains(action->text().section(QLatin1Char('\t'), 0, 0)))
                << "left in English: " << action->text().toStdString();
        }
    }
}

// A path is one word to the player: the message that names the table never breaks it across lines, not even
// at twice the scale, where a box is half as wide.
TEST_F(InEachLanguage, TheMessageThatAResultWasNotKeptKeepsItsPathWhole)
{
    const QString table = Folder.filePath(QStringLiteral("class-tables/first-year/missing-folder/zelmar.dat"));
    ShowNotKept(Main, World, table, [&table](QMessageBox& box) {
        const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        const QString text = label->text();
        // The path as it stands in the text, with whatever invisible marks hold it together.
        QString pattern;
        for (const QChar c : table)
            pattern += QRegularExpression::escape(QString(c)) + QStringLiteral("\\x{2060}*");
        const QRegularExpressionMatch path = QRegularExpression(pattern).match(text);
        ASSERT_TRUE(path.hasMatch()) << text.toStdString();
        // Laid out as the label draws its plain text.
        QTextLayout layout(text, label->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(label->contentsRect().width());
        layout.endLayout();
        const QTextLine first = layout.lineForTextPosition(static_cast<int>(path.capturedStart()));
        const QTextLine last = layout.lineForTextPosition(static_cast<int>(path.capturedEnd() - 1));
        EXPECT_EQ(first.lineNumber(), last.lineNumber()) << "broken inside: " << text.toStdString();
        EXPECT_LE(first.naturalTextWidth(), label->contentsRect().width()) << "wider than the box";
    });
}

// The picture's heading is in the language's words: a twin of the Russian picture, alike to the pixel below the
// heading, where the score stands, and unlike in the heading itself.
TEST_F(InEachLanguage, TheEndDialogShowsTheResultPictureInTheLanguage)
{
    const std::map<TLanguage, QString> pictures{
        {TLanguage::Russian, QStringLiteral("RESULT.bmp")},
        {TLanguage::Ukrainian, QStringLiteral("RESULT_UK.bmp")},
        {TLanguage::German, QStringLiteral("RESULT_DE.bmp")},
        {TLanguage::English, QStringLiteral("RESULT_EN.bmp")},
    };
    TEndGameForm& dialog = Main.Windows().EndGame();
    dialog.show();
    const qreal ratio = dialog.devicePixelRatio();
    const QImage shown = dialog.ResultPicture->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage twin = LoadPicture(pictures.at(LocalesLanguage()), ratio).convertToFormat(QImage::Format_RGB32);
    const QImage russian = LoadPicture(QStringLiteral("RESULT.bmp"), ratio).convertToFormat(QImage::Format_RGB32);
    dialog.hide();
    ASSERT_FALSE(twin.isNull());
    EXPECT_EQ(shown, twin);
    if (LocalesLanguage() == TLanguage::Russian)
        return;
    ASSERT_EQ(twin.size(), russian.size());
    const int headingBottom = qRound(85 * ratio);
    EXPECT_EQ(twin.copy(0, headingBottom, twin.width(), twin.height() - headingBottom),
              russian.copy(0, headingBottom, russian.width(), russian.height() - headingBottom));
    EXPECT_NE(twin.copy(0, 0, twin.width(), headingBottom), russian.copy(0, 0, russian.width(), headingBottom));
}

} // namespace
