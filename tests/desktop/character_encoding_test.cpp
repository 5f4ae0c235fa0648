/*
 * Runs useUtf8CharacterEncoding() under a range of locale environments and checks that adopting
 * the environment afterwards gives a UTF-8 character type, while LC_NUMERIC stays as the
 * environment had it. A case clears the locale variables, sets its own, makes the call, then
 * adopts the environment and reads the outcome back from the C library. Environment and C locale
 * belong to the whole process, so the cases depend on that order.
 */
#include "desktop/linux/character_encoding.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <langinfo.h>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Environment = std::vector<std::pair<const char *, const char *>>;

struct EncodingCase
{
    const char *name;
    Environment environment;
    std::string characterType; // LC_CTYPE as Qt will read it from the environment
    std::string numbers;       // LC_NUMERIC, standing for every other category
};

// Names a case in gtest's messages, instead of its bytes.
void PrintTo(const EncodingCase &tested, std::ostream *out)
{
    *out << tested.name;
}

void setLocaleEnvironment(const Environment &environment)
{
    // LC_ALL outranks the single categories and they outrank LANG, so a variable left by the
    // session or an earlier case could decide the result.
    for (const char *variable :
         {"LANG", "LANGUAGE", "LC_ALL", "LC_CTYPE", "LC_COLLATE", "LC_MESSAGES", "LC_MONETARY",
          "LC_NUMERIC", "LC_TIME", "LC_ADDRESS", "LC_IDENTIFICATION", "LC_MEASUREMENT", "LC_NAME",
          "LC_PAPER", "LC_TELEPHONE"})
        unsetenv(variable);
    for (const auto &[variable, value] : environment)
        setenv(variable, value, 1);
}

class CharacterEncodingTest : public testing::TestWithParam<EncodingCase>
{
protected:
    // Only the C locale is put back; the next case clears the environment itself.
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

// The locales come from locales-all, which the test set installs.
const EncodingCase cases[] = {
    {"NothingSet", {}, "C.UTF-8", "C"},
    {"CLocale", {{"LC_ALL", "C"}}, "C.UTF-8", "C"},
    {"PosixLocale", {{"LANG", "POSIX"}}, "C.UTF-8", "C"},
    {"CyrillicEightBit", {{"LANG", "ru_RU.CP1251"}}, "ru_RU.UTF-8", "ru_RU.CP1251"},
    {"CyrillicEightBitForAll",
     {{"LC_ALL", "ru_RU.CP1251"}, {"LC_NUMERIC", "de_DE.UTF-8"}},
     "ru_RU.UTF-8",
     "ru_RU.CP1251"},
    {"EightBitCharacterTypeOnly",
     {{"LANG", "de_DE.UTF-8"}, {"LC_CTYPE", "ru_RU.KOI8-R"}},
     "ru_RU.UTF-8",
     "de_DE.UTF-8"},
    {"AlreadyUtf8",
     {{"LANG", "ru_RU.UTF-8"}, {"LC_NUMERIC", "de_DE.UTF-8"}},
     "ru_RU.UTF-8",
     "de_DE.UTF-8"},
    {"NotInstalled", {{"LANG", "xx_XX.ISO-8859-1"}}, "C.UTF-8", "C"},
};

TEST_P(CharacterEncodingTest, EnvironmentGivesUtf8CharacterTypeAndKeepsTheRest)
{
    const EncodingCase &c = GetParam();
    setLocaleEnvironment(c.environment);

    useUtf8CharacterEncoding();

    // What QApplication does with the environment.
    std::setlocale(LC_ALL, "");
    EXPECT_STREQ(nl_langinfo(CODESET), "UTF-8");
    EXPECT_EQ(std::setlocale(LC_CTYPE, nullptr), c.characterType);
    // With LC_ALL=ru_RU.CP1251 and LC_NUMERIC=de_DE.UTF-8, LC_ALL wins, so the numbers must stay
    // ru_RU.CP1251 although the character type moves to UTF-8.
    EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), c.numbers);
}

// gtest accepts only letters, digits and underscores here, so a case name can hold no spaces.
std::string caseName(const testing::TestParamInfo<EncodingCase> &tested)
{
    return tested.param.name;
}

INSTANTIATE_TEST_SUITE_P(Locales, CharacterEncodingTest, testing::ValuesIn(cases), caseName);

} // namespace
