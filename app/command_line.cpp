// The command line read with QCommandLineParser before any window; the texts and exit codes are the game's.
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QLocale>
#include <cstdio>

#include "app/language.h"
#include "engine/level_table.h"

// Every line here may be asked for before any application object exists.
using BeforeApplication::translate;

namespace {

// Both bounds are inclusive, and they are repeated as literal numbers in the misuse message and in
// the usage text, so the three have to change together.
constexpr double LowestScale = 1;
constexpr double HighestScale = 4;

// One object per option serves both to register it and to look it up later. A value name, such as
// F or PATH, is what makes an option take a value; the others are plain flags.
struct TOptions {
    QCommandLineOption Help{{QStringLiteral("h"), QStringLiteral("help")}};
    QCommandLineOption Version{QStringLiteral("version")};
    QCommandLineOption Scale{QStringLiteral("scale"), {}, QStringLiteral("F")};
    QCommandLineOption Practice{QStringLiteral("practice")};
    QCommandLineOption Level{QStringLiteral("level"), {}, QStringLiteral("N")};
    QCommandLineOption Look{QStringLiteral("look"), {}, QStringLiteral("L")};
    QCommandLineOption Report{QStringLiteral("report")};
    QCommandLineOption NewTable{QStringLiteral("new-table"), {}, QStringLiteral("PATH")};
};

// Starts from a fresh line, so nothing read before the error, such as a valid scale, reaches the
// caller.
TCommandLine Misuse(const QString& error)
{
    TCommandLine line;
    line.Action = TCommandAction::Misuse;
    line.Error = QStringLiteral("zelmar: ") + error;
    return line;
}

// Why parse() refused: an option it does not know, or a value missing after the last argument.
QString ParseError(const QCommandLineParser& parser, const QStringList& arguments)
{
    if (!parser.unknownOptionNames().isEmpty()) {
        const QString name = parser.unknownOptionNames().front();
        // The parser gives names without their dashes, so they are put back by length: "x" is
        // shown as -x, "colour" as --colour.
        const QString dashes = name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--");
        return translate("CommandLine", "неизвестный параметр «%1%2»").arg(dashes, name);
    }
    if (arguments.size() > 1)
        return translate("CommandLine", "у параметра «%1» нет значения").arg(arguments.back());
    return parser.errorText();
}

// The C locale keeps the decimal point a dot whatever the desktop's language, so "1.5" always
// reads as 1.5. NaN fails the comparisons and is refused. `scale` is written even on failure, so a
// caller must drop it when the answer is false.
bool ReadScale(const QString& text, double& scale)
{
    bool ok = false;
    scale = QLocale::c().toDouble(text, &ok);
    return ok && scale >= LowestScale && scale <= HighestScale;
}

// Only a whole number passes: "2.5" fails the conversion, and "-1" converts but fails the range.
// As with the scale, `level` is overwritten either way.
bool ReadLevel(const QString& text, int32_t& level)
{
    bool ok = false;
    level = QLocale::c().toInt(text, &ok);
    return ok && level >= 0 && level <= MaxLevel;
}

void Print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    // Flushed at once, so the text does not wait in the stream's buffer for a normal exit.
    std::fflush(stream);
}

} // namespace

QStringList CommandLineArguments(int argc, char** argv)
{
    QStringList arguments;
    // The program's name stays in as the first item, because parse() skips the first item and
    // would otherwise lose a real argument.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// The first error found ends the reading. Values are checked before the action is chosen, so
// "--help --scale 9" is a misuse and prints no usage.
TCommandLine ParseCommandLine(const QStringList& arguments)
{
    const TOptions options;
    QCommandLineParser parser;
    parser.addOptions({options.Help, options.Version, options.Scale, options.Practice, options.Level, options.Look,
                       options.Report, options.NewTable});
    // parse() only reports failure, whereas process() would print and exit by itself and needs the
    // application object.
    if (!parser.parse(arguments))
        return Misuse(ParseError(parser, arguments));
    if (!parser.positionalArguments().isEmpty())
        return Misuse(translate("CommandLine", "лишний аргумент «%1»").arg(parser.positionalArguments().front()));
    TCommandLine line;
    // Without the option ReadScale is not called and Scale keeps its 0. When an option is
    // repeated, value() gives the last one: "--scale 2 --scale 3" draws at 3.
    if (parser.isSet(options.Scale) && !ReadScale(parser.value(options.Scale), line.Scale))
        return Misuse(translate("CommandLine", "масштаб «%1» не число от 1 до 4").arg(parser.value(options.Scale)));
    if (parser.isSet(options.Level) && !ReadLevel(parser.value(options.Level), line.Options.StartLevel))
        return Misuse(
            translate("CommandLine", "уровень «%1» не целое число от 0 до %2").arg(parser.value(options.Level)).arg(MaxLevel));
    if (parser.isSet(options.Look)) {
        // An empty result means an unknown name here, but in the finished line it means the option
        // was not given; returning at once keeps the two apart.
        line.Look = LookNamed(parser.value(options.Look));
        if (!line.Look)
            return Misuse(translate("CommandLine", "оформление «%1» не standard, не colour-blind и не high-contrast")
                              .arg(parser.value(options.Look)));
    }
    if (parser.isSet(options.Practice))
        line.Options.Kind = TGameKind::Practice;
    // The order decides when several are given: "--report --version" prints the version. With none
    // of them the action stays Play.
    if (parser.isSet(options.Help))
        line.Action = TCommandAction::Help;
    else if (parser.isSet(options.Version))
        line.Action = TCommandAction::Version;
    else if (parser.isSet(options.Report))
        line.Action = TCommandAction::Report;
    else if (parser.isSet(options.NewTable)) {
        line.Action = TCommandAction::NewTable;
        // Filled only when this action wins, so "--help --new-table PATH" leaves it empty.
        line.TablePath = parser.value(options.NewTable);
    }
    return line;
}

QString UsageText()
{
    return translate("CommandLine",
        "Использование: zelmar [ПАРАМЕТР]...\n"
        "Игра-тренажёр: перевод десятичных чисел в двоичные.\n"
        "\n"
        "  -h, --help      показать эту справку и выйти\n"
        "      --version   показать версию и выйти\n"
        "      --scale F   рисовать игру в F раз крупнее, F от 1 до 4 (для проектора)\n"
        "      --practice  тренировка: полное поле не кончает игру, в рекорды она не идёт\n"
        "      --level N   начать с уровня N, от 0 до 26; выше 0 игра не идёт в рекорды\n"
        "      --look L    оформление: standard (обычное), colour-blind (для дальтоников)\n"
        "                  или high-contrast (высокий контраст для слабого зрения)\n"
        "      --report    вывести историю игр в формате CSV и выйти: учителю —\n"
        "                  историю класса, ученику — его собственную\n"
        "      --new-table PATH\n"
        "                  учителю: создать пустую таблицу рекордов класса PATH\n"
        "                  и историю игр класса рядом с ней, и выйти\n"
        "\n"
        "Без параметров начинается игра на рекорд с уровня 0.\n"
        "Коды выхода: 0 — успех, 1 — нет доступа к дисплею, 2 — неверный вызов,\n"
        "3 — историю игр не удалось прочитать или файлы класса создать.\n");
}

// The pieces are joined at compile time, so the macro must expand to a string literal. The line
// carries its own newline, as Print adds none.
QString VersionLine() { return QStringLiteral("zelmar " ZELMAR_PROGRAM_VERSION "\n"); }

int AnswerCommandLine(const TCommandLine& line)
{
    switch (line.Action) {
    case TCommandAction::Help:
        Print(stdout, UsageText());
        return 0;
    case TCommandAction::Version:
        Print(stdout, VersionLine());
        return 0;
    case TCommandAction::Misuse:
        // Error holds no newline, so it is added here. Standard error keeps the message out of
        // output sent to a file or a pipe.
        Print(stderr, line.Error + QLatin1Char('\n') + translate("CommandLine", "Подробнее: zelmar --help") + QLatin1Char('\n'));
        return MisuseStatus;
    // Nothing is printed for these three, and their 0 says nothing about how they went. They are
    // listed without a default so that a compiler can warn of an action added later.
    case TCommandAction::Play:
    case TCommandAction::Report:
    case TCommandAction::NewTable:
        break;
    }
    return 0;
}

void UseScale(double scale)
{
    // At 0 the variable is left alone, so a factor already set in the environment stays in force;
    // a given scale replaces it. QByteArray::number writes a dot in every locale, so 1.5 becomes
    // "1.5".
    if (scale > 0)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(scale, 'g', 6));
}
