#include "platform/test/desktop/StalePixels.h"

#include "platform/test/desktop/Artifacts.h"
#include "platform/user/Paint.h"
#include "platform/user/Window.h"
#include "platform/user/WindowRecord.h"
#include "platform/user/WindowTable.h"

#include <QImage>
#include <QRect>

namespace {

// No window paints in this colour; what keeps it after a redraw is painted by none.
constexpr QRgb kUnpainted = 0xFFFF00FF;

// HWND's pixels, frame included, from its top-level window's image; with
// CLEAR that whole image is then filled with the unpainted colour.
QImage WindowPixels(HWND hwnd, bool clear)
{
    auto record = ZulFindWindowRecord(hwnd);
    if (record == nullptr)
        return QImage();
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    QImage* image = record->TopLevel()->m_image.get();
    if (image == nullptr)
        return QImage();
    POINT origin = record->ImageOrigin();
    QImage pixels = image->copy(origin.x, origin.y, record->m_rcWindow.right - record->m_rcWindow.left,
        record->m_rcWindow.bottom - record->m_rcWindow.top);
    if (clear)
        image->fill(kUnpainted);
    return pixels;
}

} // namespace

namespace zultest {

std::string StalePixels(HWND hwnd, const std::string& name)
{
    const QImage before = WindowPixels(hwnd, true);
    RedrawWindow(GetAncestor(hwnd, GA_ROOT), nullptr, nullptr,
        RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    const QImage drawn = WindowPixels(hwnd, false);
    if (before.size() != drawn.size())
        return "the window's size changed while it was drawn";
    QRect differ;
    for (int y = 0; y < before.height(); ++y) {
        const QRgb* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const QRgb* b = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        for (int x = 0; x < before.width(); ++x)
            if (a[x] != b[x] || b[x] == kUnpainted)
                differ |= QRect(x, y, 1, 1);
    }
    if (differ.isEmpty())
        return std::string();
    before.save(QString::fromStdString(ArtifactFile(name + "-stale.png")), "PNG");
    drawn.save(QString::fromStdString(ArtifactFile(name + "-drawn.png")), "PNG");
    return "stale or unpainted pixels in (" + std::to_string(differ.left()) + ", " + std::to_string(differ.top())
        + ")-(" + std::to_string(differ.right() + 1) + ", " + std::to_string(differ.bottom() + 1) + ")";
}

} // namespace zultest
