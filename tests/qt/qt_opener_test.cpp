// The desktop's opener in the window host: help, the reports and a drawing
// all open their file through it, the window goes on while it runs, and an
// opener that fails, at once or seconds later, ends in a message naming the
// file and saying how to open it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <algorithm>

#include "app/splash_window.h"
#include "app/zum_app.h"
#include "core/analysis_inputs.h"
#include "core/drawing_file.h"
#include "core/project_globals.h"
#include "core/project_paths.h"
#include "platform/file_system.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "platform/qt/qt_host.h"
#include "platform/shell_open.h"
#include "platform/text_file.h"
#include "qt_test_support.h"
#include "resources/command_ids.h"
#include "resources/resources.h"

namespace {

// The data files of a one-span project, enough for the input report.
void WriteProjectData() {
    platform::WriteTextFile(StructureFilePath(),
                            "75,090.00,12000,8600,6400\n700,800,700,0,0,0,0\n600,300,0,0,0,0\n100,100,40,Y,Q,ZH\n");
    platform::WriteTextFile(MaterialFilePath(),
                            "2000.000000,3300000.000000,0.200000,0.950000,0.267000\n"
                            "4.600000,1.460000,1800.000000,118.000000,8.300000\n"
                            "4.200000,22.500000,15.000000,1.400000,15.000000,1.000000\n");
    platform::WriteTextFile(TopLoadFilePath(), "1,1,1,2,2,1.22,1,2,1,3,27.50,1.50,0.00\n");
    platform::WriteTextFile(BottomLoadFilePath(),
                            "1.00,0.95,1.40\n0,0,0.00,0.00,0.00\n-1,-1,0.00,0.00,0.00\n1.52,0.00\n0,0.00,0,0.00\n");
}

struct Opener {
    const char* name;
    const char* script;   // the body of the stand-in for xdg-open
    // The message for a file it did not show.
    std::string (*message)(const std::string& path);
};

// Finds no program (xdg-open's status 3); a program it found fails (status
// 4), at once or seconds after the test lets it go on (the file "release"
// beside it), which it does only once every command has returned: a host
// that waited for the opener would never get there.
const Opener kOpeners[] = {
    {"FindsNoProgram", "exit 3\n", platform::FileNotShownMessage},
    {"FailsAtOnce", "exit 4\n", platform::ViewerFailedMessage},
    {"FailsLater", "while [ ! -e \"$(dirname \"$0\")/release\" ]; do sleep 0.1; done\nsleep 3\nexit 4\n",
     platform::ViewerFailedMessage},
};

class QtOpener : public testing::TestWithParam<Opener> {
protected:
    void SetUp() override {
        zum::resources::InstallResources();
        bin = folder.Path() + "/bin";
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(bin)));
        QFile opener(QString::fromStdString(bin + "/xdg-open"));
        ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
        opener.write(QByteArray("#!/bin/sh\n") + GetParam().script);
        opener.close();
        opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        oldPath = qgetenv("PATH");
        qputenv("PATH", QByteArray::fromStdString(bin) + ":" + oldPath);
    }
    void TearDown() override {
        qputenv("PATH", oldPath);
        if (g_splashWindow) g_splashWindow->Hide();
    }

    qt_test::TempFolder folder;
    platform::QtHost host;
    std::string bin;
    QByteArray oldPath;
};

}  // namespace

TEST_P(QtOpener, EveryFailureNamesTheFile) {
    std::vector<std::string> messages;
    host.SetMessageBoxAnswer([&](const std::string& text, unsigned style) {
        messages.push_back(text);
        return (style & 0xF) == platform::MB_YESNO ? platform::IDYES : platform::IDOK;
    });
    CZumApp app;
    ASSERT_TRUE(app.InitInstance());
    if (g_splashWindow) g_splashWindow->Hide();
    const std::string project = folder.Path() + "/bridge.zum";
    platform::WriteBinaryFile(project, std::string({1, 0, 0, 0}));
    ASSERT_NE(app.OpenDocumentFile(project), nullptr);
    WriteProjectData();
    const std::string report = g_projectBasePath + "/wdg10";
    platform::WriteTextFile(report, "计算结果\n");
    ASSERT_TRUE(zum::core::AnalysisInputs::Record(zum::core::AnalysisInputs::OfProject()));
    const std::string drawing = g_projectBasePath + "/1pjt.dxf";
    platform::WriteTextFile(drawing, "  0\nEOF\n");

    const auto message = GetParam().message;
    std::vector<std::string> expected = {message(platform::NativePath(InputReportFilePath())),
                                         message(platform::NativePath(report)), message(drawing)};
    app.ExecuteCommand(ID_INPUT_REPORT);
    app.ExecuteCommand(ID_RESULT_REPORT);
    OfferToOpenDrawing(drawing);
    if (QFileInfo::exists(QString::fromStdString(app.HelpFilePath()))) {
        expected.push_back(message(app.HelpFilePath()));
        app.ExecuteCommand(platform::ID_HELP);
    }
    // Every command has returned; the openers may end now.
    platform::WriteTextFile(bin + "/release", "");
    const auto said = [&](const std::string& text) {
        return std::find(messages.begin(), messages.end(), text) != messages.end();
    };
    // Well within the test's time limit, so that a message that never
    // comes fails here, with the messages that came instead.
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::all_of(expected.begin(), expected.end(), said); }, 30000))
        << testing::PrintToString(messages);
    for (const std::string& text : expected) EXPECT_TRUE(said(text)) << text;
    // Each failure is said once.
    for (const std::string& text : expected) EXPECT_EQ(std::count(messages.begin(), messages.end(), text), 1);
    // The message says how: the text reports are GBK text, the drawing has
    // the command that renders it, the manual a browser.
    EXPECT_NE(expected[0].find("GBK"), std::string::npos);
    EXPECT_NE(expected[2].find("scripts/render-dxf"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Openers, QtOpener, testing::ValuesIn(kOpeners),
                         [](const testing::TestParamInfo<Opener>& info) { return std::string(info.param.name); });
