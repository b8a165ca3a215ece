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

    // A new project's widths give the box of B = 12 m: drawn at once.
    Run("command ID_GENERAL_DRAWING\nmessage " + ScriptText(zum::general_drawing::kOpenDrawingQuestion) + " no\n");
    const std::string drawing = GeneralDrawingBaseName() + ".dxf";
    EXPECT_TRUE(platform::FileExists(drawing));

    // The stored widths stay; edited to a box of 5 m where B is 12 m, they
    // are said, then drawn.
    Run("command ID_EDIT_GENERAL_DRAWING\ndialog 205\nexpect 1015 11000\nset 1015 4000\nok\n");
    Run("command ID_GENERAL_DRAWING\nmessage \"概图数据的宽度与结构尺寸数据不符*5000 mm*12000 mm*\" yes\n"
        "message " + ScriptText(zum::general_drawing::kOpenDrawingQuestion) + " yes\n");
    Run("expect-log " + ScriptText("open: " + drawing) + "\n");
}

// A "zum.GT" that cannot be read is named when the dialog opens; OK then
// says it cannot be written, and the data is not stored.
TEST_F(GeneralDrawingCommands, DataFileThatCannotBeWritten) {
    Run("command ID_NEW_PROJECT\nfile bridge.zum\ndialog 142\nclick 1068\nok\n");
    const SampleProject sample;
    platform::WriteTextFile(StructureFilePath(), sample.structure);
    platform::WriteTextFile(MaterialFilePath(), sample.materials);
    const std::string gt = SiteWorksFilePath("zum.GT");
    std::filesystem::create_directory(platform::NativePath(gt));
    Run("command ID_EDIT_GENERAL_DRAWING\ndialog 205\nmessage " + ScriptText(ReadFailedMessage(gt)) + "\nok\n"
        "message " + ScriptText(WriteFailedMessage(platform::NativePath(gt))) + "\n");
}

// The box members come from the structure data and cannot be edited in the
// dialog, yet OK refuses one outside the range that "zum.GT" keeps, naming
// it, and the stored file stays as it was: a haunch flatter than 1:100.
// Structure data the analysis refuses (a skew flatter than any box, a clear
// height below nothing, walls that leave no span) do not reach the dialog:
// the project summary refuses them by the same check, and the general
// drawing's commands stay disabled, as do the obtuse-corner bars (whose
// skew of 5 degrees would otherwise ask for them).
TEST_F(GeneralDrawingCommands, StructureDataOutOfRangeIsRefused) {
    Run("command ID_NEW_PROJECT\nfile bridge.zum\ndialog 142\nclick 1068\nok\n");
    const SampleProject sample;
    platform::WriteTextFile(StructureFilePath(), sample.structure);
    platform::WriteTextFile(MaterialFilePath(), sample.materials);
    const std::string gt = SiteWorksFilePath("zum.GT");
    Run("command ID_EDIT_GENERAL_DRAWING\ndialog 205\nok\n");
    const std::string stored = Bytes(gt);
    ASSERT_FALSE(stored.empty());

    struct Case {
        std::string structure;
        const char* message;  // null: the structure check refuses the data
    };
    const std::string tail = "100,150,35,Y,MI,Z0\n";
    const Case cases[] = {
        {PlainStructure(1, "005.00"), nullptr},
        // Slabs of 0.8 and 0.9 m in a box 1.5 m high.
        {"75,090.00,12000,9000,1500\n800,900,800,0,0,0,0\n600,200,0,0,400,150\n" + tail, nullptr},
        // A box 9 m high: more than the general arrangement holds. (A
        // haunch 600 mm long and 1 mm high, a slope of 1:600, was once
        // refused by the dialog that derived it; it is taken now.)
        {"75,090.00,12000,9000,9000\n800,900,800,0,0,0,0\n600,200,0,0,400,150\n" + tail, nullptr},
        // Walls of 5 m in a box 9 m long.
        {"75,090.00,12000,9000,7000\n800,900,5000,0,0,0,0\n600,200,0,0,400,150\n" + tail, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.structure);
        platform::WriteTextFile(StructureFilePath(), c.structure);
        if (c.message)
            Run("command ID_EDIT_GENERAL_DRAWING\ndialog 205\nok\nmessage " + ScriptText(c.message) + "\ncancel\n");
        else
            Run("expect-disabled ID_EDIT_GENERAL_DRAWING\nexpect-disabled ID_GENERAL_DRAWING\n"
                "expect-disabled ID_OBTUSE_BARS\n");
        EXPECT_EQ(Bytes(gt), stored);
    }
}
