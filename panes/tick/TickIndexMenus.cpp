/*
 * Gives the stock-index and industry strips their item menus and their reaction to a new symbol. A
 * click on the strip's button opens a popup built from the group, filtered and related keys; the
 * chosen command ID goes through SelectItem into m_nCurrent, which the next paint draws. Both
 * classes use the base's menu code and differ in the test for an empty strip and in the text a
 * group name starts from.
 */
#include "panes/tick/TickIndexWnd.h"

#include "frame/MainFrame.h"
#include "outside/muStock/StockKey.h"
#include "platform/kit/XTPCommandBars.h"
#include "quotedata/StockList.h"

IMPLEMENT_DYNCREATE(CTickStockIndexWnd, CTickIndexWnd)
IMPLEMENT_DYNCREATE(CTickIndustryWnd, CTickIndexWnd)

BEGIN_MESSAGE_MAP(CTickStockIndexWnd, CTickIndexWnd)
    ON_COMMAND(TICK_INDEX_BUTTON_ID, OnItemMenu)
    ON_COMMAND_RANGE(TICK_INDEX_FIRST_ITEM, TICK_INDEX_LAST_ITEM, OnSelectItem)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CTickIndustryWnd, CTickIndexWnd)
    ON_COMMAND(TICK_INDEX_BUTTON_ID, OnItemMenu)
    ON_COMMAND_RANGE(TICK_INDEX_FIRST_ITEM, TICK_INDEX_LAST_ITEM, OnSelectItem)
END_MESSAGE_MAP()

namespace {

constexpr int kNameField = 2;

} // namespace

// Entries are appended in GetItemKey's order, so a command ID less TICK_INDEX_FIRST_ITEM is the
// item number. With 4 group, 3 filtered and 5 related keys the IDs run 11001 to 11004, 11005 to
// 11007 and 11008 to 11012.
void CTickIndexWnd::ShowItemMenu(BOOL bFilteredAlone, const char* pszFirstName)
{
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return;
    const BOOL bEmpty = bFilteredAlone ? m_pGroup == NULL && m_pRelated == NULL
                                       : m_nGroupCount == 0 && m_nRelatedCount == 0 && m_filtered.GetSize() == 0;
    if (bEmpty)
        return;
    UINT nID = TICK_INDEX_FIRST_ITEM;
    auto append = [&](CStockKey* pKey, const char* pszStart) {
        if (pKey == NULL)
            return FALSE;
        CString strName = pszStart;
        pKey->GetFieldString(kNameField, strName);
        menu.AppendMenu(MF_STRING, nID++, strName);
        return TRUE;
    };
    for (int i = 0; i < m_nGroupCount; ++i) {
        if (!append(m_pGroup->GetStockKey(i), pszFirstName))
            return;
    }
    for (INT_PTR j = 0; j < m_filtered.GetSize(); ++j) {
        if (!append(static_cast<CStockKey*>(m_filtered[j]), "--"))
            return;
    }
    for (int k = 0; k < m_nRelatedCount; ++k) {
        if (!append(m_pRelated->GetStockKey(k), "--"))
            return;
    }
    // An item past the end, such as 19 when there are 12, checks the first entry; GetItemKey
    // likewise makes item 0 current.
    const UINT nChecked = m_nCurrent < GetItemCount() ? TICK_INDEX_FIRST_ITEM + static_cast<UINT>(m_nCurrent)
                                                      : TICK_INDEX_FIRST_ITEM;
    menu.CheckMenuItem(nChecked, MF_BYCOMMAND | MF_CHECKED);
    CPoint point = m_rcButton.TopLeft();
    ClientToScreen(&point);
    CXTPCommandBars::TrackPopupMenu(&menu, TPM_RIGHTBUTTON, point.x, point.y, this);
    InvalidateRect(&m_rcButton, TRUE);
}

void CTickIndexWnd::ShowLeavingRelated()
{
    // The rebuild must come first: after FreeLists the counts are 0, and the test below would take
    // any item for a related one.
    CTickIndexWnd::OnWindowStatus(TRUE);
    // The related symbols are the old symbol's.
    if (m_nCurrent >= m_nGroupCount + m_nFilteredCount)
        m_nCurrent = TICK_INDEX_RELATED_START;
}

void CTickStockIndexWnd::OnSymbolChange()
{
    ShowLeavingRelated();
}

void CTickStockIndexWnd::OnItemMenu()
{
    ShowItemMenu(TRUE, "");
}

void CTickStockIndexWnd::OnSelectItem(UINT nID)
{
    SelectItem(nID);
}

void CTickIndustryWnd::OnSymbolChange()
{
    ShowLeavingRelated();
}

void CTickIndustryWnd::OnItemMenu()
{
    ShowItemMenu(FALSE, "--");
}

void CTickIndustryWnd::OnSelectItem(UINT nID)
{
    SelectItem(nID);
}
