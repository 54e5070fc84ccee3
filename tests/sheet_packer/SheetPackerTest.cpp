/*
 * Follows art from its source text to a packed sheet: expressions are interpolated, loadFrames
 * resolves imports, templates and overrides, makeSheet lays out and draws the frames, and
 * SheetCache decides whether an earlier result can be used again. The tests on files write small
 * sources into a temporary folder and load them from there. Packing is also tested by itself, on
 * plain boxes.
 */
#include <gmock/gmock.h>

#include "pilot/TemporaryFolder.h"
#include "sheet_packer/Expression.h"
#include "sheet_packer/Packing.h"
#include "sheet_packer/Sheet.h"
#include "sheet_packer/SheetCache.h"

namespace sheet_packer {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ArtSet : public testing::Test {
protected:
    // A palette file exists from the start, so a test needs to write one just when it refers to
    // something in it.
    ArtSet() { write("shared/palette.svg", ""); }

    void write(const std::string& name, const std::string& body) {
        _root.write(name, "<art>\n" + body + "\n</art>");
    }
    std::vector<Frame> load() const { return loadFrames(_root / "Set", _root / "shared"); }

    pilot::TemporaryFolder _root;
};

TEST(ArtExpressions, GiveTheirValues) {
    const Lookup lookup = [](const std::string& name) {
        return name == "tone" ? "green" : name == "green.lip" ? "#204060" : "10";
    };
    // With w as 10, the first case gives -10 / 4 = -2.5 and 2 + 30 - 1 = 31. Angles are in
    // degrees, and cos(90) must print as a plain 0. Inner braces are resolved first, so {tone}.lip
    // becomes green.lip and is then looked up. Comparisons yield 1 or 0, hence "10" for a true and
    // a false one. Darkening by .5 halves each channel, and pick counts from zero and wraps round:
    // 4 % 3 = 1 gives B.
    const std::pair<const char*, const char*> cases[] = {
        {"M{-w/4} {2+w*3-1}", "M-2.5 31"},
        {"{(2+w)%5}", "2"},
        {"{w*cos(90)}", "0"},
        {"{{tone}.lip}", "#204060"},
        {"{tone=='green'}{w>10}", "10"},
        {"{darken({tone}.lip, .5)}", "#102030"},
        {"{pick(4, 'A..C')}", "B"},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(interpolate(text, lookup), value) << text;
}

TEST_F(ArtSet, TakesAKitWithItsOwnPaletteAndOverrides) {
    write("shared/kits/kit.svg", R"svg(
        <let base="#000000" paint="{lighten(base, .2)}"/>
        <template id="fill" colour="{paint}"><rect width="4" height="4" fill="{colour}"/><content/></template>
        <for name="a b"><frame name="ui/{name}.png" size="4 4"><fill/></frame></for>)svg");
    write("Set/own.svg", R"svg(
        <import src="kits/kit.svg"/>
        <let base="#FF0000"/>
        <frame name="ui/b.png" size="4 4"><let colour="#00F"/><fill x="2"><rect width="1" height="1" fill="{colour}"/></fill></frame>)svg");
    const std::vector<Frame> frames = load();
    // The kit's loop makes a and b; the set's own b replaces the kit's instead of adding a third
    // frame.
    ASSERT_EQ(frames.size(), 2u);
    // The kit's paint is worked out from the set's base, not from the kit's black: lightening
    // #FF0000 by .2 leaves red at 255 and raises the others to .2 * 255 = 51.
    EXPECT_EQ(Picture(frames[0]).at(0, 0), (Pixel{255, 51, 51, 255}));
    EXPECT_EQ(Picture(frames[1]).at(0, 0).alpha, 0);
    EXPECT_EQ(Picture(frames[1]).at(2, 0), (Pixel{0, 0, 255, 255}));
}

TEST_F(ArtSet, SaysWhereAFaultIs) {
    // Faulty input must end in an error that names the place. That includes a template and a value
    // that refer to themselves, which would otherwise be expanded without end, lists of unequal
    // length, and slice borders of 3 + 3 on a side of 4.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<frame name="a" size="{wide} 4"/>)", "own.svg:2: 'wide' has no value"},
        {R"(<frame></farme>)", "own.svg:2: "},
        {R"(<for a="1 2" b="1"/>)", "own.svg:2: the lists"},
        {R"(<template id="again"><again/></template><again/>)", "calls itself"},
        {R"(<let a="{a}"/><frame name="{a}"/>)", "defined by itself"},
        {R"(<import src="none.svg"/>)", "none.svg: cannot be read"},
        {R"(<frame name="a" size="4 4"><use href="#gone"/></frame>)", "frame 'a': #gone is not defined"},
        {R"(<frame name="a" size="4 4" slice="3 0 3 0"/>)", "frame 'a': slice"},
    };
    for (const auto& [source, message] : cases) {
        write("Set/own.svg", source);
        EXPECT_THAT([&] { load(); }, ThrowsMessage<std::runtime_error>(HasSubstr(message))) << source;
    }
}

TEST_F(ArtSet, BecomesASheetWithStraightAlphaAndNoDarkEdge) {
    write(
        "Set/own.svg",
        R"(<frame name="É.png" size="4 2" slice="1 0 1 0"><rect width="2" height="2" fill="#fff" opacity=".2"/></frame>)");
    const Sheet sheet = makeSheet(load(), "Set1/");
    EXPECT_THAT(sheet.plist,
                AllOf(HasSubstr("<key>Set1/É.png</key>"), HasSubstr(">2 2 4 2<"), HasSubstr(">1 0 1 0<")));
    // The frame lies at 2, 2, so this pixel belongs to the margin, which repeats the corner of the
    // frame. Alpha is .2 * 255 = 51 while the colour stays at 255, as it is not multiplied by
    // alpha.
    EXPECT_EQ(sheet.picture.at(0, 0), (Pixel{255, 255, 255, 51})) << "the repeated edge";
    // This is pixel 2, 0 of the frame, just right of the shape. It is fully clear yet keeps the
    // white of its neighbour, so that smoothing between the two does not blend in black.
    EXPECT_EQ(sheet.picture.at(4, 2), (Pixel{255, 255, 255, 0})) << "the clear pixel beside the shape";
}

TEST_F(ArtSet, IsDrawnAgainOnlyWhenSomethingThatItUsesChanges) {
    const fs::path file = _root / "Set1.plist";
    // Built anew at each call, because the art has to be loaded again after a source file has
    // changed.
    const auto cache = [&] { return SheetCache(_root / "cache", load(), ""); };
    // The frame reaches "inner" through "outer", so a change there must be noticed across two
    // references.
    write("Set/own.svg", R"(<frame name="a" size="4 4"><use href="#outer"/></frame>)");
    const auto define = [&](const std::string& used, const std::string& unused) {
        write("shared/palette.svg", "<defs><use id='outer' href='#inner'/><circle id='inner' r='" + used +
                                        "'/><circle id='other' r='" + unused + "'/></defs>");
    };
    define("1", "1");
    saveSheet(makeSheet(load(), ""), file);
    cache().keep(file);
    // Without the picture, a successful restore has to bring the file back, which is checked
    // below.
    fs::remove(pictureFileOf(file));

    define("2", "1");
    EXPECT_FALSE(cache().restore(file));
    // The used radius is back at its first value and just the unused circle differs, so the sheet
    // kept at the start fits again.
    define("1", "2");
    EXPECT_TRUE(cache().restore(file));
    EXPECT_TRUE(fs::exists(pictureFileOf(file)));

    // The cache folder would lie beneath a regular file and cannot be created. Keeping must then
    // fail quietly, and restoring must report that there is nothing.
    const SheetCache unwritable(file / "cache", load(), "");
    unwritable.keep(file);
    EXPECT_FALSE(unwritable.restore(file));
}

TEST(SheetPacking, KeepsBoxesApartAndRefusesWhatCannotFit) {
    std::vector<Box> boxes;
    // Gives a repeatable mix of widths from 5 to 304 and heights from 5 to 204; the first box is
    // 42 by 96.
    for (int i = 1; i <= 80; ++i) boxes.push_back({0, 0, 5 + i * 37 % 300, 5 + i * 91 % 200});
    const Packing packing = pack(boxes);
    for (const Box& a : packing.boxes) {
        EXPECT_TRUE(a.x + a.width <= packing.width && a.y + a.height <= packing.height);
        const auto overlaps = [&](const Box& b) {
            return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
        };
        // The one overlap is the box with itself. Boxes that merely touch do not count, as the
        // comparisons are strict.
        EXPECT_EQ(std::ranges::count_if(packing.boxes, overlaps), 1);
    }
    EXPECT_THROW(pack({{0, 0, 3000, 3000}, {0, 0, 3000, 3000}}), std::runtime_error);
}

}  // namespace
}  // namespace sheet_packer
