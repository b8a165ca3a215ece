// Culvert sheet templates through zumwg and pexdwg: each call must write exactly the
// pieces of its sheet, in order. The expected text is put together from a static copy of
// the piece data, so the selection is checked whatever the pieces hold.
#include "culvert_pieces.h"
#include "writer_library.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace zum::dxf::culvert;
using Pieces = std::vector<std::string_view>;

Pieces yhJc(std::initializer_list<int> numbers)
{
    Pieces pieces;
    for (const int n : numbers) pieces.push_back(kYhJcPieces[n]);
    return pieces;
}

Pieces kjhJc(std::initializer_list<int> numbers)
{
    Pieces pieces;
    for (const int n : numbers) pieces.push_back(kKjhJcPieces[n]);
    return pieces;
}

// Piece 25 carries the labels of the build.
Pieces jxhJc(std::initializer_list<int> numbers, bool pex)
{
    Pieces pieces;
    for (const int n : numbers) pieces.push_back(n == 25 && pex ? kJxhJcPiece25Pex : kJxhJcPieces[n]);
    return pieces;
}

struct TemplateCase {
    std::string name;
    std::function<void(const WriterLibrary&)> call;
    Pieces zumwgPieces, pexdwgPieces;
};

std::vector<TemplateCase> templateCases()
{
    std::vector<TemplateCase> cases;
    auto same = [&](std::string name, std::function<void(const WriterLibrary&)> call, Pieces pieces) {
        cases.push_back({std::move(name), std::move(call), pieces, pieces});
    };

    // Round culvert: six sheets by flag (0 or not) and type 0 to 2; other types nothing.
    for (const int flag : {0, 5})
        for (const int type : {0, 1, 2})
            same("yh-" + std::to_string(flag) + "-" + std::to_string(type),
                 [=](const WriterLibrary& w) { w.WriteYhTemplate(type, flag); },
                 {kYhSheets[(flag == 0 ? 1 : 4) + type]});
    same("yh-0-3", [](const WriterLibrary& w) { w.WriteYhTemplate(3, 0); }, {});

    // Frame box culvert: sheet A or B, and a sign piece only for x other than 0.
    same("kjh-0-0", [](const WriterLibrary& w) { w.WriteKjhTemplate(0, 0.0); }, {kKjhSheetA});
    same("kjh-0-neg", [](const WriterLibrary& w) { w.WriteKjhTemplate(0, -1.5); }, {kKjhSheetA, kKjhSignsA[0]});
    same("kjh-0-pos", [](const WriterLibrary& w) { w.WriteKjhTemplate(0, 1.5); }, {kKjhSheetA, kKjhSignsA[1]});
    same("kjh-1-0", [](const WriterLibrary& w) { w.WriteKjhTemplate(1, 0.0); }, {kKjhSheetB});
    same("kjh-7-neg", [](const WriterLibrary& w) { w.WriteKjhTemplate(7, -2); }, {kKjhSheetB, kKjhSignsB[0]});
    same("kjh-1-pos", [](const WriterLibrary& w) { w.WriteKjhTemplate(1, 2); }, {kKjhSheetB, kKjhSignsB[1]});

    // Rectangular culvert: body, its sign or extra piece, then always the tail, whose
    // labels differ in pexdwg.
    struct Jxh { int type; double x; Pieces head; };
    const Jxh jxh[] = {
        {10, 0.0, {kJxhBody10}}, {10, -1, {kJxhBody10, kJxhSigns10[0]}}, {10, 1, {kJxhBody10, kJxhSigns10[1]}},
        {11, 5.0, {kJxhBody11, kJxhExtra}}, {12, 3, {kJxhBody12}},
        {20, 0.0, {kJxhBody20}}, {20, -1, {kJxhBody20, kJxhSigns20[0]}}, {20, 1, {kJxhBody20, kJxhSigns20[1]}},
        {13, 0.0, {}},
    };
    for (const Jxh& j : jxh) {
        Pieces zumwgPieces = j.head, pexdwgPieces = j.head;
        zumwgPieces.push_back(kJxhTail);
        pexdwgPieces.push_back(kJxhTailPex);
        cases.push_back({"jxh-" + std::to_string(j.type) + "-" + std::to_string(static_cast<int>(j.x)),
                         [j](const WriterLibrary& w) { w.WriteJxhTemplate(j.type, j.x); }, zumwgPieces, pexdwgPieces});
    }

    // Rectangular culvert extension: every sheet ends with 26 and 25; flag 1 with type 0
    // is pexdwg's own sheet; type 3 writes nothing.
    struct JxhJc { int flag, type; std::initializer_list<int> pieces; };
    const JxhJc jxhJcRows[] = {
        {0, 0, {7, 8, 9, 10, 5, 6, 26, 25}},      {0, 1, {1, 2, 3, 4, 5, 6, 26, 25}},
        {0, 2, {11, 20, 13, 14, 5, 6, 26, 25}},   {1, 1, {15, 16, 17, 18, 23, 24, 26, 25}},
        {1, 2, {19, 12, 21, 22, 23, 24, 26, 25}}, {0, 3, {}},
    };
    for (const JxhJc& r : jxhJcRows)
        cases.push_back({"jxhjc-" + std::to_string(r.flag) + "-" + std::to_string(r.type),
                         [r](const WriterLibrary& w) { w.WriteJxhJc(r.flag, r.type); }, jxhJc(r.pieces, false),
                         jxhJc(r.pieces, true)});
    Pieces pexSheet = {kJxhJcPexPieces[1], kJxhJcPexPieces[2], kJxhJcPexPieces[3], kJxhJcPexPieces[4]};
    for (const std::string_view piece : jxhJc({23, 24, 26, 25}, true)) pexSheet.push_back(piece);
    cases.push_back({"jxhjc-1-0", [](const WriterLibrary& w) { w.WriteJxhJc(1, 0); }, {}, pexSheet});

    // Round culvert extension: a and b read as 0, 1 or other; every selection has a sheet.
    struct YhJc { int flag, a, b; std::initializer_list<int> pieces; };
    const YhJc yhJcRows[] = {
        {0, 0, 0, {7, 8, 9, 10, 11, 12, 13}},      {0, 1, 0, {1, 2, 3, 4, 11, 12, 13}},
        {0, 2, 0, {27, 28, 29, 30, 11, 12, 13}},   {0, 0, 1, {7, 8, 39, 40, 41, 6, 13}},
        {0, 1, 1, {1, 2, 37, 38, 44, 6, 13}},      {0, 2, 1, {27, 28, 42, 43, 44, 6, 13}},
        {0, 0, 2, {7, 8, 35, 36, 5, 6, 13}},       {0, 1, 2, {1, 2, 31, 32, 5, 6, 13}},
        {0, 2, 2, {27, 28, 33, 34, 5, 6, 13}},     {0, 5, 9, {27, 28, 33, 34, 5, 6, 13}},
        {1, 0, 0, {16, 17, 50, 51, 47, 48, 26}},   {1, 1, 0, {14, 15, 45, 46, 47, 48, 26}},
        {1, 2, 0, {18, 19, 52, 53, 47, 48, 26}},   {1, 0, 1, {21, 20, 63, 64, 65, 49, 26}},
        {1, 1, 1, {22, 23, 61, 62, 65, 49, 26}},   {1, 2, 1, {24, 25, 66, 67, 60, 49, 26}},
        {1, 0, 2, {21, 20, 58, 59, 60, 49, 26}},   {1, 1, 2, {22, 23, 54, 55, 60, 49, 26}},
        {-3, -1, 7, {24, 25, 56, 57, 60, 49, 26}},
    };
    for (const YhJc& r : yhJcRows)
        same("yhjc-" + std::to_string(r.flag) + "-" + std::to_string(r.a) + "-" + std::to_string(r.b),
             [r](const WriterLibrary& w) { w.WriteYhJc(r.flag, r.a, r.b); }, yhJc(r.pieces));

    // Frame box culvert extension: every sheet ends with 26; other types write nothing.
    struct KjhJc { int flag, type; std::initializer_list<int> pieces; };
    const KjhJc kjhJcRows[] = {
        {0, 0, {10, 11, 12, 5, 6, 26}},          {0, 1, {7, 8, 9, 5, 6, 26}},
        {0, 2, {1, 2, 3, 4, 5, 6, 26}},          {1, 0, {19, 20, 21, 22, 23, 26}},
        {1, 1, {17, 18, 13, 14, 22, 23, 26}},    {1, 2, {24, 25, 15, 16, 22, 23, 26}},
        {1, -1, {}},                             {0, 3, {}},
    };
    for (const KjhJc& r : kjhJcRows)
        same("kjhjc-" + std::to_string(r.flag) + "-" + std::to_string(r.type),
             [r](const WriterLibrary& w) { w.WriteKjhJc(r.flag, r.type); }, kjhJc(r.pieces));

    same("bh", [](const WriterLibrary& w) { w.BhTemplate(); }, {});
    return cases;
}

TEST(CulvertTemplates, WriteThePiecesOfTheirSheetInOrder)
{
    for (const TemplateCase& c : templateCases()) {
        for (const WriterLibrary* lib : {&zumwg(), &pexdwg()}) {
            SCOPED_TRACE(lib->name + " " + c.name);
            std::string expected;
            for (const std::string_view piece : lib == &zumwg() ? c.zumwgPieces : c.pexdwgPieces) expected += piece;
            EXPECT_EQ(drawEntities(*lib, c.name, c.call), crlf(expected));
        }
    }
}

// The labels that differ between the builds.
TEST(CulvertTemplates, PexdwgLabelsDifferInTheTailAndPiece25)
{
    const std::pair<std::string_view, std::string_view> variants[] = {{kJxhTail, kJxhTailPex},
                                                                      {kJxhJcPieces[25], kJxhJcPiece25Pex}};
    for (const auto& [zumwgText, pexdwgText] : variants) {
        EXPECT_NE(zumwgText.find("H1/50"), std::string_view::npos);
        EXPECT_NE(zumwgText.find(" M10"), std::string_view::npos);
        EXPECT_NE(pexdwgText.find("H1/100"), std::string_view::npos);
        EXPECT_NE(pexdwgText.find(" 100"), std::string_view::npos);
        EXPECT_EQ(pexdwgText.find(" M10"), std::string_view::npos);
    }
    // "水泥砂浆砌片石" and "水泥砂浆" in GBK.
    const std::string_view mortarAndRubble = "\313\256\304\340\311\260\275\254\306\366\306\254\312\257";
    EXPECT_NE(kJxhTail.find(mortarAndRubble), std::string_view::npos);
    EXPECT_EQ(kJxhTailPex.find(mortarAndRubble), std::string_view::npos);
    EXPECT_NE(kJxhTailPex.find(mortarAndRubble.substr(0, 8)), std::string_view::npos);
}

}  // namespace
