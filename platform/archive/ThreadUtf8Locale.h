#pragma once
// Makes the calling thread's character type UTF-8 while it lives, so libarchive
// converts entry names between UTF-8 and the "current" charset without loss even
// when the process runs in the C locale (command line, CI). Only this thread is
// affected; the previous locale is restored on destruction.
#include <locale.h>

class ThreadUtf8Locale {
public:
    ThreadUtf8Locale();
    ~ThreadUtf8Locale();
    ThreadUtf8Locale(const ThreadUtf8Locale&) = delete;
    ThreadUtf8Locale& operator=(const ThreadUtf8Locale&) = delete;

private:
    locale_t m_utf8 = static_cast<locale_t>(0);
    locale_t m_previous = static_cast<locale_t>(0);
};
