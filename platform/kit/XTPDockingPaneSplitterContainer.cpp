/*
 * Lays out a row or column of docked pieces with a draggable bar between neighbours. OnSizeParent
 * rebuilds m_shown from the children that are not empty, shares the length among them and ends in
 * PlaceSplitters. Bar indexes refer to m_shown, not to m_children, so they mean something only
 * after a layout. A drag runs from TrackSplitter through DeltaLimits to MoveSplitter, which
 * changes wanted sizes only; RecalcSite then asks the manager for the layout that makes them
 * visible. The bars are owned here, the child pieces are not deleted here.
 */
#include "platform/kit/XTPDockingPaneSplitterContainer.h"

#include "platform/kit/XTPDockingPane.h"
#include "platform/kit/XTPDockingPaneManager.h"
#include "platform/kit/XTPDockingPaneSplitterWnd.h"
#include "platform/kit/XTPDockingPaneTabbedContainer.h"
#include "platform/user/DragLoop.h"

#include <algorithm>

namespace {

// Serves as "no limit" and caps the maximum lengths, small enough that sums over many pieces stay
// well within an int.
constexpr int kMaxLength = 32000;

} // namespace

CXTPDockingPaneSplitterContainer::CXTPDockingPaneSplitterContainer()
    : CXTPDockingPaneBase(xtpPaneTypeSplitterContainer), m_bHoriz(TRUE), m_pMaximized(nullptr)
{
}

CXTPDockingPaneSplitterContainer::~CXTPDockingPaneSplitterContainer() = default;

void CXTPDockingPaneSplitterContainer::InsertPane(
    CXTPDockingPaneBase* pPane, CXTPDockingPaneBase* pNeighbour, BOOL bAfter)
{
    // With A and B present, C after A gives A, C, B. A neighbour that is not found puts C at the
    // end or, without bAfter, at the front. m_shown is untouched, so the piece gets its room at
    // the next layout.
    auto it = std::find(m_children.begin(), m_children.end(), pNeighbour);
    if (it == m_children.end())
        it = bAfter ? m_children.end() : m_children.begin();
    else if (bAfter)
        ++it;
    m_children.insert(it, pPane);
    pPane->SetParentContainer(this);
}

void CXTPDockingPaneSplitterContainer::ReplacePane(CXTPDockingPaneBase* pOld, CXTPDockingPaneBase* pNew)
{
    auto it = std::find(m_children.begin(), m_children.end(), pOld);
    if (it == m_children.end())
        return;
    *it = pNew;
    // The new piece also takes the old one's place in m_shown, so the bar indexes still fit before
    // the next layout.
    std::replace(m_shown.begin(), m_shown.end(), pOld, pNew);
    if (m_pMaximized == pOld)
        m_pMaximized = nullptr;
    pNew->SetParentContainer(this);
    pOld->SetParentContainer(nullptr);
}

void CXTPDockingPaneSplitterContainer::RemovePane(CXTPDockingPaneBase* pPane)
{
    auto it = std::find(m_children.begin(), m_children.end(), pPane);
    if (it == m_children.end())
        return;
    m_children.erase(it);
    // Removed here as well, or a splitter move before the next layout would use a piece that has
    // left.
    m_shown.erase(std::remove(m_shown.begin(), m_shown.end(), pPane), m_shown.end());
    if (m_pMaximized == pPane)
        m_pMaximized = nullptr;
    // The piece may already belong to another container, whose link must not be cleared.
    if (pPane->GetContainer() == this)
        pPane->SetParentContainer(nullptr);
}

BOOL CXTPDockingPaneSplitterContainer::IsEmpty() const
{
    // A container without children counts as empty too.
    return std::all_of(m_children.begin(), m_children.end(), [](const CXTPDockingPaneBase* p) { return p->IsEmpty(); });
}

BOOL CXTPDockingPaneSplitterContainer::ContainsClient() const
{
    return std::any_of(
        m_children.begin(), m_children.end(), [](const CXTPDockingPaneBase* p) { return p->ContainsClient(); });
}

void CXTPDockingPaneSplitterContainer::FindPanes(std::vector<CXTPDockingPane*>& panes) const
{
    for (const CXTPDockingPaneBase* pChild : m_children)
        pChild->FindPanes(panes);
}

// Finds the range a piece may take along one direction. A tabbed container goes by its selected
// pane, a nested splitter container by recursion over its children that are not empty, and other
// pieces keep the general limits.
void CXTPDockingPaneSplitterContainer::GetMinMaxLength(
    const CXTPDockingPaneBase* pPiece, BOOL bHoriz, int& nMin, int& nMax)
{
    nMin = kMinLength;
    nMax = kMaxLength;
    if (pPiece->GetType() == xtpPaneTypeTabbedContainer) {
        const auto* pContainer = static_cast<const CXTPDockingPaneTabbedContainer*>(pPiece);
        if (const CXTPDockingPane* pPane = pContainer->GetSelected()) {
            // A pane's track sizes are its own window's; the container adds its frame.
            const CSize szFrame = pContainer->GetFrameSize();
            const int nFrame = bHoriz ? szFrame.cx : szFrame.cy;
            const CSize szMin = pPane->GetMinTrackSize();
            const CSize szMax = pPane->GetMaxTrackSize();
            // The maximum wins over the minimum. With a frame of 4 and a largest track size of 20,
            // nMax is 24 and nMin is cut to 24 at most, so nMin never exceeds nMax, as std::clamp
            // requires.
            nMax = std::min(kMaxLength, nFrame + static_cast<int>(bHoriz ? szMax.cx : szMax.cy));
            // A pane held to a small size keeps it, below the kit's least.
            nMin = std::min(std::max(nMin, nFrame + static_cast<int>(bHoriz ? szMin.cx : szMin.cy)), nMax);
        }
        return;
    }
    if (pPiece->GetType() != xtpPaneTypeSplitterContainer)
        return;
    const auto* pSplitter = static_cast<const CXTPDockingPaneSplitterContainer*>(pPiece);
    const BOOL bAlong = pSplitter->IsHorizontal() == bHoriz;
    int nShown = 0;
    int nSumMin = 0;
    int nSumMax = 0;
    int nMaxOfMin = 0;
    int nMinOfMax = kMaxLength;
    for (const CXTPDockingPaneBase* pChild : pSplitter->GetPanes()) {
        if (pChild->IsEmpty())
            continue;
        int nChildMin = 0;
        int nChildMax = 0;
        GetMinMaxLength(pChild, bHoriz, nChildMin, nChildMax);
        ++nShown;
        nSumMin += nChildMin;
        nSumMax += nChildMax;
        nMaxOfMin = std::max(nMaxOfMin, nChildMin);
        nMinOfMax = std::min(nMinOfMax, nChildMax);
    }
    if (nShown == 0)
        return;
    const int nGaps = kSplitterSize * (nShown - 1);
    // Along the row the children add up, across it they share one length. Ranges of 50 to 100 and
    // 80 to 300 give 130 to 400 plus gaps along, and 80 to 100 across.
    nMin = bAlong ? nSumMin + nGaps : nMaxOfMin;
    // Children can disagree across the row: 50 to 100 beside 120 to 300 gives a minimum of 120,
    // and the maximum is raised from 100 to 120 to keep the range valid.
    nMax = std::max(nMin, std::min(kMaxLength, bAlong ? nSumMax + nGaps : nMinOfMax));
}

void CXTPDockingPaneSplitterContainer::OnSizeParent(CWnd* pParent, CRect rect, LPVOID lpLayout)
{
    m_rcWindow = rect;
    m_shown.clear();
    for (CXTPDockingPaneBase* pChild : m_children) {
        // Empty children are still called, with an empty rectangle, so that they learn they have
        // no room.
        if (pChild->IsEmpty())
            pChild->OnSizeParent(pParent, CRect(0, 0, 0, 0), lpLayout);
        else
            m_shown.push_back(pChild);
    }
    // Closing the other pieces can leave the maximized one alone, which ends its maximized state
    // here.
    if (m_pMaximized != nullptr && !CanMaximize(m_pMaximized))
        m_pMaximized = nullptr;
    const std::vector<CXTPDockingPaneBase*> shown = m_shown;
    if (shown.empty()) {
        // Still needed with nothing shown, since it hides the bars left from the last layout.
        PlaceSplitters(pParent, lpLayout);
        return;
    }
    const int nLength = m_bHoriz ? rect.Width() : rect.Height();
    const int nGaps = kSplitterSize * static_cast<int>(shown.size() - 1);
    auto wanted = [this](const CXTPDockingPaneBase* p) {
        const CSize size = p->GetDockingSize();
        int nMin = 0;
        int nMax = 0;
        GetMinMaxLength(p, m_bHoriz, nMin, nMax);
        // At least 1, so the total that the proportional split divides by cannot be zero.
        return std::max(1, std::clamp(static_cast<int>(m_bHoriz ? size.cx : size.cy), nMin, nMax));
    };
    std::vector<int> lengths;
    auto itClient = std::find_if(shown.begin(), shown.end(), [](const CXTPDockingPaneBase* p) { return p->ContainsClient(); });
    if (m_pMaximized != nullptr) {
        int nOthers = 0;
        for (const CXTPDockingPaneBase* p : shown) {
            int nMin = 0;
            int nMax = 0;
            GetMinMaxLength(p, m_bHoriz, nMin, nMax);
            lengths.push_back(nMin);
            if (p != m_pMaximized)
                nOthers += nMin;
        }
        const auto itMax = std::find(shown.begin(), shown.end(), m_pMaximized);
        // The other pieces shrink to their minimum and this one takes the rest. A length of 500
        // with gaps of 8 and two others at 60 leaves it 372.
        lengths[static_cast<size_t>(itMax - shown.begin())] = std::max(0, nLength - nGaps - nOthers);
    } else if (itClient != shown.end()) {
        int nFixed = 0;
        for (const CXTPDockingPaneBase* p : shown)
            if (!p->ContainsClient())
                nFixed += wanted(p);
        // The client takes what the others leave: 800 with gaps of 8 and pieces wanting 150 and
        // 200 gives it 442, and 0 when they want more than there is.
        for (const CXTPDockingPaneBase* p : shown)
            lengths.push_back(p->ContainsClient() ? std::max(0, nLength - nGaps - nFixed) : wanted(p));
    } else {
        int nTotal = 0;
        for (const CXTPDockingPaneBase* p : shown)
            nTotal += wanted(p);
        int nLeft = std::max(0, nLength - nGaps);
        for (size_t i = 0; i < shown.size(); ++i) {
            // Shared in proportion to the wanted lengths, with the last piece taking the rounding
            // remainder. Three pieces wanting 100 each in a room of 400 get 133, 133 and 134.
            const int n = i + 1 == shown.size() ? nLeft : std::max(0, nLength - nGaps) * wanted(shown[i]) / nTotal;
            lengths.push_back(n);
            nLeft -= n;
        }
    }
    int nPos = m_bHoriz ? rect.left : rect.top;
    const int nEnd = m_bHoriz ? rect.right : rect.bottom;
    for (size_t i = 0; i < shown.size(); ++i) {
        // Pieces that do not fit are cut at the end of the rectangle, down to zero length, and
        // never get a start behind their stop. nPos itself runs on uncut.
        const int nStart = std::min(nPos, nEnd);
        const int nStop = std::min(nPos + lengths[i], nEnd);
        CRect rcChild = m_bHoriz ? CRect(nStart, rect.top, nStop, rect.bottom) : CRect(rect.left, nStart, rect.right, nStop);
        shown[i]->OnSizeParent(pParent, rcChild, lpLayout);
        nPos += lengths[i] + kSplitterSize;
    }
    // The bars come last because they are placed from the rectangles the pieces have just
    // received.
    PlaceSplitters(pParent, lpLayout);
}

void CXTPDockingPaneSplitterContainer::PlaceSplitters(CWnd* pParent, LPVOID lpLayout)
{
    if (!MovesWindows(lpLayout) || pParent == nullptr)
        return;
    const size_t nBars = m_shown.size() > 1 ? m_shown.size() - 1 : 0;
    // Bars are made on demand and surplus ones only hidden for later use. A bar's index is its
    // position in m_splitters, so bar i stays the one between m_shown[i] and m_shown[i + 1].
    while (m_splitters.size() < nBars)
        m_splitters.push_back(
            std::make_unique<CXTPDockingPaneSplitterWnd>(this, static_cast<int>(m_splitters.size())));
    for (size_t i = 0; i < m_splitters.size(); ++i) {
        CXTPDockingPaneSplitterWnd* pBar = m_splitters[i].get();
        if (i >= nBars) {
            if (pBar->m_hWnd != nullptr)
                pBar->ShowWindow(SW_HIDE);
            continue;
        }
        const CRect rcBefore = m_shown[i]->GetPaneWindowRect();
        const CRect rcBar = m_bHoriz ? CRect(rcBefore.right, m_rcWindow.top, rcBefore.right + kSplitterSize, m_rcWindow.bottom)
                                     : CRect(m_rcWindow.left, rcBefore.bottom, m_rcWindow.right, rcBefore.bottom + kSplitterSize);
        pBar->Place(pParent, rcBar, m_bHoriz);
    }
}

CXTPDockingPaneSplitterWnd* CXTPDockingPaneSplitterContainer::GetSplitter(int nIndex) const
{
    // A surplus hidden bar counts as missing: with three bars made and two pieces shown, only
    // index 0 is valid.
    if (nIndex < 0 || static_cast<size_t>(nIndex) >= m_splitters.size() || static_cast<size_t>(nIndex) + 1 >= m_shown.size())
        return nullptr;
    return m_splitters[static_cast<size_t>(nIndex)].get();
}

int CXTPDockingPaneSplitterContainer::LengthOf(const CXTPDockingPaneBase* pPiece) const
{
    const CRect rc = pPiece->GetPaneWindowRect();
    return m_bHoriz ? rc.Width() : rc.Height();
}

void CXTPDockingPaneSplitterContainer::SetLength(CXTPDockingPaneBase* pPiece, int nLength) const
{
    // The client's length is whatever the others leave, so no wanted length is stored for it.
    if (pPiece->ContainsClient())
        return;
    CSize size = pPiece->GetDockingSize();
    (m_bHoriz ? size.cx : size.cy) = nLength;
    pPiece->SetDockingSize(size);
}

// The index is not checked here; callers make sure that m_shown has a piece on both sides of the
// bar.
void CXTPDockingPaneSplitterContainer::DeltaLimits(int nIndex, int& nLess, int& nMore) const
{
    const CXTPDockingPaneBase* pBefore = m_shown[static_cast<size_t>(nIndex)];
    const CXTPDockingPaneBase* pAfter = m_shown[static_cast<size_t>(nIndex) + 1];
    int nMinBefore = 0;
    int nMaxBefore = 0;
    int nMinAfter = 0;
    int nMaxAfter = 0;
    GetMinMaxLength(pBefore, m_bHoriz, nMinBefore, nMaxBefore);
    GetMinMaxLength(pAfter, m_bHoriz, nMinAfter, nMaxAfter);
    const int nBefore = LengthOf(pBefore);
    const int nAfter = LengthOf(pAfter);
    // A piece of 200 with range 50 to 300 before one of 100 with range 80 to 400 allows -150 to
    // 20. The comparisons with 0 keep nLess <= 0 <= nMore even when a piece is already outside its
    // range.
    nLess = std::min(0, std::max(nMinBefore - nBefore, nAfter - nMaxAfter));
    nMore = std::max(0, std::min(nMaxBefore - nBefore, nAfter - nMinAfter));
}

void CXTPDockingPaneSplitterContainer::MoveSplitter(int nIndex, int nDelta)
{
    if (nIndex < 0 || static_cast<size_t>(nIndex) + 1 >= m_shown.size())
        return;
    int nLess = 0;
    int nMore = 0;
    DeltaLimits(nIndex, nLess, nMore);
    nDelta = std::clamp(nDelta, nLess, nMore);
    // The lengths on the screen become the wanted ones, so that a row shared
    // in proportion keeps every other piece where it is.
    m_pMaximized = nullptr;
    for (CXTPDockingPaneBase* pPiece : m_shown)
        SetLength(pPiece, LengthOf(pPiece));
    CXTPDockingPaneBase* pBefore = m_shown[static_cast<size_t>(nIndex)];
    CXTPDockingPaneBase* pAfter = m_shown[static_cast<size_t>(nIndex) + 1];
    // What one piece gains the other gives up: 200 and 100 with a delta of 20 become 220 and 80,
    // and the total stays.
    SetLength(pBefore, LengthOf(pBefore) + nDelta);
    SetLength(pAfter, LengthOf(pAfter) - nDelta);
}

// With the tracker, a drag moves an inverted frame and resizes once on the drop; without it, the
// pieces follow the pointer and a cancelled drag is taken back.
void CXTPDockingPaneSplitterContainer::TrackSplitter(int nIndex, CPoint ptScreen)
{
    CXTPDockingPaneSplitterWnd* pBar = GetSplitter(nIndex);
    if (pBar == nullptr || m_pManager == nullptr || m_pManager->GetSite() == nullptr)
        return;
    const HWND hBar = pBar->m_hWnd;
    const HWND hRoot = ::GetAncestor(m_pManager->GetSite()->m_hWnd, GA_ROOT);
    const BOOL bTracker = m_pManager->IsSplitterTracker();
    int nLess = 0;
    int nMore = 0;
    // Measured once, from the lengths at the start of the drag, so nDelta in the loop is the whole
    // distance from the start and not a step.
    DeltaLimits(nIndex, nLess, nMore);
    CRect rcBar;
    pBar->GetWindowRect(&rcBar);
    ::SetCapture(hBar);
    int nDelta = 0;
    int nApplied = 0;
    CRect rcLast(0, 0, 0, 0);
    auto follow = [&](POINT pt) {
        nDelta = std::clamp(static_cast<int>(m_bHoriz ? pt.x - ptScreen.x : pt.y - ptScreen.y), nLess, nMore);
        if (!bTracker) {
            // Only the difference is new: at a distance of 30 with 20 applied, the bar moves 10.
            // The layout follows at once because the next step starts from the lengths on the
            // screen.
            MoveSplitter(nIndex, nDelta - nApplied);
            nApplied = nDelta;
            RecalcSite();
            return;
        }
        CRect rc = rcBar;
        rc.OffsetRect(m_bHoriz ? nDelta : 0, m_bHoriz ? 0 : nDelta);
        // Inverting the same frame again restores the screen, so the last one is erased before the
        // next is drawn. An empty rcLast means none has been drawn.
        if (!rcLast.IsRectEmpty())
            ZulInvertFrame(hRoot, rcLast, kSplitterSize / 2);
        ZulInvertFrame(hRoot, rc, kSplitterSize / 2);
        rcLast = rc;
    };
    const bool bDropped = ZulRunDragLoop(hBar, ZUL_MODAL_SPLITTERDRAG, follow);
    if (!rcLast.IsRectEmpty())
        ZulInvertFrame(hRoot, rcLast, kSplitterSize / 2);
    if (::GetCapture() == hBar)
        ::ReleaseCapture();
    // The other two outcomes need no move: a cancelled tracker drag changed nothing, and a dropped
    // live drag is already applied.
    if (bTracker && bDropped)
        MoveSplitter(nIndex, nDelta);
    else if (!bTracker && !bDropped)
        MoveSplitter(nIndex, -nApplied);
    RecalcSite();
}

BOOL CXTPDockingPaneSplitterContainer::CanMaximize(const CXTPDockingPaneBase* pPiece) const
{
    // Beside the client no piece can be maximized, as the client takes the spare room there. A
    // piece that is alone is refused too, since it already fills the container.
    if (pPiece == nullptr || pPiece->IsEmpty() || ContainsClient()
        || std::find(m_children.begin(), m_children.end(), pPiece) == m_children.end())
        return FALSE;
    return std::count_if(m_children.begin(), m_children.end(), [](const CXTPDockingPaneBase* p) { return !p->IsEmpty(); })
        > 1;
}

void CXTPDockingPaneSplitterContainer::Maximize(CXTPDockingPaneBase* pPiece)
{
    if (!CanMaximize(pPiece))
        return;
    // The wanted sizes are left alone, so Restore returns to the lengths that follow from them.
    m_pMaximized = pPiece;
    RecalcSite();
}

void CXTPDockingPaneSplitterContainer::Restore()
{
    m_pMaximized = nullptr;
    RecalcSite();
}

void CXTPDockingPaneSplitterContainer::RecalcSite() const
{
    // The whole frame is laid out again, not just this container; without a manager nothing
    // happens.
    if (m_pManager != nullptr)
        m_pManager->RecalcFrameLayout();
}
