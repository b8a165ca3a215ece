// The work files of the reinforcement drawing steps and the stop of a
// drawing whose work files fail.
#include "core/data_file_lines.h"
#include "core/dxf_entry_points.h"
#include "core/project_globals.h"
#include "platform/file_system.h"
#include "platform/message_box.h"
#include "rebar_drawing/common/rebar_drawing.h"

bool CRebarDrawing::CloseWorkFile() {
    const bool stored = m_file.IsOpen() && m_file.Close();
    if (!stored && m_workFault.empty()) m_workFault = WriteFailedMessage(m_fileName);
    return stored;
}

bool CRebarDrawing::ReadWorkFile(const std::string& name, const std::vector<std::vector<ReadField>>& lines) {
    m_fileName = name;
    NumberFile file(name);
    bool read = file.Found();
    for (const std::vector<ReadField>& fields : lines) read = read && file.ReadLine(fields);
    read = read && file.AtEnd();
    if (!read && m_workFault.empty()) m_workFault = file.Message();
    return read;
}

bool CRebarDrawing::DropDrawingOnWorkFault(const std::string& name) {
    if (m_workFault.empty()) return false;
    // The writer keeps the drawing apart until it is closed; closed, the
    // half-made drawing is removed, so that no sheet of a stopped run is
    // taken for a finished one.
    g_dxfEntryPoints.CLODWG();
    const std::string folder = EnterProjectFolder();
    if (!folder.empty())
        platform::RemoveFile(platform::NativePath(folder + std::to_string(g_spanCount) + name + ".dxf"));
    platform::AfxMessageBox(m_workFault);
    return true;
}

bool CRebarDrawing::ReadFrameAxes() {
    using read_ranges::kFrameAxes;
    const auto& r = kFrameAxes;
    return ReadWorkFile(std::to_string(g_spanCount) + "JGS.NST",
                        {{{m_afRad, r[0]},
                          {m_haunchAngle, r[1]},
                          {m_aWall, r[2]},
                          {m_aOuter, r[3]},
                          {m_aInner, r[4]},
                          {m_topLayerGap, r[5]},
                          {m_bottomLayerGap, r[6]}}});
}
