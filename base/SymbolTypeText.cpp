#include "base/SymbolTypeText.h"

#include "base/QuoteFieldUtil.h"
#include "outside/muStock/StockAttr.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/StrUtil.h"

namespace {

constexpr UINT IDS_UNIT_LOT = 41059;
constexpr UINT IDS_UNIT_CONTRACT = 41061;
constexpr UINT IDS_UNIT_1E8 = 41062;
constexpr UINT IDS_UNIT_1E4 = 41167;
constexpr UINT IDS_UNIT_SHARE = 41170;

} // namespace

void GetSymbolTypeText(CStockAttr* pAttr, CString& strText)
{
    strText.Empty();
    if (pAttr == NULL)
        return;
    const int nSubType = pAttr->GetSubType();
    switch (pAttr->GetSymbolType()) {
    case 1:
        strText = CStrUtil::LoadResourceString(IDS_UNIT_LOT);
        break;
    case 6:
    case 9:
    case 13:
        strText = CStrUtil::LoadResourceString(IDS_UNIT_CONTRACT);
        break;
    case 11:
        strText = CStrUtil::LoadResourceString(IDS_UNIT_1E4);
        break;
    case 2:
    case 3:
    case 4:
        strText = CStrUtil::LoadResourceString(IDS_UNIT_1E8);
        break;
    case 15:
        if (nSubType == 1 || nSubType == 2 || nSubType == 101 || nSubType == 201)
            strText = CStrUtil::LoadResourceString(IDS_UNIT_1E8);
        break;
    case 16:
        if (nSubType == 1)
            strText = CStrUtil::LoadResourceString(IDS_UNIT_SHARE);
        break;
    case 12:
        strText = GetEMGTitleUnit(dynamic_cast<CStockKey*>(pAttr));
        break;
    default:
        break;
    }
}

void GetSymbolTypeTextForValue(CStockAttr* pAttr, double dValue, CString& strText)
{
    strText.Empty();
    if (pAttr == NULL)
        return;
    const int nSubType = pAttr->GetSubType();
    switch (pAttr->GetSymbolType()) {
    case 1:
        strText = CStrUtil::LoadResourceString(IDS_UNIT_LOT);
        break;
    case 2:
    case 3:
    case 4:
    case 11:
        strText = CStrUtil::LoadResourceString(dValue >= 10000.0 ? IDS_UNIT_1E8 : IDS_UNIT_1E4);
        break;
    case 6:
    case 9:
    case 10:
    case 13:
        strText = CStrUtil::LoadResourceString(IDS_UNIT_CONTRACT);
        break;
    case 12:
        strText = GetEMGTitleUnit(dynamic_cast<CStockKey*>(pAttr));
        break;
    case 15:
        if (nSubType == 1 || nSubType == 2)
            strText = CStrUtil::LoadResourceString(dValue > 10000.0 ? IDS_UNIT_1E8 : IDS_UNIT_1E4);
        break;
    case 16:
        if (nSubType == 1)
            strText = CStrUtil::LoadResourceString(IDS_UNIT_SHARE);
        break;
    default:
        break;
    }
}
