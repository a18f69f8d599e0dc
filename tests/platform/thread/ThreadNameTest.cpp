/*
 * Names a short-lived thread and reads the name back from the system, checking that a long name is
 * shortened, not dropped.
 */
#include "platform/thread/ThreadName.h"

#include <pthread.h>

#include <string>
#include <thread>

#include <gtest/gtest.h>

namespace {

std::string NameOfThreadNamed(const char* name)
{
    std::string seen;
    std::thread([&] {
        NameCurrentThread(name);
        char buffer[64] = {};
        ::pthread_getname_np(::pthread_self(), buffer, sizeof buffer);
        seen = buffer;
    }).join();
    return seen;
}

} // namespace

TEST(ThreadName, NamesTheThreadAndCutsNamesTheSystemWouldRefuse)
{
    EXPECT_EQ(NameOfThreadNamed("fw-render"), "fw-render");
    // Linux keeps 15 characters and a terminating zero, so this 16-character name loses its last
    // letter.
    EXPECT_EQ(NameOfThreadNamed("fw-progress-step"), "fw-progress-ste");
}
