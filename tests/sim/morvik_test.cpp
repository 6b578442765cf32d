/*
 * Tests the simulated runtime's C API against a design description linked into the test, opened
 * from memory or from a .hap file written to disk. The simulator counts live handles, and each
 * test releases what it opens. Register names are indexed from 1, while width and writability are
 * looked up by a separate id. Events are indexed from 0. Other checks cover the arguments recorded
 * for the last open, answers for released or foreign handles, and the error text for malformed or
 * oversized descriptions.
 */
#include "sim/morvik/morvik.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "sim/morvik/design.h"
#include "sim/morvik/morvik_sim.h"

// The design bytes and their size come from a linked object under C names.
extern "C" const std::uint8_t sim_test_design[];
extern "C" const std::size_t sim_test_design_size;

namespace {

// Opens the embedded image from memory, with the size narrowed to the API's 32-bit parameter.
void* openTestImage() {
    return morvik_openImage(sim_test_design, static_cast<std::uint32_t>(sim_test_design_size), 1);
}

TEST(Runtime, AnswersRegistersAndEventsOfTheImage) {
    const std::int32_t before = morvik_sim_openHandleCount();
    void* handle = openTestImage();
    ASSERT_NE(handle, nullptr) << morvik::sim::lastError();
    EXPECT_EQ(morvik_sim_openHandleCount(), before + 1);

    EXPECT_EQ(morvik_registerCount(handle), 2);
    EXPECT_STREQ(morvik_registerName(handle, 1), "CxpStatus");
    EXPECT_STREQ(morvik_registerName(handle, 2), "Wide64");
    // Names are indexed 1 to the register count, so 0 and 3 give null.
    EXPECT_EQ(morvik_registerName(handle, 0), nullptr);
    EXPECT_EQ(morvik_registerName(handle, 3), nullptr);
    // An id differs from a name index: Wide64 is name index 2 but id 7. An unknown or null name
    // gives -1.
    EXPECT_EQ(morvik_registerId(handle, "Wide64"), 7);
    EXPECT_EQ(morvik_registerId(handle, "Missing"), -1);
    EXPECT_EQ(morvik_registerId(handle, nullptr), -1);
    // These queries take ids. Id 3 is a read-only 32-bit register, and id 4 matches no register,
    // so it gives width 0.
    EXPECT_EQ(morvik_registerWidth(handle, 3), 32);
    EXPECT_EQ(morvik_registerWidth(handle, 7), 64);
    EXPECT_EQ(morvik_registerWidth(handle, 4), 0);
    EXPECT_EQ(morvik_registerWritable(handle, 3), 0);
    EXPECT_NE(morvik_registerWritable(handle, 7), 0);

    const DesignEventRecord* first = morvik_eventByIndex(handle, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first->name, "Device1_Process0_Overflow");
    EXPECT_EQ(first->type, 1u);
    ASSERT_NE(morvik_eventByIndex(handle, 1), nullptr);
    EXPECT_EQ(morvik_eventByIndex(handle, 1)->type, 2u);
    // Event indices outside 0 to 1 give null.
    EXPECT_EQ(morvik_eventByIndex(handle, 2), nullptr);
    EXPECT_EQ(morvik_eventByIndex(handle, -1), nullptr);

    std::int32_t ordinal = 0;
    std::int32_t one = 0;
    // Null outputs are skipped. An open from memory records ordinal 143, while the file open below
    // records 37.
    morvik_sim_lastOpen(&ordinal, nullptr, &one, nullptr, 0);
    EXPECT_EQ(ordinal, 143);
    EXPECT_EQ(one, 1);

    EXPECT_EQ(morvik_release(handle), 0);
    EXPECT_EQ(morvik_sim_openHandleCount(), before);
}

TEST(Runtime, ReleasedOrForeignHandlesAreAnsweredAsUnknown) {
    void* handle = openTestImage();
    ASSERT_NE(handle, nullptr);
    ASSERT_EQ(morvik_release(handle), 0);
    // A second release of the same handle fails, and queries on it answer as if it were empty.
    EXPECT_EQ(morvik_release(handle), -1);
    EXPECT_EQ(morvik_registerCount(handle), 0);
    EXPECT_EQ(morvik_eventByIndex(handle, 0), nullptr);
    // A local's address was never handed out by open, so it gets the same empty answers.
    int foreign = 0;
    EXPECT_EQ(morvik_registerCount(&foreign), 0);
    EXPECT_EQ(morvik_registerName(&foreign, 1), nullptr);
    EXPECT_EQ(morvik_release(nullptr), -1);
}

TEST(Runtime, BadImagesGiveNoHandleAndAReason) {
    // The literal is split so that the \x7f escape does not absorb the following hex digit E. The
    // six bytes lack the description header.
    const std::string binary(
        "\x7f"
        "ELF\x01\x02",
        6);
    EXPECT_EQ(morvik_openImage(binary.data(), static_cast<std::uint32_t>(binary.size()), 1), nullptr);
    EXPECT_NE(morvik::sim::lastError().find("missing header"), std::string::npos);
    const std::string broken = "orbi-design 1\nparam A u32 rw 1 max=0\n";
    EXPECT_EQ(morvik_openImage(broken.data(), static_cast<std::uint32_t>(broken.size()), 1), nullptr);
    EXPECT_EQ(morvik::sim::lastError(), "line 2: initial value outside min/max");
    EXPECT_EQ(morvik_openImage(nullptr, 10, 1), nullptr);
    // The oversized length is refused before the data is used.
    EXPECT_EQ(morvik_openImage(sim_test_design, 0xffffffffu, 1), nullptr);
    EXPECT_EQ(morvik::sim::lastError(), "description larger than 16 MiB");
}

TEST(Runtime, HapFileOverTheSizeLimitIsRefusedForItsSize) {
    const char* name = "SimRuntimeTooLarge.hap";
    {
        std::ofstream out(name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(sim_test_design),
                  static_cast<std::streamsize>(sim_test_design_size));
    }
    // Extends the file one byte past the limit, so the file open refuses it with the same size
    // message used for memory images.
    std::filesystem::resize_file(name, morvik::kMaxDescriptionBytes + 1);  // zero-filled tail
    EXPECT_EQ(morvik_openHapFile(name, 1877, 1), nullptr);
    EXPECT_EQ(morvik::sim::lastError(), "description larger than 16 MiB");
    std::filesystem::remove(name);
}

TEST(Runtime, OpensHapFileByNameAndRecordsTheArguments) {
    const char* name = "SimRuntimeTest.hap";
    {
        std::ofstream out(name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(sim_test_design),
                  static_cast<std::streamsize>(sim_test_design_size));
    }
    void* handle = morvik_openHapFile(name, 1877, 1);
    ASSERT_NE(handle, nullptr) << morvik::sim::lastError();
    EXPECT_EQ(morvik_registerCount(handle), 2);
    std::int32_t ordinal = 0;
    std::int32_t appletId = 0;
    char recorded[64] = {};
    // The file name is copied into the caller's buffer, up to the size given.
    morvik_sim_lastOpen(&ordinal, &appletId, nullptr, recorded, sizeof recorded);
    EXPECT_EQ(ordinal, 37);
    EXPECT_EQ(appletId, 1877);
    EXPECT_STREQ(recorded, name);
    EXPECT_EQ(morvik_release(handle), 0);
    std::remove(name);

    // A missing file gives a message that names it, and a null name gives no handle.
    EXPECT_EQ(morvik_openHapFile("NoSuchApplet.hap", 1877, 1), nullptr);
    EXPECT_EQ(morvik::sim::lastError(), "HAP file not found: NoSuchApplet.hap");
    EXPECT_EQ(morvik_openHapFile(nullptr, 1877, 1), nullptr);
}

}  // namespace
