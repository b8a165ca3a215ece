// The large sheets' title block written straight to a writer library.
#include "core/dxf_entry_points.h"
#include "core/sheet_kit/title_block.h"
#include "platform/text_codec.h"

namespace zum::core {

namespace {

// The writer's numbers: the outline blue, the rules and texts white, each
// rule a closed polyline.
constexpr int kBlue = 5, kWhite = 7, kClosed = 1;

class SheetTitlePen : public TitleBlockPen {
public:
    SheetTitlePen(const DxfEntryPoints& dxf, const char* layer) : m_dxf(dxf), m_layer(platform::Utf8ToGbk(layer)) {}

    void Outline(const std::vector<double>& xs, const std::vector<double>& ys) override {
        Polyline(xs.data(), ys.data(), static_cast<int>(xs.size()), kBlue);
    }
    void Rule(double x1, double y1, double x2, double y2) override {
        const double xs[] = {x1, x2}, ys[] = {y1, y2};
        Polyline(xs, ys, 2, kWhite);
    }
    void Text(double x, double y, double height, const std::string& text) override {
        m_dxf.MyTEXT(x, y, height, 0.0, 0.8, platform::Utf8ToGbk(text).c_str(), 0, m_layer.c_str(), kWhite);
    }

private:
    void Polyline(const double* xs, const double* ys, int n, int colour) {
        m_dxf.PLINE(xs, ys, n, kClosed, 0.0, m_layer.c_str(), colour);
    }

    const DxfEntryPoints& m_dxf;
    const std::string m_layer;
};

}  // namespace

void DrawSheetTitleBlock(const DxfEntryPoints& dxf, double x, double y, const SheetTitleBlock& block) {
    SheetTitlePen pen(dxf, block.layer);
    DrawTitleBlock(pen, x, y, 1, LargeSheetTitleBlock(block.scaleText, block.order));
}

}  // namespace zum::core
