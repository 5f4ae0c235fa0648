#include "desktop/linux/character_encoding.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <string>

namespace {

bool characterEncodingIsUtf8()
{
    return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
}

// "ru_RU.CP1251" and "ru_RU.cp1251@euro" become "ru_RU.UTF-8" where that locale is installed.
std::string utf8CharacterType(const std::string &characterType)
{
    const std::string language = characterType.substr(0, characterType.find_first_of(".@"));
    for (const std::string &candidate : {language + ".UTF-8", std::string("C.UTF-8")}) {
        if (std::setlocale(LC_CTYPE, candidate.c_str()))
            return candidate;
    }
    return {};
}

// LC_ALL outranks LC_CTYPE; the same locale reaches every category but the character type when
// LANG carries it and the categories LC_ALL outranked no longer say anything.
void moveLcAllToLang(const char *all)
{
    static const char *const outranked[] = {
        "LC_COLLATE", "LC_MESSAGES", "LC_MONETARY",       "LC_NUMERIC",
        "LC_TIME",    "LC_ADDRESS",  "LC_IDENTIFICATION", "LC_MEASUREMENT",
        "LC_NAME",    "LC_PAPER",    "LC_TELEPHONE",
    };
    setenv("LANG", all, 1);
    for (const char *category : outranked)
        unsetenv(category);
    unsetenv("LC_ALL");
}

} // namespace

void useUtf8CharacterEncoding()
{
    // Where the environment names a locale that is not installed, the C locale stays, as for Qt.
    std::setlocale(LC_ALL, "");
    if (characterEncodingIsUtf8())
        return;
    const std::string utf8 = utf8CharacterType(std::setlocale(LC_CTYPE, nullptr));
    if (utf8.empty())
        return;
    if (const char *all = std::getenv("LC_ALL"); all && *all) {
        const std::string allCopy = all; // setenv may free the string getenv gave
        moveLcAllToLang(allCopy.c_str());
    }
    setenv("LC_CTYPE", utf8.c_str(), 1);
}
