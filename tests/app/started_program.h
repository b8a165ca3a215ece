/*
 * Each test gets a freshly initialised application, drives it by passing script text to Run, and
 * reads the outcome through doc().
 */
#pragma once
// The program started under the headless host in a temporary folder, for
// tests that play commands.
#include <gtest/gtest.h>

#include <string>

#include "app/splash_window.h"
#include "app/zum_app.h"
#include "app/zum_doc.h"
#include "platform/file_system.h"
#include "platform/headless_host.h"
#include "resources/resources.h"
#include "tests/common/temp_dir.h"

class StartedProgram : public ::testing::Test {
protected:
    void SetUp() override {
        zum::resources::InstallResources();
        host.SetScriptFolder(dir.path());
        platform::SetCurrentDirectory(dir.path());
        ASSERT_TRUE(app.InitInstance());
    }
    void TearDown() override {
        // The pointer is global and outlives the fixture; it is null once the splash has closed.
        if (g_splashWindow) g_splashWindow->Hide();
    }
    CZumDoc& doc() { return *static_cast<CZumDoc*>(app.GetDocument()); }
    void Run(const std::string& script) {
        // A failed ASSERT returns from Run only; the calling test carries on.
        ASSERT_TRUE(host.Script(script)) << host.Error();
        ASSERT_TRUE(host.RunPendingSteps()) << host.Error();
    }

    // Members are destroyed in reverse order: app first, then host, and the folder last.
    zum::test::TempDir dir;
    platform::HeadlessHost host;
    CZumApp app;
};
