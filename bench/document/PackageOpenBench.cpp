// Opening a project package of many entries: a package of 5,000, 20,000 and 100,000
// small media files and its description is opened into a fresh destination, as the
// program opens a package. The cold variant first drops the package's pages from the
// page cache, so it is read from the disk as after a reboot. The reference unpacks the
// same package with the system's unzip tool. Each run checks that the project and every
// file arrived. Package and destinations lie in TMPDIR (/dev/shm measures without a disk).
#include <benchmark/benchmark.h>

#include <archive.h>
#include <archive_entry.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "document/package/PackageManifest.h"
#include "document/settings/ProductionSettings.h"
#include "document/package/ProjectPackages.h"
#include "platform/base/LocalTimeZone.h"
#include "platform/prompt/ScriptedPrompt.h"

namespace {

namespace fs = std::filesystem;

void AddEntry(archive* out, const std::string& name, const std::string& bytes)
{
    archive_entry* entry = archive_entry_new();
    archive_entry_set_pathname(entry, name.c_str());
    archive_entry_set_filetype(entry, AE_IFREG);
    archive_entry_set_perm(entry, 0644);
    archive_entry_set_size(entry, static_cast<la_int64_t>(bytes.size()));
    archive_write_header(out, entry);
    archive_write_data(out, bytes.data(), bytes.size());
    archive_entry_free(entry);
}

// A package whose description names entryCount media files, all held by the package.
void WritePackage(const fs::path& path, int entryCount)
{
    PackageManifest manifest;
    manifest.projectName = wxT("p.fwp");
    for (int index = 0; index < entryCount; ++index)
        manifest.mediaNames.push_back(wxString::Format(wxT("clip%06d.wav"), index));
    archive* out = archive_write_new();
    archive_write_set_format_zip(out);
    archive_write_zip_set_compression_store(out);
    archive_write_open_filename(out, path.c_str());
    AddEntry(out, "p" + std::string(PackageManifest::FileSuffix.utf8_str()), std::string(manifest.ToText().utf8_str()));
    AddEntry(out, "p.fwp", "project");
    for (const wxString& name : manifest.mediaNames)
        AddEntry(out, std::string(name.utf8_str()), "media");
    archive_write_close(out);
    archive_write_free(out);
}

// Writes the file's pages out and drops them from the page cache.
void DropFromPageCache(const fs::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fdatasync(fd);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
}

// A package of entryCount media files in a folder of its own, removed at the end.
class BenchPackage {
public:
    explicit BenchPackage(int entryCount)
        : m_root(fs::temp_directory_path() / ("fw-package-bench-" + std::to_string(entryCount)))
    {
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        WritePackage(Package(), entryCount);
    }
    ~BenchPackage() { fs::remove_all(m_root); }
    BenchPackage(const BenchPackage&) = delete;
    BenchPackage& operator=(const BenchPackage&) = delete;

    const fs::path& Root() const { return m_root; }
    fs::path Package() const { return m_root / "p.fwpkg"; }
    fs::path FreshDestination() { return m_root / ("opened" + std::to_string(m_runs++)); }

private:
    fs::path m_root;
    int m_runs = 0;
};

long FilesIn(const fs::path& folder)
{
    return std::distance(fs::directory_iterator(folder), fs::directory_iterator());
}

void OpenPackageInto(benchmark::State& state, bool cold)
{
    const int entryCount = static_cast<int>(state.range(0));
    BenchPackage bench(entryCount);
    ScriptedPrompt prompt;
    SetUserPrompt(&prompt);
    ProductionSettings settings;
    settings.general.workFolder = wxString::FromUTF8((bench.Root() / "work").string());

    for (auto _ : state) {
        state.PauseTiming();
        const fs::path destination = bench.FreshDestination();
        if (cold)
            DropFromPageCache(bench.Package());
        state.ResumeTiming();
        wxString projectPath;
        const HResult result = ProjectPackages::OpenPackage(wxString::FromUTF8(bench.Package().string()),
                                                            wxString::FromUTF8(destination.string()), &settings,
                                                            &projectPath);
        state.PauseTiming();
        if (result != S_OK || projectPath.empty() || FilesIn(destination) != entryCount + 1 ||
            !prompt.Questions().empty())
            state.SkipWithError("the package did not open whole");
        fs::remove_all(destination);
        state.ResumeTiming();
    }
    SetUserPrompt(nullptr);
    state.counters["entries"] = entryCount;
}

// The reference: the same package unpacked whole (description included) by unzip.
void UnzipPackage(benchmark::State& state)
{
    const int entryCount = static_cast<int>(state.range(0));
    BenchPackage bench(entryCount);
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path destination = bench.FreshDestination();
        const std::string command = "unzip -q '" + bench.Package().string() + "' -d '" + destination.string() + "'";
        state.ResumeTiming();
        const int status = std::system(command.c_str());
        state.PauseTiming();
        if (status != 0 || FilesIn(destination) != entryCount + 2)
            state.SkipWithError("unzip did not unpack the package whole");
        fs::remove_all(destination);
        state.ResumeTiming();
    }
    state.counters["entries"] = entryCount;
}

void OpenPackage(benchmark::State& state)
{
    OpenPackageInto(state, false);
}

void OpenPackageCold(benchmark::State& state)
{
    OpenPackageInto(state, true);
}

} // namespace

BENCHMARK(OpenPackage)->Arg(5'000)->Arg(20'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(UnzipPackage)->Arg(5'000)->Arg(20'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(OpenPackageCold)->Arg(100'000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The program pins the time zone at start-up; the benchmark opens packages as it does.
int main(int argc, char** argv)
{
    PinLocalTimeZone();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
