// The block libraries of the reinforcement drawings: fixed DXF text copied
// into the BLOCKS section of a drawing between two fixed section texts.
//
// The pieces join as the drawings always had them: the text that opens the
// section ends with a line feed, a span library (or a longitudinal-bar
// layout library) ends with its last value line and no line feed, and the
// pieces after it ("T6", the skew-slab sketches, the text that opens the
// entities section) begin with a line feed.
#include "core/dxf_entry_points.h"
#include "platform/text_codec.h"
#include "rebar_drawing/common/block_library_data.h"
#include "rebar_drawing/common/rebar_drawing.h"

using zum::rebar_drawing::BlockLibraryText;

namespace {

// A library file's whole lines without the last line feed.
std::string WithoutLastLineFeed(std::string_view text) {
    if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    return std::string(text);
}

// A library that stands first: its lines without the last line feed.
std::string LeadingLibrary(const char* name) { return WithoutLastLineFeed(BlockLibraryText(name)); }

// A library that follows another: a line feed, then its lines without the last one.
std::string FollowingLibrary(const char* name) {
    const std::string_view text = BlockLibraryText(name);
    return text.empty() ? std::string() : "\n" + WithoutLastLineFeed(text);
}

}  // namespace

void CRebarDrawing::WriteBlockText(std::string_view text) {
    if (text.empty()) return;
    if (m_blocksAtLineStart && text.front() == '\n') text.remove_prefix(1);
    if (text.empty()) return;
    g_dxfEntryPoints.WriteStringtoDxf(platform::Utf8ToGbk(std::string(text)).c_str());
    m_blocksAtLineStart = text.back() == '\n';
}

void CRebarDrawing::BeginBlocksSection() {
    // Ends the LAYER table that SetViewPort opened and the TABLES section.
    m_blocksAtLineStart = false;
    WriteBlockText("0\nENDTAB\n 0\nENDSEC\n 0 \nSECTION\n 2 \nBLOCKS\n");
}

void CRebarDrawing::BeginEntitiesSection() { WriteBlockText("\n0 \nENDSEC\n  0 \nSECTION\n  2 \nENTITIES\n"); }

void CRebarDrawing::WritePjtBlocks1() { WriteBlockText(LeadingLibrary("pjt1")); }

// The library of long single spans: the same text, but the wall bars of
// the racks are marked N6' (the cranked wall bar that only long spans have).
void CRebarDrawing::WritePjtBlocks1Long() {
    std::string text = LeadingLibrary("pjt1");
    const std::string shortMark = "\n  1\nN6\n";
    const std::string longMark = "\n  1\nN6'\n";
    for (size_t at = text.find(shortMark); at != std::string::npos; at = text.find(shortMark, at + longMark.size()))
        text.replace(at, shortMark.size(), longMark);
    WriteBlockText(text);
}

void CRebarDrawing::WritePjtBlocks2() { WriteBlockText(LeadingLibrary("pjt2")); }
void CRebarDrawing::WritePjtBlocks2UnequalB() { WriteBlockText(LeadingLibrary("pjt2ub")); }
void CRebarDrawing::WritePjtBlocks3() { WriteBlockText(LeadingLibrary("pjt3")); }
void CRebarDrawing::WritePjtBlocks4() { WriteBlockText(LeadingLibrary("pjt4")); }
void CRebarDrawing::WriteT6Block() { WriteBlockText(FollowingLibrary("t6")); }
void CRebarDrawing::WriteZXEBBlocks() { WriteBlockText(FollowingLibrary("zxeb")); }
void CRebarDrawing::WriteZBRBlocks1() { WriteBlockText(LeadingLibrary("zbr1")); }
void CRebarDrawing::WriteZBRBlocks2() { WriteBlockText(LeadingLibrary("zbr2")); }
void CRebarDrawing::WriteZBRBlocks3() { WriteBlockText(LeadingLibrary("zbr3")); }
void CRebarDrawing::WriteZBRBlocks4() { WriteBlockText(LeadingLibrary("zbr4")); }
void CRebarDrawing::WriteZBDBlocks1() { WriteBlockText(LeadingLibrary("zbd1")); }
void CRebarDrawing::WriteZBDBlocks2() { WriteBlockText(LeadingLibrary("zbd2")); }
void CRebarDrawing::WriteZBDBlocks3() { WriteBlockText(LeadingLibrary("zbd3")); }
void CRebarDrawing::WriteZBDBlocks4() { WriteBlockText(LeadingLibrary("zbd4")); }
