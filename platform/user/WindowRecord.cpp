#include "platform/user/WindowRecord.h"

#include "platform/user/WindowClassTable.h"

#include <QImage>
#include <QRegion>

std::recursive_mutex& ZulWindowMutex()
{
    static std::recursive_mutex mutex;
    return mutex;
}

CWindowRecord::CWindowRecord(HWND hwnd, DWORD threadId)
    : m_hwnd(hwnd), m_threadId(threadId), m_update(std::make_unique<QRegion>())
{
}

CWindowRecord::~CWindowRecord() = default;

CWindowRecord* CWindowRecord::TopLevel()
{
    CWindowRecord* record = this;
    while (record->m_parent != nullptr && !record->m_parent->m_root)
        record = record->m_parent;
    return record;
}

POINT CWindowRecord::ImageOrigin() const
{
    POINT origin = {0, 0};
    const CWindowRecord* record = this;
    while (record->m_parent != nullptr && !record->m_parent->m_root) {
        origin.x += record->m_rcWindow.left + record->m_parent->m_rcClient.left;
        origin.y += record->m_rcWindow.top + record->m_parent->m_rcClient.top;
        record = record->m_parent;
    }
    return origin;
}

RECT CWindowRecord::ScreenRect() const
{
    RECT rect = m_rcWindow;
    for (const CWindowRecord* parent = m_parent; parent != nullptr && !parent->m_root; parent = parent->m_parent) {
        LONG dx = parent->m_rcWindow.left + parent->m_rcClient.left;
        LONG dy = parent->m_rcWindow.top + parent->m_rcClient.top;
        rect.left += dx;
        rect.right += dx;
        rect.top += dy;
        rect.bottom += dy;
    }
    return rect;
}
