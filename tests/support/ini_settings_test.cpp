/*
 * Tests IniSettings loading from files written into a temporary directory, then checking stored
 * values through get and keysOfSection. Keys are addressed as "section::key" when sections are on.
 * The tests cover how lines are parsed, which header is in force, how duplicates and merging
 * across loads behave, what key forms set accepts, and how case sensitivity changes stored keys. A
 * final test covers the two text helpers on their own.
 */
#include "support/ini_settings.h"

#include <gtest/gtest.h>

#include <locale>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/common/temp_dir.h"

namespace {

using orbi::tools::equalsIgnoreCase;
using orbi::tools::IniSettings;
using orbi::tools::toUpperCopy;

using Entries = std::map<std::string, std::string>;

// Every expected entry is there with its value, and every key the section lists is expected.
void expectEntries(IniSettings& settings, const std::string& section, const Entries& expected) {
    std::set<std::string> expectedKeys;
    for (const auto& [key, value] : expected) {
        bool found = false;
        EXPECT_EQ(settings.get(key, &found), value) << key;
        EXPECT_TRUE(found) << key;
        // Strips the section and the "::" from the expected key, so "S::a" gives find = 1, then
        // substr(3) = "a", which is how keysOfSection lists keys.
        expectedKeys.insert(key.substr(key.find("::") + 2));
    }
    EXPECT_EQ(settings.keysOfSection(section), expectedKeys);
}

TEST(IniSettings, FileRules) {
    struct Case {
        const char* what;
        const char* content;
        bool caseSensitive;
        bool overwrite;
        Entries expected;  // all in section "S" (upper-cased unless case-sensitive)
    };
    // Each case loads into a new store. In the listed expectations, a line before any header is
    // dropped, a header of only blanks drops key lines until the next real header, "[]" and a lone
    // "[" leave the current section in force, a line starting with "[" but not closing as a header
    // is a key line, and the value is cut at " #" and trimmed. In the last case the file's "[s]"
    // never matches "S", so nothing is expected.
    const Case cases[] = {
        {"example",
         "[S]\nDevice1_Process0_Buffer_0_XLength = yes # on\nOther=1=2",
         true,
         true,
         {{"S::Device1_Process0_Buffer_0_XLength", "yes"}, {"S::Other", "1=2"}}},
        {"comments and blanks",
         "# c\n\n[S] # header\n  \t a = b c \t\nb=# all comment\n#x=1",
         true,
         true,
         {{"S::a", "b c"}, {"S::b", ""}}},
        {"key line before any header", "a=1\n[S]\nb=2", true, true, {{"S::b", "2"}}},
        {"blank header mutes key lines",
         "[S]\na=1\n[  ]\nb=2\n[S]\nc=3",
         true,
         true,
         {{"S::a", "1"}, {"S::c", "3"}}},
        {"two brackets keep the section", "[S]\n[]\na=1\n[\nb=2", true, true, {{"S::a", "1"}, {"S::b", "2"}}},
        {"open bracket is a key line", "[S]\n[x=1\n[y]z=2", true, true, {{"S::[x", "1"}, {"S::[y]z", "2"}}},
        {"line without equals", "[S]\njust text\na=1", true, true, {{"S::a", "1"}}},
        {"header is trimmed", "[ S ]\na=1", true, true, {{"S::a", "1"}}},
        {"first occurrence wins", "[S]\na=1\na=2", true, false, {{"S::a", "1"}}},
        {"last occurrence wins", "[S]\na=1\na=2", true, true, {{"S::a", "2"}}},
        {"carriage returns", "[S]\r\na=1\r\nb = 2\r\n", true, true, {{"S::a", "1"}, {"S::b", "2"}}},
        {"case-insensitive keys", "[s]\nKey=Val\nkey=other", false, false, {{"S::KEY", "Val"}}},
        {"case-sensitive keys", "[s]\nKey=Val\nkey=other", true, false, {}},
    };
    orbi::test::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first argument turns sections on, as the test without sections shows by passing
        // false.
        IniSettings settings(true, c.caseSensitive);
        // The second and third arguments of load are merge and overwrite, as the cross-file test
        // varies them.
        ASSERT_TRUE(settings.load(dir.write("case.ini", c.content), false, c.overwrite));
        expectEntries(settings, "S", c.expected);
    }
}

TEST(IniSettings, CaseSensitiveSectionsAreDistinct) {
    orbi::test::TempDir dir;
    IniSettings settings(true, true);
    // With case sensitivity, "Key" and "key" are two entries, and the section stays "s".
    ASSERT_TRUE(settings.load(dir.write("a.ini", "[s]\nKey=Val\nkey=other"), false, false));
    EXPECT_EQ(settings.keysOfSection("s"), (std::set<std::string>{"Key", "key"}));
    EXPECT_EQ(settings.keysOfSection("S"), std::set<std::string>{});
}

TEST(IniSettings, WithoutSectionsEveryLineIsAKeyLine) {
    orbi::test::TempDir dir;
    IniSettings settings(false, true);
    // Without sections, "[S]" has no "=" and is skipped, "b=2" is stored under "b", and "[x=3"
    // stores key "[x".
    ASSERT_TRUE(settings.load(dir.write("a.ini", "a=1\n[S]\nb=2\n[x=3"), false, true));
    EXPECT_EQ(settings.get("a"), "1");
    EXPECT_EQ(settings.get("b"), "2");
    EXPECT_EQ(settings.get("[x"), "3");
    bool found = true;
    EXPECT_EQ(settings.get("S::b", &found), "");
    EXPECT_FALSE(found);
    EXPECT_TRUE(settings.keysOfSection("S").empty());
}

TEST(IniSettings, UnreadablePathChangesNothing) {
    orbi::test::TempDir dir;
    const struct {
        const char* what;
        std::string path;
    } cases[] = {
        {"missing file", (dir.path() / "missing.ini").string()},
        {"directory", dir.path().string()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool merge : {false, true}) {
            IniSettings settings(true, true);
            // An entry set before the failing load must survive it, whether the load would have
            // merged or replaced.
            ASSERT_TRUE(settings.set("S::a", "1"));
            EXPECT_FALSE(settings.load(c.path, merge, true));
            bool found = false;
            EXPECT_EQ(settings.get("S::a", &found), "1");
            EXPECT_TRUE(found);
        }
    }
}

TEST(IniSettings, MergeAndOverwriteAcrossFiles) {
    orbi::test::TempDir dir;
    const std::string first = dir.write("first.ini", "[S]\na=1\nb=1");
    const std::string second = dir.write("second.ini", "[S]\nb=2\nc=2");
    struct Case {
        bool merge;
        bool overwrite;
        Entries expected;
    };
    const Case cases[] = {
        {true, false, {{"S::a", "1"}, {"S::b", "1"}, {"S::c", "2"}}},
        {true, true, {{"S::a", "1"}, {"S::b", "2"}, {"S::c", "2"}}},
        {false, false, {{"S::b", "2"}, {"S::c", "2"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("merge ") + (c.merge ? "on" : "off") + ", overwrite " +
                     (c.overwrite ? "on" : "off"));
        IniSettings settings(true, true);
        // The first load always merges into the empty store. Only the second load's merge flag
        // decides whether "a" from the first file survives: with merge off it is gone, and "b"
        // comes from the second file.
        ASSERT_TRUE(settings.load(first, true, c.overwrite));
        ASSERT_TRUE(settings.load(second, c.merge, c.overwrite));
        expectEntries(settings, "S", c.expected);
    }
}

TEST(IniSettings, SetChecksTheKeyForm) {
    struct Case {
        bool sections;
        const char* key;
        bool accepted;
    };
    // With sections, a key needs a non-empty section and a non-empty name around the first "::".
    // Later "::" stay in the name, as "a::b::c" shows. Without sections, only the empty key is
    // refused.
    const Case cases[] = {
        {true, "a::b", true}, {true, "a::b::c", true}, {true, "ab", false}, {true, "::b", false},
        {true, "a::", false}, {true, "", false},       {false, "ab", true}, {false, "::b", true},
        {false, "a::", true}, {false, "", false},
    };
    for (const Case& c : cases) {
        IniSettings settings(c.sections, true);
        EXPECT_EQ(settings.set(c.key, " v "), c.accepted)
            << c.key << (c.sections ? " with" : " without") << " sections";
        bool found = false;
        const std::string value = settings.get(c.key, &found);
        EXPECT_EQ(found, c.accepted) << c.key;
        // The value keeps its surrounding blanks: set stores it as given, without the trimming
        // applied to file values.
        EXPECT_EQ(value, c.accepted ? " v " : "") << c.key;
    }
}

TEST(IniSettings, KeysOfSectionMatchTheWholeSectionName) {
    IniSettings settings(true, true);
    for (const char* key : {"A::x", "A::y::z", "AB::w", "B::A::q"}) ASSERT_TRUE(settings.set(key, "On"));
    // "AB::w" and "B::A::q" stay out, because the section must equal the whole text before the
    // first "::".
    EXPECT_EQ(settings.keysOfSection("A"), (std::set<std::string>{"x", "y::z"}));
}

TEST(IniSettings, CaseInsensitiveStoreUpperCasesKeysNotValues) {
    IniSettings settings(true, false);
    ASSERT_TRUE(settings.set("Sec::Key", "Val"));
    bool found = false;
    EXPECT_EQ(settings.get("sec::key", &found), "Val");
    EXPECT_TRUE(found);
    // The section argument is upper-cased as well, so "sec" finds "SEC", and the stored key comes
    // back as "KEY".
    EXPECT_EQ(settings.keysOfSection("sec"), std::set<std::string>{"KEY"});
}

TEST(IniSettings, FlagsSetAfterConstructionApplyToTheLoad) {
    orbi::test::TempDir dir;
    IniSettings settings(true, false);
    // Turned on after construction, yet the load that follows keeps "Device1_X" in its original
    // case.
    settings.setCaseSensitive(true);
    ASSERT_TRUE(settings.load(dir.write("inspect.conf", "[Velmora]\nDevice1_X = On"), true, true));
    EXPECT_EQ(settings.keysOfSection("Velmora"), std::set<std::string>{"Device1_X"});
}

TEST(TextUtilities, EqualsIgnoreCaseComparesWholeTexts) {
    struct Case {
        const char* text;
        const char* literal;
        bool equal;
    };
    const Case cases[] = {
        {"YES", "yes", true},   {"True", "true", true}, {"oN", "on", true},   {"1", "1", true},
        {"yes ", "yes", false}, {"", "1", false},       {"ye", "yes", false}, {"off", "on", false},
    };
    // A default-constructed std::locale is a copy of the global locale, used here for both
    // helpers.
    const std::locale locale;
    for (const Case& c : cases) EXPECT_EQ(equalsIgnoreCase(c.text, c.literal, locale), c.equal) << c.text;
    EXPECT_EQ(toUpperCopy("Device1_ab::Cd", locale), "DEVICE1_AB::CD");
    EXPECT_EQ(toUpperCopy("", locale), "");
}

}  // namespace
