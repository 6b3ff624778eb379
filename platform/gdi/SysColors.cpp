#include "platform/gdi/SysColors.h"

#include "platform/gdi/GdiBrush.h"

#include <mutex>

namespace {

const int kCount = COLOR_MENUBAR + 1;

struct SysColorTable {
    std::mutex lock;
    COLORREF colors[kCount] = {
        RGB(200, 200, 200), RGB(0, 0, 0), RGB(153, 180, 209), RGB(191, 205, 219), RGB(240, 240, 240),
        RGB(255, 255, 255), RGB(100, 100, 100), RGB(0, 0, 0), RGB(0, 0, 0), RGB(0, 0, 0),
        RGB(180, 180, 180), RGB(244, 247, 252), RGB(171, 171, 171), RGB(0, 120, 215), RGB(255, 255, 255),
        RGB(240, 240, 240), RGB(160, 160, 160), RGB(109, 109, 109), RGB(0, 0, 0), RGB(0, 0, 0),
        RGB(255, 255, 255), RGB(105, 105, 105), RGB(227, 227, 227), RGB(0, 0, 0), RGB(255, 255, 225),
        RGB(0, 0, 0), RGB(0, 102, 204), RGB(185, 209, 234), RGB(215, 228, 242), RGB(0, 120, 215),
        RGB(240, 240, 240)};
    std::shared_ptr<CGdiBrush> brushes[kCount];
    HBRUSH handles[kCount] = {};
};

SysColorTable& Table()
{
    static auto* table = new SysColorTable;
    return *table;
}

bool Known(int index)
{
    return index >= 0 && index < kCount && index != 25;
}

} // namespace

DWORD GetSysColor(int index)
{
    if (!Known(index))
        return 0;
    SysColorTable& table = Table();
    std::lock_guard<std::mutex> guard(table.lock);
    return table.colors[index];
}

HBRUSH GetSysColorBrush(int index)
{
    if (!Known(index))
        return nullptr;
    SysColorTable& table = Table();
    std::lock_guard<std::mutex> guard(table.lock);
    if (!table.handles[index]) {
        table.brushes[index] = std::make_shared<CGdiBrush>();
        table.brushes[index]->m_color = table.colors[index];
        table.handles[index] = static_cast<HBRUSH>(ZulAddGdiObject(table.brushes[index], true));
    }
    return table.handles[index];
}

BOOL SetSysColors(int count, const INT* elements, const COLORREF* values)
{
    if (count < 0 || (count > 0 && (!elements || !values)))
        return FALSE;
    SysColorTable& table = Table();
    std::lock_guard<std::mutex> guard(table.lock);
    for (int i = 0; i < count; ++i) {
        if (!Known(elements[i]))
            continue;
        table.colors[elements[i]] = values[i] & 0xFFFFFF;
        if (table.brushes[elements[i]])
            table.brushes[elements[i]]->m_color = values[i] & 0xFFFFFF;
    }
    return TRUE;
}
