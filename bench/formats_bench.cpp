// GenApi XML and configuration files against their size: building the document of a large tree
// against copying as many bytes, and saving and loading a parameter set against writing and
// reading its bytes as one block. Prints the ratios at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench/bench_ratio.h"
#include "framework/config_file.h"
#include "framework/parameter_info.h"
#include "framework/xml_builder.h"

namespace {

constexpr int kCategories = 20;
constexpr int kNodesPerCategory = 50;
constexpr int kSavedKeys = 100;
constexpr char kConfigPath[] = "bench_formats.tcf";
constexpr char kBlockPath[] = "bench_formats_block.tcf";

struct LargeTree {
    ParameterInfoTable table{1};
    std::vector<std::string> names;
    LargeTree() {
        for (int c = 0; c < kCategories; ++c) {
            ParameterInfoNode* category =
                table.addCategory(0, nullptr, ("Category " + std::to_string(c)).c_str());
            for (int n = 0; n < kNodesPerCategory; ++n) {
                std::string name = "FG_PARAMETER_" + std::to_string(c) + "_" + std::to_string(n);
                std::int32_t id = c * 1000 + n + 1;
                switch (n % 4) {
                    case 0:
                        table.addUInt32(category, "Integer \xB5s", name.c_str(), 0, 65535, 1, 7, 2, 1, "", id,
                                        0);
                        break;
                    case 1:
                        table.addDouble(category, "Floating <x>", name.c_str(), 0.5, 1e6, 0, 3, 1, 1, "", id,
                                        0);
                        break;
                    case 2: {
                        ParameterInfoNode* e =
                            table.addEnumeration(category, "Mode", name.c_str(), 4, 3, 1, 1, nullptr, id, 0);
                        for (int i = 0; i < 4; ++i) {
                            table.setEnumEntry(e, i, "Entry", i, ("FG_MODE_" + std::to_string(i)).c_str());
                        }
                        break;
                    }
                    default:
                        table.addString(category, "File", name.c_str(), "*.tcf", 3, 1, 1, "", id, 0);
                }
            }
        }
    }
};

LargeTree& largeTree() {
    static LargeTree tree;
    return tree;
}

std::size_t xmlSize() {
    std::string xml;
    ParameterInfoBuilderXML(&largeTree().table, "Velmora", 0).build(xml);
    return xml.size();
}

void buildXml(benchmark::State& state) {
    for (auto _ : state) {
        std::string xml;
        ParameterInfoBuilderXML builder(&largeTree().table, "Velmora", 0);
        builder.build(xml);
        benchmark::DoNotOptimize(xml.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * xmlSize()));
}

void copyXmlBytes(benchmark::State& state) {
    const std::string source(xmlSize(), 'x');
    for (auto _ : state) {
        std::string copy(source.size(), '\0');
        std::memcpy(copy.data(), source.data(), source.size());
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * source.size()));
}

std::string keyName(int i) {
    return "FG_KEY_" + std::to_string(i);
}

void saveParameters(Fg_ConfigFileParser& parser) {
    parser.writeConfigFileHeader();
    parser.writePortHeader(0);
    for (int i = 0; i < kSavedKeys; ++i) {
        std::string key = keyName(i);
        if (i % 2 == 0)
            parser.writeConfigFileIntKey(key.c_str(), i * 37);
        else
            parser.wrtiteConfigFileDoubleKey(key.c_str(), i / 3.0);
    }
}

// The saved parameter set in kConfigPath; false when the save failed.
bool saveConfigFile() {
    Fg_ConfigFileParser parser(nullptr, nullptr, false);
    parser.setSaveFile(kConfigPath);
    saveParameters(parser);
    return parser.close();
}

void saveConfig(benchmark::State& state) {
    for (auto _ : state) {
        if (!saveConfigFile()) state.SkipWithError("save failed");
    }
}

void loadConfig(benchmark::State& state) {
    saveConfigFile();
    for (auto _ : state) {
        Fg_ConfigFileParser parser(nullptr, kConfigPath, true);
        std::int32_t number = 0;
        double real = 0;
        for (int i = 0; i < kSavedKeys; ++i) {
            std::string key = keyName(i);
            if (i % 2 == 0)
                parser.parseIntKeyFromPort(0, key.c_str(), &number);
            else
                parser.parseDoubleKeyFromPort(0, key.c_str(), &real);
        }
        benchmark::DoNotOptimize(number);
        benchmark::DoNotOptimize(real);
    }
}

std::string configBytes() {
    saveConfigFile();
    std::string bytes;
    if (std::FILE* file = std::fopen(kConfigPath, "rb")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) bytes.append(buffer, n);
        std::fclose(file);
    }
    return bytes;
}

void writeBlockFile(const std::string& bytes) {
    std::FILE* file = std::fopen(kBlockPath, "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

void writeBlock(benchmark::State& state) {
    const std::string bytes = configBytes();
    for (auto _ : state) {
        writeBlockFile(bytes);
    }
}

void readBlock(benchmark::State& state) {
    const std::string bytes = configBytes();
    writeBlockFile(bytes);
    std::vector<char> buffer(bytes.size() + 1);
    for (auto _ : state) {
        std::FILE* file = std::fopen(kBlockPath, "rb");
        benchmark::DoNotOptimize(std::fread(buffer.data(), 1, buffer.size(), file));
        std::fclose(file);
    }
}

const struct {
    const char* label;
    const char* measured;
    const char* floor;
} kRatios[] = {
    {"xml build / byte copy", "xml/build", "xml/copy_same_bytes"},
    {"config save / block write", "config/save", "config/write_same_bytes"},
    {"config load / block read", "config/load", "config/read_same_bytes"},
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("xml/build", buildXml);
    benchmark::RegisterBenchmark("xml/copy_same_bytes", copyXmlBytes);
    benchmark::RegisterBenchmark("config/save", saveConfig);
    benchmark::RegisterBenchmark("config/write_same_bytes", writeBlock);
    benchmark::RegisterBenchmark("config/load", loadConfig);
    benchmark::RegisterBenchmark("config/read_same_bytes", readBlock);
    orbi::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nratios, time per operation (document of %zu bytes, %d saved keys):\n", xmlSize(),
                kSavedKeys);
    for (const auto& ratio : kRatios) {
        if (const auto value = reporter.ratio(ratio.measured, ratio.floor)) {
            std::printf("  %-28s %8.2f\n", ratio.label, *value);
        }
    }
    std::remove(kConfigPath);
    std::remove(kBlockPath);
    benchmark::Shutdown();
    return 0;
}
