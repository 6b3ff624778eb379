#include "outside/ZNProxy/ZNNotifier.h"

#include "platform/user/Messages.h"

void CZNNotifier::SetWindow(HWND hWnd)
{
    m_hWnd = hWnd;
    if (hWnd == nullptr)
        m_table.RemoveAll();
}

void CZNNotifier::Post(int nKind, const void* pRecord, int nLength)
{
    if (m_hWnd == nullptr)
        return;
    const LPARAM handle = m_table.Add(nKind, pRecord, nLength, m_clock.Now());
    if (!PostMessage(m_hWnd, ZN_WM_NOTIFY, nKind, handle))
        m_table.Drop(handle);
}

void CZNNotifier::PostSymbol(int nKind, const ZNSymbolNotify& update)
{
    LPARAM handle = 0;
    if (m_table.Merge(nKind, update, m_clock.Now(), &handle) && !PostMessage(m_hWnd, ZN_WM_NOTIFY, nKind, handle))
        m_table.Drop(handle);
}
