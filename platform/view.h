#pragma once
// The one view of the main window: painted through a Painter, fed with
// mouse input by the host.
#include <memory>

#include "platform/command.h"
#include "platform/painter.h"
#include "platform/ui_host.h"

namespace platform {

class Document;

class View : public CommandTarget {
public:
    // Handles the print commands 57607 to 57609 (always enabled).
    View();

    // Prints or previews one page drawn by OnDraw: the client area as the
    // window shows it, fitted to the page. False when cancelled or failed.
    bool Print(PrintJob job, const std::string& printerName = {});

    virtual void OnDraw(Painter& painter) = 0;
    // Called before every print job and preview, before the page is drawn.
    virtual void OnPreparePrinting() {}
    virtual void OnLButtonDown(Point) {}
    virtual void OnMouseMove(Point) {}
    virtual void OnRButtonDown(Point) {}

    // Asks the host to paint the view again.
    void Invalidate();
    // A painter on the client area outside painting (the rubber band).
    std::unique_ptr<Painter> ClientPainter();
    void SetCapture() { m_capture = true; }
    void ReleaseCapture() { m_capture = false; }
    bool HasCapture() const { return m_capture; }

    int ClientWidth() const { return m_width; }
    int ClientHeight() const { return m_height; }
    // Set by the host when the window changes size.
    void SetClientSize(int width, int height) {
        m_width = width;
        m_height = height;
    }

    Document* GetDocument() const { return m_document; }
    void SetDocument(Document* document) { m_document = document; }

private:
    Document* m_document = nullptr;
    int m_width = 800;
    int m_height = 600;
    bool m_capture = false;
};

}  // namespace platform
