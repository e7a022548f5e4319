/*
 * Runs FcInit on a thread that starts last, once the promise and shared future waiters need exist.
 */
#include "platform/linux/FontConfiguration.h"

#include <fontconfig/fontconfig.h>

FontConfiguration::FontConfiguration()
    : m_reading([this] {
        FcInit();
        m_done.set_value();
    })
{}

FontConfiguration::~FontConfiguration()
{
    m_reading.join();
}

void FontConfiguration::await() const
{
    m_read.wait();
}
