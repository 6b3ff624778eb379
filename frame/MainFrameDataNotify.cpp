/*
 * Reacts to data notices from the feed and keeps small text values for each child page.
 * OnDataNotify refreshes the colours, menus or symbol lists a notice affects and then passes the
 * same notice to the tool bars. The page value methods share one string map, whose keys begin with
 * the active child's id, so the same name can hold a different value on each page.
 */
#include "frame/MainFrame.h"

#include "base/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "pages/ZULXML.h"
#include "platform/kit/XTPCommandBars.h"
#include "quotedata/StockMgr.h"

#include <cstring>

namespace {
const int kInfoDataKind = 11;
const int kConfigKind = 12;
const int kConfigKind2 = 16;
const int kGroupTypeKind = 13;
const int kGroupKind = 14;
const short kColorInfoType = 6;
// A kind-14 record: the group type, then the group's id in up to 64 bytes.
const size_t kGroupIDSize = 64;

short TypeOf(LPARAM lParam)
{
    short nType = 0;
    // Copied byte by byte, so the record need not be aligned for a short. Callers must rule out a
    // zero lParam first.
    std::memcpy(&nType, reinterpret_cast<const void*>(lParam), sizeof(nType));
    return nType;
}
}

LRESULT CMainFrame::OnDataNotify(WPARAM wParam, LPARAM lParam)
{
    const int nKind = static_cast<int>(wParam);
    if (nKind == kInfoDataKind && lParam != 0 && TypeOf(lParam) == kColorInfoType && m_pColorSet != NULL
        && !m_pColorSet->HasListIds()) {
        CStockKey::SetInfoData(kColorInfoType);
        m_pColorSet->SelectStyle(m_pColorSet->GetStyle());
    } else if (nKind == kConfigKind || nKind == kConfigKind2) {
        if (CZULXML* pXml = GetZULXML())
            pXml->Reload();
        RebuildMenus();
    } else if ((nKind == kGroupTypeKind || nKind == kGroupKind) && lParam != 0) {
        const short nType = TypeOf(lParam);
        if (nType == 1 || nType == 3) {
            ReloadBarSymbolLists();
            if (nKind == kGroupKind) {
                const char* pszID = reinterpret_cast<const char*>(lParam) + sizeof(short);
                // An id that fills all 64 bytes has no terminator, so the length is capped instead
                // of reading on.
                const CString strID(pszID, static_cast<int>(strnlen(pszID, kGroupIDSize)));
                if (!strID.IsEmpty() && IsMenuGroup(nType, strID))
                    RebuildMenus();
            }
        }
    }
    // Every kind of notice reaches the bars, including those not handled above. It is sent, not
    // posted, so the record lParam points to is still there while they read it.
    if (m_pCommandBars != NULL)
        for (int i = 0; i < m_pCommandBars->GetCount(); ++i) {
            CXTPToolBar* pBar = m_pCommandBars->GetAt(i);
            if (pBar != NULL && pBar->GetSafeHwnd() != NULL)
                ::SendMessage(pBar->GetSafeHwnd(), WM_ZUL_QUOTEDATA, wParam, lParam);
        }
    return 0;
}

namespace {
CString PageValueKey(int nChildID, char chKind, LPCTSTR pszKey)
{
    CString strKey;
    // Child 3 with kind 's' and index 5 gives "3_s_5".
    strKey.Format("%d_%c_%s", nChildID, chKind, pszKey != NULL ? pszKey : "");
    return strKey;
}

CString IndexText(int nIndex)
{
    CString strIndex;
    strIndex.Format("%d", nIndex);
    return strIndex;
}
}

void CMainFrame::SetPageValue(int nIndex, const CString& str) { SetPageValueByKey('s', IndexText(nIndex), str); }

void CMainFrame::GetPageValue(int nIndex, CString& str) { GetPageValueByKey('s', IndexText(nIndex), str); }

void CMainFrame::SetPageValueByKey(char chKind, LPCTSTR pszKey, const CString& str)
{
    m_mapWndText.SetAt(PageValueKey(GetActiveChildID(), chKind, pszKey), str);
}

void CMainFrame::GetPageValueByKey(char chKind, LPCTSTR pszKey, CString& str)
{
    // A value never set for this page reads as empty, not as whatever the caller's string held.
    if (!m_mapWndText.Lookup(PageValueKey(GetActiveChildID(), chKind, pszKey), str))
        str.Empty();
}
