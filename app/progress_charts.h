// The progress window's charts and lines, made from the figures of a player's history in the game's language.
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

#include "records/history_figures.h"
#include "ui/chart_data.h"

// The start of the week `now` is in, as the locale counts weeks (its first day, at local midnight), in UTC seconds.
int64_t WeekStartUtc(const QDateTime& now, const QLocale& locale);

// "1 ч 05 мин", "4 мин 20 с", "35 с".
QString PlayedText(int64_t ms);
// The day and time a game was played there and then: "22.04.2024 10:00".
QString WhenText(int64_t utc, int32_t offsetSeconds);

QString WeekLine(const TProgressFigures& figures);
QString AllLine(const TProgressFigures& figures);
QString BestLine(const TProgressFigures& figures);

// The score of each game, record games and practice apart, the best ever across them.
TChartData ScoreChart(const TProgressFigures& figures);
// The mean time to solve a row, by its count of ones, in each stretch of the history.
TChartData OnesTimeChart(const TProgressFigures& figures);
// How often each of the eight place values was set wrongly.
TChartData PlaceChart(const TProgressFigures& figures);
// The numbers that took longest on average, and those that went wrong most often: at most ten each.
TChartData SlowestChart(const TProgressFigures& figures);
TChartData MostWrongChart(const TProgressFigures& figures);
