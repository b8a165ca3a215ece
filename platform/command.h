#pragma once
// Commands from the menu, toolbar and accelerators, routed to the first
// target in the chain view -> document -> frame -> application that handles
// them. A command's state comes from the first update handler in the chain;
// without one it is enabled when some target handles it, and greyed when
// none does.
#include <functional>
#include <map>
#include <vector>

namespace platform {

struct CmdUI {
    int id = 0;
    bool enabled = false;
    int checked = 0;
    void Enable(bool enable = true) { enabled = enable; }
    void SetCheck(int check = 1) { checked = check; }
};

class CommandTarget {
public:
    virtual ~CommandTarget() = default;
    bool HandlesCommand(int id) const;
    // Runs the handler; false when this target has none for id.
    bool ExecuteCommand(int id);
    // Runs the update handler; false when this target has none for id.
    bool UpdateCommand(CmdUI& ui) const;

protected:
    void OnCommand(int id, std::function<void()> handler);
    void OnCommandRange(int first, int last, std::function<void(int)> handler);
    void OnUpdate(int id, std::function<void(CmdUI&)> handler);
    void OnUpdateRange(int first, int last, std::function<void(CmdUI&)> handler);

private:
    struct Range {
        int first, last;
        std::function<void(int)> handler;
    };
    struct UpdateRange {
        int first, last;
        std::function<void(CmdUI&)> handler;
    };
    std::map<int, std::function<void()>> m_commands;
    std::vector<Range> m_ranges;
    std::map<int, std::function<void(CmdUI&)>> m_updates;
    std::vector<UpdateRange> m_updateRanges;
};

class CommandRouter {
public:
    void SetChain(std::vector<CommandTarget*> chain) { m_chain = std::move(chain); }
    // False when no target handles the command or it is disabled.
    bool Execute(int id);
    CmdUI Query(int id) const;

private:
    std::vector<CommandTarget*> m_chain;
};

}  // namespace platform
