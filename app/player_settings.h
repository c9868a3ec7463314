// The player's own settings (QSettings, user scope): read and written here alone, handed to the windows as values.
#pragma once

#include <QString>
#include <optional>

#include "view/look.h"

// The name entered last at the name prompt, in this run or an earlier one; none before the first prompt ever.
std::optional<QString> RememberedName();
void RememberName(const QString& name);
// The look chosen last in the window "Новая игра"; none before the first choice, or when the file names no look.
std::optional<TLook> RememberedLook();
void RememberLook(TLook look);
