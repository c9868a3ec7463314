// The suite's desktop asks for a language (CTest sets its locale); the program's own choice loads it before any test.
#include <gtest/gtest.h>

#include "app/language.h"
#include "tests/languages/desktop.h"

namespace {

class LanguageDesktop : public ::testing::Environment {
public:
    void SetUp() override
    {
        UseLanguage(DesktopLanguage());
        InstallLanguage();
        ASSERT_EQ(ProgramLanguage(), LocalesLanguage())
            << "the program does not speak the language of the suite's locale " << MessagesLocale().toStdString();
    }
};

const auto* const Desktop = ::testing::AddGlobalTestEnvironment(new LanguageDesktop);

} // namespace

TLanguage LocalesLanguage()
{
    const QByteArray locale = MessagesLocale();
    const struct {
        const char* Prefix;
        TLanguage Language;
    } known[] = {{"ru_", TLanguage::Russian}, {"uk_", TLanguage::Ukrainian}, {"de_", TLanguage::German},
                 {"en_", TLanguage::English}};
    for (const auto& k : known)
        if (locale.startsWith(k.Prefix))
            return k.Language;
    // The suite runs only in the locales above and the C locale, which is Russian.
    return TLanguage::Russian;
}
