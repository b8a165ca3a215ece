/*
 * Free functions with the signatures of the drawing entry points turn each call into a DxfCall and
 * append it to one list. The constructor swaps them into g_dxfEntryPoints and the destructor puts
 * the old table back. Plain functions carry no object, so the list and the failing name are
 * file-level state shared by all recorders. The query methods read that list in call order.
 */
#include "tests/support/recording_dxf.h"

#include "platform/text_codec.h"

namespace {

std::vector<DxfCall> g_calls;
std::string g_failingName;

void Record(DxfCall call) { g_calls.push_back(std::move(call)); }

DxfCall Call(const char* kind) {
    DxfCall c;
    c.kind = kind;
    return c;
}

int Open(double, double, double, double, const char* name) {
    const std::string path = name;
    // An empty g_failingName must be ruled out, since an empty ending matches every path, and the
    // size check keeps the substr start from wrapping below zero. With "b.dxf" set, "/tmp/ab.dxf"
    // is refused: 0 is returned and no OPEN record is made.
    if (!g_failingName.empty() && path.size() >= g_failingName.size() &&
        path.substr(path.size() - g_failingName.size()) == g_failingName)
        return 0;
    DxfCall c;
    c.kind = "OPEN";
    c.text = name;
    Record(c);
    return 1;
}
void RecordBeginTab() { Record(Call("BEGINTAB")); }
void RecordViewPort(const char*) { Record(Call("VPORT")); }
void RecordLayer(const char* name, int colour, const char*) {
    DxfCall c;
    c.kind = "LAYER";
    c.layer = name;
    c.colour = colour;
    Record(c);
}
void Close() { Record(Call("CLOSE")); }
void Line(double x1, double y1, double x2, double y2, const char* layer, int colour) {
    DxfCall c;
    c.kind = "LINE";
    c.layer = layer;
    c.colour = colour;
    c.numbers = {x1, y1, x2, y2};
    Record(c);
}
void Pline(const double* xs, const double* ys, int n, int flag, double width, const char* layer, int colour) {
    DxfCall c;
    c.kind = "PLINE";
    c.layer = layer;
    c.colour = colour;
    // The points are copied, so the record outlives the caller's arrays; n counts points, not
    // bytes.
    c.xs.assign(xs, xs + n);
    c.ys.assign(ys, ys + n);
    c.flag = flag;
    c.width = width;
    Record(c);
}
void PlineArc(const double* xs, const double* ys, const double* bulges, int n, int flag, double width,
              const char* layer, int colour) {
    DxfCall c;
    c.kind = "PLINEarc";
    c.layer = layer;
    c.colour = colour;
    c.xs.assign(xs, xs + n);
    c.ys.assign(ys, ys + n);
    c.bulges.assign(bulges, bulges + n);
    c.flag = flag;
    c.width = width;
    Record(c);
}
void Circle(double x, double y, double r, const char* layer, int colour) {
    DxfCall c;
    c.kind = "CIRCLE";
    c.layer = layer;
    c.colour = colour;
    c.numbers = {x, y, r};
    Record(c);
}
void Text(double x, double y, double h, double rotation, double wfac, const char* text, int, const char* layer,
          int colour) {
    DxfCall c;
    c.kind = "TEXT";
    c.layer = layer;
    c.colour = colour;
    c.numbers = {x, y, h, rotation, wfac};
    // Converted so that FindText and Texts work in UTF-8; the layer name is kept as passed.
    c.text = platform::GbkToUtf8(text);
    Record(c);
}
void Insert(double scale, double x, double y, const char* layer, const char* block) {
    DxfCall c;
    c.kind = "INSERT";
    c.layer = layer;
    // The scale comes first, before the position. No colour is passed, so it stays 0.
    c.numbers = {scale, x, y};
    c.text = block;
    Record(c);
}
void String(const char* text) {
    DxfCall c;
    c.kind = "STRING";
    c.text = platform::GbkToUtf8(text);
    Record(c);
}

// Entry points the reinforcement drawings never call; bound so that the
// table counts as complete.
void Unused(const char* kind) { Record(Call(kind)); }
// These still leave a record, with the kind alone and no arguments, so an unexpected call shows up
// in Calls().
void RecordEndTab() { Unused("ENDTAB"); }
void LineSc(double, double, double, double, double, const char*, int) { Unused("LINEsc"); }
void PlineSc(const double*, const double*, int, int, double, const char*, int, double) { Unused("PLINEsc"); }
void Solid(const double*, const double*, int, const char*, int) { Unused("SOLID"); }
void Arc(double, double, double, double, double, const char*, int) { Unused("ARC"); }
void Trace(double, double, double, double, double, const char*, int) { Unused("TRACE"); }

}  // namespace

RecordingDxf::RecordingDxf() : m_previous(g_dxfEntryPoints) {
    // The destructor leaves the list filled, so calls of an earlier recorder are dropped here.
    g_calls.clear();
    // Starting from a copy keeps any entry not replaced below as it was.
    DxfEntryPoints e = m_previous;
    e.open = Open;
    e.BeginTab = RecordBeginTab;
    e.SetViewPort = RecordViewPort;
    e.SetLayer = RecordLayer;
    e.CLODWG = Close;
    e.LINE = Line;
    e.PLINE = Pline;
    e.PLINEarc = PlineArc;
    e.CIRCLE = Circle;
    e.MyTEXT = Text;
    e.InsertBlk = Insert;
    e.WriteStringtoDxf = String;
    e.EndTab = RecordEndTab;
    e.LINEsc = LineSc;
    e.PLINEsc = PlineSc;
    e.SOLID = Solid;
    e.ARC = Arc;
    e.TRACE = Trace;
    g_dxfEntryPoints = e;
}

RecordingDxf::~RecordingDxf() {
    g_dxfEntryPoints = m_previous;
    g_failingName.clear();
}

// Holds one ending at a time: a later call replaces it, and an empty string lets every open
// succeed again.
void RecordingDxf::FailToOpen(const std::string& nameEnd) { g_failingName = nameEnd; }

// A reference to the live list, which later drawing calls extend and Clear empties.
const std::vector<DxfCall>& RecordingDxf::Calls() const { return g_calls; }

// Copies the matches by exact kind: "PLINE" does not bring "PLINEarc".
std::vector<DxfCall> RecordingDxf::Calls(const std::string& kind) const {
    std::vector<DxfCall> found;
    for (const DxfCall& c : g_calls)
        if (c.kind == kind) found.push_back(c);
    return found;
}

std::vector<std::string> RecordingDxf::Texts() const {
    std::vector<std::string> texts;
    for (const DxfCall& c : g_calls)
        if (c.kind == "TEXT") texts.push_back(c.text);
    return texts;
}

// The pointer goes into the live list, so use it before more calls are recorded or Clear runs.
const DxfCall* RecordingDxf::FindText(const std::string& text) const {
    for (const DxfCall& c : g_calls)
        if (c.kind == "TEXT" && c.text == text) return &c;
    return nullptr;
}

// Forgets the calls only; an ending set by FailToOpen stays in force.
void RecordingDxf::Clear() { g_calls.clear(); }
