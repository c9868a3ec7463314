// The suite's desktop asks for English (CTest sets its locale); the program's own choice loads it before any test.
#include <gtest/gtest.h>

#include "app/language.h"

namespace {

class EnglishDesktop : public ::testing::Environment {
public:
    void SetUp() override
    {
        UseLanguage(DesktopLanguage());
        InstallLanguage();
        ASSERT_EQ(ProgramLanguage(), TLanguage::English)
            << "the suite's locale is not an English one: " << MessagesLocale().toStdString();
    }
};

const auto* const Desktop = ::testing::AddGlobalTestEnvironment(new EnglishDesktop);

} // namespace
