/*
 * Turns window messages into calls of the virtual steps that derived views override. Creation
 * registers with the quote hub, then builds the content, then starts the data; destruction undoes
 * these in reverse order. Painting, colour changes and refreshes each pass to their own steps in
 * between.
 */
#include "pages/views/TextViewWnd.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "platform/kit/XTMemDC.h"
#include "quotedata/StockMgr.h"

IMPLEMENT_DYNCREATE(CTextViewWnd, CChildViewWnd)

namespace {
const UINT kMsgColorsChanged = 0x604;
const UINT kMsgRefresh = 0x605;
const UINT kCmdRefresh = 6203;
const int kColorBack = 20;
} // namespace

BEGIN_MESSAGE_MAP(CTextViewWnd, CChildViewWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_MESSAGE(kMsgColorsChanged, OnColorsChanged)
    ON_MESSAGE(kMsgRefresh, OnRefresh)
    ON_UPDATE_COMMAND_UI(kCmdRefresh, OnUpdateRefresh)
END_MESSAGE_MAP()

CTextViewWnd::~CTextViewWnd()
{
    // The key belongs to this base class, so a derived view that deletes it earlier has to set the
    // pointer to NULL.
    delete m_pStockKey;
    m_pStockKey = NULL;
}

BOOL CTextViewWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style &= ~WS_BORDER;
    return CChildViewWnd::PreCreateWindow(cs);
}

// Without a quote hub (a window made alone) there is nothing to register with.
int CTextViewWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CChildViewWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (g_pStockMgr != NULL && !g_pStockMgr->AddNotifyWnd(m_hWnd))
        return -1;
    // After -1 Windows destroys the window and OnDestroy still runs, so StopData and
    // DestroyContent must cope with steps that failed or never ran.
    if (!CreateContent())
        return -1;
    StartData();
    return 0;
}

void CTextViewWnd::OnDestroy()
{
    StopData();
    DestroyContent();
    if (g_pStockMgr != NULL)
        g_pStockMgr->RemoveNotifyWnd(m_hWnd);
    CChildViewWnd::OnDestroy();
}

// Without a main window there is no colour set: black.
void CTextViewWnd::OnPaint()
{
    CPaintDC dc(this);
    CColorSet* pColors = GetColorSetOf(this);
    CRect rc;
    GetClientRect(&rc);
    CXTMemDC memDC(&dc, rc, pColors != NULL ? pColors->GetColor(kColorBack) : RGB(0, 0, 0));
    DrawContent(&memDC);
}

LRESULT CTextViewWnd::OnColorsChanged(WPARAM, LPARAM)
{
    OnColorSetChange();
    return 0;
}

LRESULT CTextViewWnd::OnRefresh(WPARAM, LPARAM)
{
    // The data is read before the redraw, which would otherwise show the old values.
    RefreshData();
    Redraw();
    return 0;
}

void CTextViewWnd::OnUpdateRefresh(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}
