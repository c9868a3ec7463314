// TProgressTally: each game's figures kept small (its score and time, its rows' times by ones), the rest summed.
#include "records/history_figures.h"

#include <algorithm>
#include <bit>

#include "records/history_read.h"

// Boils one player's games down to progress figures in one pass. ReadProgress hands each matching
// game to Add, which sums what does not depend on the week and appends one element to each of
// three vectors, so index i means the same game in Games, FPlayedMs and FOnes. Figures adds the
// times, the week's share and the stretches to a copy, so it can be asked again with another week.
void TProgressTally::Add(const THistoryGame& game)
{
    FFigures.Games.push_back({game.WhenUtc, game.OffsetSeconds, game.Kind, game.Score});
    if (game.Kind == THistoryKind::Record)
        FFigures.BestScore = std::max(FFigures.BestScore.value_or(game.Score), game.Score);
    FPlayedMs.push_back(game.PlayedMs);
    TGameOnes& ones = FOnes.emplace_back();
    for (const THistoryRow& row : game.Rows) {
        // Target 13 is 1101 in binary, so its row counts under k = 3. The arrays end at k = 7, so
        // 255 must not come here; ParseHistoryLine lets through 1 to 254.
        const auto k = static_cast<size_t>(std::popcount(row.Target));
        ones.SumMs[k] += row.SolveMs;
        ++ones.Rows[k];
        TNumberFigures& number = FFigures.Numbers[row.Target];
        ++number.Solved;
        number.SumMs += row.SolveMs;
        if (row.WrongBits != 0)
            ++number.Wrong;
        for (size_t bit = 0; bit < 8; ++bit)
            FFigures.WrongByPlace[bit] += (row.WrongBits >> bit) & 1u;
    }
}

TProgressFigures TProgressTally::Figures(int64_t weekStartUtc) const
{
    TProgressFigures figures = FFigures;
    const size_t games = figures.Games.size();
    for (size_t i = 0; i < games; ++i) {
        figures.MsInAll += FPlayedMs[i];
        if (figures.Games[i].WhenUtc >= weekStartUtc) {
            ++figures.GamesThisWeek;
            figures.MsThisWeek += FPlayedMs[i];
        }
    }
    // As many games in each stretch as it takes to make at most MostPeriods of them, the newest last.
    const size_t each = (games + MostPeriods - 1) / MostPeriods;
    // With 25 games `each` is (25 + 11) / 12 = 3: eight stretches of three games and a last one of
    // a single game. With no games `each` is 0, but the loop does not run.
    for (size_t first = 0; first < games; first += each) {
        const size_t last = std::min(first + each, games) - 1;
        TOnesPeriod& period = figures.Periods.emplace_back();
        period.FirstUtc = figures.Games[first].WhenUtc;
        period.FirstOffset = figures.Games[first].OffsetSeconds;
        period.LastUtc = figures.Games[last].WhenUtc;
        period.LastOffset = figures.Games[last].OffsetSeconds;
        for (size_t i = first; i <= last; ++i)
            for (size_t k = 0; k < 8; ++k) {
                period.SumMs[k] += FOnes[i].SumMs[k];
                period.Rows[k] += FOnes[i].Rows[k];
            }
    }
    return figures;
}

TProgressFigures ReadProgress(const TRecordPlace& place, const std::string& user, int64_t weekStartUtc,
                              TTableTrouble* trouble)
{
    TProgressTally tally;
    const THistoryRead read = ReadHistoryFile(place, [&](const THistoryGame& game) {
        if (game.User == user)
            tally.Add(game);
    });
    if (trouble)
        *trouble = read.Trouble;
    return tally.Figures(weekStartUtc);
}
