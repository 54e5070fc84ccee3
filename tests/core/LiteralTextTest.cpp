/*
 * Checks the reader and writer of the table literals kept in saved data: accepted forms with their
 * normalized output, refused input, the nesting limit and the conversion to a list of integers.
 * Reading and writing must agree, so each written form is read back and compared with the first
 * value.
 */
#include "core/CoreTest.h"
#include "core/LiteralValue.h"

namespace glyphora {
namespace {

using LiteralText = CoreTest;

TEST_F(LiteralText, ReadsEveryFormAndWritesTheStoredOne) {
    // Each pair holds a text and the form it is written back in. Text after a first table and a
    // comma is dropped, a positional entry wins over the same explicit index, and nil removes a
    // key. In the last pair \65 is A and \066 is B, followed by a plain 6.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {" \t\r\n", ""},
        {"nil", ""},
        {"5", "5"},
        {"{}", "{}"},
        {" { 3 ; 5 , } ", "{3,5}"},
        {"{1,2},{3}", "{1,2}"},
        {"{{5,4,0},{7,3,0}}", "{{5,4,0},{7,3,0}}"},
        {"{1,versionID=2,2}", R"({1,2,["versionID"]=2})"},
        {"{[100105]=1}", "{[100105]=1}"},
        {"{[2]='b',[1]='a'}", R"({"a","b"})"},
        {"{1,nil,3}", "{1,[3]=3}"},
        {"{7,[1]=8}", "{7}"},
        {"{a=1,a=2,b=1,b=nil}", R"({["a"]=2})"},
        {"{1,[0]=0,[0.5]=5}", "{1,[0]=0,[0.5]=5}"},
        {"{start=true, finish = false, true}", R"({true,["finish"]=false,["start"]=true})"},
        {"{100,-1,0.5,20180705,1e15,25E-1}", "{100,-1,0.5,20180705,1e+15,2.5}"},
        {R"({"CHÉRI",'\65\0666'})", R"({"CHÉRI","AB6"})"},
    };
    for (const auto& [text, written] : cases) {
        const auto value = transformStrToTable(text);
        ASSERT_TRUE(value) << text;
        EXPECT_EQ(transformTableToStr(*value), written) << text;
        EXPECT_EQ(transformStrToTable(written), value) << text;
    }
    EXPECT_EQ(transformStrToTable(R"("\n\t\r\\\"\'")")->asText(), "\n\t\r\\\"'");
}

TEST_F(LiteralText, RefusesAnythingElseAndLogsIt) {
    for (const std::string text :
         {"{1,2", "{1,2} x", "{1 2}",      "{,}",      "{1,,2}", "{1},",  "}",     "{x}",
          "{a=}", "{a==1}",  "{[true]=1}", "{[{}]=1}", "{[1]}",  "{1+1}", "{f()}", "'open",
          "'a\\", "'\\q'",   "'\\256'",    "-",        "1.",     ".5",    "1e",    "1e999"}) {
        EXPECT_FALSE(transformStrToTable(text)) << text;
        // Each refusal must also log the offending text, so that damaged data can be traced.
        EXPECT_TRUE(device.diagnostics().mentions("debug string = " + text)) << text;
    }
}

TEST_F(LiteralText, BoundsItsNesting) {
    // Builds braces nested to a given depth: 2 gives {{}}. The limit itself is accepted and one
    // level more is refused.
    const auto nested = [](int depth) { return std::string(depth, '{') + std::string(depth, '}'); };
    EXPECT_TRUE(transformStrToTable(nested(kMaxLiteralDepth)));
    EXPECT_FALSE(transformStrToTable(nested(kMaxLiteralDepth + 1)));

    std::string throughKeys;
    // Nests through keys instead of values; without a bound here as well, a recursive reader could
    // run out of stack.
    for (int depth = 0; depth < 100'000; ++depth) throughKeys += "{[";
    EXPECT_FALSE(transformStrToTable(throughKeys));
}

TEST_F(LiteralText, GivesAListOnlyWhenEveryEntryFits) {
    // Named entries are left out of the list instead of spoiling it.
    EXPECT_EQ(transformStrToTable("{3,1,versionID=2}")->asIntList(), (std::vector{3, 1}));
    // Refused are a bare number, a text entry, a fraction and values beyond a 32-bit int, such as
    // 3000000000 against a maximum of 2147483647.
    for (const char* text : {"3", "{1,'2'}", "{1.5}", "{3000000000}", "{1e300}"}) {
        EXPECT_FALSE(transformStrToTable(text)->asIntList()) << text;
    }
}

}  // namespace
}  // namespace glyphora
