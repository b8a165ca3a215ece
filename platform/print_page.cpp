/*
 * Builds a one-page PDF in memory from a view's drawing calls. The constructor fixes the scale and
 * starts the content stream, to which the drawing calls append operators with coordinates already
 * converted to points. MoveTo and SetFont write nothing and only store what LineTo and TextOut use
 * next. Bytes wraps the stream gathered so far in the PDF's objects, and Save writes the result to
 * disk. FillPolygon and SetTextColor are not overridden, so polygons come out as outlines and
 * texts stay black.
 */
#include "platform/print_page.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/format.h"
#include "platform/text_file.h"

namespace platform {

const char* const kPrintFailedMessage = "打印失败：\n%s";

namespace {

// A4 in points.
constexpr double kA4Short = 595.0;
constexpr double kA4Long = 842.0;
constexpr double kMargin = 36.0;
// Bezier handle length of a quarter ellipse, in units of the radius.
constexpr double kKappa = 0.5522847498;

std::string Num(double v) {
    // Values that would round to zero are made exactly 0, so that no "-0" is written. The decimal
    // point stops the loop below: "100.00" becomes "100" and "12.50" becomes "12.5".
    std::string s = StrFormat("%.2f", std::fabs(v) < 0.005 ? 0.0 : v);
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

// A PDF literal string of the text's printable ASCII characters; the
// standard font has no Chinese characters, which show as '?'.
std::string PdfString(const std::string& text) {
    std::string out = "(";
    for (unsigned char c : text) {
        if (c >= 0x80) {
            if ((c & 0xC0) != 0x80) out += '?';   // one mark per character, not per byte
            continue;
        }
        // Unescaped, these characters would upset the nesting or the escapes of the literal: a(b)
        // becomes (a\(b\)).
        if (c == '(' || c == ')' || c == '\\') out += '\\';
        out += c >= 0x20 ? static_cast<char>(c) : ' ';
    }
    return out + ")";
}

}  // namespace

PageFit FitClientToPage(int clientWidth, int clientHeight, double pageWidth, double pageHeight, double margin) {
    PageFit fit;
    // At least 1, so an empty client area causes no division by zero.
    const double w = std::max(clientWidth, 1), h = std::max(clientHeight, 1);
    const double usableW = std::max(pageWidth - 2 * margin, 1.0), usableH = std::max(pageHeight - 2 * margin, 1.0);
    // The smaller ratio fits both ways: 800 by 600 pixels on portrait A4 have 523 by 770 points to
    // fill, so min(0.654, 1.283) gives 0.654.
    fit.scale = std::min(usableW / w, usableH / h);
    fit.left = margin;
    fit.top = margin;
    return fit;
}

// m_fit is computed from m_width and m_height, which must therefore stay declared before it.
PdfPage::PdfPage(bool landscape, int clientWidth, int clientHeight)
    : m_width(landscape ? kA4Long : kA4Short),
      m_height(landscape ? kA4Short : kA4Long),
      m_fit(FitClientToPage(clientWidth, clientHeight, m_width, m_height, kMargin)) {
    m_content = "1 J 1 j 0.5 w 0 0 0 RG 0 0 0 rg\n";
    // Nothing the view draws leaves its client area on paper either.
    m_content += Num(X(0)) + " " + Num(Y(clientHeight)) + " " + Num(clientWidth * m_fit.scale) + " " +
                 Num(clientHeight * m_fit.scale) + " re W n\n";
}

void PdfPage::SetPen(PenStyle style, int width, unsigned rgb) {
    // Width 0 is the thinnest line the device draws; on paper half a point.
    const double w = width <= 0 ? 0.5 : std::max(width * m_fit.scale, 0.5);
    m_content += Num(w) + " w ";
    m_content += style == PenStyle::Dash ? "[6 3] 0 d " : style == PenStyle::Dot ? "[1 2] 0 d " : "[] 0 d ";
    m_content += Num(((rgb >> 16) & 0xff) / 255.0) + " " + Num(((rgb >> 8) & 0xff) / 255.0) + " " +
                 Num((rgb & 0xff) / 255.0) + " RG\n";
    if (style == PenStyle::Null) m_content += "1 1 1 RG\n";
}

void PdfPage::MoveTo(int x, int y) { m_current = {x, y}; }

void PdfPage::LineTo(int x, int y) {
    m_content += Num(X(m_current.x)) + " " + Num(Y(m_current.y)) + " m " + Num(X(x)) + " " + Num(Y(y)) + " l S\n";
    m_current = {x, y};
}

void PdfPage::Polyline(const std::vector<Point>& points) {
    if (points.size() < 2) return;
    for (size_t i = 0; i < points.size(); ++i)
        m_content += Num(X(points[i].x)) + " " + Num(Y(points[i].y)) + (i == 0 ? " m " : " l ");
    m_content += "S\n";
}

void PdfPage::Rectangle(int left, int top, int right, int bottom) {
    // A PDF rectangle starts at its lower left, which is the largest client y because Y flips the
    // axis. The corners may come in either order.
    m_content += Num(X(std::min(left, right))) + " " + Num(Y(std::max(top, bottom))) + " " +
                 Num(std::abs(right - left) * m_fit.scale) + " " + Num(std::abs(bottom - top) * m_fit.scale) +
                 " re S\n";
}

void PdfPage::Ellipse(int left, int top, int right, int bottom) {
    // Halved as doubles, so an odd extent keeps its half pixel: 10 to 15 has its centre at 12.5.
    const double cx = X((left + right) / 2.0), cy = Y((top + bottom) / 2.0);
    const double rx = std::abs(right - left) / 2.0 * m_fit.scale, ry = std::abs(bottom - top) / 2.0 * m_fit.scale;
    const double kx = rx * kKappa, ky = ry * kKappa;
    auto pt = [](double x, double y) { return Num(x) + " " + Num(y) + " "; };
    m_content += pt(cx + rx, cy) + "m ";
    m_content += pt(cx + rx, cy + ky) + pt(cx + kx, cy + ry) + pt(cx, cy + ry) + "c ";
    m_content += pt(cx - kx, cy + ry) + pt(cx - rx, cy + ky) + pt(cx - rx, cy) + "c ";
    m_content += pt(cx - rx, cy - ky) + pt(cx - kx, cy - ry) + pt(cx, cy - ry) + "c ";
    m_content += pt(cx + kx, cy - ry) + pt(cx + rx, cy - ky) + pt(cx + rx, cy) + "c S\n";
}

void PdfPage::SetFont(const std::string&, int height, int) {
    m_fontSize = std::max(std::abs(height), 1) * m_fit.scale;
}

void PdfPage::TextOut(int x, int y, const std::string& text) {
    // The view gives the text's top-left corner; PDF places the baseline.
    const double baseline = Y(y) - m_fontSize * 0.8;
    m_content += "BT /F1 " + Num(m_fontSize) + " Tf " + Num(X(x)) + " " + Num(baseline) + " Td " +
                 PdfString(text) + " Tj ET\n";
}

std::string PdfPage::Bytes(const std::string& title) const {
    // Objects are numbered from 1 by position, and the references inside them are fixed numbers,
    // so the order must not change.
    std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + Num(m_width) + " " + Num(m_height) +
            "] /Resources << /Font << /F1 5 0 R >> >> /Contents 4 0 R >>",
        StrFormat("<< /Length %zu >>\nstream\n", m_content.size()) + m_content + "endstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
        "<< /Title " + PdfString(title) + " /Producer (zum) >>",
    };
    std::string pdf = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::vector<size_t> offsets;
    for (size_t i = 0; i < objects.size(); ++i) {
        // Taken before the object is appended, since the table needs the byte where the object
        // begins.
        offsets.push_back(pdf.size());
        pdf += StrFormat("%zu 0 obj\n", i + 1) + objects[i] + "\nendobj\n";
    }
    const size_t xref = pdf.size();
    pdf += StrFormat("xref\n0 %zu\n0000000000 65535 f \n", objects.size() + 1);
    // Each entry must be exactly 20 bytes, which is why a space precedes the newline.
    for (size_t offset : offsets) pdf += StrFormat("%010zu 00000 n \n", offset);
    // Info is object 6, the last in the list; Size is 7 because it also counts the free entry 0.
    pdf += StrFormat("trailer\n<< /Size %zu /Root 1 0 R /Info %zu 0 R >>\nstartxref\n%zu\n%%%%EOF\n",
                     objects.size() + 1, objects.size(), xref);
    return pdf;
}

bool PdfPage::Save(const std::string& path, const std::string& title) const {
    return WriteBinaryFile(path, Bytes(title));
}

}  // namespace platform
