/*
 * Lays out strategy cards in a scrolling grid and sends the strategies picked on them to the main
 * frame. ExchangeLayout builds the cards and their pictures from the layout, LayoutCards arranges
 * them at each size change, and PaintBuffered draws them in one buffer. A card's index in m_cards
 * fixes its two command ids, and OnCardButton and ShowButtonTip work back from the id. A click
 * yields a vector of packs, from the card's rule or from the list dialog, which PostPacks hands
 * over. The view owns cards and pictures, and DeleteCards frees both.
 */
#include "panes/option/strategy/ViewStrategy.h"

#include "frame/MainFrame.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muTrade/StrategyPack.h"
#include "panes/option/strategy/RuleBase.h"
#include "panes/option/strategy/StrategyListDlg.h"
#include "trade/TradeMessages.h"
#include "trade/workspace/MutView.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

IMPLEMENT_DYNCREATE(CViewStrategy, CViewBase)

namespace {

const COLORREF kPictureMask = RGB(192, 192, 192);
// Tip titles and texts of the own-strategy and the list button.
const UINT kOwnTipTitle = 38977;
const UINT kListTipTitle = 38978;
const UINT kOwnTipText = 38979;
const UINT kListTipText = 38980;

CString LoadText(UINT nID)
{
    CString str;
    str.LoadString(nID);
    return str;
}

} // namespace

BEGIN_MESSAGE_MAP(CViewStrategy, CViewBase)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_WM_MOUSEWHEEL()
    ON_COMMAND_RANGE(VIEWSTRATEGY_FIRST_CMD, VIEWSTRATEGY_LAST_CMD, OnCardButton)
END_MESSAGE_MAP()

CViewStrategy::CViewStrategy() : m_strUnderlying("TXO00.TF")
{
    m_wndTip.SetMargins(CSize(2, 2));
    m_wndTip.SetLineSpace(2);
}

CViewStrategy::~CViewStrategy()
{
    DeleteCards();
}

void CViewStrategy::DoDataExchange(CDataExchange* pDX)
{
    CViewBase::DoDataExchange(pDX);
}

void CViewStrategy::DeleteCards()
{
    // Called from OnDestroy, the destructor and a failed load; the emptied array and the nulled
    // manager make a repeated call harmless.
    for (INT_PTR i = 0; i < m_cards.GetSize(); ++i) {
        CStrategyPane* pCard = m_cards[i];
        if (pCard != nullptr && pCard->GetSafeHwnd() != NULL)
            pCard->DestroyWindow();
        delete pCard;
        m_cards[i] = nullptr;
    }
    m_cards.RemoveAll();
    // The manager is reference counted, so it is released and not deleted.
    if (m_pImageManager != nullptr)
        m_pImageManager->InternalRelease();
    m_pImageManager = nullptr;
}

void CViewStrategy::ExchangeLayout(CXTPPropExchange* pPX)
{
    // An existing manager marks the cards as loaded, so a second load does nothing until
    // DeleteCards has run.
    if (pPX == nullptr || pPX->IsStoring() || m_pImageManager != nullptr)
        return;
    try {
        m_pImageManager = new CXTPImageManager;
        m_pImageManager->SetMaskColor(kPictureMask);
        CBitmap bmpPictures;
        BITMAP bm = {};
        // The trade type doubles as the id of the picture bitmap, a strip whose width gives the
        // number of pictures: three widths make three. If it cannot be loaded, the cards are still
        // made.
        if (bmpPictures.LoadBitmap(static_cast<UINT>(GetTradeType())) && bmpPictures.GetBitmap(&bm) != 0)
            m_pImageManager->SetIcons(bmpPictures, nullptr, bm.bmWidth / VIEWSTRATEGY_PICTURE_WIDTH,
                CSize(VIEWSTRATEGY_PICTURE_WIDTH, VIEWSTRATEGY_PICTURE_HEIGHT));
        CXTPPropExchangeEnumeratorPtr pEnum(pPX->GetEnumerator("Strategy"));
        POSITION pos = pEnum->GetPosition();
        while (pos != NULL) {
            CXTPPropExchangeSection section(pEnum->GetNext(pos));
            // Until the card is in m_cards the unique_ptr owns it, so an exception while reading
            // its values frees it, and the handler below frees the earlier ones.
            auto pCard = std::make_unique<CStrategyPane>();
            CRuntimeClass* pRuleClass = nullptr;
            PX_String(section, "Name", pCard->m_strName, "");
            PX_String(section, "Description", pCard->m_strDescription, "");
            PX_Int(section, "IconIndex", pCard->m_nIconIndex, -1);
            PX_RuntimeClass(section, "ClassRule", pRuleClass, RUNTIME_CLASS(CRuleBase));
            // The result is not checked: a card without a rule is still shown, and its first
            // button then does nothing.
            pCard->SetRule(pRuleClass, m_strUnderlying);
            // Card 0 gets the first two ids and card 3 the offsets 6 and 7. Cards must therefore
            // keep their order in m_cards once their buttons exist.
            const UINT nFirst = VIEWSTRATEGY_FIRST_CMD + 2 * static_cast<UINT>(m_cards.GetSize());
            pCard->CreateButtons(this, nFirst, nFirst + 1);
            m_cards.Add(pCard.release());
        }
    } catch (...) {
        // A layout that fails halfway leaves no cards at all, not a part of them.
        DeleteCards();
    }
}

int CViewStrategy::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // WS_CLIPCHILDREN keeps the view's painting off the card buttons.
    lpCreateStruct->style |= WS_CLIPCHILDREN | WS_VSCROLL;
    if (CViewBase::OnCreate(lpCreateStruct) == -1)
        return -1;
    ModifyStyle(0, WS_CLIPCHILDREN);
    m_wndTip.Create(this);
    m_wndTip.ShowWindow(SW_HIDE);
    return 0;
}

void CViewStrategy::OnInitialUpdate()
{
    CViewBase::OnInitialUpdate();
    if (GetSafeHwnd() == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    LayoutCards(rc.Width(), SIZE_RESTORED, rc.Height());
}

// The base's own size handling would scroll back to the top: the cards
// keep their scroll position.
void CViewStrategy::OnSize(UINT nType, int cx, int cy)
{
    LayoutCards(cx, nType, cy);
    if (m_wndFooter.GetSafeHwnd() != NULL)
        m_wndFooter.MoveWindow(0, cy - m_nFooterHeight, cx, m_nFooterHeight);
}

void CViewStrategy::LayoutCards(int cx, UINT nType, int cy)
{
    int x = 0;
    int y = 0;
    int nRows = 1;
    BOOL bMoved = FALSE;
    for (INT_PTR i = 0; i < m_cards.GetSize(); ++i) {
        // x is the right edge of the card being placed. With cards 200 wide and cx = 500, the
        // edges 200 and 400 fit, 600 does not, and the third card starts a new row with x = 200.
        x += VIEWSTRATEGY_CARD_WIDTH;
        if (x >= cx) {
            x = VIEWSTRATEGY_CARD_WIDTH;
            // The first card stays in the top row even when the view is narrower than a card.
            if (i != 0) {
                y += VIEWSTRATEGY_CARD_HEIGHT;
                ++nRows;
            }
        }
        if (m_cards[i]->SetCardRect(x - VIEWSTRATEGY_CARD_WIDTH, y, x, y + VIEWSTRATEGY_CARD_HEIGHT))
            bMoved = TRUE;
    }
    // No erase is needed, as PaintBuffered fills the whole client area.
    if (bMoved)
        Invalidate(FALSE);
    CFormView::OnSize(nType, cx, cy);
    // The width of 0 rules out horizontal scrolling; five cards at two to a row give a height of
    // three rows.
    SetScrollSizes(MM_TEXT, CSize(0, nRows * VIEWSTRATEGY_CARD_HEIGHT));
}

BOOL CViewStrategy::OnMouseWheel(UINT, short zDelta, CPoint)
{
    // One notch of 120 scrolls three lines and 240 scrolls six; a smaller step, such as 40 from a
    // fine wheel, still counts as one notch.
    const int nLines = std::max(1, std::abs(zDelta) / WHEEL_DELTA) * 3;
    for (int i = 0; i < nLines; ++i)
        SendMessage(WM_VSCROLL, zDelta > 0 ? SB_LINEUP : SB_LINEDOWN, 0);
    return TRUE;
}

LRESULT CViewStrategy::PaintBuffered()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    CXTPBufferDC buffer(dc.GetSafeHdc(), rc);
    buffer.FillSolidRect(rc, XTPColorManager()->GetColor(5));
    const CPoint ptScroll = GetScrollPosition();
    // Moving the origin up by the scroll offset lets the cards draw at their document coordinates:
    // a card at 500 scrolled by 120 appears at 380.
    const CPoint ptOld = buffer.SetViewportOrg(0, -ptScroll.y);
    for (INT_PTR i = 0; i < m_cards.GetSize(); ++i) {
        CStrategyPane* pCard = m_cards[i];
        CXTPImageManagerIcon* pImage = m_pImageManager != nullptr && pCard->m_nIconIndex >= 0
            ? m_pImageManager->GetImage(static_cast<UINT>(pCard->m_nIconIndex), VIEWSTRATEGY_PICTURE_WIDTH)
            : nullptr;
        pCard->Draw(&buffer, pImage, 0, 0);
    }
    buffer.SetViewportOrg(ptOld.x, ptOld.y);
    return DefWindowProc(WM_PAINT, reinterpret_cast<WPARAM>(buffer.GetSafeHdc()), 0);
}

void CViewStrategy::OnCardButton(UINT nID)
{
    // Offsets 6 and 7 both give card 3. An id below the first would wrap round here, so the range
    // is tested before the index is used.
    const INT_PTR nCard = static_cast<INT_PTR>((nID - VIEWSTRATEGY_FIRST_CMD) / 2);
    if (nID < VIEWSTRATEGY_FIRST_CMD || nID > VIEWSTRATEGY_LAST_CMD || nCard >= m_cards.GetSize())
        return;
    CStrategyPane* pCard = m_cards[nCard];
    // The button's tip is no help over what the button opens.
    m_wndTip.HideTipWindow();
    CStrategyPackVector* pPacks = nullptr;
    // The even offset is the card's first button, the odd one its list button.
    if ((nID - VIEWSTRATEGY_FIRST_CMD) % 2 == 0) {
        CRuleBase* pRule = pCard->GetRule();
        // The strikes must be selected before the pack is taken; if that fails, nothing is sent.
        if (pRule == nullptr || !pRule->SelectStrikes(0))
            return;
        pPacks = new CStrategyPackVector;
        pPacks->Add(new CStrategyPack(pRule->GetPack()));
    } else {
        CStrategyListDlg dlg(pCard, this);
        // The dialog writes its result through this slot, so after a cancel whatever it left there
        // is deleted here.
        dlg.SetResultSlot(&pPacks);
        if (muDoModal(&dlg) != IDOK) {
            delete pPacks;
            return;
        }
    }
    PostPacks(pPacks);
}

void CViewStrategy::PostPacks(CStrategyPackVector* pPacks)
{
    // Takes ownership at once, so each early return below frees the packs.
    std::unique_ptr<CStrategyPackVector> pOwned(pPacks);
    CMutView* pTradeView = FindTradeView();
    CMainFrame* pFrame = GetMainFrameOf(this);
    if (pOwned == nullptr || pTradeView == nullptr || pFrame == nullptr)
        return;
    const std::pair<int, int> target = pTradeView->GetViewTarget("OrderView");
    if (target.first < 500 || target.second < 0)
        return;
    // The low word holds the first number less 500 and the high word the second: (503, 2) is sent
    // as 3 and 2. The check above keeps both from being negative.
    const WPARAM wParam = MAKELONG(target.first - 500, target.second);
    // Ownership passes to the receiver only when the message was queued; after a failed post the
    // unique_ptr still frees the packs.
    if (pFrame->PostMessage(WM_ZUL_STRATEGYLEGS, wParam, reinterpret_cast<LPARAM>(pOwned.get())))
        pOwned.release();
}

BOOL CViewStrategy::PreTranslateMessage(MSG* pMsg)
{
    // Messages for child windows pass through here too, so the keys scroll the view while a card
    // button has the focus. The message still goes on to the base afterwards.
    if (pMsg->message == WM_KEYDOWN) {
        int nCode = -1;
        switch (pMsg->wParam) {
        case VK_PRIOR:
            nCode = SB_PAGEUP;
            break;
        case VK_NEXT:
            nCode = SB_PAGEDOWN;
            break;
        case VK_UP:
            nCode = SB_LINEUP;
            break;
        case VK_DOWN:
            nCode = SB_LINEDOWN;
            break;
        default:
            break;
        }
        if (nCode >= 0)
            SendMessage(WM_VSCROLL, static_cast<WPARAM>(nCode), 0);
    } else if (pMsg->message == WM_MOUSEMOVE && (pMsg->wParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) == 0
        && pMsg->hwnd != m_hWnd && ::GetParent(pMsg->hwnd) == m_hWnd) {
        // The casts to short keep negative coordinates negative; the point is then mapped from the
        // child to the view.
        CPoint point(static_cast<short>(LOWORD(pMsg->lParam)), static_cast<short>(HIWORD(pMsg->lParam)));
        ::MapWindowPoints(pMsg->hwnd, m_hWnd, &point, 1);
        ShowButtonTip(point, CWnd::FromHandle(pMsg->hwnd));
    }
    return CViewBase::PreTranslateMessage(pMsg);
}

void CViewStrategy::ShowButtonTip(CPoint point, CWnd* pChild)
{
    // Child windows whose id is not that of a card button, or whose card does not exist, get no
    // tip.
    const int nOffset = pChild->GetDlgCtrlID() - VIEWSTRATEGY_FIRST_CMD;
    if (nOffset < 0 || nOffset >= 2 * static_cast<int>(m_cards.GetSize()) || m_wndTip.GetSafeHwnd() == NULL)
        return;
    const BOOL bList = nOffset % 2 != 0;
    CRect rcChild;
    pChild->GetWindowRect(&rcChild);
    ScreenToClient(&rcChild);
    m_wndTip.SetTipText(LoadText(bList ? kListTipTitle : kOwnTipTitle), LoadText(bList ? kListTipText : kOwnTipText),
        FALSE);
    m_wndTip.ShowTipWindow(rcChild, point, 7, 0, 0, FALSE, TRUE);
}

void CViewStrategy::OnDestroy()
{
    // The cards go while the view's window still exists, so each button is destroyed through its
    // own object.
    DeleteCards();
    CViewBase::OnDestroy();
}
