#pragma once
// Runs a dialog modally under a headless script that must be used up
// exactly; returns the dialog's result.
#include <gtest/gtest.h>

#include <string>

#include "platform/dialog.h"
#include "platform/headless_host.h"

inline int RunDialog(platform::Dialog& dlg, const std::string& script) {
    platform::HeadlessHost host;
    EXPECT_TRUE(host.Script(script)) << host.Error();
    const int result = dlg.DoModal();
    EXPECT_TRUE(host.Finished()) << host.Error();
    return result;
}

template <class D>
int RunDialog(const std::string& script) {
    D dlg;
    return RunDialog(dlg, script);
}
