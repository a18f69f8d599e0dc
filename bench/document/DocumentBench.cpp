// Writing and reading documents of many values, and a whole settings record through a
// document. Reading is one parse and one lookup per value, so the time per value
// stays the same from 10,000 to 100,000 values.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "document/markup/MarkupDocument.h"
#include "document/settings/ProductionSettings.h"
#include "platform/profile/ProfileStore.h"

namespace {

// The four kinds take turns, so 10,000 values hold 2,500 of each: i = 5 writes a Time of 50000, i
// = 6 a Real of 2. The readers below rely on this order.
MarkupDocument DocumentOf(int64_t values)
{
    MarkupDocument document;
    document.BeginElement("Root");
    for (int64_t i = 0; i < values; ++i) {
        switch (i % 4) {
        case 0: document.WriteValue("Int", MarkupValueType::Int32, i); break;
        case 1: document.WriteValue("Time", MarkupValueType::Int64, i * 10000); break;
        case 2: document.WriteReal("Real", static_cast<float>(i) / 3); break;
        default: document.WriteText("Text", "entry <" + std::to_string(i) + ">"); break;
        }
    }
    document.EndElement("Root");
    return document;
}

void WriteDocument(benchmark::State& state)
{
    // The document is built anew in each iteration, so the time covers both writing the values and
    // producing the text.
    for (auto _ : state)
        benchmark::DoNotOptimize(DocumentOf(state.range(0)).Text());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(WriteDocument)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void ReadDocument(benchmark::State& state)
{
    const wxString text = DocumentOf(state.range(0)).Text();
    for (auto _ : state) {
        const MarkupDocument document = MarkupDocument::FromText(text);
        // One cursor serves all four reads and is not reset within an iteration, so the reads must
        // follow the order of writing.
        int cursor = 0;
        int found = 0;
        int value = 0;
        int64_t time = 0;
        float real = 0;
        wxString entry;
        // Steps by four because each pass reads one value of every kind.
        for (int64_t i = 0; i < state.range(0); i += 4) {
            found += document.ReadTypedInt("Int", value, cursor, MarkupValueType::Int32);
            found += document.ReadValue64("Time", time, cursor);
            found += document.ReadValueEx("Real", real, cursor);
            found += document.ReadText("Text", entry, cursor);
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ReadDocument)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Reading by consuming, as the settings archive does: every read from the start.
void ReadDocumentConsuming(benchmark::State& state)
{
    const wxString text = DocumentOf(state.range(0)).Text();
    for (auto _ : state) {
        // Parsed inside the loop because consuming changes the document; a second iteration would
        // otherwise find its Int values gone.
        MarkupDocument document = MarkupDocument::FromText(text);
        int value = 0;
        for (int64_t i = 0; i < state.range(0); i += 4) {
            int cursor = 0;
            document.ReadTypedInt("Int", value, cursor, MarkupValueType::Int32);
            // Back to the start, so that the consuming call looks for the same first Int that was
            // just read, and the next pass meets the one after it.
            cursor = 0;
            document.ConsumeValue("Int", cursor, 1);
        }
        benchmark::DoNotOptimize(value);
    }
    // Only the Int values are read, a quarter of the total: 2,500 of 10,000.
    state.SetItemsProcessed(state.iterations() * state.range(0) / 4);
}
BENCHMARK(ReadDocumentConsuming)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A whole settings record written to a document and read back, 10,000 times.
void SettingsRecordRoundTrip(benchmark::State& state)
{
    setenv("XDG_CACHE_HOME", "/tmp/framewright-bench", 1);
    auto profile = CreateMemoryProfile();
    SetProfile(profile.get());
    ProductionSettings settings;
    settings.general.workFolder = "/tmp";
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) {
            SettingsArchive writer(ArchiveMode::WriteDocument);
            settings.Serialize(writer);
            SettingsArchive reader(ArchiveMode::ReadDocument);
            // The reader needs the finished document before Serialize runs, since the same method
            // writes or reads depending on the archive's mode.
            reader.Document() = writer.FinishDocument();
            // A fresh record each time, so nothing from an earlier round is carried over.
            ProductionSettings read;
            read.Serialize(reader);
            benchmark::DoNotOptimize(read.general.autoSaveMinutes);
        }
    }
    // Withdrawn before the local profile is destroyed, so no dangling pointer stays registered.
    SetProfile(nullptr);
    state.SetItemsProcessed(state.iterations() * 10000);
}
// One iteration is enough, as it already holds 10,000 round trips.
BENCHMARK(SettingsRecordRoundTrip)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
