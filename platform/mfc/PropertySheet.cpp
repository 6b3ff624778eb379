/*
 * Runs a set of pages in one window, either under a tab control or as a wizard with Back and Next.
 * DoModal and Create both go through BuildWindow, which measures the pages, places the buttons and
 * shows the first page that accepts. From then on tab clicks, buttons, keys and PSM_ messages end
 * in a few shared steps: LeaveActivePage asks the current page, ShowPage brings up another,
 * ApplyPages commits and EndDialog closes. Pages are asked by NotifyPage, and m_nActive is the
 * index of the one on show, or -1 for none.
 */
#include "platform/mfc/PropertySheet.h"

#include "platform/mfc/SafeOwner.h"
#include "platform/controls/ButtonControl.h"
#include "platform/controls/StaticControl.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/SysColors.h"
#include "platform/mfc/DialogNavigation.h"
#include "platform/mfc/ModalWindowRun.h"
#include "platform/mfc/WinApp.h"
#include "platform/mfc/WndClass.h"
#include "platform/user/Input.h"
#include "platform/user/ModalLoop.h"
#include "platform/user/StandardLabels.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

namespace {

// Pixels, used as they are; only the page sizes come from dialog units.
constexpr int kMargin = 7;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 6;
constexpr UINT kTabControlId = 0x3020;
constexpr UINT kSeparatorId = 0x3026;

bool IsSheetButton(int id)
{
    return id == IDOK || id == IDCANCEL || id == ID_APPLY_NOW || id == IDHELP || id == ID_WIZBACK ||
        id == ID_WIZNEXT || id == ID_WIZFINISH;
}

} // namespace

CPropertySheet::CPropertySheet() : m_psh{}
{
    m_psh.dwSize = sizeof(m_psh);
}

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage) : CPropertySheet()
{
    Construct(nIDCaption, pParentWnd, iSelectPage);
}

CPropertySheet::CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage) : CPropertySheet()
{
    Construct(pszCaption, pParentWnd, iSelectPage);
}

// The pages are not deleted: m_pages holds plain pointers, so each page has to stay alive as long
// as the sheet may use it.
CPropertySheet::~CPropertySheet()
{
    if (m_hWnd != nullptr)
        DestroyWindow();
}

void CPropertySheet::Construct(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
{
    CString caption;
    caption.LoadString(nIDCaption);
    Construct(caption, pParentWnd, iSelectPage);
}

void CPropertySheet::Construct(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
{
    m_strCaption = pszCaption != nullptr ? pszCaption : "";
    m_psh.pszCaption = m_strCaption;
    m_psh.nStartPage = iSelectPage;
    m_pParentWnd = pParentWnd;
}

INT_PTR CPropertySheet::DoModal()
{
    CWnd* pParent = AfxGetSafeOwner(m_pParentWnd);
    CModalWindowRun run(pParent != nullptr ? pParent->GetSafeHwnd() : nullptr);
    m_bModeless = false;
    if (!BuildWindow(pParent, static_cast<DWORD>(-1), 0))
        return -1;
    // OnInitDialog runs inside BuildWindow and may already have called EndDialog. No loop is
    // running then, so EndDialog only records the result, and starting the loop now would wait for
    // an end that has passed.
    if (!m_bEnded) {
        INT_PTR answer = run.Run(this, m_pModalLoop);
        // An id given to EndDialog is already in m_nResult and wins; the loop's own answer counts
        // only if it stopped some other way.
        if (!m_bEnded)
            m_nResult = static_cast<int>(answer);
    }
    run.Finish(this);
    return m_nResult;
}

BOOL CPropertySheet::Create(CWnd* pParentWnd, DWORD dwStyle, DWORD dwExStyle)
{
    m_bModeless = true;
    if (!BuildWindow(pParentWnd, dwStyle, dwExStyle))
        return FALSE;
    // Tests the caller's style, since BuildWindow strips WS_VISIBLE from its own copy. The default
    // style, -1, is shown too.
    if (dwStyle == static_cast<DWORD>(-1) || (dwStyle & WS_VISIBLE) != 0)
        ShowWindow(SW_SHOW);
    return TRUE;
}

BOOL CPropertySheet::BuildWindow(CWnd* pParentWnd, DWORD dwStyle, DWORD dwExStyle)
{
    if (m_pages.empty())
        return FALSE;
    m_bEnded = false;
    m_nResult = -1;
    // No page is active yet, so LeaveActivePage consents and ShowPage has no previous page to
    // hide.
    m_nActive = -1;
    // Set before OnInitDialog and the first PSN_SETACTIVE, so that the buttons they choose with
    // SetWizardButtons last. Flags given before the window was built are replaced here.
    m_dwWizardButtons = PSWIZB_BACK | PSWIZB_NEXT;
    if (dwStyle == static_cast<DWORD>(-1))
        dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_3DLOOK | WS_CLIPCHILDREN;
    // The window stays hidden while it is still 100 by 100 and its controls are being placed.
    dwStyle &= ~static_cast<DWORD>(WS_VISIBLE);
    dwExStyle |= WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
    LPCTSTR cls = AfxRegisterWndClass(0, nullptr, GetSysColorBrush(COLOR_BTNFACE));
    HWND hParent = pParentWnd != nullptr ? pParentWnd->GetSafeHwnd() : nullptr;
    if (!CreateEx(dwExStyle, cls, m_strCaption, dwStyle, 0, 0, 100, 100, hParent, nullptr))
        return FALSE;
    m_hFont = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_hFont), FALSE);

    // All pages share one area, as wide as the widest and as high as the highest of them. A page
    // whose template is missing counts as 0 by 0.
    CSize largest(0, 0);
    for (CPropertyPage* page : m_pages) {
        CSize size = page->TemplateSize();
        largest.cx = std::max(largest.cx, size.cx);
        largest.cy = std::max(largest.cy, size.cy);
    }
    CRect area;
    std::vector<int> ids;
    if (IsWizard()) {
        area = CRect(kMargin, kMargin, kMargin + largest.cx, kMargin + largest.cy);
        m_rcPage = area;
        ids = {ID_WIZBACK, ID_WIZNEXT};
        if (m_psh.dwFlags & PSH_WIZARDHASFINISH)
            ids.push_back(ID_WIZFINISH);
        ids.push_back(IDCANCEL);
    } else {
        m_tab.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS, CRect(0, 0, 10, 10), this, kTabControlId);
        m_tab.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_hFont), FALSE);
        for (size_t i = 0; i < m_pages.size(); ++i)
            m_tab.InsertItem(static_cast<int>(i), m_pages[i]->GetTitle());
        area = CRect(0, 0, largest.cx, largest.cy);
        // Goes from display area to tab window and back. If the borders took 4 pixels and the tab
        // row 24, a 300 by 200 page would give (-4, -24, 304, 204), moved to the margin as (7, 7,
        // 315, 235). The second AdjustRect then finds the page area inside it, (11, 31, 311, 231)
        // in the sheet's coordinates.
        m_tab.AdjustRect(TRUE, &area);
        area.OffsetRect(kMargin - area.left, kMargin - area.top);
        m_tab.MoveWindow(&area, FALSE);
        m_rcPage = CRect(0, 0, area.Width(), area.Height());
        m_tab.AdjustRect(FALSE, &m_rcPage);
        m_rcPage.OffsetRect(area.left, area.top);
        ids = {IDOK, IDCANCEL};
        if (!(m_psh.dwFlags & PSH_NOAPPLYNOW))
            ids.push_back(ID_APPLY_NOW);
    }
    if (m_psh.dwFlags & PSH_HASHELP)
        ids.push_back(IDHELP);

    int y = area.bottom + kMargin + (IsWizard() ? 2 + kMargin : 0);
    const int count = static_cast<int>(ids.size());
    // OK, Cancel and Apply need 3 * 75 + 2 * 6 = 237 pixels, so the client area is at least 251
    // wide with its margins, even for narrow pages.
    const int rowWidth = count * kButtonWidth + (count - 1) * kButtonGap;
    const int clientWidth = std::max<int>(area.right + kMargin, rowWidth + 2 * kMargin);
    if (IsWizard())
        ::CreateWindowEx(0, "Static", "", WS_CHILD | WS_VISIBLE | SS_ETCHEDHORZ, 0, area.bottom + kMargin, clientWidth, 2,
            m_hWnd, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kSeparatorId)), nullptr, nullptr);
    int x = clientWidth - kMargin - rowWidth;
    for (int i = 0; i < count; ++i) {
        const int id = ids[static_cast<size_t>(i)];
        CRect rect(x, y, x + kButtonWidth, y + kButtonHeight);
        AddButton(id, rect, true);
        // Back and Next sit side by side; without its own place Finish takes Next's.
        if (id == ID_WIZNEXT && !(m_psh.dwFlags & PSH_WIZARDHASFINISH))
            AddButton(ID_WIZFINISH, rect, false);
        x += kButtonWidth + (id == ID_WIZBACK ? 0 : kButtonGap);
    }
    // Widens the client rectangle by the frame and caption. Its left and top turn negative, so
    // only its width and height are used below.
    CRect window(0, 0, clientWidth, y + kButtonHeight + kMargin);
    ::AdjustWindowRectEx(&window, GetStyle(), FALSE, GetExStyle());
    SetWindowPos(nullptr, 0, 0, window.Width(), window.Height(), SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
    CenterWindow(pParentWnd);

    OnInitDialog();
    // OnInitDialog may have closed a modeless sheet, which destroys the window at once.
    if (m_hWnd == nullptr)
        return FALSE;
    // Read after OnInitDialog, so pages added or removed there count. A start page past the end
    // becomes the last one: 9 of 4 pages gives index 3.
    int start = static_cast<int>(std::min<size_t>(m_psh.nStartPage, m_pages.size() - 1));
    // Direction 1 passes over pages that refuse activation. If none from the start page on
    // accepts, the search begins again at the first page; a sheet in which every page refuses is
    // not opened.
    if (!ShowPage(start, 1) && !ShowPage(0, 1)) {
        DestroyWindow();
        return FALSE;
    }
    if (IsWizard())
        UpdateWizardButtons();
    else
        UpdateApplyButton();
    return TRUE;
}

void CPropertySheet::AddButton(int id, const CRect& rect, bool visible)
{
    const bool isDefault = id == (IsWizard() ? ID_WIZNEXT : IDOK);
    DWORD style = WS_CHILD | WS_TABSTOP | (visible ? WS_VISIBLE : 0) | (isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    const char* label = id == ID_WIZFINISH && !m_strFinishText.IsEmpty() ? m_strFinishText.GetString()
                                                                          : ZulStandardLabel(id);
    HWND button = ::CreateWindowEx(0, "Button", label, style, rect.left, rect.top, rect.Width(), rect.Height(), m_hWnd,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    if (button != nullptr)
        ::SendMessage(button, WM_SETFONT, reinterpret_cast<WPARAM>(m_hFont), FALSE);
}

LRESULT CPropertySheet::NotifyPage(CPropertyPage* pPage, UINT code)
{
    // A page that was never shown has no window to ask and counts as answering 0, which the
    // callers take as no objection.
    if (pPage == nullptr || pPage->m_hWnd == nullptr)
        return 0;
    // The sheet's handle goes in as hwndFrom because the page's OnNotify only accepts
    // notifications that come from its parent.
    PSHNOTIFY notify = {{m_hWnd, 0, code}, 0};
    return ::SendMessage(pPage->m_hWnd, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&notify));
}

// Shows nPage, creating its window on first use. With nDirection 0 only that page is tried; with 1
// or -1 a page that refuses PSN_SETACTIVE is passed over for the next one that way, until the
// pages run out. It does not ask the page being left: callers use LeaveActivePage first.
bool CPropertySheet::ShowPage(int nPage, int nDirection)
{
    while (nPage >= 0 && nPage < GetPageCount()) {
        CPropertyPage* page = m_pages[static_cast<size_t>(nPage)];
        if (page->m_hWnd == nullptr) {
            // Reset with each new window, since a page object can be shown again by a later run of
            // the sheet.
            page->m_bFirstSetActive = true;
            page->m_bModified = false;
            if (!page->CreateChildFromTemplate(this))
                return false;
            // In the tab control's display area as it is now: a sheet may have
            // grown its tab row since the first page was placed.
            CRect rcPage = m_rcPage;
            if (!IsWizard() && m_tab.m_hWnd != nullptr) {
                m_tab.GetWindowRect(&rcPage);
                ScreenToClient(&rcPage);
                m_tab.AdjustRect(FALSE, &rcPage);
            }
            // Right after the tab control, so that Tab goes from the page's controls to the buttons.
            ::SetWindowPos(page->m_hWnd, m_tab.m_hWnd != nullptr ? m_tab.m_hWnd : HWND_TOP, rcPage.left, rcPage.top,
                rcPage.Width(), rcPage.Height(), SWP_NOACTIVATE);
        }
        if (NotifyPage(page, PSN_SETACTIVE) != -1) {
            CPropertyPage* previous = GetActivePage();
            // Changed only once the page has accepted, so a refusal leaves the previous page
            // active and visible.
            m_nActive = nPage;
            if (previous != nullptr && previous != page && previous->m_hWnd != nullptr)
                previous->ShowWindow(SW_HIDE);
            page->ShowWindow(SW_SHOW);
            if (m_tab.m_hWnd != nullptr)
                m_tab.SetCurSel(nPage);
            // A wizard has no tabs: its caption names the page it shows.
            if (IsWizard()) {
                const CString strTitle = page->GetTitle();
                SetWindowText(strTitle.IsEmpty() ? m_strCaption : strTitle);
            }
            // A page without a tab stop of its own must not pass the focus to something outside
            // it, hence the IsChild test; the tab control takes the focus instead.
            HWND first = ::GetNextDlgTabItem(page->m_hWnd, nullptr, FALSE);
            if (first != nullptr && ::IsChild(page->m_hWnd, first))
                ::SetFocus(first);
            else if (m_tab.m_hWnd != nullptr)
                m_tab.SetFocus();
            return true;
        }
        if (nDirection == 0)
            return false;
        nPage += nDirection;
    }
    return false;
}

bool CPropertySheet::LeaveActivePage()
{
    return m_nActive < 0 || NotifyPage(GetActivePage(), PSN_KILLACTIVE) == 0;
}

bool CPropertySheet::ApplyPages()
{
    // Stops at the first page that refuses, though pages before it have already applied. Pages
    // without a window were never opened and are skipped.
    for (CPropertyPage* page : m_pages) {
        if (page->m_hWnd == nullptr)
            continue;
        LRESULT result = NotifyPage(page, PSN_APPLY);
        if (result == PSNRET_INVALID_NOCHANGEPAGE)
            return false;
        // PSNRET_INVALID also brings the refusing page to the front, while
        // PSNRET_INVALID_NOCHANGEPAGE leaves the active page as it is.
        if (result == PSNRET_INVALID) {
            SetActivePage(page);
            return false;
        }
    }
    // The modified marks go only when every page has accepted, so Apply stays enabled after a
    // refusal.
    for (CPropertyPage* page : m_pages)
        page->m_bModified = false;
    UpdateApplyButton();
    return true;
}

int CPropertySheet::PageOfTemplate(LRESULT templateId) const
{
    // Compares pointer values, which works for pages constructed with a numeric id. No match gives
    // -1, and OnButton then stays on the page.
    for (size_t i = 0; i < m_pages.size(); ++i)
        if (reinterpret_cast<LRESULT>(m_pages[i]->m_lpszTemplateName) == templateId)
            return static_cast<int>(i);
    return -1;
}

void CPropertySheet::OnButton(int id)
{
    CWnd* button = GetDlgItem(id);
    // WM_CLOSE and PressButton get here without a click, so a disabled button has to be refused
    // here as well. Disabling Cancel therefore also blocks closing by WM_CLOSE.
    if (button != nullptr && !button->IsWindowEnabled())
        return;
    switch (id) {
    case IDOK:
        // The active page reads its controls first, so that PSN_APPLY finds the data up to date.
        if (LeaveActivePage() && ApplyPages())
            EndDialog(IDOK);
        break;
    case ID_APPLY_NOW:
        if (LeaveActivePage())
            ApplyPages();
        break;
    case IDCANCEL:
        // Only the active page can veto the cancel; after that all opened pages are told to reset.
        if (NotifyPage(GetActivePage(), PSN_QUERYCANCEL) != 0)
            break;
        for (CPropertyPage* page : m_pages)
            NotifyPage(page, PSN_RESET);
        EndDialog(IDCANCEL);
        break;
    case IDHELP:
        NotifyPage(GetActivePage(), PSN_HELP);
        break;
    case ID_WIZBACK:
    case ID_WIZNEXT: {
        const int direction = id == ID_WIZBACK ? -1 : 1;
        LRESULT answer = NotifyPage(GetActivePage(), id == ID_WIZBACK ? PSN_WIZBACK : PSN_WIZNEXT);
        if (answer == -1)
            break;
        int target = answer == 0 ? m_nActive + direction : PageOfTemplate(answer);
        // The range is tested before the page is asked to leave: Next on the last of 3 pages gives
        // target 3 and ends here without a PSN_KILLACTIVE.
        if (target < 0 || target >= GetPageCount() || !LeaveActivePage())
            break;
        ShowPage(target, direction);
        break;
    }
    case ID_WIZFINISH:
        // Neither PSN_KILLACTIVE nor PSN_APPLY is sent on this way out, so a page that needs its
        // controls read does it in OnWizardFinish.
        if (NotifyPage(GetActivePage(), PSN_WIZFINISH) == 0)
            EndDialog(ID_WIZFINISH);
        break;
    default:
        break;
    }
}

BOOL CPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The base class goes first, so a handler in a derived sheet can take a button before the
    // sheet acts on it.
    if (CWnd::OnCommand(wParam, lParam))
        return TRUE;
    const int id = LOWORD(wParam);
    if (!IsSheetButton(id) || HIWORD(wParam) != BN_CLICKED)
        return FALSE;
    OnButton(id);
    return TRUE;
}

BOOL CPropertySheet::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header != nullptr && m_tab.m_hWnd != nullptr && header->hwndFrom == m_tab.m_hWnd) {
        // TRUE tells the tab control not to switch, which keeps the tab in step with a page that
        // refused to be left.
        if (header->code == TCN_SELCHANGING) {
            *pResult = LeaveActivePage() ? FALSE : TRUE;
            return TRUE;
        }
        if (header->code == TCN_SELCHANGE) {
            // The control has already moved its selection by now, so it is put back if the new
            // page refuses.
            int previous = m_nActive;
            if (!ShowPage(m_tab.GetCurSel(), 0))
                m_tab.SetCurSel(previous);
            *pResult = 0;
            return TRUE;
        }
    }
    return CWnd::OnNotify(wParam, lParam, pResult);
}

LRESULT CPropertySheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    // Tells the dialog keyboard which button Enter presses. In a wizard whose Next is missing,
    // hidden or disabled that is Finish.
    case DM_GETDEFID: {
        int id = IsWizard() ? ID_WIZNEXT : IDOK;
        CWnd* next = GetDlgItem(ID_WIZNEXT);
        if (IsWizard() && (next == nullptr || !next->IsWindowVisible() || !next->IsWindowEnabled()))
            id = ID_WIZFINISH;
        return MAKELRESULT(id, DC_HASDEFID);
    }
    case PSM_SETCURSEL:
        return SetActivePage(static_cast<int>(wParam));
    case PSM_CHANGED:
    case PSM_UNCHANGED: {
        // The page sends its own window handle; a handle that belongs to none of the sheet's pages
        // changes no mark.
        CWnd* page = CWnd::FromHandlePermanent(reinterpret_cast<HWND>(wParam));
        for (CPropertyPage* candidate : m_pages)
            if (candidate == page)
                candidate->m_bModified = message == PSM_CHANGED;
        UpdateApplyButton();
        return 0;
    }
    case PSM_CANCELTOCLOSE: {
        CWnd* cancel = GetDlgItem(IDCANCEL);
        if (cancel != nullptr)
            cancel->EnableWindow(FALSE);
        return 0;
    }
    case PSM_QUERYSIBLINGS:
        for (CPropertyPage* page : m_pages) {
            if (page->m_hWnd == nullptr)
                continue;
            // The first page with a non-zero answer ends the round; later pages are not asked.
            if (LRESULT answer = page->SendMessage(PSM_QUERYSIBLINGS, wParam, lParam))
                return answer;
        }
        return 0;
    case PSM_APPLY:
        if (!LeaveActivePage())
            return FALSE;
        return ApplyPages() ? TRUE : FALSE;
    case PSM_SETTITLE:
        SetTitle(reinterpret_cast<LPCTSTR>(lParam), static_cast<UINT>(wParam));
        return 0;
    case PSM_SETWIZBUTTONS:
        SetWizardButtons(static_cast<DWORD>(lParam));
        return 0;
    case PSM_PRESSBUTTON:
        return PressButton(static_cast<int>(wParam));
    case PSM_SETFINISHTEXT:
        SetFinishText(reinterpret_cast<LPCTSTR>(lParam));
        return 0;
    case PSM_GETTABCONTROL:
        return reinterpret_cast<LRESULT>(m_tab.m_hWnd);
    case PSM_GETCURRENTPAGEHWND: {
        CPropertyPage* page = GetActivePage();
        return reinterpret_cast<LRESULT>(page != nullptr ? page->m_hWnd : nullptr);
    }
    case PSM_HWNDTOINDEX:
        for (size_t i = 0; i < m_pages.size(); ++i)
            if (m_pages[i]->m_hWnd == reinterpret_cast<HWND>(wParam))
                return static_cast<LRESULT>(i);
        return -1;
    case PSM_INDEXTOHWND: {
        CPropertyPage* page = GetPage(static_cast<int>(wParam));
        return reinterpret_cast<LRESULT>(page != nullptr ? page->m_hWnd : nullptr);
    }
    case WM_CLOSE:
        OnButton(IDCANCEL);
        return 0;
    default:
        return CWnd::WindowProc(message, wParam, lParam);
    }
}

void CPropertySheet::PostNcDestroy()
{
    // The object survives its window, and BuildWindow can make a new one for it.
    m_nActive = -1;
}

void CPropertySheet::AddPage(CPropertyPage* pPage)
{
    if (pPage == nullptr)
        return;
    m_pages.push_back(pPage);
    // On an open tabbed sheet the tab appears at once, but the page gets its window only when it
    // is first shown, and the sheet keeps its size.
    if (m_tab.m_hWnd != nullptr)
        m_tab.InsertItem(static_cast<int>(m_pages.size() - 1), pPage->GetTitle());
}

void CPropertySheet::RemovePage(CPropertyPage* pPage)
{
    int index = GetPageIndex(pPage);
    if (index >= 0)
        RemovePage(index);
}

void CPropertySheet::RemovePage(int nPage)
{
    if (nPage < 0 || nPage >= GetPageCount())
        return;
    CPropertyPage* page = m_pages[static_cast<size_t>(nPage)];
    const bool wasActive = nPage == m_nActive;
    // Keeps m_nActive on the same page while the indexes shift: with page 3 active, removing page
    // 1 makes it 2. Removing the active page sets -1, and that page is not asked to leave.
    if (wasActive)
        m_nActive = -1;
    else if (nPage < m_nActive)
        --m_nActive;
    m_pages.erase(m_pages.begin() + nPage);
    if (m_tab.m_hWnd != nullptr)
        m_tab.DeleteItem(nPage);
    if (page->m_hWnd != nullptr)
        page->DestroyWindow();
    // The page that slid into the gap is shown, or the new last one: removing page 2 of 0 to 2
    // shows page 1.
    if (wasActive && m_hWnd != nullptr && !m_pages.empty())
        ShowPage(std::min(nPage, GetPageCount() - 1), 0);
}

int CPropertySheet::GetPageCount() const
{
    return static_cast<int>(m_pages.size());
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const
{
    return nPage >= 0 && nPage < GetPageCount() ? m_pages[static_cast<size_t>(nPage)] : nullptr;
}

CPropertyPage* CPropertySheet::GetActivePage() const
{
    // Before the window exists the start page stands for the active one.
    if (m_hWnd == nullptr)
        return GetPage(static_cast<int>(m_psh.nStartPage));
    return GetPage(m_nActive);
}

int CPropertySheet::GetActiveIndex() const
{
    return m_hWnd == nullptr ? static_cast<int>(m_psh.nStartPage) : m_nActive;
}

int CPropertySheet::GetPageIndex(CPropertyPage* pPage)
{
    auto it = std::find(m_pages.begin(), m_pages.end(), pPage);
    return it == m_pages.end() ? -1 : static_cast<int>(it - m_pages.begin());
}

BOOL CPropertySheet::SetActivePage(int nPage)
{
    if (nPage < 0 || nPage >= GetPageCount())
        return FALSE;
    // Without a window the choice is only remembered, as the page to start with.
    if (m_hWnd == nullptr) {
        m_psh.nStartPage = static_cast<UINT>(nPage);
        return TRUE;
    }
    if (nPage == m_nActive)
        return TRUE;
    // The current page may refuse to be left, for example when its data does not validate; then
    // nothing changes.
    if (!LeaveActivePage())
        return FALSE;
    return ShowPage(nPage, 0) ? TRUE : FALSE;
}

BOOL CPropertySheet::SetActivePage(CPropertyPage* pPage)
{
    return SetActivePage(GetPageIndex(pPage));
}

void CPropertySheet::SetTitle(LPCTSTR lpszText, UINT nStyle)
{
    m_strCaption = lpszText != nullptr ? lpszText : "";
    m_psh.pszCaption = m_strCaption;
    // Only the PSH_PROPTITLE bit is taken from nStyle; the other flags of the sheet are kept.
    m_psh.dwFlags = (m_psh.dwFlags & ~static_cast<DWORD>(PSH_PROPTITLE)) | (nStyle & PSH_PROPTITLE);
    if (m_hWnd != nullptr)
        SetWindowText(m_strCaption);
}

CTabCtrl* CPropertySheet::GetTabControl() const
{
    return m_tab.m_hWnd != nullptr ? const_cast<CTabCtrl*>(&m_tab) : nullptr;
}

void CPropertySheet::SetWizardMode()
{
    // Has to come before DoModal or Create, since BuildWindow decides between tabs and wizard
    // buttons from this flag.
    m_psh.dwFlags |= PSH_WIZARD;
}

BOOL CPropertySheet::IsWizard() const
{
    return (m_psh.dwFlags & PSH_WIZARD) != 0;
}

void CPropertySheet::SetWizardButtons(DWORD dwFlags)
{
    m_dwWizardButtons = dwFlags;
    if (m_hWnd != nullptr && IsWizard())
        UpdateWizardButtons();
}

void CPropertySheet::UpdateWizardButtons()
{
    CWnd* back = GetDlgItem(ID_WIZBACK);
    CWnd* next = GetDlgItem(ID_WIZNEXT);
    CWnd* finish = GetDlgItem(ID_WIZFINISH);
    if (back != nullptr)
        back->EnableWindow((m_dwWizardButtons & PSWIZB_BACK) != 0);
    // PSWIZB_DISABLEDFINISH counts as asking too: Finish then takes Next's place but stays
    // disabled, because PSWIZB_FINISH is not set.
    const bool finishAsked = (m_dwWizardButtons & (PSWIZB_FINISH | PSWIZB_DISABLEDFINISH)) != 0;
    if (m_psh.dwFlags & PSH_WIZARDHASFINISH) {
        if (next != nullptr)
            next->EnableWindow((m_dwWizardButtons & PSWIZB_NEXT) != 0);
        if (finish != nullptr)
            finish->EnableWindow((m_dwWizardButtons & PSWIZB_DISABLEDFINISH) == 0);
        return;
    }
    // Finish shares Next's place and shows when it is asked for.
    if (next != nullptr) {
        next->ShowWindow(finishAsked ? SW_HIDE : SW_SHOW);
        next->EnableWindow((m_dwWizardButtons & PSWIZB_NEXT) != 0);
    }
    if (finish != nullptr) {
        finish->ShowWindow(finishAsked ? SW_SHOW : SW_HIDE);
        finish->EnableWindow((m_dwWizardButtons & PSWIZB_FINISH) != 0);
    }
}

void CPropertySheet::UpdateApplyButton()
{
    CWnd* apply = GetDlgItem(ID_APPLY_NOW);
    if (apply == nullptr)
        return;
    bool modified = false;
    // A mark on a page without a window is ignored, since ApplyPages would skip that page.
    for (CPropertyPage* page : m_pages)
        modified = modified || (page->m_hWnd != nullptr && page->m_bModified);
    apply->EnableWindow(modified);
}

void CPropertySheet::SetFinishText(LPCTSTR lpszText)
{
    // Kept even if there is no Finish button yet; AddButton uses it as the label when it creates
    // one.
    m_strFinishText = lpszText != nullptr ? lpszText : "";
    CWnd* finish = GetDlgItem(ID_WIZFINISH);
    if (finish == nullptr)
        return;
    finish->SetWindowText(m_strFinishText);
    // The text replaces Finish and Next for good, as Windows does.
    if (!(m_psh.dwFlags & PSH_WIZARDHASFINISH)) {
        CWnd* next = GetDlgItem(ID_WIZNEXT);
        if (next != nullptr)
            next->ShowWindow(SW_HIDE);
        finish->ShowWindow(SW_SHOW);
        finish->EnableWindow(TRUE);
    }
}

BOOL CPropertySheet::PressButton(int nButton)
{
    // In the order of the PSBTN_ values, which index this table: 0 is Back, 3 is OK and 6 is Help.
    static const int kIds[] = {ID_WIZBACK, ID_WIZNEXT, ID_WIZFINISH, IDOK, ID_APPLY_NOW, IDCANCEL, IDHELP};
    if (nButton < 0 || nButton >= static_cast<int>(sizeof(kIds) / sizeof(kIds[0])) || m_hWnd == nullptr)
        return FALSE;
    const int id = kIds[nButton];
    CWnd* button = GetDlgItem(id);
    // Posted, not sent, so the caller finishes before the sheet acts, and the press takes the same
    // way through OnCommand as a click.
    PostMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button != nullptr ? button->m_hWnd : nullptr));
    return TRUE;
}

void CPropertySheet::EndDialog(int nEndID)
{
    // Set before the loop is ended, because DoModal looks at it to decide whose result counts. A
    // modal sheet keeps its window until DoModal finishes the run; a modeless one has no loop and
    // is destroyed here.
    m_bEnded = true;
    m_nResult = nEndID;
    if (m_pModalLoop != nullptr)
        m_pModalLoop->End(nEndID);
    else if (m_bModeless && m_hWnd != nullptr)
        DestroyWindow();
}

BOOL CPropertySheet::OnInitDialog()
{
    return TRUE;
}

BOOL CPropertySheet::PreTranslateMessage(MSG* pMsg)
{
    if (m_hWnd == nullptr)
        return FALSE;
    if (CWnd::PreTranslateMessage(pMsg))
        return TRUE;
    if (pMsg->message == WM_KEYDOWN && !IsWizard() && GetKeyState(VK_CONTROL) < 0 &&
        (pMsg->wParam == VK_TAB || pMsg->wParam == VK_PRIOR || pMsg->wParam == VK_NEXT) &&
        (pMsg->hwnd == m_hWnd || ::IsChild(m_hWnd, pMsg->hwnd))) {
        const bool back = pMsg->wParam == VK_PRIOR || (pMsg->wParam == VK_TAB && GetKeyState(VK_SHIFT) < 0);
        const int count = GetPageCount();
        // Wraps at both ends. The added count is needed because % keeps the sign: going back from
        // page 0 of 3 gives (-1 % 3 + 3) % 3 = 2.
        SetActivePage(((m_nActive + (back ? -1 : 1)) % count + count) % count);
        return TRUE;
    }
    // Only keyboard messages go to the dialog handling; others return FALSE and are dispatched as
    // usual.
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST)
        return ::IsDialogMessage(m_hWnd, pMsg);
    return FALSE;
}
