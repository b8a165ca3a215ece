// The document's two commands: "编辑概图数据" (32826) runs dialog 205 and
// stores "zum.GT" after OK; "生成概图图形" (32829) writes the drawing. Both
// need an open project with its structure data.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/data_file_lines.h"
#include "core/project_globals.h"
#include "core/project_paths.h"
#include "core/site_works_files.h"
#include "general_drawing/write_general_drawing.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "tests/app/started_program.h"
#include "tests/support/sample_project.h"
#include "tests/support/script_text.h"

namespace {

using GeneralDrawingCommands = StartedProgram;

std::string Bytes(const std::string& path) {
    std::string bytes;
    platform::ReadBinaryFile(path, bytes);
    return bytes;
}

}  // namespace

TEST_F(GeneralDrawingCommands, EditThenDraw) {
    Run("expect-disabled ID_EDIT_GENERAL_DRAWING\nexpect-disabled ID_GENERAL_DRAWING\n");
    Run("command ID_NEW_PROJECT\nfile bridge.zum\ndialog 142\nclick 1068\nok\n");
    Run("expect-disabled ID_EDIT_GENERAL_DRAWING\nexpect-disabled ID_GENERAL_DRAWING\n");   // no structure data yet
    const SampleProject sample;
    platform::WriteTextFile(StructureFilePath(), sample.structure);
    platform::WriteTextFile(MaterialFilePath(), sample.materials);
    Run("expect-enabled ID_EDIT_GENERAL_DRAWING\nexpect-enabled ID_GENERAL_DRAWING\n");

    const std::string gt = SiteWorksFilePath("zum.GT");
    Run("command ID_EDIT_GENERAL_DRAWING\ndialog 205\nset 1166 3800\ncancel\n");
    EXPECT_FALSE(platform::FileExists(gt));   // Cancel writes nothing

    Run("command ID_EDIT_GENERAL_DRAWING\ndialog 205\nset 1166 3800\nset 1031 10\nok\n");
    const std::string stored = Bytes(gt);
    EXPECT_EQ(stored.substr(0, 40), "        1,        1,  90.0000,3800.0000,");
    EXPECT_EQ(std::count(stored.begin(), stored.end(), '\n'), 7);
    EXPECT_NE(stored.find("\r\n        1,7400.0000,"), std::string::npos);   // one span of 7.4 m

    Run("command ID_GENERAL_DRAWING\nmessage " + ScriptText(zum::general_drawing::kOpenDrawingQuestion) + " yes\n");
    const std::string drawing = GeneralDrawingBaseName() + ".dxf";
    EXPECT_TRUE(platform::FileExists(drawing));
    Run("expect-log " + ScriptText("open: " + drawing) + "\n");
}

// OK with a "zum.GT" that cannot be written says so; the data is not stored.
TEST_F(GeneralDrawingCommands, DataFileThatCannotBeWritten) {
    Run("command ID_NEW_PROJECT\nfile bridge.zum\ndialog 142\nclick 1068\nok\n");
    const SampleProject sample;
    platform::WriteTextFile(StructureFilePath(), sample.structure);
    platform::WriteTextFile(MaterialFilePath(), sample.materials);
    const std::string gt = SiteWorksFilePath("zum.GT");
    std::filesystem::create_directory(platform::NativePath(gt));
    Run("command ID_EDIT_GENERAL_DRAWING\ndialog 205\nok\n"
        "message " + ScriptText(WriteFailedMessage(platform::NativePath(gt))) + "\n");
}
