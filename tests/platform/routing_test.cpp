#include <gtest/gtest.h>

#include "platform/command.h"

using namespace platform;

namespace {
class Target : public CommandTarget {
public:
    Target(const char* name, std::vector<std::string>& log) : m_name(name), m_log(log) {}
    void Handle(int id) {
        OnCommand(id, [this, id] { m_log.push_back(m_name + " " + std::to_string(id)); });
    }
    void Update(int id, bool enabled, int check) {
        OnUpdate(id, [enabled, check](CmdUI& ui) {
            ui.Enable(enabled);
            ui.SetCheck(check);
        });
    }
    using CommandTarget::OnCommandRange;

private:
    std::string m_name;
    std::vector<std::string>& m_log;
};
}  // namespace

// The first target of view -> document -> frame -> application that handles
// a command runs it; a command that nobody handles is greyed; an update
// handler decides the state even where another target handles the command.
TEST(CommandRouting, FirstHandlerRunsAndUnhandledIsGreyed) {
    std::vector<std::string> log;
    Target view("view", log), doc("doc", log), frame("frame", log), app("app", log);
    doc.Handle(100);
    app.Handle(100);
    app.Handle(200);
    view.Update(300, false, 0);
    doc.Handle(300);
    frame.OnCommandRange(400, 402, [&log](int id) { log.push_back("range " + std::to_string(id)); });
    view.Update(500, true, 1);
    CommandRouter router;
    router.SetChain({&view, &doc, &frame, &app});

    EXPECT_TRUE(router.Execute(100));
    EXPECT_TRUE(router.Execute(200));
    EXPECT_FALSE(router.Execute(300));   // disabled by the view's update handler
    EXPECT_TRUE(router.Execute(401));
    EXPECT_FALSE(router.Execute(32801));
    EXPECT_EQ(log, (std::vector<std::string>{"doc 100", "app 200", "range 401"}));

    EXPECT_FALSE(router.Query(32801).enabled);
    EXPECT_TRUE(router.Query(402).enabled);
    const CmdUI checked = router.Query(500);
    EXPECT_TRUE(checked.enabled);
    EXPECT_EQ(checked.checked, 1);
}
