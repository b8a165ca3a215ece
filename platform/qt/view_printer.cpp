#include "platform/qt/view_printer.h"

#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>

#include "platform/format.h"
#include "platform/message_box.h"
#include "platform/print_page.h"
#include "platform/qt/modal_loops.h"
#include "platform/qt/qt_painter.h"

namespace platform::qtui {
namespace {

const char* const kNoSuchPrinter = "找不到打印机：%s\n是否打印到 PDF 文件？";
const char* const kNoPrinter = "没有可用的打印机。\n是否打印到 PDF 文件？";
const char* const kPdfFileTitle = "打印到 PDF 文件";

QString Q(const std::string& s) { return QString::fromStdString(s); }

bool EndsWithPdf(const QString& name) { return name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive); }

// The file name offered for a PDF: the document's title after the program's
// ("铁路ZumCAD系统 ZUM V5.5 - bridge" gives "bridge.pdf").
std::string PdfNameFor(const std::string& documentName) {
    const size_t dash = documentName.rfind(" - ");
    const std::string title = dash == std::string::npos ? documentName : documentName.substr(dash + 3);
    return (title.empty() ? std::string("zum") : title) + ".pdf";
}

}  // namespace

// At screen resolution the view's thinnest lines (one device dot) stay
// visible on paper; the mesh has no finer detail to lose.
ViewPrinter::ViewPrinter() : m_printer(QPrinter::ScreenResolution) {
    m_printer.setPageSize(QPageSize(QPageSize::A4));
}

bool ViewPrinter::RenderPage(View& view, QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    // Margins of half an inch inside the printable area, as the headless
    // host's pages have them.
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const double margin = printer.resolution() / 2.0;
    const PageFit fit = FitClientToPage(view.ClientWidth(), view.ClientHeight(), page.width(), page.height(), margin);
    painter.translate(fit.left, fit.top);
    painter.scale(fit.scale, fit.scale);
    painter.setClipRect(QRect(0, 0, view.ClientWidth(), view.ClientHeight()));
    QtPainter target(painter);
    view.OnDraw(target);
    return painter.end();
}

bool ViewPrinter::ChoosePrinter(const PrintRequest& request, QWidget* parent) {
    if (!request.printerName.empty()) {
        const QString name = Q(request.printerName);
        if (EndsWithPdf(name)) {
            m_printer.setOutputFormat(QPrinter::PdfFormat);
            m_printer.setOutputFileName(name);
            return true;
        }
        const QPrinterInfo info = QPrinterInfo::printerInfo(name);
        if (info.isNull()) return OfferPdf(request, StrFormat(kNoSuchPrinter, request.printerName.c_str()));
        m_printer.setOutputFormat(QPrinter::NativeFormat);
        m_printer.setPrinterName(name);
        return true;
    }
    // Without the system's printing Qt's printer starts out as a PDF printer
    // with no file: only a file chosen earlier is a target.
    const bool pdfChosen = m_printer.outputFormat() == QPrinter::PdfFormat && !m_printer.outputFileName().isEmpty();
    const bool haveTarget = pdfChosen || !QPrinterInfo::availablePrinters().isEmpty();
    // Printing at once needs a printer or a file chosen before.
    if (request.job == PrintJob::PrintDirect && haveTarget) return true;
    if (m_answer) {
        const std::string path = m_answer(request);
        if (path.empty()) return false;
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        m_printer.setOutputFileName(Q(path));
        return true;
    }
    // Without any printer the print dialog would offer nothing to print on.
    if (!haveTarget) return OfferPdf(request, kNoPrinter);
    QPrintDialog dialog(&m_printer, parent);
    dialog.setObjectName(QStringLiteral("printDialog"));
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    return dialog.exec() == QDialog::Accepted;
}

bool ViewPrinter::OfferPdf(const PrintRequest& request, const std::string& reason) {
    if (AfxMessageBox(reason, MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
    FileDialogRequest file;
    file.open = false;
    file.title = kPdfFileTitle;
    file.defaultExtension = "pdf";
    file.filter = "PDF 文件 (*.pdf)|*.pdf||";
    file.initialName = PdfNameFor(request.documentName);
    file.overwritePrompt = true;
    if (!Host().FileDialog(file) || file.chosenPath.empty()) return false;
    m_printer.setOutputFormat(QPrinter::PdfFormat);
    m_printer.setOutputFileName(Q(file.chosenPath));
    return true;
}

bool ViewPrinter::Print(View& view, const PrintRequest& request, QWidget* parent) {
    m_printer.setDocName(Q(request.documentName));
    if (request.job == PrintJob::Preview) {
        QPrintPreviewDialog preview(&m_printer, parent);
        preview.setObjectName(QStringLiteral("printPreview"));
        // The window says what it is; the page shows the document.
        preview.setWindowTitle(QStringLiteral("打印预览"));
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                         [&view](QPrinter* printer) { RenderPage(view, *printer); });
        // The preview's own print button prints through the same page.
        const bool printed = preview.exec() == QDialog::Accepted;
        ModalLoops::Check();
        return printed;
    }
    if (!ChoosePrinter(request, parent)) return false;
    if (!RenderPage(view, m_printer)) {
        const std::string target = m_printer.outputFormat() == QPrinter::PdfFormat
                                       ? m_printer.outputFileName().toStdString()
                                       : m_printer.printerName().toStdString();
        AfxMessageBox(StrFormat(kPrintFailedMessage, target.c_str()));
        return false;
    }
    return true;
}

bool ViewPrinter::Setup(QWidget* parent) {
    QPageSetupDialog dialog(&m_printer, parent);
    dialog.setObjectName(QStringLiteral("pageSetupDialog"));
    const bool accepted = dialog.exec() == QDialog::Accepted;
    ModalLoops::Check();
    return accepted;
}

}  // namespace platform::qtui
