#pragma once
// Printing the view on Qt Print Support: one printer kept for the whole
// run, so that the set-up's choices (printer, paper, orientation) hold for
// later jobs; the print dialog, the preview window and the page set-up
// dialog are the toolkit's own. A page is the view's client area as the
// window shows it, drawn through the view's OnDraw and fitted to the page.
#include <QPrinter>
#include <functional>
#include <string>

#include "platform/ui_host.h"
#include "platform/view.h"

class QWidget;

namespace platform::qtui {

class ViewPrinter {
public:
    ViewPrinter();

    // For tests: answers the print dialog with a PDF file to print into
    // (an empty string cancels), instead of showing it.
    using PrintAnswer = std::function<std::string(const PrintRequest&)>;
    void SetAnswer(PrintAnswer answer) { m_answer = std::move(answer); }

    bool Print(View& view, const PrintRequest& request, QWidget* parent);
    bool Setup(QWidget* parent);

    // Draws the view onto the printer's one page.
    static bool RenderPage(View& view, QPrinter& printer);

private:
    // Chooses the printer of a job: the one named by "/pt" (a name ending in
    // ".pdf" is a PDF file), the chosen one, or the print dialog's answer;
    // without a printer, a PDF file if the user wants one.
    bool ChoosePrinter(const PrintRequest& request, QWidget* parent);
    // Says why there is no printer (reason ends in the question) and, on Yes,
    // asks for a PDF file to print into instead.
    bool OfferPdf(const PrintRequest& request, const std::string& reason);

    QPrinter m_printer;
    PrintAnswer m_answer;
};

}  // namespace platform::qtui
