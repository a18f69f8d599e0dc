#pragma once
// Values of this process's status file, for benchmarks that report memory.
#include <fstream>
#include <string>

// A value of /proc/self/status given in kB (VmRSS, VmHWM), in bytes; -1 when absent.
inline double StatusBytes(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key + ":", 0) == 0)
            return std::stod(line.substr(key.size() + 1)) * 1024.0;
    }
    return -1;
}
