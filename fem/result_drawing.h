#pragma once
// Writing the finite-element result drawings (the mesh and the envelope
// drawings) through the start-up DXF table: opening a drawing with its
// tables, polylines from point lists, texts, and the offer to open the
// finished file. Drawing texts are UTF-8 here and reach the writer as GBK.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace zum::fem::drawing {

// Messages of the result drawings.
extern const char* const kAnalysisMissing;
extern const char* const kEnvelopeDataInvalid;
extern const char* const kMeshDrawingDone;
extern const char* const kMomentDrawingDone;
extern const char* const kAreaDrawingDone;

struct Layer {
    const char* name;
    int colour;
    const char* linetype;
};

// Opens name + ".dxf" with the result drawings' limits (-15, -10) to
// (830, 320) and writes the tables: the viewport entry (its groups from 70
// on) and the layers. False, with nothing written, when the file cannot be
// created.
bool OpenDrawing(const std::string& name, const char* viewport, std::initializer_list<Layer> layers);

// A run of points written as one polyline.
class Polyline {
public:
    Polyline() = default;
    Polyline(std::initializer_list<std::pair<double, double>> points);
    void Add(double x, double y);
    size_t Size() const { return m_xs.size(); }
    double X(size_t i) const { return m_xs[i]; }
    double Y(size_t i) const { return m_ys[i]; }
    // flag 1 closes the polyline; 0 leaves it open without group 70.
    void Write(int flag, double width, const char* layer, int colour) const;

private:
    std::vector<double> m_xs;
    std::vector<double> m_ys;
};

// A text of width factor 0.8 in style HZ; justification 0 left, 1 centre,
// 2 right, 4 middle.
void WriteText(double x, double y, double height, double rotation, const std::string& text, int justification,
               const char* layer, int colour);

// Asks question with Yes and No; on Yes the desktop opens path.
void OfferToOpen(const std::string& question, const std::string& path);

}  // namespace zum::fem::drawing
