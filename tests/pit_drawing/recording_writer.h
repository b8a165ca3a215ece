#pragma once
// A stand-in for pexdwg that records what the pit drawing code writes, for
// tests of its parts that look at single entities. Bind() fills tovik's own
// entry table (statically linked copy) with the recorders; Cross computes
// the intersection as the writer does.
#include <string>
#include <vector>

struct RecordedEntity {
    std::string kind;        // "PLINE", "TEXT", "LINE", "ARC", "CIRCLE", "SHADE"
    std::string layer;
    int colour = 0;
    std::vector<double> xs, ys;
    int closed = 0;
    double width = 0;
    std::string text;        // UTF-8
    double height = 0, rotation = 0, widthFactor = 0;
    int justification = 0;
};

class RecordingWriter {
public:
    RecordingWriter();    // binds the recorders and clears the record
    ~RecordingWriter();   // unbinds

    const std::vector<RecordedEntity>& Entities() const;
    std::vector<RecordedEntity> OfKind(const std::string& kind) const;
    std::vector<RecordedEntity> OnLayer(const std::string& layer) const;
    std::vector<std::string> Texts() const;
    void Clear();
};
