#include "desktop/linux/font_configuration.h"

#include <fontconfig/fontconfig.h>

std::future<void> preloadFontConfiguration()
{
    // FcInit() does nothing once a configuration is loaded, which is how Qt calls it later.
    return std::async(std::launch::async, [] { FcInit(); });
}
