/*
 * Turns the current tabs of the page's two tab containers into text and back. LoadTabSelections
 * takes the text from the current history record and fills m_mapTabSel, which ApplyLayout reads
 * when it shows the containers.
 */
#include "panes/tick/HKPageWnd.h"

#include "charts/TabContainerWnd.h"
#include "frame/MainFrame.h"
#include "pages/document/NavHistory.h"
#include "pages/document/NavRecord.h"
#include "pages/document/muDoc.h"

#include <cstdlib>

// Were the slots 4 and 5, on tabs 1 and 3, the text would be "2;4,1#5,3#". The count covers only
// containers with a window.
CString CHKPageWnd::BuildTabSelections()
{
    int nCount = 0;
    CString strEntries;
    for (int nSlot : {HK_PAGE_UPPER_TABS, HK_PAGE_LOWER_TABS}) {
        auto* pTabs = dynamic_cast<CTabContainerWnd*>(GetChild(nSlot));
        if (pTabs == NULL || !::IsWindow(pTabs->GetSafeHwnd()))
            continue;
        ++nCount;
        CString strEntry;
        strEntry.Format("%d%s%d", nSlot, ",", pTabs->GetCurrentTab());
        strEntries += strEntry + "#";
    }
    CString strText;
    strText.Format("%d%s", nCount, ";");
    return strText + strEntries;
}

BOOL CHKPageWnd::ParseTabSelections(const CString& strText)
{
    if (strText.IsEmpty())
        return FALSE;
    // Cleared before the text is checked, so malformed text leaves only the entries read so far.
    // Empty text returns earlier and keeps the old selections.
    m_mapTabSel.clear();
    const int nSemicolon = strText.Find(';');
    if (nSemicolon < 0)
        return FALSE;
    const int nCount = atoi(strText.Left(nSemicolon));
    CString strRest = strText.Mid(nSemicolon + 1);
    for (int nRead = 0; nRead < nCount; ++nRead) {
        // Each entry needs its closing '#', the last one included.
        const int nHash = strRest.Find('#');
        if (nHash < 0)
            return FALSE;
        const CString strEntry = strRest.Left(nHash);
        const int nComma = strEntry.Find(',');
        if (nComma < 0)
            return FALSE;
        m_mapTabSel[atoi(strEntry.Left(nComma))] = atoi(strEntry.Mid(nComma + 1));
        strRest = strRest.Mid(nHash + 1);
    }
    return TRUE;
}

void CHKPageWnd::LoadTabSelections()
{
    CMainFrame* pMain = GetMainFrameOf(this);
    CmuDoc* pDoc = pMain != NULL ? pMain->GetActivePageDocument() : NULL;
    if (pDoc == NULL)
        return;
    CNavRecord* pRecord = pDoc->GetNavHistory().GetCurrent();
    ParseTabSelections(pRecord != NULL ? pRecord->GetUrl().GetExtra() : CString());
}
