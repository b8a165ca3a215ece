// The data dialogs are built from the program's resources: installed once,
// before the first test.
#include <gtest/gtest.h>

#include "resources/resources.h"

namespace {

class ProgramResources : public ::testing::Environment {
public:
    void SetUp() override { zum::resources::InstallResources(); }
};

::testing::Environment* const g_resources = ::testing::AddGlobalTestEnvironment(new ProgramResources);

}  // namespace
