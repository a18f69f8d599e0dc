/*
 * Switches the calling thread's locale on construction and back on destruction, restoring the old
 * one before the new one is freed; if newlocale fails, both leave the thread's locale alone.
 */
#include "platform/archive/ThreadUtf8Locale.h"

ThreadUtf8Locale::ThreadUtf8Locale()
{
    m_utf8 = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    if (m_utf8 != static_cast<locale_t>(0))
        m_previous = ::uselocale(m_utf8);
}

ThreadUtf8Locale::~ThreadUtf8Locale()
{
    if (m_utf8 == static_cast<locale_t>(0))
        return;
    ::uselocale(m_previous);
    ::freelocale(m_utf8);
}
