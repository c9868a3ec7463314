// The player's own settings (QSettings, user scope): read and written here alone, handed to the windows as values.
#pragma once

#include <QString>
#include <optional>

// The name entered last at the name prompt, in this run or an earlier one; none before the first prompt ever.
std::optional<QString> RememberedName();
void RememberName(const QString& name);
