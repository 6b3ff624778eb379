/*
 * Turns three placeholder buttons of a tool bar into groups of live controls and takes the groups
 * down again before the bar is reloaded. While the bar loads, OnCreateControl builds a group when
 * its placeholder's number is asked for; OnControlsLoaded then removes the placeholder, and
 * RemoveGroupControls clears the group for the next load. A flag for each group tells whether it
 * stands, and the control pointers count only while it is set. Besides the groups, the bar carries
 * menu popups at its left end and changes how some keys, tooltips and right clicks are handled.
 */
#include "frame/MUToolBar.h"

#include "base/TextUtil.h"
#include "frame/BarComboBox.h"
#include "frame/BarGroupButton.h"
#include "frame/BarLabel.h"
#include "frame/CommandBarHelpers.h"
#include "frame/CustomizableCommands.h"
#include "frame/FAPSymbolComboBox.h"
#include "pages/ZULXML.h"
#include "quotedata/SymbolListComboPair.h"

#include <algorithm>

namespace {
const UINT kDataNotify = 0x464;
const int kFirstModeMenuPopup = 7130;
}

IMPLEMENT_SERIAL(CMUToolBar, CXTPToolBar, VERSIONABLE_SCHEMA | 18)

BEGIN_MESSAGE_MAP(CMUToolBar, CXTPToolBar)
    ON_WM_RBUTTONDOWN()
    ON_MESSAGE(kDataNotify, OnDataNotify)
END_MESSAGE_MAP()

namespace {

const UINT kFloatingSymbolBar = 7000;
const int kNoTooltip = 9400;

} // namespace

CMUToolBar::CMUToolBar()
    : m_nTextStyle(0), m_pListLabel(NULL), m_pGroupCombo(NULL), m_pListCombo(NULL), m_bHasListGroup(FALSE),
      m_pSearchBox(NULL), m_bHasSearchGroup(FALSE), m_pModeCombo(NULL), m_bHasModeGroup(FALSE)
{
    // The second argument is the growth step: the array starts empty and makes room for ten
    // numbers at a time.
    m_arrAsked.SetSize(0, 10);
}

CMUToolBar::~CMUToolBar() = default;

BOOL CMUToolBar::OnCreateControl(XTP_COMMANDBARS_CREATECONTROL* pCreate)
{
    if (pCreate == NULL)
        return FALSE;
    UINT nID = pCreate->nID;
    int nKind = GetBarCommandKind(nID);
    // A number is noted at its first request. A member command is left to the kit that first time
    // and reaches the tests below only when asked for again, while kind 0 is refused both times.
    if (!IsCommandIn(m_arrAsked, nID)) {
        m_arrAsked.Add(nID);
        if (nKind == 0 || nKind == BARCMD_MEMBER)
            return FALSE;
    } else if (nKind == 0) {
        return FALSE;
    }
    if (nID == 5001) {
        // A request that comes while the group stands builds nothing more. No control is handed
        // back in pCreate for the three groups, so the placeholder button still appears and
        // OnControlsLoaded has to remove it.
        if (!m_bHasListGroup)
            m_bHasListGroup = BuildListGroup();
    } else if (nID == 5011) {
        if (!m_bHasSearchGroup)
            m_bHasSearchGroup = BuildSearchGroup();
    } else if (nID == 5021) {
        if (!m_bHasModeGroup)
            m_bHasModeGroup = BuildModeGroup();
    } else {
        if (m_nTextStyle != 1)
            return FALSE;
        pCreate->buttonStyle = xtpButtonIconAndCaption;
    }
    return TRUE;
}

CXTPControl* CMUToolBar::AddGroupControl(CXTPControl* pControl, int nID)
{
    pControl->SetTag(reinterpret_cast<DWORD_PTR>(this));
    // BuildListGroup casts the result back to the class it passed in, which relies on Add
    // returning that same control.
    return GetControls()->Add(pControl, nID);
}

// Measures on a memory device context, so no window is needed; the result is in pixels of the
// bars' regular font.
int CMUToolBar::TextWidth(LPCTSTR lpszText)
{
    CDC dc;
    dc.CreateCompatibleDC(NULL);
    CFont* pOld = dc.SelectObject(GetPaintManager()->GetRegularFont());
    int cx = dc.GetTextExtent(lpszText).cx;
    // The font belongs to the paint manager and must not be left selected when the device context
    // is deleted.
    dc.SelectObject(pOld);
    return cx;
}

// The picker sizes both combos for the groups of mode 1, then leaves them
// empty until a pane's mode asks for groups.
BOOL CMUToolBar::BuildListGroup()
{
    m_pListLabel = AddGroupControl(new CBarLabel, 5002);
    m_pListLabel->SetCaption(LoadResString(5002));
    m_pListLabel->SetBeginGroup(TRUE);
    m_pGroupCombo = static_cast<CBarComboBox*>(AddGroupControl(new CBarComboBox, 5003));
    m_pListCombo = static_cast<CBarComboBox*>(AddGroupControl(new CBarComboBox, 5004));
    m_pGroupCombo->SetDropDownListStyle(FALSE);
    m_pListCombo->SetDropDownListStyle(FALSE);
    CXTPControl* pApply = AddGroupControl(new CBarGroupButton, 5005);
    if (m_nTextStyle == 1)
        pApply->SetStyle(xtpButtonIconAndCaption);
    m_pListPicker = std::make_unique<CSymbolListComboPair>();
    if (!m_pListPicker->Init(m_pGroupCombo, m_pListCombo))
        return FALSE;
    m_pListPicker->FillCategories(1);
    CDC dc;
    dc.CreateCompatibleDC(NULL);
    CFont* pOld = dc.SelectObject(GetPaintManager()->GetRegularFont());
    // If the sample character measures 12 pixels, the minimum passed for both drop-downs is 96.
    int nMinWidth = 8 * dc.GetTextExtent("國").cx;
    AdjustDropDownWidth(m_pGroupCombo, &dc, TRUE, nMinWidth);
    AdjustDropDownWidth(m_pListCombo, &dc, TRUE, nMinWidth);
    dc.SelectObject(pOld);
    m_pListPicker->FillCategories(0);
    return TRUE;
}

BOOL CMUToolBar::BuildSearchGroup()
{
    m_pSearchBox = new CFAPSymbolComboBox(GetSite());
    m_pSearchBox->SetDropDownListStyle(TRUE);
    m_pSearchBox->SetDropDownItemCount(20);
    m_pSearchBox->SetCaption(LoadResString(5012));
    m_pSearchBox->SetStyle(xtpButtonCaption);
    m_pSearchBox->SetBeginGroup(TRUE);
    AddGroupControl(m_pSearchBox, 5013);
    CString strDrop;
    strDrop.Format("%s %s", "XXXXXXXXXXX.XX", "國國國國國國國國國國");
    m_pSearchBox->SetDropDownWidth(TextWidth(strDrop));
    // The box gets room for the sample name plus the width of a scroll bar's thumb for the arrow.
    m_pSearchBox->SetWidth(::GetSystemMetrics(SM_CXHTHUMB) + TextWidth("國國國國國"));
    for (int nID = 5014; nID <= 5017; ++nID) {
        CXTPControl* pButton = AddGroupControl(new CBarGroupButton, nID);
        if (m_nTextStyle == 1)
            pButton->SetStyle(xtpButtonIconAndCaption);
    }
    return TRUE;
}

BOOL CMUToolBar::BuildModeGroup()
{
    m_pModeCombo = new CBarComboBox;
    m_pModeCombo->SetMaxRows(16);
    m_pModeCombo->SetDropDownListStyle(FALSE);
    m_pModeCombo->SetCaption(LoadResString(5022));
    m_pModeCombo->SetStyle(xtpButtonCaption);
    AddGroupControl(m_pModeCombo, 5023);
    FillModeCombo(this, m_pModeCombo);
    return TRUE;
}

BOOL CMUToolBar::OnControlsLoaded()
{
    const std::pair<BOOL, int> groups[] = {{m_bHasListGroup, 5001}, {m_bHasSearchGroup, 5011}, {m_bHasModeGroup, 5021}};
    for (const auto& group : groups) {
        // A placeholder goes only when its group stands, so a group that could not be built leaves
        // its plain button on the bar.
        if (!group.first)
            continue;
        if (CXTPControl* pPlaceholder = GetControls()->FindControl(xtpControlButton, group.second, TRUE, FALSE))
            GetControls()->Remove(pPlaceholder);
    }
    return TRUE;
}

void CMUToolBar::RemoveControlByID(int nID)
{
    // xtpControlError means no filter by type here, and the first FALSE lets hidden controls be
    // found too, so one call serves labels, combos and buttons.
    if (CXTPControl* pControl = GetControls()->FindControl(xtpControlError, nID, FALSE, FALSE))
        GetControls()->Remove(pControl);
}

void CMUToolBar::AddMenuPopups(CMenu menus[10], CZULXML* pXml, int nSet)
{
    // The earlier popups go before the arguments are checked, so a call without menus or
    // configuration simply clears them.
    RemoveMenuPopups();
    if (menus == NULL || pXml == NULL)
        return;
    const int nCount = std::min(pXml->GetMenuSetCount(nSet), CZULXML::kModeSetMenus);
    // Each popup is inserted at position 0, so counting down keeps the order: three menus go in as
    // 7132, 7131, 7130 and read 7130, 7131, 7132 from the left.
    for (int i = nCount - 1; i >= 0; --i) {
        CString strCaption;
        strCaption.Format("%s", static_cast<LPCTSTR>(pXml->GetMenuSetItem(nSet, i)->m_strName));
        CXTPControlPopup* pPopup = CXTPControlPopup::CreateControlPopup(xtpControlPopup);
        pPopup->SetID(kFirstModeMenuPopup + i);
        pPopup->SetCaption(strCaption);
        pPopup->SetTooltip(strCaption);
        pPopup->SetTag(reinterpret_cast<DWORD_PTR>(this));
        pPopup->SetStyle(xtpButtonCaption);
        if (menus[i].GetSafeHmenu() != NULL)
            pPopup->SetCommandBar(&menus[i]);
        GetControls()->InsertAt(pPopup, 0);
    }
}

void CMUToolBar::RemoveMenuPopups()
{
    // AddMenuPopups numbers the popups without gaps, so the first number not found ends the
    // search.
    for (int nID = kFirstModeMenuPopup;; ++nID) {
        CXTPControl* pControl = GetControls()->FindControl(xtpControlPopup, nID, TRUE, FALSE);
        if (pControl == NULL)
            break;
        GetControls()->Remove(pControl);
    }
}

void CMUToolBar::RemoveGroupControls()
{
    if (m_bHasListGroup) {
        for (int nID = 5002; nID <= 5005; ++nID)
            RemoveControlByID(nID);
        // These pointers only borrow controls from the bar's list, so they are cleared together
        // with the removal and the flag.
        m_pListLabel = NULL;
        m_pGroupCombo = NULL;
        m_pListCombo = NULL;
        m_pListPicker.reset();
        m_bHasListGroup = FALSE;
    }
    if (m_bHasSearchGroup) {
        for (int nID = 5013; nID <= 5017; ++nID)
            RemoveControlByID(nID);
        m_pSearchBox = NULL;
        m_bHasSearchGroup = FALSE;
    }
    if (m_bHasModeGroup) {
        RemoveControlByID(5023);
        m_pModeCombo = NULL;
        m_bHasModeGroup = FALSE;
    }
}

CXTPControlComboBoxEditCtrl* CMUToolBar::GetSearchEditCtrl() const
{
    return m_bHasSearchGroup && m_pSearchBox != NULL ? m_pSearchBox->GetEditCtrl() : NULL;
}

BOOL CMUToolBar::RefillModeCombo()
{
    if (!m_bHasModeGroup || m_pModeCombo == NULL)
        return FALSE;
    FillModeCombo(this, m_pModeCombo);
    return TRUE;
}

void CMUToolBar::RefreshSymbolLists()
{
    if (m_pListPicker == NULL)
        return;
    m_pListPicker->ReloadGroups(1, TRUE);
    m_pListPicker->ReloadGroups(3, TRUE);
    m_pListPicker->ReloadLists(TRUE);
    m_pListPicker->ReloadLists6(TRUE);
}

LRESULT CMUToolBar::OnDataNotify(WPARAM wParam, LPARAM lParam)
{
    const auto* pKind = reinterpret_cast<const short*>(lParam);
    // lParam points to a short that holds the group kind: notice 13 with kind 3 reloads the groups
    // of kind 3, and with kind 2 it does nothing.
    if (m_pListPicker != NULL && (wParam == 13 || wParam == 14) && pKind != NULL && (*pKind == 1 || *pKind == 3))
        m_pListPicker->ReloadGroups(*pKind, TRUE);
    return 0;
}

BOOL CMUToolBar::ProcessSpecialKey(XTPSpecialKey key)
{
    // TRUE reports the key as handled, so these two keys do nothing on the bar.
    if (key == xtpKeyNext || key == xtpKeyPrev)
        return TRUE;
    if (key == xtpKeyEscape) {
        // Escape is swallowed on other bars, but on the floating symbol bar it becomes Enter. The
        // change comes before the composition test, so Escape during a composition returns 2 there
        // as well.
        if (GetBarID() != kFloatingSymbolBar)
            return TRUE;
        key = xtpKeyReturn;
    }
    // Enter finishes the input method's composition, not the search.
    if (key == xtpKeyReturn && m_bHasSearchGroup && m_pSearchBox != NULL && m_pSearchBox->IsComposing())
        return 2;
    return CXTPToolBar::ProcessSpecialKey(key);
}

INT_PTR CMUToolBar::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    INT_PTR nHit = CXTPToolBar::OnToolHitTest(point, pTI);
    // MFC takes -1 as no tool at this point, which keeps a tooltip from showing for number 9400.
    return nHit == kNoTooltip ? -1 : nHit;
}

void CMUToolBar::OnRButtonDown(UINT nFlags, CPoint point)
{
    (void)nFlags;
    if (m_pCommandBars == NULL)
        return;
    // The click arrives in client coordinates, while the popup menu is placed in screen
    // coordinates.
    ClientToScreen(&point);
    m_pCommandBars->ContextMenu(this, point);
}
