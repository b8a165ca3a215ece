#pragma once
// The file side of the drawings written through zumwg (general arrangement,
// cutting edge, working pit, obtuse-corner bars): before a drawing is
// written its file is created empty when missing and tested for another
// program holding it (a drawing open in a CAD program); after it is written
// the engineer is offered to open it.
#include <string>

extern const char* const kDrawingFileHeld;
extern const char* const kOpenDrawingQuestion;

// True when the drawing may be written to path; otherwise the engineer has
// been told that another program holds it.
bool DrawingFileFree(const std::string& path);

// Asks whether to open the finished drawing and opens it on Yes.
void OfferToOpenDrawing(const std::string& path);

