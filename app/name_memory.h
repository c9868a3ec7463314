// Where the name dialog keeps the name entered last between runs: the program hands it down as a value.
#pragma once

#include <QString>
#include <functional>
#include <optional>

struct TNameMemory {
    // The name an earlier run kept, asked for at the first prompt of a run; none before the first prompt ever.
    std::function<std::optional<QString>()> Recall;
    // Told each name entered.
    std::function<void(const QString&)> Keep;
};
