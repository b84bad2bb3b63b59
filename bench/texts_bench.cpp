// Building the text table from the shipped file, and reading that file with the scanner and with the
// std::regex reference the scanner replaces. Goals: the table within 5 ms, at ten times the regex's
// throughput or more.
#include <fstream>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/log.hpp"
#include "texts/csv_reader.hpp"
#include "texts/testing/regex_csv_reader.hpp"
#include "texts/texts.hpp"

namespace {

const std::string& ShippedFile() {
    static const std::string content = [] {
        std::ifstream in(DUO_SHIPPED_TEXTS_CSV, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }();
    return content;
}

void BM_TextsFromShippedFile(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);  // one line per table built
    for (auto _ : state) {
        duo::Texts texts(ShippedFile());
        benchmark::DoNotOptimize(texts);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * ShippedFile().size()));
}
BENCHMARK(BM_TextsFromShippedFile)->Unit(benchmark::kMicrosecond);

void BM_ScannerReadsShippedFile(benchmark::State& state) {
    for (auto _ : state) {
        auto rows = duo::CSVReader::Read(ShippedFile());
        benchmark::DoNotOptimize(rows);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * ShippedFile().size()));
}
BENCHMARK(BM_ScannerReadsShippedFile)->Unit(benchmark::kMicrosecond);

void BM_RegexReferenceReadsShippedFile(benchmark::State& state) {
    for (auto _ : state) {
        auto rows = duo::testing::RegexCSVReader::Read(ShippedFile());
        benchmark::DoNotOptimize(rows);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * ShippedFile().size()));
}
BENCHMARK(BM_RegexReferenceReadsShippedFile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
