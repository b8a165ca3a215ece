/*
 * Turns script words into command numbers and routes commands along a chain of targets. Derived
 * targets register handlers for single ids or inclusive id ranges, and the router asks the targets
 * in chain order. Execute goes through Query first, so the state that greys a command also blocks
 * it from running. The registered names are shared by the whole program, while handlers belong to
 * their target.
 */
#include "platform/command.h"

#include <cerrno>
#include <cstdlib>

namespace platform {
namespace {

// The name is made from the constant's own spelling, so the text a script uses and the number
// beside it cannot drift apart.
#define STANDARD_COMMAND_NAME(id) CommandName{#id, id}
const CommandName kStandardNames[] = {
    STANDARD_COMMAND_NAME(ID_FILE_NEW),         STANDARD_COMMAND_NAME(ID_FILE_OPEN),
    STANDARD_COMMAND_NAME(ID_FILE_SAVE),        STANDARD_COMMAND_NAME(ID_FILE_PRINT_SETUP),
    STANDARD_COMMAND_NAME(ID_FILE_PRINT),       STANDARD_COMMAND_NAME(ID_FILE_PRINT_DIRECT),
    STANDARD_COMMAND_NAME(ID_FILE_PRINT_PREVIEW), STANDARD_COMMAND_NAME(ID_FILE_MRU_FILE1),
    STANDARD_COMMAND_NAME(ID_FILE_MRU_FILE2),   STANDARD_COMMAND_NAME(ID_FILE_MRU_FILE3),
    STANDARD_COMMAND_NAME(ID_FILE_MRU_FILE4),   STANDARD_COMMAND_NAME(ID_EDIT_COPY),
    STANDARD_COMMAND_NAME(ID_EDIT_CUT),         STANDARD_COMMAND_NAME(ID_EDIT_PASTE),
    STANDARD_COMMAND_NAME(ID_EDIT_UNDO),        STANDARD_COMMAND_NAME(ID_APP_ABOUT),
    STANDARD_COMMAND_NAME(ID_APP_EXIT),         STANDARD_COMMAND_NAME(ID_HELP_INDEX),
    STANDARD_COMMAND_NAME(ID_HELP_FINDER),      STANDARD_COMMAND_NAME(ID_CONTEXT_HELP),
    STANDARD_COMMAND_NAME(ID_HELP),             STANDARD_COMMAND_NAME(ID_DEFAULT_HELP),
    STANDARD_COMMAND_NAME(ID_NEXT_PANE),        STANDARD_COMMAND_NAME(ID_PREV_PANE),
    STANDARD_COMMAND_NAME(ID_VIEW_TOOLBAR),     STANDARD_COMMAND_NAME(ID_VIEW_STATUS_BAR),
};
#undef STANDARD_COMMAND_NAME

std::map<std::string, int>& RegisteredNames() {
    static std::map<std::string, int> names;
    return names;
}

}  // namespace

void RegisterCommandNames(const std::vector<CommandName>& names) {
    for (const CommandName& n : names) RegisteredNames()[n.name] = n.id;
}

bool CommandIdFromWord(const std::string& word, int& id) {
    // Without this test an empty word would pass as number 0, since strtoll would stop at once on
    // the terminator.
    if (word.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const long long number = std::strtoll(word.c_str(), &end, 10);
    // Only a word read to its end counts as a number: "57600" gives 57600, while "57600x" stops at
    // the x and goes on to the name search.
    if (*end == '\0') {
        // Command numbers are 16-bit, as on the original platform; a larger
        // number names no command and is never wrapped into one.
        if (errno == ERANGE || number < 0 || number > kMaxCommandId) return false;
        id = static_cast<int>(number);
        return true;
    }
    // Standard names are searched first, so a registered name spelt the same cannot replace one.
    for (const CommandName& n : kStandardNames) {
        if (word == n.name) {
            id = n.id;
            return true;
        }
    }
    const auto it = RegisteredNames().find(word);
    if (it == RegisteredNames().end()) return false;
    id = it->second;
    return true;
}

void CommandTarget::OnCommand(int id, std::function<void()> handler) { m_commands[id] = std::move(handler); }

void CommandTarget::OnCommandRange(int first, int last, std::function<void(int)> handler) {
    m_ranges.push_back({first, last, std::move(handler)});
}

void CommandTarget::OnUpdate(int id, std::function<void(CmdUI&)> handler) { m_updates[id] = std::move(handler); }

void CommandTarget::OnUpdateRange(int first, int last, std::function<void(CmdUI&)> handler) {
    m_updateRanges.push_back({first, last, std::move(handler)});
}

bool CommandTarget::HandlesCommand(int id) const {
    if (m_commands.count(id)) return true;
    for (const auto& r : m_ranges)
        if (id >= r.first && id <= r.last) return true;
    return false;
}

bool CommandTarget::ExecuteCommand(int id) {
    if (const auto it = m_commands.find(id); it != m_commands.end()) {
        // The copy keeps the function alive while it runs, even if it replaces its own entry in
        // m_commands.
        const auto handler = it->second;
        handler();
        return true;
    }
    // Ranges come after exact ids, so a single id can be given its own handler inside a range.
    // Where ranges overlap, the one registered first wins.
    for (const auto& r : m_ranges) {
        if (id >= r.first && id <= r.last) {
            const auto handler = r.handler;
            handler(id);
            return true;
        }
    }
    return false;
}

bool CommandTarget::UpdateCommand(CmdUI& ui) const {
    if (const auto it = m_updates.find(ui.id); it != m_updates.end()) {
        it->second(ui);
        return true;
    }
    for (const auto& r : m_updateRanges) {
        if (ui.id >= r.first && ui.id <= r.last) {
            r.handler(ui);
            return true;
        }
    }
    return false;
}

CmdUI CommandRouter::Query(int id) const {
    // The state starts disabled, so an update handler has to call Enable for the command to run.
    CmdUI ui;
    ui.id = id;
    for (const CommandTarget* t : m_chain) {
        if (t && t->UpdateCommand(ui)) return ui;
    }
    // No update handler knew the id, so having a command handler anywhere in the chain decides the
    // state.
    ui.enabled = false;
    for (const CommandTarget* t : m_chain) {
        if (t && t->HandlesCommand(id)) {
            ui.enabled = true;
            break;
        }
    }
    return ui;
}

bool CommandRouter::Execute(int id) {
    if (!Query(id).enabled) return false;
    for (CommandTarget* t : m_chain)
        if (t && t->ExecuteCommand(id)) return true;
    return false;
}

}  // namespace platform
