#pragma once
// What the result-drawing tests share: the real zumDwg bound into the
// start-up table, a meshed sample project, the bytes and entities of a
// drawing, and keeping a drawing with its expectations for the read-back
// by ezdxf (check_result_drawings.py) that runs after the tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/dxf_entry_points.h"
#include "fem/fem_model.h"
#include "platform/headless_host.h"
#include "platform/text_file.h"
#include "tests/fem_drawings/drawing_entities.h"
#include "tests/support/sample_project.h"

// Binds zumDwg from beside the test program, once per process, as start-up does.
inline void BindWriterOnce() {
    static const int bound = BindDxfEntryPoints();
    ASSERT_EQ(bound, 1);
}

// A project of the sample frame, its files written and its mesh generated.
class MeshedProject {
public:
    explicit MeshedProject(int spans, const SampleProject& sample = SampleProject(), bool unequal = false)
        : project(spans, unequal) {
        sample.WriteTo(project);
        ready = model.GenerateMesh(true);
    }
    TempProject project;
    CFemModel model;
    bool ready = false;
};

inline std::string FileBytes(const std::string& path) {
    std::string bytes;
    platform::ReadBinaryFile(path, bytes);
    return bytes;
}

// A drawing's text with its CR LF line ends turned into line feeds.
inline std::string WithLineFeeds(std::string bytes) {
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i)
        if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')) text += bytes[i];
    return text;
}

// Copies the drawing to the read-back folder as name.dxf with the JSON
// expectations beside it (see check_result_drawings.py).
inline void KeepForReadBack(const std::string& drawing, const std::string& name, const std::string& json) {
    std::filesystem::create_directories(ZUM_RESULT_DRAWINGS_DIR);
    const std::string base = std::string(ZUM_RESULT_DRAWINGS_DIR) + "/" + name;
    std::filesystem::copy_file(drawing, base + ".dxf", std::filesystem::copy_options::overwrite_existing);
    platform::WriteBinaryFile(base + ".json", json);
}
