/*
 * Builds a currency combo from the view's setting text, asks the service for the current account's
 * page in the chosen currency and shows the text that comes back. The combo's item data are
 * positions in m_currencies, which MakeRequest turns back into a code. HandleResult keeps the
 * answer and ShowAnswer draws from it, so the page can be shown again without a new request.
 */
#include "trade/queryviews/edition/ViewRAVTFXQueryPrivilege.h"

#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/RUVServiceInfo.h"
#include "trade/editions/HoldingQuery.h"
#include "trade/queryviews/QueryListView.h"

#include <algorithm>
#include <cstring>
#include "trade/viewbase/MarketClock.h"

IMPLEMENT_DYNCREATE(CViewRAVTFXQueryPrivilege, CFutOptPageView)

namespace {

const UINT kTitle = 37323;

}

CViewRAVTFXQueryPrivilege::CViewRAVTFXQueryPrivilege() : CFutOptPageView(TFXPRIVILEGE_TEMPLATE_ID) {}

CViewRAVTFXQueryPrivilege::~CViewRAVTFXQueryPrivilege() = default;

void CViewRAVTFXQueryPrivilege::SetTradeType(int nTradeType)
{
    CFutOptPageView::SetTradeType(nTradeType);
    m_strTitle = CStrUtil::LoadResourceString(kTitle);
}

void CViewRAVTFXQueryPrivilege::OnInitialUpdate()
{
    // MFC asserts on attaching a second time, hence the m_hWnd test. A form without the control
    // leaves the combo unattached, and filling and requesting then both give FALSE.
    if (m_cbCurrency.m_hWnd == NULL && ::GetDlgItem(m_hWnd, TFXPRIVILEGE_CURRENCY_ID) != NULL)
        m_cbCurrency.SubclassDlgItem(TFXPRIVILEGE_CURRENCY_ID, this);
    CFutOptPageView::OnInitialUpdate();
    FillCurrencyCombo();
    UpdateLayout();
}

BOOL CViewRAVTFXQueryPrivilege::FillCurrencyCombo()
{
    const CString strTSID = DealMgr()->GetActServiceTSID();
    if (m_cbCurrency.m_hWnd == NULL || strTSID.IsEmpty())
        return FALSE;
    // Emptied together, because each item's data is a position in m_currencies.
    m_cbCurrency.ResetContent();
    m_currencies.clear();
    const RUVServiceInfo* pInfo = GetTSServiceInfo(strTSID);
    CString strCodes = GetViewSettingText4();
    int nAt = 0;
    // Tokenize sets nAt to -1 once no token is left: "NTD,UST" gives two codes, then the loop
    // ends.
    for (CString strCode = strCodes.Tokenize(",", nAt); nAt >= 0; strCode = strCodes.Tokenize(",", nAt)) {
        strCode.Trim();
        const CString strName = pInfo != nullptr ? pInfo->GetCurrencyName(strCode) : CString();
        if (strCode.IsEmpty() || strName.IsEmpty())
            continue;
        const int nIndex = m_cbCurrency.AddString(strName);
        // The position is taken before the pair is added, so the first currency gets 0. The choice
        // finds its code even where the combo orders names differently.
        m_cbCurrency.SetItemData(nIndex, static_cast<DWORD_PTR>(m_currencies.size()));
        m_currencies.emplace_back(strCode, strName);
    }
    if (m_currencies.empty())
        return FALSE;
    m_cbCurrency.SetCurSel(0);
    LoadSymbolLists();
    return TRUE;
}

void CViewRAVTFXQueryPrivilege::PutCurrency(char (&szField)[5], const CString& strCode)
{
    memset(szField, 0, sizeof szField);
    // At most five bytes, so a full field has no closing NUL. strCode[nLength] is the first byte
    // left out; while it continues a UTF-8 character the cut moves back. Two three-byte characters
    // start at 5, step to 3 and copy only the first.
    int nLength = std::min(strCode.GetLength(), static_cast<int>(sizeof szField));
    // A cut inside a character leaves that character out.
    while (nLength > 0 && nLength < strCode.GetLength()
        && (static_cast<unsigned char>(strCode[nLength]) & 0xC0) == 0x80)
        --nLength;
    memcpy(szField, strCode.GetString(), static_cast<size_t>(nLength));
}

BOOL CViewRAVTFXQueryPrivilege::MakeRequest()
{
    CTSPtr<ITSObject> object = DealMgr()->GetTSObject();
    const int nSelected = m_cbCurrency.m_hWnd != NULL ? m_cbCurrency.GetCurSel() : CB_ERR;
    if (!object || nSelected == CB_ERR || GetCurAccountData() == nullptr)
        return FALSE;
    const auto nCurrency = static_cast<size_t>(m_cbCurrency.GetItemData(nSelected));
    ZKP_TFX_QUERYPRIVILEGE_INFO info;
    info.nDate = MarketTodayNumber();
    PutCurrency(info.szCurrency, nCurrency < m_currencies.size() ? m_currencies[nCurrency].first : CString());
    CTSPtr<ITSRequest> request;
    if (ZKPRequest_TFXQueryPrivilege(object.Get(), &request, &info) == 0 || !request
        || !StartViewRequest(*this, request))
        return FALSE;
    m_strRequestedAccount = GetCurAccountData()->m_strID;
    return TRUE;
}

BOOL CViewRAVTFXQueryPrivilege::HandleResult(ITSResult* pResult)
{
    // Let go first, so that a reply that cannot be read leaves no old page to show.
    m_answer = CTSPtr<ITSResultTFXQueryPrivilege>();
    if (ZKPResult_TFXQueryPrivilege(pResult, &m_answer) == 0 || !m_answer)
        return FALSE;
    SetTitleWithTime(pResult->GetTime());
    if (IsUserQuery())
        PostAccountDataChanged(QUERYLIST_FUTOPT_DATA);
    return ShowAnswer();
}

BOOL CViewRAVTFXQueryPrivilege::ShowAnswer()
{
    if (!m_answer || !IsRequestedAccountShown())
        return FALSE;
    const ZKP_TFX_PRIVILEGE_REC* pRecord = m_answer->GetRecord(0);
    if (pRecord == nullptr)
        return FALSE;
    // The text lies at a fixed offset and size inside the record's bytes.
    ShowPage(ZKPGetText(pRecord->data, ZKP_TFP_TEXT_OFFSET, ZKP_TFP_SIZE));
    return TRUE;
}
