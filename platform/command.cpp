#include "platform/command.h"

namespace platform {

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
        const auto handler = it->second;
        handler();
        return true;
    }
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
    CmdUI ui;
    ui.id = id;
    for (const CommandTarget* t : m_chain) {
        if (t && t->UpdateCommand(ui)) return ui;
    }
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
