/*
 * Changes LC_CTYPE alone, so number and date formats keep their locale.
 */
#include "app/character_encoding.h"

#include <clocale>
#include <cstring>
#include <langinfo.h>

void useUtf8CharacterEncoding()
{
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0)
        std::setlocale(LC_CTYPE, "C.UTF-8");
}
