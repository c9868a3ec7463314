// The suite's desktop asks for English (its locale is set by CTest): the program's own choice loads the
// translation, as main() does, before any test runs.
#include <gtest/gtest.h>

#include "app/language.h"

namespace {

class EnglishDesktop : public ::testing::Environment {
public:
    void SetUp() override
    {
        UseLanguage(DesktopLanguage());
        InstallLanguage();
        ASSERT_EQ(ProgramLanguage(), TLanguage::English) << "the suite's locale is not an English one: " << MessagesLocale().toStdString();
    }
};

const auto* const Desktop = ::testing::AddGlobalTestEnvironment(new EnglishDesktop);

} // namespace
