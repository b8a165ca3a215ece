// MyTEXT and KTEXT through the built libraries (records worked out by hand from the text
// formats; the start point is estimated from the byte count of the text).
#include "writer_library.h"

#include <gtest/gtest.h>

namespace {

struct TextCase {
    const char* name;
    std::function<void(const WriterLibrary&)> draw;
    std::string expected;
};

TEST(TextWriters, WriteTheirRecords)
{
    const TextCase cases[] = {
        // Left: the point itself; width factor 0.8 written, rotation 0 left out.
        {"text-left", [](const WriterLibrary& w) { w.MyTEXT(100, 50, 3.5, 0, 0.8, "N1", 0, "T", 3); },
         "  0\nTEXT\n  8\nT\n 62\n3\n 10\n100.000\n 20\n50.000\n 40\n3.500\n  1\nN1\n  7\nHZ\n 41\n0.800\n"},
        // Centre: start 100 - 0.5 x 2 x (3.5 x 0.8) = 97.2.
        {"text-centre", [](const WriterLibrary& w) { w.MyTEXT(100, 50, 3.5, 0, 0.8, "N1", 1, "T", 3); },
         "  0\nTEXT\n  8\nT\n 62\n3\n 10\n97.200\n 20\n50.000\n 40\n3.500\n  1\nN1\n  7\nHZ\n 41\n0.800\n"
         " 72\n    1\n 11\n100.000\n 21\n50.000\n"},
        // Right: start 100 - 2 x 2.8 = 94.4.
        {"text-right", [](const WriterLibrary& w) { w.MyTEXT(100, 50, 3.5, 0, 0.8, "N1", 2, "T", 0); },
         "  0\nTEXT\n  8\nT\n 10\n94.400\n 20\n50.000\n 40\n3.500\n  1\nN1\n  7\nHZ\n 41\n0.800\n"
         " 72\n    2\n 11\n100.000\n 21\n50.000\n"},
        // Middle: four bytes of height 4, width factor 1: start (x - 8, y - 2).
        {"text-middle", [](const WriterLibrary& w) { w.MyTEXT(10, 10, 4, 0, 1, "ABCD", 4, "T", 0); },
         "  0\nTEXT\n  8\nT\n 10\n2.000\n 20\n8.000\n 40\n4.000\n  1\nABCD\n  7\nHZ\n 72\n    4\n 11\n10.000\n 21\n10.000\n"},
        // Aligned over (0, 0)-(30, 0): six bytes of width 5, height 5 / 0.75.
        {"text-aligned", [](const WriterLibrary& w) { w.MyTEXT(0, 0, 30, 0, 0.75, "ABCDEF", 3, "T", 0); },
         "  0\nTEXT\n  8\nT\n 10\n0.000\n 20\n0.000\n 40\n6.667\n  1\nABCDEF\n  7\nHZ\n 41\n0.750\n"
         " 72\n    3\n 11\n30.000\n 21\n0.000\n"},
        // Fit along (0, 0)-(0, 20): rotation 90.
        {"text-fit", [](const WriterLibrary& w) { w.MyTEXT(0, 0, 0, 20, 1, "AB", 5, "T", 0); },
         "  0\nTEXT\n  8\nT\n 10\n0.000\n 20\n0.000\n 40\n10.000\n  1\nAB\n  7\nHZ\n 50\n90.000\n"
         " 72\n    5\n 11\n0.000\n 21\n20.000\n"},
        // A rotation other than 0 is written; a width factor of exactly 1 is not.
        {"text-rotated", [](const WriterLibrary& w) { w.MyTEXT(0, 0, 2.5, 30, 1, "R", 0, "T", 0); },
         "  0\nTEXT\n  8\nT\n 10\n0.000\n 20\n0.000\n 40\n2.500\n  1\nR\n  7\nHZ\n 50\n30.000\n"},
        // Two GBK characters ("钢筋") are four bytes: start 10 - 0.5 x 4 x 3 = 4.
        {"text-gbk", [](const WriterLibrary& w) { w.MyTEXT(10, 0, 3, 0, 1, "\xB8\xD6\xBD\xEE", 1, "T", 0); },
         "  0\nTEXT\n  8\nT\n 10\n4.000\n 20\n0.000\n 40\n3.000\n  1\n\xB8\xD6\xBD\xEE\n  7\nHZ\n"
         " 72\n    1\n 11\n10.000\n 21\n0.000\n"},
        // KTEXT differs only in its style.
        {"ktext", [](const WriterLibrary& w) { w.KTEXT(100, 50, 3.5, 0, 0.8, "N1", 0, "T", 3); },
         "  0\nTEXT\n  8\nT\n 62\n3\n 10\n100.000\n 20\n50.000\n 40\n3.500\n  1\nN1\n  7\nKHZ\n 41\n0.800\n"},
        // A text far longer than any fixed buffer once allowed.
        {"text-long", [](const WriterLibrary& w) { w.MyTEXT(1, 2, 3, 0, 1, std::string(600, 'A').c_str(), 0, "T", 0); },
         "  0\nTEXT\n  8\nT\n 10\n1.000\n 20\n2.000\n 40\n3.000\n  1\n" + std::string(600, 'A') + "\n  7\nHZ\n"},
        // Empty texts: centred and right-aligned start on the point; aligned and fit take
        // the baseline as one character, so no division by zero reaches the file.
        {"text-empty",
         [](const WriterLibrary& w) {
             w.MyTEXT(5, 5, 3, 0, 1, "", 1, "T", 0);
             w.MyTEXT(5, 5, 3, 0, 1, "", 2, "T", 0);
             w.MyTEXT(0, 0, 6, 0, 0.75, "", 3, "T", 0);
             w.MyTEXT(0, 0, 6, 0, 0.75, "", 5, "T", 0);
         },
         "  0\nTEXT\n  8\nT\n 10\n5.000\n 20\n5.000\n 40\n3.000\n  1\n\n  7\nHZ\n 72\n    1\n 11\n5.000\n 21\n5.000\n"
         "  0\nTEXT\n  8\nT\n 10\n5.000\n 20\n5.000\n 40\n3.000\n  1\n\n  7\nHZ\n 72\n    2\n 11\n5.000\n 21\n5.000\n"
         "  0\nTEXT\n  8\nT\n 10\n0.000\n 20\n0.000\n 40\n8.000\n  1\n\n  7\nHZ\n 41\n0.750\n 72\n    3\n 11\n6.000\n 21\n0.000\n"
         "  0\nTEXT\n  8\nT\n 10\n0.000\n 20\n0.000\n 40\n8.000\n  1\n\n  7\nHZ\n 41\n0.750\n 72\n    5\n 11\n6.000\n 21\n0.000\n"},
    };
    for (const WriterLibrary* lib : {&zumwg(), &pexdwg(), &zumDwg()}) {
        for (const TextCase& c : cases) {
            SCOPED_TRACE(lib->name + " " + c.name);
            EXPECT_EQ(drawEntities(*lib, c.name, c.draw), crlf(c.expected));
        }
    }
}

}  // namespace
