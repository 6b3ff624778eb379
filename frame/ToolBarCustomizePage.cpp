#include "frame/ToolBarCustomizePage.h"

#include "frame/CustomizableCommands.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CToolBarCustomizePage, CPropertyPage)

BEGIN_MESSAGE_MAP(CToolBarCustomizePage, CPropertyPage)
    ON_BN_CLICKED(1101, OnAdd)
    ON_LBN_DBLCLK(1202, OnAdd)
    ON_BN_CLICKED(1102, OnRemove)
    ON_BN_CLICKED(1103, OnUp)
    ON_BN_CLICKED(1104, OnDown)
    ON_LBN_SELCHANGE(1202, OnSelChange)
    ON_LBN_SELCHANGE(1203, OnSelChange)
END_MESSAGE_MAP()

namespace {

const UINT kTemplate = 332;
const int kAddButton = 1101;
const int kRemoveButton = 1102;
const int kUpButton = 1103;
const int kDownButton = 1104;

// Never offered on a user bar: 6017, the menus 5031 to 5037; never shown: 7086, 7087.
BOOL IsOffered(UINT nCmd)
{
    return nCmd != 6017 && (nCmd < 5031 || nCmd > 5037);
}

} // namespace

CToolBarCustomizePage::CToolBarCustomizePage()
    : CPropertyPage(kTemplate), m_nTextStyle(0), m_pCommands(NULL), m_nCommands(0)
{
}

void CToolBarCustomizePage::SetCommands(const UINT* pCommands, int nCount)
{
    m_pCommands = pCommands;
    m_nCommands = pCommands != NULL ? nCount : 0;
}

void CToolBarCustomizePage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, 1202, m_lstAvailable);
    DDX_Control(pDX, 1203, m_lstChosen);
    DDX_Radio(pDX, 1161, m_nTextStyle);
    if (!pDX->m_bSaveAndValidate)
        return;
    m_arrButtons.RemoveAll();
    for (int i = 0; i < m_lstChosen.GetCount(); ++i) {
        UINT nCmd = m_lstChosen.GetItemCommand(i);
        m_arrButtons.Add(nCmd == CMDLIST_SEPARATOR ? 0 : nCmd);
    }
}

BOOL CToolBarCustomizePage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    for (INT_PTR i = 0; i < m_arrButtons.GetSize(); ++i) {
        UINT nCmd = m_arrButtons[i];
        if (nCmd == 7086 || nCmd == 7087)
            continue;
        m_lstChosen.AddCommand(nCmd == 0 ? CMDLIST_SEPARATOR : nCmd);
    }
    for (int i = 0; i < m_nCommands; ++i) {
        UINT nCmd = m_pCommands[i];
        if (!IsOffered(nCmd))
            continue;
        if (nCmd == 0)
            m_lstAvailable.AddCommand(CMDLIST_SEPARATOR);
        else if (!IsCommandIn(m_arrButtons, nCmd))
            m_lstAvailable.AddCommand(nCmd);
    }
    for (CCommandListBox* pList : {&m_lstAvailable, &m_lstChosen})
        if (pList->GetCount() > 0)
            pList->SetCurSel(0);
    UpdateButtons();
    return TRUE;
}

void CToolBarCustomizePage::UpdateButtons()
{
    int nChosen = m_lstChosen.GetCurSel();
    BOOL bAdd = m_lstAvailable.GetCount() > 0 && m_lstAvailable.GetCurSel() >= 0;
    BOOL bRemove = m_lstChosen.GetCount() > 0 && nChosen >= 0;
    BOOL bUp = m_lstChosen.GetCount() > 0 && nChosen > 0;
    BOOL bDown = nChosen >= 0 && nChosen < m_lstChosen.GetCount() - 1;
    const std::pair<int, BOOL> states[] = {{kAddButton, bAdd}, {kRemoveButton, bRemove}, {kUpButton, bUp}, {kDownButton, bDown}};
    for (const auto& state : states) {
        CWnd* pButton = GetDlgItem(state.first);
        if (pButton == NULL)
            continue;
        // A button that goes grey while it has the focus hands it on.
        if (!state.second && ::GetFocus() == pButton->GetSafeHwnd()) {
            int nOther = state.first == kAddButton ? kRemoveButton : kAddButton;
            if (CWnd* pOther = GetDlgItem(nOther))
                pOther->SetFocus();
        }
        pButton->EnableWindow(state.second);
    }
}

void CToolBarCustomizePage::Add()
{
    int nAvailable = m_lstAvailable.GetCurSel();
    if (m_lstAvailable.GetCount() == 0 || nAvailable < 0)
        return;
    UINT nCmd = m_lstAvailable.GetItemCommand(nAvailable);
    int nChosen = m_lstChosen.GetCurSel();
    if (m_lstChosen.GetCount() == 0) {
        m_lstChosen.AddCommand(nCmd);
        m_lstChosen.SetCurSel(0);
    } else if (nChosen < 0) {
        m_lstChosen.AddCommand(nCmd);
    } else {
        m_lstChosen.SetCurSel(m_lstChosen.InsertCommand(nChosen + 1, nCmd));
    }
    if (nCmd != CMDLIST_SEPARATOR) {
        m_lstAvailable.DeleteItem(nAvailable);
        m_lstAvailable.SetCurSel(std::min(nAvailable, m_lstAvailable.GetCount() - 1));
    }
    UpdateButtons();
}

int CToolBarCustomizePage::ReturnRow(UINT nCmd) const
{
    int nPos = -1;
    for (int i = 0; i < m_nCommands && nPos < 0; ++i)
        if (m_pCommands[i] == nCmd)
            nPos = i;
    if (nPos < 0)
        return -2;
    int j = 0;
    for (int k = 0; k < m_lstAvailable.GetCount(); ++k) {
        UINT nRowCmd = m_lstAvailable.GetItemCommand(k);
        UINT nWanted = nRowCmd == CMDLIST_SEPARATOR ? 0 : nRowCmd;
        while (j < m_nCommands && m_pCommands[j] != nWanted)
            ++j;
        if (j >= m_nCommands)
            return -2;
        if (j >= nPos)
            return k;
    }
    return -1;
}

void CToolBarCustomizePage::Remove()
{
    int nChosen = m_lstChosen.GetCurSel();
    if (m_lstChosen.GetCount() == 0 || nChosen < 0)
        return;
    UINT nCmd = m_lstChosen.GetItemCommand(nChosen);
    m_lstChosen.DeleteItem(nChosen);
    m_lstChosen.SetCurSel(std::min(nChosen, m_lstChosen.GetCount() - 1));
    if (nCmd != CMDLIST_SEPARATOR) {
        int nRow = ReturnRow(nCmd);
        // A command outside the program-wide list is dropped.
        if (nRow == -2)
            return;
        m_lstAvailable.InsertCommand(nRow, nCmd);
    }
    UpdateButtons();
}

void CToolBarCustomizePage::MoveUp()
{
    int nChosen = m_lstChosen.GetCurSel();
    if (m_lstChosen.MoveUp(nChosen))
        m_lstChosen.SetCurSel(nChosen - 1);
    UpdateButtons();
}

void CToolBarCustomizePage::MoveDown()
{
    int nChosen = m_lstChosen.GetCurSel();
    if (m_lstChosen.MoveDown(nChosen))
        m_lstChosen.SetCurSel(nChosen + 1);
    UpdateButtons();
}

void CToolBarCustomizePage::OnAdd()
{
    Add();
}

void CToolBarCustomizePage::OnRemove()
{
    Remove();
}

void CToolBarCustomizePage::OnUp()
{
    MoveUp();
}

void CToolBarCustomizePage::OnDown()
{
    MoveDown();
}

void CToolBarCustomizePage::OnSelChange()
{
    UpdateButtons();
}
