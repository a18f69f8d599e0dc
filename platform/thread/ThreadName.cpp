/*
 * Cuts the name to 15 bytes first, since pthread_setname_np rejects longer ones; null counts as
 * empty.
 */
#include "platform/thread/ThreadName.h"

#include <pthread.h>

#include <string>

void NameCurrentThread(const char* name)
{
    constexpr size_t LongestName = 15;
    const std::string kept = std::string(name ? name : "").substr(0, LongestName);
    ::pthread_setname_np(::pthread_self(), kept.c_str());
}
