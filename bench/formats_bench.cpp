// GenApi XML and configuration files against their floors, each pair interleaved: the first build
// of a document against one append of its bytes, a repeated Fg_getParameterInfoXML against a copy of
// them, and saving and loading a parameter set against writing and reading its bytes as one block on
// a memory file system. Sizes are swept to show how the cost grows. Prints the ratios at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "applets/area/parameter_tree.h"
#include "bench/bench_pair.h"
#include "bench/opens.h"
#include "deliverables/Velmora/node_rows.h"
#include "framework/config_file.h"
#include "framework/parameter_info.h"
#include "framework/xml_builder.h"
#include "sim/tavrin5/host.h"

namespace {

using orbi::bench::registerPair;

// A tree of categories of nodes of every written kind, with texts that need escaping.
struct SyntheticTree {
    ParameterInfoTable table{1};
    // Node kinds cycle with n % 4: uint32, double, a four-entry enumeration and string. For
    // example, (20, 50) gives 1000 nodes, 250 of each kind.
    SyntheticTree(int categories, int nodesPerCategory) {
        for (int c = 0; c < categories; ++c) {
            ParameterInfoNode* category =
                table.addCategory(0, nullptr, ("Category " + std::to_string(c)).c_str());
            for (int n = 0; n < nodesPerCategory; ++n) {
                std::string name = "FG_PARAMETER_" + std::to_string(c) + "_" + std::to_string(n);
                // Ids are unique while nodesPerCategory stays below 100000. The largest used here
                // is 128000 / 20 = 6400. The + 1 makes the first id 1 rather than 0.
                std::int32_t id = c * 100000 + n + 1;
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

// Holds the fixed tree built from velmoraNodeTable, with its index filled alongside.
struct VelmoraTree {
    ParameterInfoTable table{1};
    ParameterNodeIndex index;
    VelmoraTree() { orbi::area::buildFixedTree(table, index, velmoraNodeTable); }
};

std::string documentOf(ParameterInfoTable& table) {
    std::string xml;
    ParameterInfoBuilderXML(&table, "Velmora", 0).build(xml);
    return xml;
}

// First build of a document as the document cache makes it, against appending its bytes to a new
// string.
void registerFirstBuild(const std::string& label, ParameterInfoTable& table) {
    // The document is built once, at registration. The shared_ptr keeps it alive inside the floor
    // lambda after this function returns. The measured side makes a new builder on every call, so
    // each call is a first build.
    auto document = std::make_shared<std::string>(documentOf(table));
    // The table is captured by reference, so it must outlive the benchmark run. main keeps every
    // tree alive until the runs end.
    registerPair(
        "xml/first_build/" + label,
        [&table] {
            const XmlText xml = ParameterInfoBuilderXML(&table, "Velmora", 0).build();
            benchmark::DoNotOptimize(xml.data());
        },
        [document] {
            std::string xml;
            xml.append(*document);
            benchmark::DoNotOptimize(xml.data());
        });
}

// Fg_getParameterInfoXML of a started Velmora once its document is built, against copying the
// document into the same buffer.
struct StartedBoard {
    std::unique_ptr<tavrin5::host::Board> board;
    std::vector<char> buffer;
    std::string document;
    // The first call passes a null buffer to learn the size, and the second fills a buffer of that
    // size. document keeps a copy of the bytes for the floor, and later calls find the document
    // already built.
    StartedBoard() {
        std::int32_t error = 0;
        board = tavrin5::host::Board::open(tavrin5::host::libraryBeside(orbi::bench::opened("Velmora")), 1, 1,
                                           &error);
        // A board that fails to open ends the program here, before any benchmark runs, with the
        // error code in the message.
        if (!board) throw std::runtime_error("Velmora did not start: " + std::to_string(error));
        std::uint32_t size = 0;
        board->fn().Fg_getParameterInfoXML(board->handle(), 0, nullptr, &size);
        buffer.resize(size);
        board->fn().Fg_getParameterInfoXML(board->handle(), 0, buffer.data(), &size);
        document.assign(buffer.data(), size);
    }
};

void registerRepeatedCall(StartedBoard& started) {
    registerPair(
        "xml/repeated_call/Velmora",
        [&started] {
            // size is passed by pointer, so it is reset to the buffer's full length before every
            // call.
            std::uint32_t size = static_cast<std::uint32_t>(started.buffer.size());
            started.board->fn().Fg_getParameterInfoXML(started.board->handle(), 0, started.buffer.data(),
                                                       &size);
            benchmark::DoNotOptimize(started.buffer.data());
        },
        [&started] {
            // The buffer was sized from the same size that document holds, so the copy fits.
            std::memcpy(started.buffer.data(), started.document.data(), started.document.size());
            benchmark::DoNotOptimize(started.buffer.data());
        });
}

// Configuration files live on a memory file system where there is one, so that both sides measure
// the library and the system calls, not a disk. Names carry a tag of this run, so that runs at the
// same time on one machine do not remove each other's files.
std::string scratchPath(const std::string& name) {
    // The tag is made once per process from random_device, so files of concurrent runs get
    // different names.
    static const std::string tag = "orbi_bench_" + std::to_string(std::random_device{}()) + "_";
    // The folder is /dev/shm/ when a probe file can be created and removed there. Otherwise it is
    // empty, and the paths become relative to the current directory.
    static const std::string folder = [] {
        const std::string probePath = "/dev/shm/" + tag + "probe";
        std::FILE* probe = std::fopen(probePath.c_str(), "wb");
        if (probe == nullptr) return std::string();
        std::fclose(probe);
        std::remove(probePath.c_str());
        return std::string("/dev/shm/");
    }();
    return folder + tag + name;
}

std::FILE* openOrThrow(const std::string& path, const char* mode) {
    std::FILE* file = std::fopen(path.c_str(), mode);
    if (file == nullptr) throw std::runtime_error("cannot open " + path);
    return file;
}

struct ConfigSet {
    int keys;
    std::string path;
    std::string blockPath;
    std::vector<std::string> names;
    std::string bytes;

    // The constructor saves the set once through the parser, reads that file back into bytes and
    // writes them to blockPath. Both files exist from construction on and are removed by the
    // destructor.
    explicit ConfigSet(int keyCount)
        : keys(keyCount),
          path(scratchPath(std::to_string(keyCount) + ".tcf")),
          blockPath(scratchPath("block_" + std::to_string(keyCount) + ".tcf")) {
        for (int i = 0; i < keys; ++i) names.push_back("FG_KEY_" + std::to_string(i));
        if (!save()) throw std::runtime_error("save failed: " + path);
        std::FILE* file = openOrThrow(path, "rb");
        char chunk[4096];
        // Reads 4096-byte chunks until fread returns 0.
        for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) bytes.append(chunk, n);
        std::fclose(file);
        writeBlock();
    }
    ~ConfigSet() {
        std::remove(path.c_str());
        std::remove(blockPath.c_str());
    }

    // Even keys are written as ints i * 37 and odd keys as doubles i / 3.0. For example, key 4 is
    // written as 148 and key 5 as about 1.667.
    bool save() const {
        Fg_ConfigFileParser parser(nullptr, nullptr, false);
        parser.setSaveFile(path.c_str());
        parser.writeConfigFileHeader();
        parser.writePortHeader(0);
        for (int i = 0; i < keys; ++i) {
            if (i % 2 == 0)
                parser.writeConfigFileIntKey(names[i].c_str(), i * 37);
            else
                parser.wrtiteConfigFileDoubleKey(names[i].c_str(), i / 3.0);
        }
        return parser.close();
    }
    // Reads each key back by name from port 0. The results go only to DoNotOptimize.
    void load() const {
        Fg_ConfigFileParser parser(nullptr, path.c_str(), true);
        std::int32_t number = 0;
        double real = 0;
        for (int i = 0; i < keys; ++i) {
            if (i % 2 == 0)
                parser.parseIntKeyFromPort(0, names[i].c_str(), &number);
            else
                parser.parseDoubleKeyFromPort(0, names[i].c_str(), &real);
        }
        benchmark::DoNotOptimize(number);
        benchmark::DoNotOptimize(real);
    }
    void writeBlock() const {
        std::FILE* file = openOrThrow(blockPath, "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    // The caller's buffer is one byte larger than bytes, so a single fread takes the whole file.
    void readBlock(std::vector<char>& buffer) const {
        std::FILE* file = openOrThrow(blockPath, "rb");
        benchmark::DoNotOptimize(std::fread(buffer.data(), 1, buffer.size(), file));
        std::fclose(file);
    }
};

constexpr int kKeyCounts[] = {100, 1000, 3000};

// Building a tree of n nodes, all in one category or spread over 20.
void buildTree(int nodes, int categories) {
    ParameterInfoTable table(1);
    std::vector<ParameterInfoNode*> parents;
    parents.reserve(static_cast<std::size_t>(categories));
    for (int c = 0; c < categories; ++c) parents.push_back(table.addCategory(0, nullptr, "Category"));
    for (int n = 0; n < nodes; ++n) {
        table.addUInt32(parents[static_cast<std::size_t>(n % categories)], "Integer", "FG_PARAMETER", 0,
                        65535, 1, 3, 1, 1, "", n + 1, 0);
    }
    // Passing the top level to DoNotOptimize keeps the build from being dropped.
    benchmark::DoNotOptimize(table.topLevel(0));
}

constexpr int kTreeSizes[] = {1000, 4000, 16000, 32000};
constexpr int kDocumentSizes[] = {1000, 16000, 32000, 64000, 128000};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // The trees and the board live in main until after RunSpecifiedBenchmarks, because the
    // registered lambdas hold references to them.
    VelmoraTree velmora;
    // The trees have 20 × 50 = 1000 and 20 × 800 = 16000 nodes.
    SyntheticTree thousand(20, 50);
    SyntheticTree sixteenThousand(20, 800);
    registerFirstBuild("Velmora", velmora.table);
    registerFirstBuild("1000_nodes", thousand.table);
    registerFirstBuild("16000_nodes", sixteenThousand.table);
    StartedBoard started;
    registerRepeatedCall(started);

    // Each ConfigSet is held in a unique_ptr, so the address captured by the lambdas stays valid
    // as the vector grows.
    std::vector<std::unique_ptr<ConfigSet>> sets;
    for (int keys : kKeyCounts) {
        sets.push_back(std::make_unique<ConfigSet>(keys));
        const ConfigSet& set = *sets.back();
        auto buffer = std::make_shared<std::vector<char>>(set.bytes.size() + 1);
        registerPair(
            "config/save/" + std::to_string(keys), [&set] { set.save(); }, [&set] { set.writeBlock(); });
        registerPair(
            "config/load/" + std::to_string(keys), [&set] { set.load(); },
            [&set, buffer] { set.readBlock(*buffer); });
    }

    std::vector<std::unique_ptr<SyntheticTree>> documentTrees;
    for (int nodes : kDocumentSizes) {
        // Each category gets nodes / 20 nodes, from 50 for 1000 nodes to 6400 for 128000.
        documentTrees.push_back(std::make_unique<SyntheticTree>(20, nodes / 20));
        ParameterInfoTable& table = documentTrees.back()->table;
        // perItems is the node count, so ns_per_item is the build time divided by the number of
        // nodes.
        orbi::bench::registerTimed(
            "xml/build/" + std::to_string(nodes),
            [&table] {
                const XmlText xml = ParameterInfoBuilderXML(&table, "Velmora", 0).build();
                benchmark::DoNotOptimize(xml.data());
            },
            nodes);
    }
    for (int nodes : kTreeSizes) {
        orbi::bench::registerTimed(
            "tree/one_category/" + std::to_string(nodes), [nodes] { buildTree(nodes, 1); }, nodes);
        orbi::bench::registerTimed(
            "tree/20_categories/" + std::to_string(nodes), [nodes] { buildTree(nodes, 20); }, nodes);
    }

    orbi::bench::PairReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf(
        "\nmedian of 3 runs, each pair interleaved in timed blocks of calls (time per operation, measured / "
        "floor):\n");
    // A ratio of 0 is what median answers for a benchmark that failed or was filtered out, so such
    // lines are skipped.
    auto print = [&](const std::string& name, const char* floor) {
        const double ratio = reporter.median(name, "ratio");
        if (ratio > 0) {
            std::printf("  %-28s %8.2f  (%.2f us / %.2f us %s; blocks of %.0f)\n", name.c_str(), ratio,
                        reporter.median(name, "measured_us"), reporter.median(name, "floor_us"), floor,
                        reporter.median(name, "block"));
        }
    };
    for (const char* tree : {"Velmora", "1000_nodes", "16000_nodes"}) {
        print(std::string("xml/first_build/") + tree, "append of its bytes");
    }
    print("xml/repeated_call/Velmora", "copy of its bytes");
    std::printf("  (Velmora document %zu bytes)\n", started.document.size());
    for (int keys : kKeyCounts) print("config/save/" + std::to_string(keys), "block write");
    for (int keys : kKeyCounts) print("config/load/" + std::to_string(keys), "block read");
    // Time per key at 3000 keys over time per key at 100 keys. For example, 300 us and 10 us give
    // 0.1 / 0.1 = 1.00, meaning linear growth.
    const double load100 = reporter.median("config/load/100", "measured_us");
    const double load3000 = reporter.median("config/load/3000", "measured_us");
    if (load100 > 0) {
        std::printf("  load per key, 3000 keys / 100 keys: %.2f\n", (load3000 / 3000) / (load100 / 100));
    }
    if (reporter.median("xml/build/1000", "ns_per_item") > 0) {
        std::printf("  xml build, ns per node:");
        for (int nodes : kDocumentSizes)
            std::printf(" %d: %.0f", nodes,
                        reporter.median("xml/build/" + std::to_string(nodes), "ns_per_item"));
        std::printf("\n");
    }
    for (const char* shape : {"one_category", "20_categories"}) {
        const std::string base = std::string("tree/") + shape + "/";
        const double first = reporter.median(base + "1000", "ns_per_item");
        // Skips a shape whose 1000-node run is missing, which also keeps the division below off
        // zero.
        if (first <= 0) continue;
        std::printf("  tree, %-14s ns per node:", shape);
        for (int nodes : kTreeSizes)
            std::printf(" %d: %.0f", nodes, reporter.median(base + std::to_string(nodes), "ns_per_item"));
        // 32000 / 1000 compares ns per node at the largest and the smallest tree. 1.00 means the
        // cost per node does not grow with the tree.
        std::printf("  (32000 / 1000: %.2f)\n", reporter.median(base + "32000", "ns_per_item") / first);
    }
    benchmark::Shutdown();
    return 0;
}
