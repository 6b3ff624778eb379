/*
 * Builds the three symbol lists behind an index strip, keeps them current and maps one running
 * item number onto them. Showing the strip, a new symbol and a refresh go through OnWindowStatus
 * to RebuildLists, while hiding releases the lists. Data notices enter at OnZNDataNotify and
 * either rebuild the lists or update the touched keys, after which the strip is invalidated. The
 * related list also needs the host page, because it is built from that page's key.
 */
#include "panes/tick/TickIndexWnd.h"

#include "base/TextUtil.h"
#include "outside/muStock/StockKey.h"
#include "outside/muSymbol/ListID.h"
#include "panes/tick/HKModuleViewWnd.h"
#include "panes/tick/HKPageWnd.h"
#include "quotedata/StockList.h"
#include "quotedata/StockMgr.h"

IMPLEMENT_DYNCREATE(CTickIndexWnd, CTickNoToolChildWnd)

BEGIN_MESSAGE_MAP(CTickIndexWnd, CTickNoToolChildWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_MOUSEMOVE()
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_RBUTTONDBLCLK()
END_MESSAGE_MAP()

namespace {

constexpr int kGroupListType = 2;
constexpr char kGroupList[] = "G03010,G13010010";
constexpr char kFilteredList[] = "G03010,G13010015";
constexpr int kRelatedKind = 6;
constexpr UINT kFilterWord = 42157;
constexpr int kNameField = 2;
constexpr int kIconSize = 16;
constexpr UINT kIconOn = 9564;
constexpr UINT kIconOff = 9565;
constexpr COLORREF kIconMask = RGB(127, 127, 127);
constexpr int kButtonOption = 2;

// A list ready for its quotes: indexed, subscribed and asked for them.
void FillList(CStockList* pList)
{
    pList->BuildTable();
    pList->Subscribe(NULL, 1);
    pList->RefreshQuotes(NULL, TRUE);
}

// The caller must give the list back through DropList. NULL means there is no stock manager or the
// list could not be made.
CStockList* MakeGroupList(const char* pszText)
{
    CListID id;
    id.SetData(kGroupListType, pszText, 1);
    CStockList* pList = NULL;
    if (g_pStockMgr == NULL || !g_pStockMgr->CreateStockList(&id, &pList, 1) || pList == NULL)
        return NULL;
    FillList(pList);
    return pList;
}

// Clears the caller's pointer as well, so a second drop, as in the destructor after hiding, does
// nothing.
void DropList(CStockList*& pList)
{
    if (pList != NULL)
        pList->Release();
    pList = NULL;
}

} // namespace

CTickIndexWnd::~CTickIndexWnd()
{
    FreeLists();
}

BOOL CTickIndexWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    return CWnd::PreCreateWindow(cs);
}

// Returning -1 makes the window's creation fail. The button starts with an empty rectangle and
// gets its place in OnSize.
int CTickIndexWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CTickNoToolChildWnd::OnCreate(lpCreateStruct) == -1
        || !m_button.Create("", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | BS_CENTER, CRect(), this,
            TICK_INDEX_BUTTON_ID))
        return -1;
    const UINT bitmaps[2] = {kIconOn, kIconOff};
    for (int i = 0; i < 2; ++i) {
        if (!m_images[i].Create(kIconSize, kIconSize, ILC_COLOR24 | ILC_MASK, 1, 1))
            return -1;
        CBitmap bitmap;
        // A bitmap that cannot be loaded leaves its image list empty, and creation goes on.
        if (bitmap.LoadBitmap(bitmaps[i]))
            m_images[i].Add(&bitmap, kIconMask);
    }
    const CSize size(kIconSize, kIconSize);
    m_button.SetActiveIcon(size, m_images[1].ExtractIcon(0), size, m_images[0].ExtractIcon(0));
    m_button.SetIcon2(size, m_images[0].ExtractIcon(0));
    m_button.SetStyle(kButtonOption, TRUE);
    m_button.SetUseActiveIcon(TRUE);
    m_button.ShowWindow(SW_SHOW);
    return 0;
}

void CTickIndexWnd::OnSize(UINT, int, int)
{
    CRect rc;
    GetClientRect(&rc);
    rc.DeflateRect(3, 0);
    PlaceButton(rc);
}

// Centres a 16-pixel button in the strip's height; a strip no higher than that gives the button
// its full height. For a client area of 200 by 24, OnSize passes 3 to 197 across, and the button
// gets left 7, right 23, top 4 and bottom 20.
void CTickIndexWnd::PlaceButton(const CRect& rc)
{
    m_rcButton = rc;
    if (m_rcButton.Height() > kIconSize) {
        m_rcButton.top = (rc.Height() - kIconSize) / 2;
        m_rcButton.bottom = m_rcButton.top + kIconSize;
    }
    m_rcButton.left = rc.left + 4;
    m_rcButton.right = m_rcButton.left + kIconSize;
    if (::IsWindow(m_button.GetSafeHwnd()))
        m_button.MoveWindow(&m_rcButton, TRUE);
}

void CTickIndexWnd::OnMouseMove(UINT, CPoint)
{
    ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
}

// The strips take no drawing tool: clicks get the window's default handling.
BOOL CTickIndexWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    return CWnd::OnSetCursor(pWnd, nHitTest, message);
}
void CTickIndexWnd::OnLButtonDown(UINT nFlags, CPoint point) { CWnd::OnLButtonDown(nFlags, point); }
void CTickIndexWnd::OnLButtonUp(UINT nFlags, CPoint point) { CWnd::OnLButtonUp(nFlags, point); }
void CTickIndexWnd::OnLButtonDblClk(UINT nFlags, CPoint point) { CWnd::OnLButtonDblClk(nFlags, point); }
void CTickIndexWnd::OnRButtonDown(UINT nFlags, CPoint point) { CWnd::OnRButtonDown(nFlags, point); }
void CTickIndexWnd::OnRButtonUp(UINT nFlags, CPoint point) { CWnd::OnRButtonUp(nFlags, point); }
void CTickIndexWnd::OnRButtonDblClk(UINT nFlags, CPoint point) { CWnd::OnRButtonDblClk(nFlags, point); }

// NULL unless the owner pane is a module view that has a page window, so callers test the result.
CHKPageWnd* CTickIndexWnd::GetHostPane()
{
    auto* pView = dynamic_cast<CHKModuleViewWnd*>(m_pOwnerPane);
    return pView != NULL && pView->GetPageWnd() != NULL ? pView->GetPage() : NULL;
}

// A list that cannot be built does not stop the others; the result is FALSE only when none of the
// three exists.
BOOL CTickIndexWnd::RebuildLists()
{
    BuildGroupList();
    BuildRelatedList();
    BuildFilteredList();
    return m_pGroup != NULL || m_pRelated != NULL || m_pFiltered != NULL;
}

BOOL CTickIndexWnd::BuildGroupList()
{
    DropList(m_pGroup);
    m_pGroup = MakeGroupList(kGroupList);
    m_nGroupCount = m_pGroup != NULL ? m_pGroup->GetCount() : 0;
    return m_pGroup != NULL;
}

BOOL CTickIndexWnd::BuildRelatedList()
{
    CHKPageWnd* pPage = GetHostPane();
    // Without a host page the present related list and its count stay as they are.
    if (pPage == NULL)
        return FALSE;
    m_pPageKey = pPage->GetStockKey();
    DropList(m_pRelated);
    m_nRelatedCount = 0;
    if (m_pPageKey == NULL || g_pStockMgr == NULL || !g_pStockMgr->CreateRelatedList(m_pPageKey, kRelatedKind, &m_pRelated)
        || m_pRelated == NULL) {
        m_pRelated = NULL;
        return FALSE;
    }
    FillList(m_pRelated);
    m_nRelatedCount = m_pRelated->GetCount();
    return TRUE;
}

// Picks out the keys whose name contains a word from the string resources, at any position.
// m_filtered holds bare pointers to keys of m_pFiltered, so that list must stay held while they
// are in use.
BOOL CTickIndexWnd::BuildFilteredList()
{
    DropList(m_pFiltered);
    m_filtered.RemoveAll();
    m_nFilteredCount = 0;
    m_pFiltered = MakeGroupList(kFilteredList);
    if (m_pFiltered == NULL)
        return FALSE;
    const CString strWord = LoadResString(kFilterWord);
    // With no word there is nothing to filter by, so the list is given up.
    if (strWord.IsEmpty()) {
        DropList(m_pFiltered);
        return FALSE;
    }
    for (int i = 0; i < m_pFiltered->GetCount(); ++i) {
        CStockKey* pKey = m_pFiltered->GetStockKey(i);
        if (pKey == NULL)
            return FALSE;
        CString strName;
        pKey->GetFieldString(kNameField, strName);
        if (strName.Find(strWord) >= 0)
            m_filtered.Add(pKey);
    }
    m_nFilteredCount = static_cast<int>(m_filtered.GetSize());
    return TRUE;
}

// The counts are zeroed with the lists, which makes GetItemKey refuse every item instead of
// reaching through a NULL list. m_nCurrent is left alone here, so hiding does not itself lose the
// choice.
void CTickIndexWnd::FreeLists()
{
    DropList(m_pRelated);
    DropList(m_pGroup);
    DropList(m_pFiltered);
    m_filtered.RemoveAll();
    m_nGroupCount = 0;
    m_nRelatedCount = 0;
    m_nFilteredCount = 0;
}

void CTickIndexWnd::OnWindowStatus(BOOL bShown)
{
    if (!bShown) {
        FreeLists();
        return;
    }
    m_bChangedHidden = FALSE;
    RebuildLists();
    Invalidate(TRUE);
}

void CTickIndexWnd::OnSymbolChange()
{
    OnWindowStatus(TRUE);
}

void CTickIndexWnd::OnRefresh()
{
    auto refresh = [](CStockKey* pKey) {
        if (pKey == NULL)
            return;
        pKey->ClearBuffer(1);
        pKey->UpdateQuote();
        pKey->UpdateTick(1, 0, 0);
        pKey->UpdateData(1);
        pKey->UpdateOtherQuote();
    };
    // The keys are refreshed through the present lists, before OnWindowStatus releases and
    // rebuilds them. Of the filtered list, only the keys picked by name are refreshed.
    for (CStockList* pList : {m_pRelated, m_pGroup}) {
        for (int i = 0; pList != NULL && i < pList->GetCount(); ++i)
            refresh(pList->GetStockKey(i));
    }
    for (INT_PTR i = 0; i < m_filtered.GetSize(); ++i)
        refresh(static_cast<CStockKey*>(m_filtered[i]));
    OnWindowStatus(TRUE);
    UpdateWindow();
}

void CTickIndexWnd::OnChangeFontSize()
{
    Invalidate(TRUE);
}

void CTickIndexWnd::OnColorSetChange()
{
    Invalidate(TRUE);
}

void CTickIndexWnd::OnZNDataNotify(int nKind, void* pData, BOOL)
{
    BOOL bChanged = FALSE;
    // The call stands left of the ||, so it runs even after an earlier list has reported a change.
    for (CStockList* pList : {m_pGroup, m_pRelated, m_pFiltered})
        bChanged = HandleListNotify(pList, nKind, pData) || bChanged;
    if (bChanged)
        Invalidate(TRUE);
}

BOOL CTickIndexWnd::HandleListNotify(CStockList* pList, int nKind, void* pData)
{
    CArray<int> touched;
    if (pList == NULL || pList->OnDataNotify(nKind, pData, &touched, NULL) == 0)
        return FALSE;
    switch (nKind) {
    case 1:
    case 2:
    case 13:
    case 14:
        // A hidden strip only notes the change; OnWindowStatus rebuilds the lists when the strip
        // is shown again.
        if (!IsWindowVisible()) {
            m_bChangedHidden = TRUE;
            return FALSE;
        }
        RebuildLists();
        return TRUE;
    case 3:
    case 4:
    case 5:
    case 6:
        if (pList->GetCount() == 0)
            return FALSE;
        // These kinds keep the list as it is and refresh just the rows it reported in touched.
        pList->RefreshQuotes(&touched, FALSE);
        for (INT_PTR i = 0; i < touched.GetSize(); ++i) {
            CStockKey* pKey = pList->GetStockKey(touched[i]);
            if (pKey == NULL)
                continue;
            // The key takes the record as its own notice, then its quote.
            pKey->OnZNSDataNotify(nKind, pData);
            pKey->UpdateQuote();
            // Once the key that the record names is found, it also gets its other quote and the
            // loop ends.
            if (pKey->IsQuoteValid() && IsNotifySymbol(nKind, pData, pKey)) {
                pKey->UpdateOtherQuote();
                break;
            }
        }
        return TRUE;
    default:
        return FALSE;
    }
}

// The record is taken to begin with the symbol's text, of which at most 20 bytes are read. strnlen
// stops at an earlier NUL, so a field that fills all 20 bytes needs no terminator. Case is
// ignored, and either form of the key's ID may match.
BOOL CTickIndexWnd::IsNotifySymbol(int nKind, const void* pData, CStockKey* pKey)
{
    if (nKind < 3 || nKind > 6 || pData == NULL || pKey == NULL)
        return FALSE;
    const CString strRecord(static_cast<const char*>(pData), static_cast<int>(strnlen(static_cast<const char*>(pData), 20)));
    CString strID;
    CString strReadID;
    pKey->GetID(strID, 0);
    pKey->GetReadID(strReadID, 0);
    return strRecord.CompareNoCase(strID) == 0 || strRecord.CompareNoCase(strReadID) == 0;
}

// With 4 group, 3 filtered and 5 related keys, item 6 is m_filtered[2] and item 7 is the first
// related key. Item 12 is out of range, so it gives NULL and moves the strip to item 0.
CStockKey* CTickIndexWnd::GetItemKey(int nItem)
{
    if (nItem < 0 || nItem >= GetItemCount()) {
        m_nCurrent = 0;
        return NULL;
    }
    if (nItem < m_nGroupCount)
        return m_pGroup->GetStockKey(nItem);
    if (nItem < m_nGroupCount + m_nFilteredCount)
        return static_cast<CStockKey*>(m_filtered[nItem - m_nGroupCount]);
    return m_pRelated->GetStockKey(nItem - m_nGroupCount - m_nFilteredCount);
}

// The message maps let through 11001 to 11030, so the item lies between 0 and 29; 11005 gives item
// 4. It is not compared with the item count here, since GetItemKey does that when the strip
// paints.
void CTickIndexWnd::SelectItem(UINT nID)
{
    m_nCurrent = static_cast<int>(nID - TICK_INDEX_FIRST_ITEM);
    Invalidate(TRUE);
}
