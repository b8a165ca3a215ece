// Each picture names exactly the fields of its dialog: the dimension
// sketches the symbols of the structure dialogs, the section sketches the
// sections of the steel-area and control-section sheets, the bar sketches
// the marks of the rebar design dialog, the wall sketch the symbols of the
// retaining-wall dialog and its report.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/bitmap_drawing.h"
#include "platform/dialog_template.h"
#include "resources/pictures/sketch.h"
#include "resources/resources.h"
#include "tests/pictures/picture_text.h"

namespace {

using picture_test::Texts;

class PictureLabels : public ::testing::Test {
protected:
    void SetUp() override { zum::resources::InstallResources(); }
};

std::multiset<std::string> Bag(const std::vector<std::string>& v) { return {v.begin(), v.end()}; }
std::set<std::string> Set(const std::vector<std::string>& v) { return {v.begin(), v.end()}; }

// The symbols of a structure dialog's fields: the last bracketed capital
// with its digit of every label ("框架顶板厚(D1)" gives D1), and the
// crossing angle by the first word of its label.
std::set<std::string> DialogSymbols(int dialog) {
    std::set<std::string> symbols;
    const platform::DialogTemplate* t = platform::FindDialogTemplate(dialog);
    if (!t) return symbols;
    const std::regex symbol(R"(\(([A-Z][0-9]?)\)$)");
    for (const platform::ControlTemplate& c : t->controls) {
        if (c.kind != platform::ControlKind::Static) continue;
        std::smatch m;
        if (std::regex_search(c.text, m, symbol)) symbols.insert(m[1]);
        if (c.text.rfind("桥交角", 0) == 0) symbols.insert("桥交角");
    }
    return symbols;
}

// No label of any picture covers another: each text's box, as wide as the
// sketches reckon its glyphs (their room without the margins they keep)
// and as high as the font, is clear of every other's.
TEST_F(PictureLabels, LabelsDoNotOverlap) {
    using zum::resources::pictures::TextWidth;
    struct Box {
        int left, top, right, bottom;
        std::string text;
    };
    for (int bitmap : platform::DrawnBitmapIds()) {
        SCOPED_TRACE(bitmap);
        std::vector<Box> boxes;
        for (const picture_test::DrawnText& t : picture_test::Record(bitmap).texts) {
            const int room = TextWidth(t.text, t.height);
            boxes.push_back({t.x, t.y, t.x + room - room / 6, t.y + t.height, t.text});
        }
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                const Box& a = boxes[i];
                const Box& b = boxes[j];
                const bool overlap = a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
                EXPECT_FALSE(overlap) << a.text << " at (" << a.left << ", " << a.top << ") and " << b.text << " at ("
                                      << b.left << ", " << b.top << ")";
            }
    }
}

TEST_F(PictureLabels, DimensionSketchesNameEveryDimensionOfTheirDialog) {
    struct Case {
        int bitmap, dialog;
        std::vector<std::string> labels;
    };
    const std::vector<Case> cases = {
        {134, 131, {"桥交角", "B", "L/2", "H", "D1", "D2", "H1", "A1", "B1", "A3", "B3"}},
        {133, 130, {"桥交角", "B", "L", "H", "D1", "D2", "H1", "H2", "A1", "B1", "A3", "B3"}},
        {131, 134, {"桥交角", "B", "L/2", "H", "D1", "D2", "H1", "H2", "L2/2", "A1", "B1", "A2", "B2", "A3", "B3"}},
        {155, 148,
         {"桥交角", "B", "L", "H", "D1", "D2", "H1", "H2", "H3", "L2", "A1", "B1", "A2", "B2", "A3", "B3"}},
        {160, 119, {"桥交角", "B", "L",  "H",  "D1", "D2", "D3", "D4", "H1", "H2", "H3",
                    "L1",     "L2", "A1", "B1", "A2", "B2", "A3", "B3", "A4", "B4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bitmap);
        const std::vector<std::string> texts = Texts(c.bitmap);
        // Every label once, and the labels are the dialog's own symbols; a
        // half frame, ending at its axis, shows half of L ("L/2", "L2/2").
        EXPECT_EQ(Bag(texts), Bag(c.labels));
        std::set<std::string> symbols;
        for (const std::string& t : texts) symbols.insert(t.size() > 2 && t.substr(t.size() - 2) == "/2" ? t.substr(0, t.size() - 2) : t);
        EXPECT_EQ(symbols, DialogSymbols(c.dialog));
        // The dialog shows this sketch.
        const platform::DialogTemplate* t = platform::FindDialogTemplate(c.dialog);
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(std::any_of(t->controls.begin(), t->controls.end(), [&](const platform::ControlTemplate& k) {
            return k.kind == platform::ControlKind::Picture && k.bitmap == c.bitmap;
        }));
    }
}

// The labels of the steel-area sheet's pages ("A1-1" ... "J3-3").
std::set<std::string> AreaFieldLabels() {
    std::set<std::string> labels;
    for (int page : {103, 132, 133}) {
        const platform::DialogTemplate* t = platform::FindDialogTemplate(page);
        if (!t) continue;
        for (const platform::ControlTemplate& c : t->controls)
            if (c.kind == platform::ControlKind::Static) labels.insert(c.text);
    }
    return labels;
}

TEST_F(PictureLabels, SectionSketchesNumberEverySectionOfTheSheets) {
    // Sections in use by span count: top slab, bottom slab, and the faces of
    // the walls (three sections each).
    struct Case {
        int spans, bitmap, top, bottom;
        std::string slabFaces, wallFaces;
    };
    const std::vector<Case> cases = {{1, 136, 4, 3, "ABCD", "EF"},
                                     {2, 135, 7, 5, "ABCD", "EFGH"},
                                     {3, 137, 9, 6, "ABCD", "EFGH"},
                                     {4, 153, 12, 8, "ABCD", "EFGHIJ"}};
    const std::set<std::string> areaLabels = AreaFieldLabels();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spans);
        // A cut is numbered at both of its ends ("3" and "3" read "3-3");
        // each face carries its letter ("A" with "3-3" reads "A3-3").
        std::vector<std::string> expected;
        auto cuts = [&](int count, int times) {
            for (int k = 1; k <= count; ++k)
                for (int i = 0; i < times; ++i) expected.push_back(std::to_string(k));
        };
        cuts(c.top, 2);
        cuts(c.bottom, 2);
        cuts(3, static_cast<int>(c.wallFaces.size()));
        for (char face : c.slabFaces + c.wallFaces) expected.push_back(std::string(1, face));
        EXPECT_EQ(Bag(Texts(c.bitmap)), Bag(expected));
        // Every field of the sheets that the span count uses is so named.
        auto has = [&](char face, int k) {
            return areaLabels.count(face + std::to_string(k) + "-" + std::to_string(k)) > 0;
        };
        for (int k = 1; k <= c.top; ++k) EXPECT_TRUE(has('A', k) && has('B', k)) << k;
        for (int k = 1; k <= c.bottom; ++k) EXPECT_TRUE(has('C', k) && has('D', k)) << k;
        for (char face : c.wallFaces)
            for (int k = 1; k <= 3; ++k) EXPECT_TRUE(has(face, k)) << face << k;
        const platform::DialogTemplate* topPage = platform::FindDialogTemplate(200);
        ASSERT_NE(topPage, nullptr);
        const std::string last = std::to_string(c.top) + "-" + std::to_string(c.top);
        EXPECT_TRUE(std::any_of(topPage->controls.begin(), topPage->controls.end(),
                                [&](const platform::ControlTemplate& k) { return k.text == last; }));
    }
}

// The marks a label of the rebar design dialog names: "(N1,N3-N5)" gives
// N1, N3, N4 and N5.
std::vector<std::string> MarksOf(const std::string& label) {
    std::vector<std::string> marks;
    const std::regex piece(R"(N(\d+)(?:-N(\d+))?)");
    const std::string inside = label.substr(label.find('('));
    for (std::sregex_iterator it(inside.begin(), inside.end(), piece), end; it != end; ++it) {
        const int from = std::stoi((*it)[1]);
        const int to = (*it)[2].matched ? std::stoi((*it)[2]) : from;
        for (int n = from; n <= to; ++n) marks.push_back("N" + std::to_string(n));
    }
    return marks;
}

TEST_F(PictureLabels, MainBarSketchesNameTheBarsOfTheDesignDialog) {
    // The labels of the rebar design dialog's diameters by span count.
    struct Case {
        int bitmap;
        std::vector<std::string> dialogLabels;
    };
    const std::vector<Case> cases = {
        {138,
         {"梗胁钢筋直径(N7,N12)", "角隅钢筋直径(N8-N16)", "基本受力平筋直径(N1,N3-N5)", "基本受力平筋直径(N2)",
          "基本受力立筋直径(N6)"}},
        {139,
         {"梗胁钢筋直径(N11,N15)", "角隅钢筋直径(N12-N18)", "基本受力平筋直径(N1,N3-N6,N8)",
          "基本受力平筋直径(N2)", "基本受力立筋直径(N7)"}},
        {140,
         {"梗胁钢筋直径(N10-N13)", "角隅钢筋直径(N14-N20)", "基本受力平筋直径(N1,N3-N8)", "基本受力平筋直径(N2)",
          "基本受力立筋直径(N9)"}},
        {157,
         {"梗胁钢筋直径(N10-N13)", "角隅钢筋直径(N14-N20)", "基本受力平筋直径(N1,N3-N8)", "基本受力平筋直径(N2)",
          "基本受力立筋直径(N9)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bitmap);
        std::set<std::string> expected;
        for (const std::string& label : c.dialogLabels)
            for (const std::string& mark : MarksOf(label)) expected.insert(mark);
        EXPECT_EQ(Set(Texts(c.bitmap)), expected);
    }
}

TEST_F(PictureLabels, AuxiliaryBarSketchesNameTheMarksOfTheirSpanCount) {
    // One span G22 to G32, two G27 to G41, three G28 to G45, four G29 to G53.
    struct Case {
        int bitmap, first, last;
    };
    for (const Case& c : std::vector<Case>{{145, 22, 32}, {144, 27, 41}, {143, 28, 45}, {156, 29, 53}}) {
        SCOPED_TRACE(c.bitmap);
        std::vector<std::string> expected;
        for (int g = c.first; g <= c.last; ++g) expected.push_back("G" + std::to_string(g));
        EXPECT_EQ(Bag(Texts(c.bitmap)), Bag(expected));
    }
}

TEST_F(PictureLabels, WallSketchDefinesTheSymbolsOfTheWallDialog) {
    const std::vector<std::string> symbols = {"w",  "w1", "w2", "hq", "hz", "H",  "B",  "a",  "b",  "K",  "s",
                                              "lo", "ho", "1:m", "Ea", "Ex", "Ey", "Zx", "Zy", "θ", "α", "δ"};
    const std::vector<std::string> texts = Texts(132);
    EXPECT_EQ(Bag(texts), Bag(symbols));
    // The fields of the dialog that end in a symbol find it in the sketch.
    const platform::DialogTemplate* t = platform::FindDialogTemplate(209);
    ASSERT_NE(t, nullptr);
    const std::map<std::string, std::string> fields = {{"墙顶面宽w", "w"},          {"挡墙前襟边宽w1", "w1"},
                                                       {"墙身高度hq", "hq"},        {"基础高度hz", "hz"},
                                                       {"荷载换算土柱分布宽lo", "lo"}, {"路基面至挡墙顶高a", "a"},
                                                       {"墙后路基边坡比1：", "1:m"}, {"线路中心至路肩距s", "s"}};
    const std::set<std::string> drawn = Set(texts);
    for (const auto& field : fields) {
        EXPECT_TRUE(std::any_of(t->controls.begin(), t->controls.end(),
                                [&](const platform::ControlTemplate& c) { return c.text == field.first; }))
            << field.first;
        EXPECT_EQ(drawn.count(field.second), 1u) << field.second;
    }
}

}  // namespace
