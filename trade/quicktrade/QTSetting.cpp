#include "trade/quicktrade/QTSetting.h"

#include "app/AppRegConfig.h"
#include "app/GlobalServices.h"

#include <cstdlib>
#include <vector>

namespace {

const char kSection[] = "Settings";
const char kSettingEntry[] = "TradeBarSetting";
const char kLockEntry[] = "TradeBarLock";
const char kSymbolEntry[] = "LastStockID";

// The presets, then double click, right click, send option, multi-level,
// level step and level count.
const int kFieldCount = QT_VOLUME_COUNT + 6;

// FALSE for anything but a whole number.
BOOL ParseInt(const CString& strText, int& nValue)
{
    if (strText.IsEmpty())
        return FALSE;
    char* pEnd = NULL;
    long nParsed = strtol(strText, &pEnd, 10);
    if (*pEnd != '\0' || nParsed < -1000000 || nParsed > 1000000)
        return FALSE;
    nValue = static_cast<int>(nParsed);
    return TRUE;
}

} // namespace

CQTSetting::CQTSetting()
    : m_arrVolumes { 1, 2, 3, 5, 10, 15, 20, 50 }
{
}

CString CQTSetting::FormatText() const
{
    CString text;
    for (int nVolume : m_arrVolumes)
        text.AppendFormat("%d,", nVolume);
    text.AppendFormat("%d,%d,%d,%d,%d,%d", m_bDblClick, m_bRightClick, m_nSendOption, m_bMultiLevel, m_nLevelStep,
        m_nLevelCount);
    return text;
}

BOOL CQTSetting::ParseText(const CString& strText)
{
    std::vector<int> values;
    int nPos = 0;
    for (CString field = strText.Tokenize(",", nPos); nPos >= 0; field = strText.Tokenize(",", nPos)) {
        int nValue = 0;
        if (!ParseInt(field.Trim(), nValue))
            return FALSE;
        values.push_back(nValue);
    }
    if (values.size() != static_cast<size_t>(kFieldCount))
        return FALSE;
    const int* pField = values.data() + QT_VOLUME_COUNT;
    // A level step or count below one would send nothing or the same row twice.
    if (pField[4] < 1 || pField[5] < 1)
        return FALSE;
    for (int i = 0; i < QT_VOLUME_COUNT; ++i)
        m_arrVolumes[i] = values[i];
    m_bDblClick = pField[0] != 0;
    m_bRightClick = pField[1] != 0;
    m_nSendOption = pField[2];
    m_bMultiLevel = pField[3] != 0;
    m_nLevelStep = pField[4];
    m_nLevelCount = pField[5];
    return TRUE;
}

void CQTSetting::Load()
{
    CAppRegConfig* pReg = GetUserRegConfig();
    *this = CQTSetting();
    ParseText(pReg->LoadString(kSection, kSettingEntry, ""));
    m_bLock = pReg->LoadInt(kSection, kLockEntry, 0) != 0;
    m_strLastSymbol = pReg->LoadString(kSection, kSymbolEntry, "");
}

void CQTSetting::Save() const
{
    CAppRegConfig* pReg = GetUserRegConfig();
    pReg->SaveString(kSection, kSettingEntry, FormatText());
    pReg->SaveInt(kSection, kLockEntry, m_bLock);
    pReg->SaveString(kSection, kSymbolEntry, m_strLastSymbol);
}
