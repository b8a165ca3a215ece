// Dimensions through the built libraries: extension lines with ticks at both ends, the
// dimension line, then the value text (records worked out by hand).
#include "writer_library.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

std::string dimLine(const char* x1, const char* y1, const char* x2, const char* y2)
{
    return std::string("  0\nLINE\n  8\nDim\n 10\n") + x1 + "\n 20\n" + y1 + "\n 11\n" + x2 + "\n 21\n" + y2 + "\n";
}

// The lines of a dimension of length 100 along x from the origin, size 1.
const std::string kLinesAlongX = dimLine("0.000", "-10.000", "0.000", "10.000") +
                                 dimLine("-5.000", "-5.000", "5.000", "5.000") +
                                 dimLine("100.000", "-10.000", "100.000", "10.000") +
                                 dimLine("95.000", "-5.000", "105.000", "5.000") +
                                 dimLine("0.000", "0.000", "100.000", "0.000");

struct DimCase {
    const char* name;
    const WriterLibrary* lib;
    std::function<void(const WriterLibrary&)> draw;
    std::string expected;
};

TEST(Dimensions, WriteLinesThenCentredText)
{
    const DimCase cases[] = {
        // zumwg: text height 2, centred 1.5 x size before the middle and 2.5 x size above.
        {"dim", &zumwg(), [](const WriterLibrary& w) { w.Dim(0, 0, 0, 100, 100, 1); },
         kLinesAlongX + "  0\nTEXT\n  8\nDim\n 10\n46.250\n 20\n2.500\n 40\n2.000\n  1\n100\n  7\nHZ\n 41\n0.750\n"
                        " 72\n    1\n 11\n48.500\n 21\n2.500\n"},
        // pexdwg: fixed offsets 0.2 and 1.2, height 15 x size.
        {"dim", &pexdwg(), [](const WriterLibrary& w) { w.Dim(0, 0, 0, 100, 100, 1); },
         kLinesAlongX + "  0\nTEXT\n  8\nDim\n 10\n32.925\n 20\n1.200\n 40\n15.000\n  1\n100\n  7\nHZ\n 41\n0.750\n"
                        " 72\n    1\n 11\n49.800\n 21\n1.200\n"},
        // EX_Dim: height 3 x text scale, width factor 0.7.
        {"ex-dim", &zumwg(), [](const WriterLibrary& w) { w.EX_Dim(0, 0, 0, 100, 100, 1, 1); },
         kLinesAlongX + "  0\nTEXT\n  8\nDim\n 10\n45.350\n 20\n2.500\n 40\n3.000\n  1\n100\n  7\nHZ\n 41\n0.700\n"
                        " 72\n    1\n 11\n48.500\n 21\n2.500\n"},
        // EX_Dim1: the caller's text unchanged, height 3 x text scale, width factor 0.9.
        {"ex-dim1", &zumwg(), [](const WriterLibrary& w) { w.EX_Dim1(0, 0, 0, 100, "L=1m", 1, 2); },
         kLinesAlongX + "  0\nTEXT\n  8\nDim\n 10\n37.700\n 20\n2.500\n 40\n6.000\n  1\nL=1m\n  7\nHZ\n 41\n0.900\n"
                        " 72\n    1\n 11\n48.500\n 21\n2.500\n"},
        // One extension line with its tick, 5 along and 3 across from (10, 20), size 2.
        {"dim-line", &pexdwg(), [](const WriterLibrary& w) { w.DimLine(10, 20, 5, 3, 0, 2); },
         dimLine("15.000", "3.000", "15.000", "43.000") + dimLine("5.000", "13.000", "25.000", "33.000")},
    };
    for (const DimCase& c : cases) {
        SCOPED_TRACE(c.lib->name + " " + c.name);
        EXPECT_EQ(drawEntities(*c.lib, c.name, c.draw), crlf(c.expected));
    }
}

// The value text of a zumwg Dim: its group 1, 10, 11 and 50 values (50 empty when absent).
struct TextGroups { std::string value, startX, alignX, alignY, rotation; };

TextGroups dimText(const std::string& caseName, double directionDeg, double value)
{
    const std::string text =
        drawEntities(zumwg(), caseName, [&](const WriterLibrary& w) { w.Dim(0, 0, directionDeg, 100, value, 1); });
    std::istringstream in(text.substr(text.rfind("  0\r\nTEXT")));
    TextGroups groups;
    for (std::string code, value; std::getline(in, code) && std::getline(in, value);) {
        value.pop_back();  // CR
        if (code == "  1\r") groups.value = value;
        if (code == " 10\r") groups.startX = value;
        if (code == " 11\r") groups.alignX = value;
        if (code == " 21\r") groups.alignY = value;
        if (code == " 50\r") groups.rotation = value;
    }
    return groups;
}

// Directions strictly between 90 and 270 degrees (either way round) turn the text by half
// a turn and move it to the other side; the value is written without decimals, however long.
TEST(Dimensions, TextTurnsRoundBetween90And270Degrees)
{
    struct Case { const char* name; double direction, value; const char* text, *startX, *alignX, *alignY, *rotation; };
    const Case cases[] = {
        {"dim-180", 180, 100, "100", "-53.750", "-51.500", "2.500", "360.000"},
        {"dim-90", 90, 100, "100", "-4.750", "-2.500", "48.500", "90.000"},
        {"dim-270", 270, 100, "100", "0.250", "2.500", "-48.500", "270.000"},
        {"dim-minus-90", -90, 100, "100", "0.250", "2.500", "-48.500", "-90.000"},
        {"dim-minus-270", -270, 100, "100", "-4.750", "-2.500", "48.500", "-270.000"},
        {"dim-91", 91, 100, "100", "-0.649", "1.601", "51.536", "271.000"},
        {"dim-minus-91", -91, 100, "100", "-5.648", "-3.398", "-51.449", "89.000"},
        {"dim-rounded-value", 0, 2499.7, "2500", "45.500", "48.500", "2.500", ""},
        {"dim-long-value", 0, 1e20, "100000000000000000000", "32.750", "48.500", "2.500", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TextGroups got = dimText(c.name, c.direction, c.value);
        EXPECT_EQ(got.value, c.text);
        EXPECT_EQ(got.startX, c.startX);
        EXPECT_EQ(got.alignX, c.alignX);
        EXPECT_EQ(got.alignY, c.alignY);
        EXPECT_EQ(got.rotation, c.rotation);
    }
}

}  // namespace
