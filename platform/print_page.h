#pragma once
// One printed page of the view. The view draws in pixels of its client
// area; on paper the whole client area is scaled uniformly to fit inside
// the page's margins and stands at their top-left corner, so the page shows
// what the window shows. PdfPage is the page of the headless host: a
// one-page PDF file of the lines, figures and texts the view draws.
#include <string>
#include <vector>

#include "platform/painter.h"

namespace platform {

struct PageFit {
    double scale = 1;   // page units per client pixel
    double left = 0;    // page position of the client area's top-left corner
    double top = 0;
};

// pageWidth and pageHeight are the printable area, margin the blank border
// kept inside it, all in page units.
PageFit FitClientToPage(int clientWidth, int clientHeight, double pageWidth, double pageHeight, double margin);

// Texts of the platform's printing messages.
extern const char* const kPrintFailedMessage;     // "打印失败：\n%s"

class PdfPage : public Painter {
public:
    // A4 in points, portrait or landscape; the client area of the given size
    // is fitted onto it with a margin of 36 points (half an inch).
    PdfPage(bool landscape, int clientWidth, int clientHeight);

    void SetPen(PenStyle style, int width, unsigned rgb) override;
    void SetInvert(bool) override {}   // paper has nothing to invert
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Polyline(const std::vector<Point>& points) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void SetFont(const std::string& face, int height, int width) override;
    void TextOut(int x, int y, const std::string& text) override;

    // The PDF file's bytes; Save writes them (false when it cannot).
    std::string Bytes(const std::string& title) const;
    bool Save(const std::string& path, const std::string& title) const;

    double Width() const { return m_width; }
    double Height() const { return m_height; }

private:
    // Page coordinates of a client pixel; PDF's y grows upwards.
    double X(double x) const { return m_fit.left + x * m_fit.scale; }
    double Y(double y) const { return m_height - (m_fit.top + y * m_fit.scale); }

    double m_width, m_height;
    PageFit m_fit;
    Point m_current;
    double m_fontSize = 12;
    std::string m_content;
};

}  // namespace platform
