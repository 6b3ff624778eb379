/*
 * Owns the tab items and tracks the selected, highlighted and first shown one, while the paint
 * manager does the layout. Changes to the list or the scroll position go through OnItemsChanged,
 * which renumbers the items, limits m_nFirstShown and then calls Reposition and RedrawControl.
 * Methods that read m_nIndex rely on list changes ending there. m_pSelected and m_pHighlighted are
 * plain pointers into m_items and must be updated with each removal.
 */
#include "platform/kit/XTPTabManager.h"

#include <algorithm>

CXTPTabManager::CXTPTabManager()
    : m_pSelected(nullptr),
      m_pHighlighted(nullptr),
      m_pPaintManager(std::make_unique<CXTPTabPaintManager>()),
      m_nFirstShown(0)
{
    // Each button is stored at the index equal to its id, which FindNavigateButton relies on.
    m_navigateButtons[xtpTabNavigateButtonLeft] = std::make_unique<CXTPTabManagerNavigateButton>(
        this, xtpTabNavigateButtonLeft, xtpTabNavigateButtonAutomatic);
    m_navigateButtons[xtpTabNavigateButtonRight] = std::make_unique<CXTPTabManagerNavigateButton>(
        this, xtpTabNavigateButtonRight, xtpTabNavigateButtonAutomatic);
    m_navigateButtons[xtpTabNavigateButtonClose] = std::make_unique<CXTPTabManagerNavigateButton>(
        this, xtpTabNavigateButtonClose, xtpTabNavigateButtonNone);
    m_pPaintManager->m_pOwner = this;
}

CXTPTabManager::~CXTPTabManager()
{
    m_pPaintManager->m_pOwner = nullptr;
}

// Takes ownership of pItem. The first item of an empty list is selected directly and not through
// SetSelectedItem, so a tab control sends its owner nothing for it.
CXTPTabManagerItem* CXTPTabManager::AddItem(int nItem, CXTPTabManagerItem* pItem)
{
    if (pItem == nullptr)
        pItem = new CXTPTabManagerItem;
    if (nItem < 0 || nItem > GetItemCount())
        nItem = GetItemCount();
    pItem->m_pTabManager = this;
    m_items.insert(m_items.begin() + nItem, std::unique_ptr<CXTPTabManagerItem>(pItem));
    if (m_pSelected == nullptr && m_items.size() == 1)
        m_pSelected = pItem;
    OnItemsChanged();
    return pItem;
}

void CXTPTabManager::DeleteItem(int nItem)
{
    if (nItem < 0 || nItem >= GetItemCount())
        return;
    // Held here until the method returns, so the item is still alive while the pointers to it are
    // replaced and the layout runs.
    std::unique_ptr<CXTPTabManagerItem> pGone = std::move(m_items[static_cast<size_t>(nItem)]);
    m_items.erase(m_items.begin() + nItem);
    if (m_pHighlighted == pGone.get())
        m_pHighlighted = nullptr;
    // The item that moves into the gap is selected, or else the new last one: deleting index 2 of
    // 3 gives min(2, 1) = 1, and deleting index 0 gives the former index 1.
    if (m_pSelected == pGone.get())
        m_pSelected = m_items.empty() ? nullptr : m_items[static_cast<size_t>(std::min(nItem, GetItemCount() - 1))].get();
    pGone->m_pTabManager = nullptr;
    pGone->m_nIndex = -1;
    OnItemsChanged();
}

void CXTPTabManager::DeleteAllItems()
{
    m_items.clear();
    m_pSelected = nullptr;
    m_pHighlighted = nullptr;
    OnItemsChanged();
}

CXTPTabManagerItem* CXTPTabManager::GetItem(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetItemCount() ? m_items[static_cast<size_t>(nIndex)].get() : nullptr;
}

void CXTPTabManager::SetSelectedItem(CXTPTabManagerItem* pItem)
{
    if (pItem != nullptr && IndexOf(pItem) < 0)
        return;
    m_pSelected = pItem;
    // EnsureVisible compares item rectangles, so they are laid out first.
    Reposition();
    EnsureVisible(pItem);
    RedrawControl();
}

void CXTPTabManager::EnsureVisible(CXTPTabManagerItem* pItem)
{
    if (pItem == nullptr || IndexOf(pItem) < 0)
        return;
    if (pItem->m_nIndex < m_nFirstShown) {
        m_nFirstShown = pItem->m_nIndex;
        Reposition();
    }
    const bool bHorizontal = GetPaintManager()->IsHorizontal();
    auto end = [bHorizontal](const CRect& rc) { return bHorizontal ? rc.right : rc.bottom; };
    // Scrolls on one tab at a time, with a new layout each step, until the item ends inside the
    // area or is itself the first shown. If it ends at 260, the area at 200, and the first tab
    // takes 80, one step brings it to 180.
    while (m_nFirstShown < pItem->m_nIndex && end(pItem->m_rcItem) > end(m_rcItems)) {
        ++m_nFirstShown;
        Reposition();
    }
}

int CXTPTabManager::GetCurSel() const
{
    return m_pSelected != nullptr ? m_pSelected->m_nIndex : -1;
}

void CXTPTabManager::SetCurSel(int nIndex)
{
    // An index out of range gives a null item and so clears the selection.
    SetSelectedItem(GetItem(nIndex));
}

CXTPTabManagerItem* CXTPTabManager::HitTest(CPoint point) const
{
    if (!m_rcItems.PtInRect(point))
        return nullptr;
    for (const auto& pItem : m_items)
        if (pItem->m_rcItem.PtInRect(point))
            return pItem.get();
    return nullptr;
}

CXTPTabManagerNavigateButton* CXTPTabManager::FindNavigateButton(UINT nID) const
{
    return nID < m_navigateButtons.size() ? m_navigateButtons[nID].get() : nullptr;
}

CXTPTabManagerNavigateButton* CXTPTabManager::HitTestNavigateButton(CPoint point) const
{
    for (const auto& pButton : m_navigateButtons)
        if (pButton->IsVisible() && pButton->GetRect().PtInRect(point))
            return pButton.get();
    return nullptr;
}

void CXTPTabManager::OnItemsChanged()
{
    for (size_t i = 0; i < m_items.size(); ++i)
        m_items[i]->m_nIndex = static_cast<int>(i);
    // With 3 items the range is 0 to 2, with none it is just 0. This also keeps the scroll buttons
    // from stepping past either end.
    m_nFirstShown = std::clamp(m_nFirstShown, 0, std::max(GetItemCount() - 1, 0));
    Reposition();
    RedrawControl();
}

void CXTPTabManager::AdjustLayout(CDC* pDC, CRect rcControl)
{
    GetPaintManager()->RepositionTabControl(this, pDC, rcControl);
}

void CXTPTabManager::SetHighlightedItem(CXTPTabManagerItem* pItem)
{
    if (pItem == m_pHighlighted)
        return;
    m_pHighlighted = pItem;
    RedrawControl();
}

void CXTPTabManager::OnNavigateButtonClick(CXTPTabManagerNavigateButton* pButton)
{
    if (!pButton->IsEnabled())
        return;
    switch (pButton->GetID()) {
    case xtpTabNavigateButtonLeft:
        --m_nFirstShown;
        OnItemsChanged();
        break;
    case xtpTabNavigateButtonRight:
        ++m_nFirstShown;
        OnItemsChanged();
        break;
    case xtpTabNavigateButtonClose:
        if (m_pSelected != nullptr)
            DeleteItem(m_pSelected->m_nIndex);
        break;
    default:
        break;
    }
}

// Compares addresses and does not read pItem, so a pointer to an item already deleted can be
// checked as well.
int CXTPTabManager::IndexOf(const CXTPTabManagerItem* pItem) const
{
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].get() == pItem)
            return static_cast<int>(i);
    return -1;
}
