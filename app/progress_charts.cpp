// The figures turned into charts and lines: what each chart and its table say, and in what words.
#include "app/progress_charts.h"

#include <QCoreApplication>
#include <algorithm>
#include <numeric>

namespace {

// The texts' context in the translations is the window they are shown in.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(TProgressForm)
};

constexpr size_t MostNumbers = 10;

// The moment is read at the offset stored with it, not at this machine's zone: 0 with an offset of
// 10800 shows 03:00 on 1 January 1970.
QDateTime Then(int64_t utc, int32_t offsetSeconds)
{
    return QDateTime::fromSecsSinceEpoch(utc, Qt::OffsetFromUTC, offsetSeconds);
}

QString ShortDay(int64_t utc, int32_t offsetSeconds)
{
    return Then(utc, offsetSeconds).toString(Texts::tr("dd.MM"));
}

QString Day(int64_t utc, int32_t offsetSeconds)
{
    return Then(utc, offsetSeconds).toString(Texts::tr("dd.MM.yyyy"));
}

// Padded to eight digits, one for each place of the board's numbers: 5 gives 00000101.
QString Binary(int n) { return QStringLiteral("%1").arg(n, 8, 2, QLatin1Char('0')); }

// With nothing counted the result is NoValue rather than zero, which also avoids the division;
// 9000 ms over 4 rows gives 2.25 seconds.
double MeanSeconds(uint64_t sumMs, uint64_t count) { return count ? double(sumMs) / double(count) / 1000 : NoValue; }

// The numbers solved at least once, in the order `before` puts them, at most MostNumbers.
template <class Before>
std::vector<int> Numbers(const TProgressFigures& figures, bool onlyWrong, Before before)
{
    std::vector<int> numbers;
    // Runs from 1 to 254, so 0 and 255 never enter a chart.
    for (int n = 1; n < 255; ++n)
        if (figures.Numbers[n].Solved > 0 && (!onlyWrong || figures.Numbers[n].Wrong > 0))
            numbers.push_back(n);
    // The numbers were gathered in ascending order and the sort is stable, so among equals the
    // smaller number comes first and is the one kept when the list is cut.
    std::stable_sort(numbers.begin(), numbers.end(), before);
    if (numbers.size() > MostNumbers)
        numbers.resize(MostNumbers);
    return numbers;
}

// Labels follow the order of `numbers`; the callers push their values in that same order, as a
// value belongs to its label by position alone.
void NameNumbers(TChartData& chart, const std::vector<int>& numbers)
{
    for (const int n : numbers) {
        chart.XLabels << QString::number(n);
        chart.RowNames << Texts::tr("%1 = %2").arg(n).arg(Binary(n));
    }
}

} // namespace

int64_t WeekStartUtc(const QDateTime& now, const QLocale& locale)
{
    const QDate today = now.toLocalTime().date();
    // Qt counts days from Monday as 1 to Sunday as 7, and adding 7 keeps the difference from going
    // negative. On a Wednesday with weeks starting on Sunday, (3 - 7 + 7) % 7 goes back 3 days.
    const int back = (today.dayOfWeek() - static_cast<int>(locale.firstDayOfWeek()) + 7) % 7;
    // Built from the local date and midnight rather than by subtracting seconds, so a clock change
    // within the week does not shift the start.
    return QDateTime(today.addDays(-back), QTime(0, 0), Qt::LocalTime).toSecsSinceEpoch();
}

QString PlayedText(int64_t ms)
{
    const int64_t seconds = ms / 1000;
    // Whole units, rounded down: 3725000 ms is 3725 seconds, giving 1 hour and 62 % 60 = 2
    // minutes, shown as 02. From an hour on the seconds are dropped.
    const int64_t hours = seconds / 3600, minutes = seconds / 60 % 60;
    if (hours > 0)
        return Texts::tr("%1 ч %2 мин").arg(hours).arg(minutes, 2, 10, QLatin1Char('0'));
    if (minutes > 0)
        return Texts::tr("%1 мин %2 с").arg(minutes).arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return Texts::tr("%1 с").arg(seconds);
}

QString WhenText(int64_t utc, int32_t offsetSeconds)
{
    return Then(utc, offsetSeconds).toString(Texts::tr("dd.MM.yyyy HH:mm"));
}

QString WeekLine(const TProgressFigures& figures)
{
    return Texts::tr("На этой неделе: игр %1, время игры %2")
        .arg(figures.GamesThisWeek)
        .arg(PlayedText(figures.MsThisWeek));
}

QString AllLine(const TProgressFigures& figures)
{
    return Texts::tr("Всего: игр %1, время игры %2").arg(figures.Games.size()).arg(PlayedText(figures.MsInAll));
}

QString BestLine(const TProgressFigures& figures)
{
    if (!figures.BestScore)
        return Texts::tr("Лучший счёт в игре на рекорд: пока нет");
    return Texts::tr("Лучший счёт в игре на рекорд: %1").arg(*figures.BestScore);
}

TChartData ScoreChart(const TProgressFigures& figures)
{
    TChartData chart;
    chart.Title = Texts::tr("Счёт каждой игры");
    chart.XTitle = Texts::tr("Игра");
    TChartSeries record{Texts::tr("На рекорд"), {}};
    TChartSeries practice{Texts::tr("Тренировка"), {}};
    for (const TGamePoint& game : figures.Games) {
        chart.XLabels << ShortDay(game.WhenUtc, game.OffsetSeconds);
        chart.RowNames << WhenText(game.WhenUtc, game.OffsetSeconds);
        // Each game adds an entry to both series, NoValue in the one it does not belong to, so
        // that a position means the same game in both series and in the labels.
        const bool isRecord = game.Kind == THistoryKind::Record;
        record.Values.push_back(isRecord ? game.Score : NoValue);
        practice.Values.push_back(isRecord ? NoValue : game.Score);
    }
    // A kind of game never played gets no series; with no games at all the chart has none. The
    // series are moved from, so they must not be read after this loop.
    for (TChartSeries* series : {&record, &practice})
        if (std::any_of(series->Values.begin(), series->Values.end(), HasValue))
            chart.Series.push_back(std::move(*series));
    if (figures.BestScore) {
        chart.Mark = *figures.BestScore;
        chart.MarkName = Texts::tr("Лучший счёт: %1").arg(*figures.BestScore);
    }
    return chart;
}

TChartData OnesTimeChart(const TProgressFigures& figures)
{
    TChartData chart;
    chart.Title = Texts::tr("Среднее время на строку по числу единиц");
    chart.XTitle = Texts::tr("Игры");
    chart.Decimals = 1;
    chart.Unit = Texts::tr("с");
    for (const TOnesPeriod& p : figures.Periods) {
        // Each end is put into words at its own offset and the texts are compared, so a period
        // within one day is named by a single date.
        const QString first = Day(p.FirstUtc, p.FirstOffset), last = Day(p.LastUtc, p.LastOffset);
        chart.XLabels << ShortDay(p.FirstUtc, p.FirstOffset);
        chart.RowNames << (first == last ? first : Texts::tr("%1 – %2").arg(first, last));
    }
    // Index 0 is passed over, and the index is itself the count of ones: the numbers from 1 to 254
    // have between one and seven.
    for (size_t ones = 1; ones <= 7; ++ones) {
        TChartSeries series{Texts::tr("Единиц: %1").arg(ones), {}};
        // A period without rows of this count still adds NoValue, which keeps the values in step
        // with the periods' labels.
        for (const TOnesPeriod& p : figures.Periods)
            series.Values.push_back(MeanSeconds(p.SumMs[ones], p.Rows[ones]));
        if (std::any_of(series.Values.begin(), series.Values.end(), HasValue))
            chart.Series.push_back(std::move(series));
    }
    return chart;
}

TChartData PlaceChart(const TProgressFigures& figures)
{
    TChartData chart;
    chart.Kind = TChartKind::Bar;
    chart.Title = Texts::tr("Ошибки по разрядам");
    chart.XTitle = Texts::tr("Разряд");
    TChartSeries wrong{Texts::tr("Поставлено ошибочно"), {}};
    // Starts at the lowest place, so the labels run from 1 up to 128; bit 3 is labelled 8 and its
    // row is named "8 (2^3)".
    for (int bit = 0; bit < 8; ++bit) {
        chart.XLabels << QString::number(1 << bit);
        chart.RowNames << Texts::tr("%1 (2^%2)").arg(1 << bit).arg(bit);
        wrong.Values.push_back(double(figures.WrongByPlace[static_cast<size_t>(bit)]));
    }
    chart.Series.push_back(std::move(wrong));
    return chart;
}

TChartData SlowestChart(const TProgressFigures& figures)
{
    // Numbers lets through just those solved at least once, so the comparison below never meets
    // NoValue.
    const auto mean = [&](int n) { return MeanSeconds(figures.Numbers[n].SumMs, figures.Numbers[n].Solved); };
    const std::vector<int> numbers = Numbers(figures, false, [&](int a, int b) { return mean(a) > mean(b); });
    TChartData chart;
    chart.Kind = TChartKind::Bar;
    chart.Title = Texts::tr("Дольше всего");
    chart.XTitle = Texts::tr("Число");
    chart.Decimals = 1;
    chart.Unit = Texts::tr("с");
    NameNumbers(chart, numbers);
    TChartSeries time{Texts::tr("Среднее время"), {}};
    for (const int n : numbers)
        time.Values.push_back(mean(n));
    chart.Series.push_back(std::move(time));
    return chart;
}

TChartData MostWrongChart(const TProgressFigures& figures)
{
    const auto& all = figures.Numbers;
    // Ranked by the count of wrong solutions, not by their share: a number wrong 3 times in 30
    // comes before one wrong 2 times in 2. Passing true leaves out numbers never solved wrongly,
    // so the list may be shorter than MostNumbers or empty.
    const std::vector<int> numbers = Numbers(figures, true, [&](int a, int b) { return all[a].Wrong > all[b].Wrong; });
    TChartData chart;
    chart.Kind = TChartKind::Bar;
    chart.Title = Texts::tr("Чаще всего с ошибкой");
    chart.XTitle = Texts::tr("Число");
    NameNumbers(chart, numbers);
    TChartSeries solved{Texts::tr("Решено"), {}};
    TChartSeries wrong{Texts::tr("С ошибкой"), {}};
    // One pass fills both series, so the two bars of a number stand at the same position as its
    // label.
    for (const int n : numbers) {
        solved.Values.push_back(all[n].Solved);
        wrong.Values.push_back(all[n].Wrong);
    }
    chart.Series.push_back(std::move(solved));
    chart.Series.push_back(std::move(wrong));
    return chart;
}
