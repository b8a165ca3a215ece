#pragma once
// A DXF entry-point table that records the calls instead of writing a file,
// for tests that check what a primitive or a step drew: every call becomes
// one record with its entity kind, layer, colour, numbers and text (GBK
// turned back into UTF-8).
#include <string>
#include <vector>

#include "core/dxf_entry_points.h"

struct DxfCall {
    std::string kind;     // LINE, PLINE, PLINEarc, CIRCLE, TEXT, INSERT, STRING, OPEN, CLOSE, ...
    std::string layer;
    int colour = 0;
    std::vector<double> numbers;   // LINE x1 y1 x2 y2; TEXT x y h rot wfac; INSERT scale x y; CIRCLE x y r
    std::vector<double> xs, ys, bulges;
    int flag = 0;
    double width = 0;
    std::string text;     // TEXT text, INSERT block name, STRING content, OPEN path
};

// Replaces g_dxfEntryPoints by the recorder while it lives and puts the
// previous table back afterwards.
class RecordingDxf {
public:
    RecordingDxf();
    ~RecordingDxf();
    RecordingDxf(const RecordingDxf&) = delete;
    RecordingDxf& operator=(const RecordingDxf&) = delete;

    const std::vector<DxfCall>& Calls() const;
    std::vector<DxfCall> Calls(const std::string& kind) const;
    // Texts of the TEXT calls, in order.
    std::vector<std::string> Texts() const;
    // The first TEXT call with this text; null when none.
    const DxfCall* FindText(const std::string& text) const;
    void Clear();
    // Opening a drawing whose path ends with nameEnd fails from now on.
    void FailToOpen(const std::string& nameEnd);

private:
    DxfEntryPoints m_previous;
};
