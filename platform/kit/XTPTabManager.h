// The tabs of a tab control apart from its window: the items, which one is
// selected and which one the mouse is over, the navigate buttons, and the
// control, header and page rectangles of the last layout, which the paint
// manager computes and draws.
#pragma once

#include "platform/core/Rect.h"
#include "platform/kit/XTPTabManagerItem.h"
#include "platform/kit/XTPTabManagerNavigateButton.h"
#include "platform/kit/XTPTabPaintManager.h"

#include <array>
#include <memory>
#include <vector>

class CDC;

class CXTPTabManager {
public:
    CXTPTabManager();
    virtual ~CXTPTabManager();
    CXTPTabManager(const CXTPTabManager&) = delete;
    CXTPTabManager& operator=(const CXTPTabManager&) = delete;

    // pItem (a plain item when NULL) at nItem, the end when out of range; the
    // manager owns it. The first item of an empty manager is selected.
    CXTPTabManagerItem* AddItem(int nItem, CXTPTabManagerItem* pItem = nullptr);
    // Deleting the selected item selects the one that takes its place.
    void DeleteItem(int nItem);
    void DeleteAllItems();
    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    CXTPTabManagerItem* GetItem(int nIndex) const;

    CXTPTabManagerItem* GetSelectedItem() const { return m_pSelected; }
    // NULL selects no item.
    virtual void SetSelectedItem(CXTPTabManagerItem* pItem);
    // Scrolls the header until the item shows whole, or starts the header.
    void EnsureVisible(CXTPTabManagerItem* pItem);
    int GetCurSel() const;
    void SetCurSel(int nIndex);
    CXTPTabManagerItem* GetHighlightedItem() const { return m_pHighlighted; }

    // The item shown at point, NULL outside the shown tabs.
    CXTPTabManagerItem* HitTest(CPoint point) const;
    CXTPTabManagerNavigateButton* FindNavigateButton(UINT nID) const;
    CXTPTabManagerNavigateButton* HitTestNavigateButton(CPoint point) const;

    // Its own, unless a subclass draws with one it shares.
    virtual CXTPTabPaintManager* GetPaintManager() const { return m_pPaintManager.get(); }

    CRect GetControlRect() const { return m_rcControl; }
    CRect GetHeaderRect() const { return m_rcHeader; }
    // Where the selected item's window lies.
    CRect GetPageRect() const { return m_rcPage; }
    // The first item shown at the header's start; the scroll buttons move it.
    int GetFirstShownItem() const { return m_nFirstShown; }

    // Lays the items out again for the control's current size and redraws.
    virtual void Reposition() = 0;
    virtual void RedrawControl() = 0;

protected:
    friend class CXTPTabManagerItem;
    friend class CXTPTabManagerNavigateButton;
    friend class CXTPTabPaintManager;

    // Items or their captions, windows or the paint settings changed.
    void OnItemsChanged();
    void AdjustLayout(CDC* pDC, CRect rcControl);
    void SetHighlightedItem(CXTPTabManagerItem* pItem);
    virtual void OnNavigateButtonClick(CXTPTabManagerNavigateButton* pButton);
    int IndexOf(const CXTPTabManagerItem* pItem) const;

    std::vector<std::unique_ptr<CXTPTabManagerItem>> m_items;
    CXTPTabManagerItem* m_pSelected;
    CXTPTabManagerItem* m_pHighlighted;
    std::array<std::unique_ptr<CXTPTabManagerNavigateButton>, 3> m_navigateButtons;
    std::unique_ptr<CXTPTabPaintManager> m_pPaintManager;
    CRect m_rcControl;
    CRect m_rcHeader;
    CRect m_rcPage;
    // The part of the header the tabs are shown in, between margins and buttons.
    CRect m_rcItems;
    int m_nFirstShown;
};
