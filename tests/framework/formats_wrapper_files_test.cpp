// Configuration files and GenApi XML through the wrapper base, with a tiny applet model whose
// parameter set is three keys.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "framework/config_file.h"
#include "framework/error_codes.h"
#include "framework/fg_zo_wrapper.h"
#include "framework/text_file.h"
#include "tests/common/file_limits.h"
#include "tests/common/temp_dir.h"
#include "tests/framework/formats_sample_tree.h"
#include "tests/framework/formats_test_files.h"

using formats_test::readBytes;
using formats_test::ScratchFile;
using formats_test::writeBytes;

namespace {

// Each saved set is three keys on port 0. saveConfig and loadConfig in the base call back into
// saveParameters and loadParameters, and the identity getters supply the header lines that
// kSavedFile expects.
class TinyApplet : public FgZoWrapper {
public:
    TinyApplet() : FgZoWrapper(1) {}

    // These defaults appear verbatim in kSavedFile (1024, 12.5 and the path with single
    // backslashes), so changing one means changing the expected bytes too.
    std::int32_t width = 1024;
    double framesPerSecond = 12.5;
    std::string debugFile = "C:\\debug\\image.raw";
    // getAppletName returns this, and it is written as the Typ value. Load refuses a file whose
    // Typ differs from it, even only in case or quoting.
    const char* appletName = "Velmora";

    // Runs after the first lines are written, when set.
    std::function<void()> afterFirstKey;

    // The key order is fixed because kSavedFile compares bytes. The hook sits between the first
    // and second key, so a throw from it leaves a save that has already written some lines.
    void saveParameters(Fg_ConfigFileParser* parser) override {
        parser->writePortHeader(0);
        parser->writeConfigFileIntKey("FG_WIDTH", width);
        // A throw from here passes out of saveConfig, and AFailedSaveLeavesThePreviousFileAsItWas
        // catches it there.
        if (afterFirstKey) afterFirstKey();
        parser->wrtiteConfigFileDoubleKey("FG_FRAMESPERSEC", framesPerSecond);
        // A line break in this text makes the whole save fail with ERR_FILE_IO rather than write a
        // broken line.
        parser->writeConfigFile("FG_DEBUGFILE", debugFile.c_str());
    }
    // The result is true only when all three keys parse from port 0. The && chain stops at the
    // first missing key, which the tests expect to surface as ERR_CONFIG_LOAD_FAILED.
    bool loadParameters(Fg_ConfigFileParser* parser) override {
        // The comma expression assigns debugFile and yields true, so the text is taken only after
        // all three parses succeed.
        char text[Fg_ConfigFileParser::kValueBufferSize] = {};
        return parser->parseIntKeyFromPort(0, "FG_WIDTH", &width) == 0 &&
               parser->parseDoubleKeyFromPort(0, "FG_FRAMESPERSEC", &framesPerSecond) == 0 &&
               parser->parseKeyFromPort(0, "FG_DEBUGFILE", text, sizeof text) == 0 &&
               (debugFile = text, true);
    }
    // These values fill the header section. Load refuses a file whose vendor or applet line is
    // missing or different.
    const char* getVendorName() override { return "Orbisk GmbH"; }
    const char* getAppletName() override { return appletName; }
    const char* getVersion() override { return "2.5"; }
    std::int32_t getLoadAppletId() override { return 0; }

    // The channel, DMA and parameter-access overrides return fixed zeros or null, since the tests
    // below use only the file and XML paths.
    std::int32_t processChannelToDma(std::int32_t) override { return 0; }
    std::int32_t mapDmaToFormat(std::int32_t) override { return 0; }
    std::int32_t setDmaAlignment(std::int32_t, std::int32_t) override { return 0; }
    std::int32_t getDmaAlignment(std::int32_t) override { return 0; }
    // WrapperXml calls this in SetUp. A TinyApplet that never calls it has an empty table, and its
    // XML request answers ERR_NOT_SUPPORTED.
    void buildParameterInfo() override { formats_test::fillSampleTree(parameterInfoTable()); }
    std::int32_t setParameterWithType(std::int32_t, const void*, std::uint32_t, std::int32_t) override {
        return 0;
    }
    std::int32_t getParameterWithType(std::int32_t, void*, std::uint32_t, std::int32_t) override { return 0; }
    std::int32_t freeParameterStringWithType(std::int32_t, char*, std::uint32_t, std::int32_t) override {
        return 0;
    }
    std::int32_t getParameterIdByName(const char*) override { return 0; }
    const char* getParameterName(std::int32_t) override { return nullptr; }
    std::int32_t getParameterId(std::int32_t) override { return 0; }
    std::int32_t getNrOfParameter() override { return 0; }
};

// CRLF line ends, a header section, then port 0 as "[Port A]". Each value ends in a semicolon, and
// text values sit in single quotes with backslashes written unescaped.
const std::string kSavedFile =
    "[Kamerasektion]\r\n\r\nConfigFileVersion=2.0;\r\n"
    "Hersteller='Orbisk GmbH';\r\nTyp='Velmora';\r\nVersion='2.5';\r\nLoadAppletId=0;\r\nAktivePort=0;\r\n"
    "\r\n[Port A]\r\n"
    "FG_WIDTH=1024;\r\nFG_FRAMESPERSEC=12.5;\r\nFG_DEBUGFILE='C:\\debug\\image.raw';\r\n";

// Load starts from zeroed fields and a last error of -1, so the test sees that load itself
// restored the values and cleared the error.
TEST(WrapperConfigFiles, SaveWritesTheFileAndLoadRestoresIt) {
    ScratchFile file(".tcf");
    TinyApplet saved;
    EXPECT_EQ(saved.saveConfig(nullptr, file.c_str()), 0);
    EXPECT_EQ(saved.lastErrorCode(), 0);
    EXPECT_EQ(readBytes(file.path()), kSavedFile);

    TinyApplet loaded;
    loaded.width = 0;
    loaded.framesPerSecond = 0;
    loaded.debugFile.clear();
    loaded.setLastError(-1);
    EXPECT_EQ(loaded.loadConfig(nullptr, file.c_str()), 0);
    EXPECT_EQ(loaded.lastErrorCode(), 0);
    EXPECT_EQ(loaded.width, 1024);
    EXPECT_EQ(loaded.framesPerSecond, 12.5);
    EXPECT_EQ(loaded.debugFile, "C:\\debug\\image.raw");
}

// The C locale prints 12345.5 with a comma, yet the file must still hold a point and load must
// parse it back.
TEST(WrapperConfigFiles, RoundTripIgnoresTheHostLocale) {
    ScratchFile file(".tcf");
    formats_test::DecimalCommaLocale locale;
    if (!locale.cLocaleChanged()) GTEST_SKIP() << formats_test::DecimalCommaLocale::kNotInstalled;
    ASSERT_EQ(formats_test::printedByC(12345.5), "12345,5");
    TinyApplet saved;
    // A value of 1/3 shows the precision. Twelve significant digits are written, so load yields
    // 0.333333333333 and not 1/3, hence EXPECT_DOUBLE_EQ against the written value.
    saved.framesPerSecond = 1.0 / 3.0;
    ASSERT_EQ(saved.saveConfig(nullptr, file.c_str()), 0);
    EXPECT_NE(readBytes(file.path()).find("FG_FRAMESPERSEC=0.333333333333;\r\n"), std::string::npos);
    TinyApplet loaded;
    ASSERT_EQ(loaded.loadConfig(nullptr, file.c_str()), 0);
    EXPECT_DOUBLE_EQ(loaded.framesPerSecond, 0.333333333333);
}

// Each refused name or value must give ERR_FILE_IO, both as the result and as the last error, and
// must leave no file behind.
TEST(WrapperConfigFiles, SaveFailuresAreReportedAndLeaveNoFile) {
    struct Case {
        const char* label;
        std::string name;
        std::string debugFile;
        bool fileLeft;
    };
    const Case cases[] = {
        {"name without extension", formats_test::testFileName(".cfg"), "x", false},
        {"upper-case extension", formats_test::testFileName(".TCF"), "x", false},
        {"missing folder", "no_such_folder/a.tcf", "x", false},
        {"text with a line break", formats_test::testFileName("_break.tcf"), "a\r\nb", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The name is removed before and after each case, so a leftover from an earlier run cannot
        // decide fileExists.
        std::remove(c.name.c_str());
        TinyApplet applet;
        applet.debugFile = c.debugFile;
        EXPECT_EQ(applet.saveConfig(nullptr, c.name.c_str()), ERR_FILE_IO);
        EXPECT_EQ(applet.lastErrorCode(), ERR_FILE_IO);
        EXPECT_EQ(formats_test::fileExists(c.name), c.fileLeft);
        std::remove(c.name.c_str());
    }
    TinyApplet applet;
    // A null name is refused like the others.
    EXPECT_EQ(applet.saveConfig(nullptr, nullptr), ERR_FILE_IO);
    // This name has .tcf followed by .bak and is accepted, unlike the .cfg and .TCF names above.
    ScratchFile bak(".tcf.bak");
    EXPECT_EQ(applet.saveConfig(nullptr, bak.c_str()), 0);
}

#if !defined(_WIN32)
// On /dev/full, opening succeeds but every write fails for lack of space, so the save has to
// notice the failed write itself.
TEST(WrapperConfigFiles, AFullDeviceFailsTheSave) {
    ScratchFile link(".tcf");
    ASSERT_EQ(std::system(("ln -s /dev/full " + link.path()).c_str()), 0);
    TinyApplet applet;
    EXPECT_EQ(applet.saveConfig(nullptr, link.c_str()), ERR_FILE_IO);
    EXPECT_EQ(applet.lastErrorCode(), ERR_FILE_IO);
}
#endif

// Permissions that let anyone write a file, or create files in a folder; or only read the folder.
constexpr auto kWritableByAll = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                std::filesystem::perms::group_read | std::filesystem::perms::group_write |
                                std::filesystem::perms::others_read | std::filesystem::perms::others_write;
// kFolderForAll is every permission bit. It restores a folder before cleanup or a new case.
constexpr auto kFolderForAll = std::filesystem::perms::all;
// With read and exec but no write, a file already in the folder can be opened and rewritten, but
// none can be created, renamed or removed.
constexpr auto kFolderTakingNoFile = std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                     std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
                                     std::filesystem::perms::others_read |
                                     std::filesystem::perms::others_exec;

// A save is written beside the file and replaces it only when complete; in a folder that takes no
// new file it is written in place, all at once. Either way a save that fails, by a returned error or
// a thrown one, leaves the previous file as it was.
TEST(WrapperConfigFiles, AFailedSaveLeavesThePreviousFileAsItWas) {
    // Each case first makes a good save, then a failing one with width 640. Afterwards the file
    // must still equal kSavedFile and the folder must hold only a.tcf.
    orbi::test::TempDir folder;
    const std::string path = (folder.path() / "a.tcf").string();
    // Thrown int32 codes and bad_alloc become return values here, so returned and thrown failures
    // compare in one column.
    const auto save = [&path](TinyApplet& applet) {
        try {
            return applet.saveConfig(nullptr, path.c_str());
        } catch (std::int32_t code) {
            return code;
        } catch (const std::bad_alloc&) {
            return std::int32_t{ERR_NOT_ENOUGH_MEMORY};
        }
    };
    struct Case {
        const char* label;
        std::function<void(TinyApplet&)> prepare;
        std::int32_t result;
        bool diskFull = false;
    };
    const Case cases[] = {
        {"text with a line break", [](TinyApplet& a) { a.debugFile = "two\nlines"; }, ERR_FILE_IO},
        {"code thrown after the first lines",
         [](TinyApplet& a) { a.afterFirstKey = [] { throw std::int32_t{ERR_INTERNAL}; }; }, ERR_INTERNAL},
        {"memory running out after the first lines",
         [](TinyApplet& a) { a.afterFirstKey = [] { throw std::bad_alloc(); }; }, ERR_NOT_ENOUGH_MEMORY},
        // Longer than the file it replaces, so that it meets the limit wherever it is written.
        {"disk full halfway", [](TinyApplet& a) { a.debugFile.append(64, 'x'); }, ERR_FILE_IO, true},
    };
    // With inPlace false the folder is writable and the save can go beside the file. With inPlace
    // true the folder takes no new file, which exercises the in-place path.
    for (const bool inPlace : {false, true}) {
#if defined(_WIN32)
        if (inPlace) continue;  // a folder's permissions do not bind its files' creation there
#endif
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.label) + (inPlace ? ", in place" : ""));
            // The previous in-place pass left the folder unwritable, and the good save below may
            // need to create a file.
            std::filesystem::permissions(folder.path(), kFolderForAll);
            TinyApplet applet;
            ASSERT_EQ(save(applet), 0);
            ASSERT_EQ(readBytes(path), kSavedFile);
            // Making the file writable by all lets the save inside the scope rewrite it in place.
            std::filesystem::permissions(path, kWritableByAll);
            if (inPlace) std::filesystem::permissions(folder.path(), kFolderTakingNoFile);
            TinyApplet failing;
            failing.width = 640;
            c.prepare(failing);
            std::int32_t result = 0;
            {
#if !defined(_WIN32)
                // The failing save runs while this object is held. When held() is false, the whole
                // test skips with kNotHeld.
                orbi::test::OrdinaryUserFiles user;
                if (!user.held()) GTEST_SKIP() << orbi::test::OrdinaryUserFiles::kNotHeld;
                std::unique_ptr<formats_test::FileSizeLimit> limit;
                // The failing text is 63 bytes longer than kSavedFile: 64 added characters, and
                // 640 is one digit shorter than 1024. With the limit at size + 8, the good file
                // fits but the failing one stops partway, whether written beside the file or in
                // place.
                if (c.diskFull) limit = std::make_unique<formats_test::FileSizeLimit>(kSavedFile.size() + 8);
#else
                // There is no file-size limit here, so the disk-full case is skipped.
                if (c.diskFull) continue;
#endif
                result = save(failing);
            }
            EXPECT_EQ(result, c.result);
            EXPECT_EQ(readBytes(path), kSavedFile);
            // A single name means any file written beside a.tcf was removed after the failure.
            EXPECT_EQ(formats_test::namesIn(folder.path().string()), std::vector<std::string>{"a.tcf"});
        }
    }
    // The folder is opened again so TempDir can remove its contents.
    std::filesystem::permissions(folder.path(), kFolderForAll);
}

// Where no file can be made beside it, the file is written in place; permissions and links stay.
// A folder that takes no file and holds none, or a file that cannot be written, is not saved to.
TEST(WrapperConfigFiles, AFileInAFolderThatTakesNoNewFileIsWrittenInPlace) {
#if defined(_WIN32)
    GTEST_SKIP() << "a folder's permissions do not bind the creation of files there";
#else
    orbi::test::TempDir folder;
    const std::string path = (folder.path() / "a.tcf").string();
    struct Case {
        const char* label;
        std::string before;  // the file's content, none when empty
        std::filesystem::perms permissions;
        std::int32_t result;
    };
    // The longer file must be cut to the new length, and the shorter one grown. The unwritable
    // file keeps "kept". With no file, nothing can be created, so the save returns ERR_FILE_IO.
    const Case cases[] = {
        {"longer file", kSavedFile + std::string(300, ';'), kWritableByAll, 0},
        {"shorter file", "x", kWritableByAll, 0},
        {"same length", std::string(kSavedFile.size(), 'x'), kWritableByAll, 0},
        {"file that cannot be written", "kept",
         std::filesystem::perms::owner_read | std::filesystem::perms::others_read, ERR_FILE_IO},
        {"no file", "", kWritableByAll, ERR_FILE_IO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::filesystem::permissions(folder.path(), kFolderForAll);
        std::filesystem::remove(path);
        if (!c.before.empty()) {
            writeBytes(path, c.before);
            std::filesystem::permissions(path, c.permissions);
        }
        // The folder is closed to new files only after the case's file is in place.
        std::filesystem::permissions(folder.path(), kFolderTakingNoFile);
        std::int32_t result = 0;
        {
            orbi::test::OrdinaryUserFiles user;
            if (!user.held()) GTEST_SKIP() << orbi::test::OrdinaryUserFiles::kNotHeld;
            TinyApplet applet;
            result = applet.saveConfig(nullptr, path.c_str());
        }
        EXPECT_EQ(result, c.result);
        if (c.before.empty()) {
            EXPECT_FALSE(formats_test::fileExists(path));
            EXPECT_TRUE(formats_test::namesIn(folder.path().string()).empty());
            continue;
        }
        EXPECT_EQ(readBytes(path), c.result == 0 ? kSavedFile : c.before);
        // Unchanged permissions show the file was rewritten in place rather than replaced by a new
        // one.
        EXPECT_EQ(std::filesystem::status(path).permissions(), c.permissions);
        EXPECT_EQ(formats_test::namesIn(folder.path().string()), std::vector<std::string>{"a.tcf"});
    }
    std::filesystem::permissions(folder.path(), kFolderForAll);
#endif
}

// Saving through a symbolic link writes the file it names, wherever that lies, and the link stays.
TEST(WrapperConfigFiles, SavingThroughALinkWritesTheFileItNames) {
#if defined(_WIN32)
    GTEST_SKIP() << "symbolic links need a privilege on Windows";
#else
    orbi::test::TempDir folder;
    const std::filesystem::path elsewhere = folder.path() / "elsewhere";
    std::filesystem::create_directory(elsewhere);
    const std::filesystem::path link = folder.path() / "link.tcf";
    struct Case {
        const char* label;
        std::vector<std::pair<std::string, std::string> > links;  // from link, the names each names
        std::filesystem::path target;
        bool targetExists;
    };
    const Case cases[] = {
        {"absolute", {{"link.tcf", (elsewhere / "a.tcf").string()}}, elsewhere / "a.tcf", true},
        {"relative", {{"link.tcf", "elsewhere/a.tcf"}}, elsewhere / "a.tcf", true},
        {"chain",
         {{"link.tcf", "elsewhere/second.tcf"}, {"elsewhere/second.tcf", "a.tcf"}},
         elsewhere / "a.tcf",
         true},
        {"file not yet made", {{"link.tcf", "elsewhere/new.tcf"}}, elsewhere / "new.tcf", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::filesystem::remove(link);
        // The second link and the target from the previous case are cleared, so each case starts
        // from only its own links.
        std::filesystem::remove(elsewhere / "second.tcf");
        std::filesystem::remove(c.target);
        if (c.targetExists) writeBytes(c.target.string(), "old");
        // A relative link target resolves from the link's own folder. In the chain, the second
        // link's "a.tcf" therefore names elsewhere/a.tcf.
        for (const auto& [from, to] : c.links) std::filesystem::create_symlink(to, folder.path() / from);
        TinyApplet applet;
        EXPECT_EQ(applet.saveConfig(nullptr, link.c_str()), 0);
        for (const auto& [from, to] : c.links) {
            // Each link must still be a link with the same text, so the save did not put a regular
            // file in its place.
            EXPECT_TRUE(std::filesystem::is_symlink(folder.path() / from)) << from;
            EXPECT_EQ(std::filesystem::read_symlink(folder.path() / from).string(), to);
        }
        EXPECT_EQ(readBytes(c.target.string()), kSavedFile);
        EXPECT_EQ(formats_test::namesIn(folder.path().string()),
                  (std::vector<std::string>{"elsewhere", "link.tcf"}));
        // No name containing ".tmp" may remain beside the target after the save.
        for (const std::string& name : formats_test::namesIn(elsewhere.string()))
            EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
    }
#endif
}

#if !defined(_WIN32)
// A pipe or a device is never waited on nor read: loading answers as for a missing file, saving
// fails, and the name stays what it was.
TEST(WrapperConfigFiles, OnlyRegularFilesAreLoadedOrSaved) {
    using namespace std::chrono_literals;
    // A fifo blocks an open for reading until a writer appears, /dev/zero reads without end, and
    // /dev/null reads as empty.
    ScratchFile pipe("_pipe.tcf");
    ScratchFile zero("_zero.tcf");
    ScratchFile null("_null.tcf");
    formats_test::makeSpecial("mkfifo", pipe.path());
    formats_test::makeSpecial("ln -s /dev/zero", zero.path());
    formats_test::makeSpecial("ln -s /dev/null", null.path());
    for (const ScratchFile* name : {&pipe, &zero, &null}) {
        SCOPED_TRACE(name->path());
        const std::string path = name->path();
        const auto kind = std::filesystem::symlink_status(path).type();
        // The applet and path are captured by value, because a hung call keeps running on a
        // detached thread after the test moves on.
        auto applet = std::make_shared<TinyApplet>();
        EXPECT_EQ(formats_test::returnsWithin(
                      10s, [applet, path] { return applet->loadConfig(nullptr, path.c_str()); }),
                  ERR_FILE_NOT_FOUND);
        EXPECT_EQ(formats_test::returnsWithin(
                      10s, [applet, path] { return applet->saveConfig(nullptr, path.c_str()); }),
                  ERR_FILE_IO);
        // The type is taken without following links: the fifo must not be removed, and no link may
        // be replaced by a regular file.
        EXPECT_EQ(std::filesystem::symlink_status(path).type(), kind);
    }
}

TEST(WrapperConfigFiles, AFileAboveTheSizeBoundIsNotRead) {
    ScratchFile file(".tcf");
    writeBytes(file.path(), kSavedFile);
    // The file grows to one byte past kMaxFileBytes. Load must refuse it before reading, so width
    // keeps 7.
    std::filesystem::resize_file(file.path(), orbi::textfile::kMaxFileBytes + 1);
    TinyApplet applet;
    applet.width = 7;
    EXPECT_EQ(applet.loadConfig(nullptr, file.c_str()), ERR_FILE_IO);
    EXPECT_EQ(applet.lastErrorCode(), ERR_FILE_IO);
    EXPECT_EQ(applet.width, 7);
}
#endif

TEST(WrapperConfigFiles, LoadRefusesFilesThatAreNotThisAppletsSet) {
    // The text being replaced must occur in kSavedFile. Otherwise find returns npos and
    // std::string::replace throws out_of_range.
    auto replaced = [](const std::string& from, const std::string& to) {
        std::string text = kSavedFile;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Case {
        const char* label;
        std::string bytes;
    };
    const Case cases[] = {
        {"another applet", replaced("Typ='Velmora'", "Typ='Durnast'")},
        {"applet name without quotes", replaced("Typ='Velmora'", "Typ=Velmora")},
        {"applet name in another case", replaced("Typ='Velmora'", "Typ='velmora'")},
        {"no vendor", replaced("Hersteller='Orbisk GmbH';\r\n", "")},
        {"no applet", replaced("Typ='Velmora';\r\n", "")},
        {"no active port", replaced("AktivePort=0;\r\n", "")},
        {"a key of the set missing", replaced("FG_FRAMESPERSEC=12.5;\r\n", "")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ScratchFile file(".tcf");
        writeBytes(file.path(), c.bytes);
        TinyApplet applet;
        EXPECT_EQ(applet.loadConfig(nullptr, file.c_str()), ERR_CONFIG_LOAD_FAILED);
        EXPECT_EQ(applet.lastErrorCode(), ERR_CONFIG_LOAD_FAILED);
    }
    ScratchFile wrongName(".cfg");
    writeBytes(wrongName.path(), kSavedFile);
    formats_test::ScratchFolder folder("_folder.tcf");
    // A missing file, a .cfg name, a folder and null all return ERR_FILE_NOT_FOUND. The last error
    // stored is ERR_CONFIG_LOAD_FAILED, so the two codes differ here.
    for (const char* name :
         {"missing.tcf", wrongName.c_str(), folder.c_str(), static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(name == nullptr ? "null" : name);
        TinyApplet applet;
        EXPECT_EQ(applet.loadConfig(nullptr, name), ERR_FILE_NOT_FOUND);
        EXPECT_EQ(applet.lastErrorCode(), ERR_CONFIG_LOAD_FAILED);
    }
}

class WrapperXml : public testing::Test {
protected:
    void SetUp() override { applet.buildParameterInfo(); }

    // The first call gives the size including the terminator, and the second copies into a buffer
    // of exactly that size.
    std::string fullText() {
        std::uint32_t size = 0;
        EXPECT_EQ(applet.getParameterInfoXML(nullptr, 0, nullptr, &size), 0);
        std::vector<char> buffer(size);
        EXPECT_EQ(applet.getParameterInfoXML(nullptr, 0, buffer.data(), &size), 0);
        return std::string(buffer.data());
    }

    TinyApplet applet;
};

TEST_F(WrapperXml, SizeQueryThenCopy) {
    std::string text = fullText();
    ASSERT_FALSE(text.empty());
    // 23 is the length of "</RegisterDescription>" (22) plus the newline, so the document ends
    // with that tag and one line break.
    EXPECT_EQ(text.rfind("</RegisterDescription>\n"), text.size() - 23);

    std::uint32_t size = 0;
    applet.setLastError(-1);
    EXPECT_EQ(applet.getParameterInfoXML(nullptr, 0, nullptr, &size), 0);
    // The size asked for counts the terminating zero.
    EXPECT_EQ(size, text.size() + 1);
    EXPECT_EQ(applet.lastErrorCode(), 0);

    std::vector<char> buffer(text.size() + 16, '#');
    struct Case {
        std::uint32_t size;
        std::int32_t result;
    };
    // Sizes 0 and text.size() lack room for the terminator, so they fail and leave both size and
    // buffer untouched. Sizes of text.size() + 1 and more succeed: size + 16 leaves 16 zero bytes
    // from text.size() on.
    for (Case c : {Case{0, ERR_NOT_ENOUGH_MEMORY},
                   {static_cast<std::uint32_t>(text.size()), ERR_NOT_ENOUGH_MEMORY},
                   {static_cast<std::uint32_t>(text.size() + 1), 0},
                   {static_cast<std::uint32_t>(text.size() + 16), 0}}) {
        SCOPED_TRACE(c.size);
        std::fill(buffer.begin(), buffer.end(), '#');
        std::uint32_t inOut = c.size;
        EXPECT_EQ(applet.getParameterInfoXML(nullptr, 0, buffer.data(), &inOut), c.result);
        EXPECT_EQ(applet.lastErrorCode(), c.result);
        if (c.result != 0) {
            EXPECT_EQ(inOut, c.size);
            EXPECT_EQ(buffer[0], '#');
            continue;
        }
        EXPECT_EQ(inOut, text.size() + 1);
        EXPECT_EQ(std::string(buffer.data()), text);
        for (std::size_t i = text.size(); i < c.size; ++i) EXPECT_EQ(buffer[i], '\0') << i;
    }
}

// For ports 1 and -1, a buffer of size 0 gives ERR_NOT_ENOUGH_MEMORY and not ERR_NOT_SUPPORTED, so
// the size check comes before the port check.
TEST_F(WrapperXml, PortsWithoutInformationAreNotSupported) {
    for (std::int32_t port : {1, -1}) {
        std::uint32_t size = 100;
        char buffer[100];
        EXPECT_EQ(applet.getParameterInfoXML(nullptr, port, buffer, &size), ERR_NOT_SUPPORTED);
        EXPECT_EQ(applet.lastErrorCode(), ERR_NOT_SUPPORTED);
        EXPECT_EQ(applet.getParameterInfoXML(nullptr, port, nullptr, &size), ERR_NOT_SUPPORTED);
        size = 0;
        EXPECT_EQ(applet.getParameterInfoXML(nullptr, port, buffer, &size), ERR_NOT_ENOUGH_MEMORY);
    }
    TinyApplet empty;
    std::uint32_t size = 0;
    EXPECT_EQ(empty.getParameterInfoXML(nullptr, 0, nullptr, &size), ERR_NOT_SUPPORTED);
    // A null size pointer is refused before the empty table is considered.
    EXPECT_EQ(empty.getParameterInfoXML(nullptr, 0, nullptr, nullptr), ERR_INVALID_ARGUMENT);
}

TEST_F(WrapperXml, TheDocumentIsKeptUntilTheTreeChanges) {
    ParameterInfoTable& table = applet.parameterInfoTable();
    // Trigger was created last, so it is the node topLevel(0) returns. Its first child is the
    // double node at address 200.
    ParameterInfoNode* trigger = table.topLevel(0);
    ASSERT_NE(trigger, nullptr);
    ParameterInfoNode* current = trigger->value.category.children[0];
    const std::string before = fullText();
    // Written past the table, the change is not counted, so the kept document is handed out.
    current->value.doubleRange.max = 250;
    EXPECT_EQ(fullText(), before);

    // Changes made through the table's setters are counted, so the next request rebuilds the
    // document. Access 3 is expected to print as RW.
    ASSERT_EQ(table.setAccess(current, 3), 0);
    ASSERT_EQ(table.setDoubleMax(current, 250), 0);
    std::string text = fullText();
    EXPECT_NE(text.find("<Address>200</Address>\n<Length>8</Length>\n<AccessMode>RW</AccessMode>"),
              std::string::npos);
    EXPECT_NE(text.find("<Max>250</Max>"), std::string::npos);
}

TEST_F(WrapperXml, ReadersNeverSeeALimitHalfChanged) {
    // A setter's refresh runs while the SDK library reads the document from another thread. Both
    // ranges print alike, so the size asked for first still fits.
    ParameterInfoTable& table = applet.parameterInfoTable();
    ParameterInfoNode* category = table.topLevel(0);
    // The node is added under Trigger with the range 1000 to 2000 at address 300.
    ParameterInfoNode* node =
        table.addUInt32(category, "Moving", "FG_MOVING", 1000, 2000, 0, 3, 1, 1, nullptr, 300, 0);
    ASSERT_NE(node, nullptr);
    std::atomic<bool> done{false};
    std::thread setter([&] {
        for (std::uint32_t k = 0; !done.load(); ++k) {
            // The ranges alternate between 1000–2000 and 3000–4000. Every number has four digits,
            // so the document's length never changes between the size query and the copy.
            const std::uint32_t min = k % 2 == 0 ? 3000 : 1000;
            table.setUInt32Range(node, min, min + 1000, 0);
        }
    });
    std::string torn;
    for (int i = 0; i < 200 && torn.empty(); ++i) {
        const std::string text = fullText();
        // The 36 used below is the length of this search string, so the parse starts at the Min
        // value.
        const std::size_t at = text.find("<pValue>FG_MOVING_Reg</pValue>\n<Min>");
        if (at == std::string::npos) {
            torn = "no node";
            break;
        }
        const long min = std::strtol(text.c_str() + at + 36, nullptr, 10);
        const long max = std::strtol(text.c_str() + text.find("<Max>", at) + 5, nullptr, 10);
        // A torn read would show, for example, Min 3000 with Max 2000, a difference of -1000
        // instead of 1000.
        if (max - min != 1000) torn = text.substr(at, 80);
    }
    // The setter stops before the join, otherwise its loop would never end.
    done = true;
    setter.join();
    EXPECT_EQ(torn, "");
}

}  // namespace
