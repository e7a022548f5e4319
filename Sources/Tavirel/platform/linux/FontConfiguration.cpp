#include "platform/linux/FontConfiguration.h"

#include <fontconfig/fontconfig.h>

FontConfiguration::FontConfiguration() : m_reading([] { FcInit(); }) {}

FontConfiguration::~FontConfiguration()
{
    await();
}

void FontConfiguration::await()
{
    if (m_reading.joinable())
        m_reading.join();
}
