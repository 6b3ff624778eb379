// Rows of a resizable window's child controls, each aligned left, centre or
// right, shown or hidden, and stretched between a minimum and a maximum
// width; laid out row by row from the top on every resize. Also the
// text-and-number key the report panes find their records by.
#pragma once

#include "platform/mfc.h"

#include <climits>
#include <vector>

class CControlRowItem {
public:
    enum Alignment { ALIGN_LEFT = 0, ALIGN_CENTER = 1, ALIGN_RIGHT = 2 };
    struct Desc {
        int nID;
        bool bVisible;
        bool bEnabled;
        int nAlignment;
        int nMinWidth;
        int nMaxWidth;
    };

    CControlRowItem() = default;
    // The control's rectangle taken from the window, both limits its width.
    CControlRowItem(CWnd* pParent, int nID, bool bVisible, bool bEnabled, int nAlignment);
    // An empty rectangle is taken from the control.
    CControlRowItem(CWnd* pParent, const Desc& desc, const CRect& rect);

    bool operator==(const CControlRowItem& other) const { return m_nID == other.m_nID; }

    int GetID() const { return m_nID; }
    bool IsVisible() const { return m_bVisible; }
    void SetVisible(bool bVisible) { m_bVisible = bVisible; }
    bool IsEnabled() const { return m_bEnabled; }
    void SetEnabled(bool bEnabled) { m_bEnabled = bEnabled; }
    const CRect& GetRect() const { return m_rect; }
    // The width held between the limits.
    void SetRect(const CRect& rect);
    int GetAlignment() const { return m_nAlignment; }
    void SetAlignment(int nAlignment) { m_nAlignment = nAlignment; }
    int GetMinWidth() const { return m_nMinWidth; }
    void SetMinWidth(int nWidth);
    int GetMaxWidth() const { return m_nMaxWidth; }
    void SetMaxWidth(int nWidth);

private:
    void Capture(CWnd* pParent);

    int m_nID = 0;
    bool m_bVisible = false;
    bool m_bEnabled = false;
    CRect m_rect;
    int m_nAlignment = ALIGN_LEFT;
    int m_nMinWidth = 0;
    int m_nMaxWidth = INT_MAX;
};

class CControlRow {
public:
    std::vector<CControlRowItem> m_items;

    int GetMaxGap() const { return m_nMaxGap; }
    void SetMaxGap(int nGap) { m_nMaxGap = nGap; }
    int GetMargin() const { return m_nMargin; }
    void SetMargin(int nMargin) { m_nMargin = nMargin; }
    int CountVisible() const;
    CSize CalcPreferredSize(CWnd* pParent) const;
    int CalcGap(const CRect& rect, CWnd* pParent) const;
    // Moves the controls; the row's height. A row too narrow for its
    // controls at their minimum widths moves nothing.
    int Layout(const CRect& rect, CWnd* pParent);

private:
    int m_nMaxGap = 5;
    int m_nMargin = 1;
};

class CControlRowLayout {
public:
    std::vector<CControlRow> m_rows;

    // A default item and FALSE when no row holds the id.
    BOOL FindItem(CControlRowItem& item, int nID) const;
    // Every item of the id, in every row, becomes a copy of ITEM.
    void UpdateItem(const CControlRowItem& item);
};

class CTextIdKey {
public:
    CTextIdKey(const char* pszText, int nID) : m_strText(pszText != nullptr ? pszText : ""), m_nID(nID) {}
    // A record of an int and the text after it.
    BOOL Matches(const void* pRecord) const;

private:
    CString m_strText;
    int m_nID;
};
