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

int Scale(int nValue, int nTo, int nFrom)
{
    return static_cast<int>(static_cast<long long>(nValue) * nTo / nFrom);
}
} // namespace

CPageArea::CPageArea()
{
    SetBar(kBar);
    SetBorder(kBorder);
    SetMinSize(kMinSize);
}

void CPageArea::LoadFromLayout(CPageLayout* pLayout)
{
    Clear();
    if (pLayout == NULL)
        return;
    m_size = pLayout->GetSize();
    SetPaneCount(std::min(pLayout->GetPaneNo(), MUUI_MAX_PANES));
    for (int i = 0; i < m_nPaneCount; i++) {
        CPaneItem* pItem = pLayout->GetActiveItem(i);
        m_rcPane[i] = pItem != NULL ? pItem->GetRect() : CRect();
    }
}

void CPageArea::SetSingle(int cx, int cy)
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
        if (nPaneNo < 1 || nPaneNo > MUUI_MAX_PANES)
            return FALSE;
        for (int i = 0; i < nPaneNo; i++) {
            CAttrSetPtr pPane = GetIndexedChild(pLayout, "Pane", i);
            if (!pPane)
                return FALSE;
            CAttrSetHelper(pPane.get()).GetAttr("Rect", m_rcPane[i]);
        }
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

// Shadow-edged white panes on the window colour, as the folder list's
// thumbnails show them.
void CPageArea::Draw(CDC* pDC, int x, int y, int cx, int cy) const
{
    if (pDC == NULL || IsEmpty() || cx <= 0 || cy <= 0)
        return;
    pDC->FillSolidRect(x, y, cx, cy, ::GetSysColor(COLOR_BTNSHADOW));
    for (int i = 0; i < m_nPaneCount; i++) {
        const CRect& rc = m_rcPane[i];
        CRect rcDraw(x + Scale(rc.left, cx, m_size.cx), y + Scale(rc.top, cy, m_size.cy),
            x + Scale(rc.right, cx, m_size.cx), y + Scale(rc.bottom, cy, m_size.cy));
        rcDraw.DeflateRect(0, 0, 1, 1);
        if (!rcDraw.IsRectEmpty())
            pDC->FillSolidRect(&rcDraw, ::GetSysColor(COLOR_WINDOW));
    }
}
