#include "frame/ShellCmdAction.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "frame/MainFrame.h"
#include "frame/ShellCmdData.h"
#include "outside/muStock/StaticKey.h"
#include "pages/ZULXML.h"

namespace {
const int kShellGroup = 2;
const int kBaseInfoField = 136;
const int kNoValue = static_cast<int>(0x80000000);
const int kBaseInfoUrl = 4;
const int kIndustryUrl = 10;

bool CanRun(const CShellCmdData* pCmd, const CMainFrame* pFrame)
{
    return pCmd != NULL && pFrame != NULL && !pCmd->m_strParam.IsEmpty();
}

// The symbol comes from another process: only one the symbol table knows
// reaches an address, and the template is filled, never used as a format.
bool OpenSymbolAddress(CMainFrame* pFrame, int nUrlItem, const CString& strSymbol, BOOL bWithField)
{
    CString strField;
    if (CStaticKey().GetFieldString(strSymbol, kBaseInfoField, strField, 0) == kNoValue)
        return false;
    CZULXML* pXml = GetZULXML();
    CString strTemplate;
    if (pXml == NULL || !pXml->GetUrlItem(nUrlItem, strTemplate) || strTemplate.IsEmpty())
        return false;
    CString strUrl;
    if (bWithField) {
        strTemplate.Replace("&amp;c=%s", "");
        strTemplate.Replace("&c=%s", "");
        strUrl = FillPattern(strTemplate, {strField, strSymbol});
    } else {
        strUrl = FillPattern(strTemplate, {strSymbol});
    }
    if (IAppContext* pApp = GetAppContext())
        strUrl = pApp->ExpandMacros(strUrl);
    pFrame->OpenUrl(strUrl, 0);
    return true;
}
} // namespace

CShellCmdAction* CShellCmdAction::Instance()
{
    static CShellCmdAction s_instance;
    return &s_instance;
}

CShellCmdAction::CShellCmdAction()
{
    using namespace std::placeholders;
    std::map<int, Action>& group = m_groups[kShellGroup];
    group[9] = std::bind(&CShellCmdAction::OpenTickPage, this, _1, _2);
    group[10] = std::bind(&CShellCmdAction::OpenKLinePage, this, _1, _2);
    group[11] = std::bind(&CShellCmdAction::OpenBaseInfoPage, this, _1, _2);
    group[12] = std::bind(&CShellCmdAction::OpenIndustryPage, this, _1, _2);
}

bool CShellCmdAction::Run(CShellCmdData* pCmd, CMainFrame* pFrame)
{
    if (pCmd == NULL)
        return false;
    auto group = m_groups.find(pCmd->m_nGroup);
    if (group == m_groups.end())
        return false;
    auto action = group->second.find(pCmd->m_nAction);
    if (action == group->second.end())
        return false;
    return action->second(pCmd, pFrame);
}

bool CShellCmdAction::OpenTickPage(CShellCmdData* pCmd, CMainFrame* pFrame)
{
    if (!CanRun(pCmd, pFrame))
        return false;
    pFrame->OpenNamedPage(pCmd->m_strParam, TRUE);
    return true;
}

bool CShellCmdAction::OpenKLinePage(CShellCmdData* pCmd, CMainFrame* pFrame)
{
    if (!CanRun(pCmd, pFrame))
        return false;
    pFrame->OpenNamedPage(pCmd->m_strParam, FALSE);
    return true;
}

bool CShellCmdAction::OpenBaseInfoPage(CShellCmdData* pCmd, CMainFrame* pFrame)
{
    return CanRun(pCmd, pFrame) && OpenSymbolAddress(pFrame, kBaseInfoUrl, pCmd->m_strParam, TRUE);
}

bool CShellCmdAction::OpenIndustryPage(CShellCmdData* pCmd, CMainFrame* pFrame)
{
    return CanRun(pCmd, pFrame) && OpenSymbolAddress(pFrame, kIndustryUrl, pCmd->m_strParam, FALSE);
}
