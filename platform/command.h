#pragma once
// Commands from the menu, toolbar and accelerators, routed to the first
// target in the chain view -> document -> frame -> application that handles
// them. A command's state comes from the first update handler in the chain;
// without one it is enabled when some target handles it, and greyed when
// none does.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

// Standard command identifiers of the platform.
enum StandardCommand : int {
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_SAVE = 57603,
    ID_FILE_PRINT_SETUP = 57606,
    ID_FILE_PRINT = 57607,
    ID_FILE_PRINT_DIRECT = 57608,
    ID_FILE_PRINT_PREVIEW = 57609,
    ID_FILE_MRU_FILE1 = 57616,
    ID_FILE_MRU_FILE2 = 57617,
    ID_FILE_MRU_FILE3 = 57618,
    ID_FILE_MRU_FILE4 = 57619,
    ID_EDIT_COPY = 57634,
    ID_EDIT_CUT = 57635,
    ID_EDIT_PASTE = 57637,
    ID_EDIT_UNDO = 57643,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_HELP_INDEX = 57666,
    ID_HELP_FINDER = 57667,
    ID_CONTEXT_HELP = 57669,
    ID_HELP = 57670,
    ID_DEFAULT_HELP = 57671,
    ID_NEXT_PANE = 57680,
    ID_PREV_PANE = 57681,
    ID_VIEW_TOOLBAR = 59392,
    ID_VIEW_STATUS_BAR = 59393,
};

// A command's name beside its number, for scripts.
struct CommandName {
    const char* name;
    int id;
};
// Adds the program's own command names; the standard ones above are known
// without registration.
void RegisterCommandNames(const std::vector<CommandName>& names);
// The command a script's word gives: a decimal number from 0 to
// kMaxCommandId, or a standard or registered name (letter case counts).
// False when it is neither.
constexpr int kMaxCommandId = 65535;
bool CommandIdFromWord(const std::string& word, int& id);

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
