#pragma once
// What the whole-drawing tests share: the real zumDwg bound into the
// start-up table, the drawing's text, and keeping a drawing with its
// expectations for the read-back by ezdxf (check_rebar_drawings.py).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/dxf_entry_points.h"
#include "platform/text_file.h"

// Binds zumDwg from beside the test program, once per process, as start-up does.
inline void BindWriterOnce() {
    static const int bound = BindDxfEntryPoints();
    ASSERT_EQ(bound, 1);
}

// A drawing's bytes with its CR LF line ends turned into line feeds.
inline std::string DrawingText(const std::string& path) {
    std::string bytes, text;
    platform::ReadBinaryFile(path, bytes);
    for (size_t i = 0; i < bytes.size(); ++i)
        if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')) text += bytes[i];
    return text;
}

// Copies the drawing to the read-back folder as name.dxf with the JSON
// expectations beside it.
inline void KeepForReadBack(const std::string& drawing, const std::string& name, const std::string& json) {
    std::filesystem::create_directories(ZUM_REBAR_DRAWINGS_DIR);
    const std::string base = std::string(ZUM_REBAR_DRAWINGS_DIR) + "/" + name;
    std::filesystem::copy_file(drawing, base + ".dxf", std::filesystem::copy_options::overwrite_existing);
    platform::WriteBinaryFile(base + ".json", json);
}

// The sheets and ".NST" work files of every span count, each written with
// its own text ("earlier NAME"), so that a test can tell whether a refused
// command left them as they were. Returns their names.
inline std::vector<std::string> WriteEarlierDrawingSet() {
    const char* const keys[] = {"ZS", "JGS", "N07", "HYB", "SK", "TTT", "N10",
                                "TYN", "G30", "N30", "GYB", "G31", "N31", "W3"};
    std::vector<std::string> earlier;
    for (int spans = 1; spans <= 4; ++spans) {
        const std::string prefix = std::to_string(spans);
        earlier.push_back(prefix + "zjt.dxf");
        earlier.push_back(prefix + "pjt.dxf");
        for (const char* key : keys) earlier.push_back(prefix + key + ".NST");
    }
    for (const std::string& name : earlier) platform::WriteBinaryFile(name, "earlier " + name);
    return earlier;
}
