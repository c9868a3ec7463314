// The player's file, ~/.config/Zelmar/Zelmar.conf (under $XDG_CONFIG_HOME when set).
#include "app/player_settings.h"

#include <QSettings>
#include <QVariant>

namespace {

// A stable name in the file, whatever the prompt's wording becomes.
const QString NameKey = QStringLiteral("Player/Name");
const QString LookKey = QStringLiteral("Player/Look");

// The player's own file alone: what an administrator sets for every user is no player's name.
class TPlayerSettings : public QSettings {
public:
    TPlayerSettings() : QSettings(QSettings::UserScope, QStringLiteral("Zelmar"), QStringLiteral("Zelmar"))
    {
        setFallbacksEnabled(false);
    }
};

} // namespace

std::optional<QString> RememberedName()
{
    const QVariant name = TPlayerSettings().value(NameKey);
    // A value edited by hand into a list is not a name the prompt could have kept.
    if (name.typeId() != QMetaType::QString)
        return std::nullopt;
    return name.toString();
}

void RememberName(const QString& name) { TPlayerSettings().setValue(NameKey, name); }

std::optional<TLook> RememberedLook()
{
    const QVariant look = TPlayerSettings().value(LookKey);
    if (look.typeId() != QMetaType::QString)
        return std::nullopt;
    return LookNamed(look.toString());
}

void RememberLook(TLook look) { TPlayerSettings().setValue(LookKey, LookName(look)); }
