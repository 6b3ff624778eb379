// The strategy trading view's reference buttons: each opens the strategy
// cards of one strategy view of the trade view, and a chosen card's default
// legs join the grid.
#include "panes/option/strategy/ViewStrategyDeal.h"

#include "frame/FrameMgr.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muTrade/StrategyPack.h"
#include "panes/option/strategy/StrategyListDlg.h"
#include "panes/option/strategy/StrategyPane.h"
#include "panes/option/strategy/StrategyRefButton.h"
#include "panes/option/strategy/ViewStrategy.h"
#include "platform/kit/XTPControlGallery.h"
#include "platform/kit/XTPControlPopup.h"
#include "platform/kit/XTPMenuBar.h"
#include "platform/kit/XTPPopupBar.h"
#include "platform/kit/XTPPropExchangeEnumerator.h"
#include "platform/kit/XTPPropExchangeSection.h"
#include "platform/kit/XTPPropExchangeValues.h"
#include "trade/workspace/MutView.h"

#include <memory>

namespace {

constexpr UINT kLoadPositionsID = 757;
constexpr DWORD kRefButtonStyle = 0x1010;
constexpr UINT kCardsMenuBarID = 7018;
constexpr int kCardsItemsID = 7017;
constexpr UINT kGalleryTrackFlags = TPM_RETURNCMD | TPM_RIGHTALIGN | TPM_RIGHTBUTTON;
constexpr int kGalleryWidth = 216;
constexpr int kGalleryHeight = 549;
constexpr int kCardItemWidth = 212;
constexpr int kCardItemHeight = 161;

} // namespace

// Acts only when loading and only while the list is empty, so a second call cannot add the buttons
// twice. It just makes the objects; their windows come from CreateStrategyButtons.
void CViewStrategyDeal::ReadStrategyButtons(CXTPPropExchange* pPX)
{
    if (pPX == nullptr || !pPX->IsLoading() || !m_refButtons.empty())
        return;
    CXTPPropExchangeSection buttons(pPX, "StrategyButtons");
    CXTPPropExchangeEnumeratorPtr pEnum(buttons->GetEnumerator("StrategyButton"));
    POSITION pos = pEnum->GetPosition();
    while (pos != NULL && m_refButtons.size() < STRATEGY_BUTTON_COUNT) {
        CXTPPropExchangeSection item(pEnum->GetNext(pos));
        long nRefView = -1;
        PX_Long(item, "RefView", nRefView, -1);
        // -1 is both the default and the mark of an entry without a view. Such entries are skipped
        // and do not use up one of the STRATEGY_BUTTON_COUNT places.
        if (nRefView != -1)
            m_refButtons.push_back(std::make_unique<CStrategyRefButton>(static_cast<int>(nRefView)));
    }
}

// The new buttons take the place of the load-positions button, which ends up to the right of them.
// With that button 80 wide the step is 82, so three buttons stand at x, x + 82 and x + 164, and it
// moves to x + 246.
void CViewStrategyDeal::CreateStrategyButtons()
{
    CWnd* pPositions = GetDlgItem(kLoadPositionsID);
    // Made once: a view set up again keeps them where they are.
    if (m_refButtons.empty() || pPositions == nullptr || m_refButtons.front()->GetSafeHwnd() != nullptr)
        return;
    CRect rc;
    pPositions->GetWindowRect(&rc);
    ScreenToClient(&rc);
    CFont* pFont = pPositions->GetFont();
    const int nStep = rc.Width() + 2;
    auto* pTradeView = dynamic_cast<CMutView*>(GetOwner());
    for (size_t i = 0; i < m_refButtons.size(); ++i) {
        CStrategyRefButton* pButton = m_refButtons[i].get();
        CString strCaption;
        strCaption.Format("%s ▼",
            pTradeView != nullptr ? pTradeView->GetTabCaption(pButton->GetRefView()).GetString() : "");
        // A button that fails to be created skips the offset below and so leaves no gap in the
        // row. The id still comes from its index, which OnStrategyButton relies on to find it
        // again.
        if (!pButton->Create(strCaption, WS_CHILD | WS_VISIBLE | BS_NOTIFY, rc, this,
                STRATEGY_BUTTON_FIRST_ID + static_cast<UINT>(i)))
            continue;
        pButton->SetFontEx(pFont);
        pButton->SetXButtonStyle(kRefButtonStyle, FALSE);
        rc.OffsetRect(nStep, 0);
    }
    pPositions->MoveWindow(&rc);
}

void CViewStrategyDeal::DestroyStrategyButtons()
{
    // Windows go before their objects are freed. Once the list is empty, ReadStrategyButtons will
    // fill it again.
    for (const std::unique_ptr<CStrategyRefButton>& pButton : m_refButtons)
        if (pButton->GetSafeHwnd() != nullptr)
            pButton->DestroyWindow();
    m_refButtons.clear();
}

void CViewStrategyDeal::OnStrategyButton(UINT nID)
{
    // The subtraction is unsigned, so an id below the first one wraps to a huge index and the
    // single range test below catches both ends.
    const size_t nIndex = nID - STRATEGY_BUTTON_FIRST_ID;
    auto* pTradeView = dynamic_cast<CMutView*>(GetOwner());
    if (nIndex >= m_refButtons.size() || pTradeView == nullptr)
        return;
    auto* pStrategyView = dynamic_cast<CViewStrategy*>(pTradeView->GetTabView(m_refButtons[nIndex]->GetRefView()));
    if (pStrategyView == nullptr)
        return;
    const int nCard = TrackStrategyGallery(nID, pStrategyView->GetImageManager(), &pStrategyView->GetCards());
    if (nCard < 0 || nCard >= pStrategyView->GetCards().GetSize())
        return;
    AddListedPacks(pStrategyView->GetCards()[nCard]);
}

// The dialog hands its packs back through the slot, and this method owns whatever arrives there.
// On OK pOwned frees them after AddStrategyPacks has read them; on any other result pOwned is
// empty and the delete frees what may have been left in the slot.
BOOL CViewStrategyDeal::AddListedPacks(CStrategyPane* pCard)
{
    if (pCard == nullptr)
        return FALSE;
    CStrategyPackVector* pPacks = nullptr;
    CStrategyListDlg dlg(pCard, this);
    dlg.SetResultSlot(&pPacks);
    const std::unique_ptr<CStrategyPackVector> pOwned(muDoModal(&dlg) == IDOK ? pPacks : nullptr);
    if (pOwned == nullptr) {
        delete pPacks;
        return FALSE;
    }
    return AddStrategyPacks(pOwned.get(), FALSE, TRUE);
}

int CViewStrategyDeal::TrackStrategyGallery(
    UINT nButtonID, CXTPImageManager* pImages, const CArray<CStrategyPane*, CStrategyPane*>* pCards)
{
    CXTPCommandBars* pCommandBars = FrameMgrBars();
    return pCommandBars != nullptr ? TrackStrategyGallery(pCommandBars, nButtonID, pImages, pCards) : -1;
}

// Shows the cards as a gallery below the button and returns the index of the chosen card in
// pCards, or -1 when nothing was chosen or something needed is absent.
int CViewStrategyDeal::TrackStrategyGallery(CXTPCommandBars* pCommandBars, UINT nButtonID, CXTPImageManager* pImages,
    const CArray<CStrategyPane*, CStrategyPane*>* pCards)
{
    CWnd* pButton = GetDlgItem(static_cast<int>(nButtonID));
    if (pCommandBars == nullptr || pImages == nullptr || pCards == nullptr || pButton == nullptr)
        return -1;
    // The popup comes out of this menu bar, so menuBar has to live until tracking is over and the
    // selection has been read.
    CXTPMenuBar menuBar;
    CXTPPopupBar* pPopup = LoadMenuBarPopup(menuBar, pCommandBars, kCardsMenuBarID);
    if (pPopup == nullptr)
        return -1;
    auto* pGallery = new CXTPControlGallery;
    // The gallery is 216 wide plus the scroll thumb, and a card is 212, so the cards stand in a
    // single column.
    pGallery->SetControlSize(CSize(::GetSystemMetrics(SM_CXHTHUMB) + kGalleryWidth, kGalleryHeight));
    pGallery->ShowBorders(TRUE);
    pGallery->ShowLabels(TRUE);
    CXTPControlGalleryItems* pItems = CXTPControlGalleryItems::CreateItems(pCommandBars, kCardsItemsID);
    // The strategy view keeps using its image manager, so the items get a reference of their own.
    pImages->InternalAddRef();
    pItems->SetImageManager(pImages);
    pItems->SetItemSize(CSize(kCardItemWidth, kCardItemHeight));
    for (int i = 0; i < pCards->GetSize(); ++i) {
        const CStrategyPane* pCard = pCards->GetAt(i);
        if (pCard != nullptr)
            pItems->AddLabel(pCard->m_strName)->SetToolTip(pCard->m_strDescription);
        // An item is added for a NULL card too, and its id and image are both i. Skipping it would
        // not shift the ids, but each image must stay with its card's index.
        CXTPControlGalleryItem* pItem = pItems->AddItem(i, i);
        if (pCard != nullptr)
            pItem->SetToolTip(pCard->m_strDescription);
    }
    pGallery->SetItems(pItems);
    // Gives up the creating reference now that the gallery holds the items. pItems is still used
    // after tracking, which works as long as the gallery stays in the popup.
    pItems->InternalRelease();
    // Whatever the menu resource put into the popup is dropped, leaving the gallery as its sole
    // control.
    pPopup->GetControls()->RemoveAll();
    pPopup->GetControls()->Add(pGallery, kCardsItemsID);
    CRect rc;
    pButton->GetWindowRect(&rc);
    // With TPM_RETURNCMD the call returns the chosen command, so a dismissed menu gives 0 and ends
    // here as -1.
    if (CXTPCommandBars::TrackPopupMenu(pPopup, kGalleryTrackFlags, rc.right, rc.bottom + 1, this)
        != static_cast<UINT>(kCardsItemsID))
        return -1;
    const CXTPControlGalleryItem* pItem = pItems->GetItem(pGallery->GetSelectedItem());
    // The id is returned and not the selected position, since labels stand among the cards: the
    // second card follows two labels and one card at position 3, but its id is 1.
    return pItem != nullptr ? pItem->GetID() : -1;
}

// Returns the popup of the menu bar's first control, or NULL. The caller passes in menuBar and
// must keep it alive for as long as it uses the popup.
CXTPPopupBar* CViewStrategyDeal::LoadMenuBarPopup(CXTPMenuBar& menuBar, CXTPCommandBars* pCommandBars, UINT nMenuBarID)
{
    if (pCommandBars == nullptr)
        return nullptr;
    menuBar.SetCommandBars(pCommandBars);
    if (!menuBar.LoadMenuBar(nMenuBarID))
        return nullptr;
    auto* pPopup = DYNAMIC_DOWNCAST(CXTPControlPopup, menuBar.GetControl(0));
    return pPopup != nullptr ? DYNAMIC_DOWNCAST(CXTPPopupBar, pPopup->GetCommandBar()) : nullptr;
}

CXTPCommandBars* CViewStrategyDeal::FrameMgrBars()
{
    CFrameMgr* pFrameMgr = GetFrameMgr();
    return pFrameMgr != nullptr ? pFrameMgr->GetCommandBars() : nullptr;
}
