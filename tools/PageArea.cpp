/*
 * Takes a page's size and pane rectangles from a live layout or from an attribute tree, writes
 * them back to such a tree and draws them as a thumbnail. Load and Save walk the same structure:
 * Version on the element itself, Size and PaneNo on its Param child, then a Rect on each indexed
 * Pane child. A change to what one of them handles therefore needs the same change in the other.
 */
#include "tools/PageArea.h"

#include "outside/muUtil/AttrSetException.h"
#include "outside/muUtil/AttrSetHelper.h"
#include "pages/layout/AttrSetPtr.h"
#include "pages/layout/PageLayout.h"
#include "panes/PaneItem.h"
#include "platform/mfc.h"

namespace {
const int kBar = 2;
const int kBorder = 1;
const int kMinSize = 1;
} // namespace

CPageArea::CPageArea()
{
    SetBar(kBar);
    SetBorder(kBorder);
    SetMinSize(kMinSize);
}

void CPageArea::FromPageLayout(CPageLayout* pLayout)
{
    if (pLayout == NULL) {
        Clear();
        return;
    }
    m_size = pLayout->GetSize();
    // The loop below runs to m_nPaneCount, so the count is set first, capped at the limit Load
    // also applies.
    SetPaneCount(std::min(pLayout->GetPaneNo(), MUUI_MAX_PANES));
    for (int i = 0; i < m_nPaneCount; i++) {
        if (CPaneItem* pItem = pLayout->GetActiveItem(i))
            m_rcPane[i] = pItem->GetRect();
    }
}

void CPageArea::SetSinglePane(int cx, int cy)
{
    InitSingle(cx, cy);
}

BOOL CPageArea::Load(IAttrSet* pLayout)
{
    Clear();
    if (pLayout == NULL)
        return FALSE;
    try {
        int nVersion = 0;
        CAttrSetHelper(pLayout).GetAttr("Version", nVersion);
        if (nVersion != PAGEAREA_VERSION)
            return FALSE;
        CAttrSetPtr pParam(pLayout->GetChild("Param"));
        if (!pParam)
            return FALSE;
        CSize size;
        int nPaneNo = 0;
        CAttrSetHelper param(pParam.get());
        param.GetAttr("Size", size);
        param.GetAttr("PaneNo", nPaneNo);
        // The count is checked here because it bounds the loop that indexes m_rcPane.
        if (size.cx <= 0 || size.cy <= 0 || nPaneNo < 1 || nPaneNo > MUUI_MAX_PANES)
            return FALSE;
        for (int i = 0; i < nPaneNo; i++) {
            CAttrSetPtr pPane = GetIndexedChild(pLayout, "Pane", i);
            if (!pPane)
                return FALSE;
            CAttrSetHelper(pPane.get()).GetAttr("Rect", m_rcPane[i]);
            if (m_rcPane[i].IsRectEmpty())
                return FALSE;
        }
        // Size and count are taken over only after every pane has passed, so a refusal leaves them
        // as Clear set them.
        m_size = size;
        m_nPaneCount = nPaneNo;
    } catch (CAttrSetException* e) {
        e->Delete();
        Clear();
        return FALSE;
    }
    return TRUE;
}

BOOL CPageArea::Save(IAttrSet* pLayout) const
{
    if (pLayout == NULL)
        return FALSE;
    try {
        CAttrSetHelper(pLayout).SetAttr("Version", PAGEAREA_VERSION);
        CAttrSetPtr pParam(pLayout->GetChild("Param"));
        if (!pParam)
            return FALSE;
        CAttrSetHelper param(pParam.get());
        param.SetAttr("Size", m_size);
        param.SetAttr("PaneNo", m_nPaneCount);
        // The param helper was built on the pointer released here, so it is not used past this
        // point.
        pParam.reset();
        for (int i = 0; i < m_nPaneCount; i++) {
            CAttrSetPtr pPane = GetIndexedChild(pLayout, "Pane", i);
            if (!pPane)
                return FALSE;
            CAttrSetHelper(pPane.get()).SetAttr("Rect", m_rcPane[i]);
        }
    } catch (CAttrSetException* e) {
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

BOOL CPageArea::DrawPreview(CDC* pDC, CRect rect) const
{
    pDC->FillSolidRect(rect, RGB(255, 255, 255));
    CPen pen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
    CPen* pOldPen = pDC->SelectObject(&pen);
    double dRight = 0;
    double dBottom = 0;
    for (int i = 0; i < m_nPaneCount; i++) {
        dRight = std::max(dRight, static_cast<double>(m_rcPane[i].right));
        dBottom = std::max(dBottom, static_cast<double>(m_rcPane[i].bottom));
    }
    // An area without extent or an empty target would make a scale zero or divide by zero; only
    // the white background is drawn then.
    if (dRight <= 0 || dBottom <= 0 || rect.Width() <= 0 || rect.Height() <= 0) {
        pDC->SelectObject(pOldPen);
        return TRUE;
    }
    // Page units per pixel: panes reaching 800 drawn into 200 pixels give 4, so an edge at 400
    // lands 100 pixels from rect.left.
    const double sx = dRight / rect.Width();
    const double sy = dBottom / rect.Height();
    auto x = [&](int v) { return static_cast<int>(v / sx) + rect.left; };
    auto y = [&](int v) { return static_cast<int>(v / sy) + rect.top; };
    for (int i = 0; i < m_nPaneCount; i++) {
        const CRect& rc = m_rcPane[i];
        // The outermost edge equals dRight exactly, since dRight was copied from one of these
        // integers. With a bar of 2 and a border of 1, an inner edge at 400 is drawn at 402 and
        // the outer one at 800 at 799, before scaling.
        const int nRight = rc.right == dRight ? rc.right - m_nBorder : rc.right + m_nBar;
        const int nBottom = rc.bottom == dBottom ? rc.bottom - m_nBorder : rc.bottom + m_nBar;
        pDC->MoveTo(x(nRight), y(rc.top));
        pDC->LineTo(x(rc.left), y(rc.top));
        pDC->LineTo(x(rc.left), y(nBottom));
        pDC->LineTo(x(nRight), y(nBottom));
        pDC->LineTo(x(nRight), y(rc.top));
    }
    pDC->SelectObject(pOldPen);
    return TRUE;
}
