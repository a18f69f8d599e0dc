// Fontconfig keeps its font configuration for the life of the process and never frees
// parts of it; the caption measurement loads it, so the leak checker is told to look away.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
