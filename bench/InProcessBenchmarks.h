// The benchmarks that run inside one process with the editor's windows, each
// registered with its baseline.
#pragma once

#include <string>
#include <vector>

class TForm1;
class TForm2;

// The browser listing a card folder against plainly reading its files.
void RegisterListingBenchmarks(TForm2& browser, const std::vector<std::string>& cardFiles);

// WriteConfigFile against a plain write and fsync of the same path.
void RegisterSavingBenchmarks(const std::string& path);

// OpenConfig against ReadConfigFile of the same files.
void RegisterOpeningBenchmarks(TForm1& editor, const std::vector<std::string>& files);

// The names of the benchmarks, for the ratios.
namespace BenchmarkNames {
inline const std::string Listing = "listing/browser";
inline const std::string ListingBaseline = "listing/plain-read";
inline const std::string Saving = "saving/WriteConfigFile";
inline const std::string SavingBaseline = "saving/plain-write";
inline const std::string Opening = "opening/OpenConfig";
inline const std::string OpeningBaseline = "opening/ReadConfigFile";
} // namespace BenchmarkNames
