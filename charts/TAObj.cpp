#include "charts/TAObj.h"

#include "charts/indicators/TAIndicator.h"
#include "charts/indicators/TAIndicatorFactory.h"
#include "panes/tick/TADataBlock.h"

CTAObj::CTAObj() : m_bLogScale(FALSE), m_nLotSize(1), m_bHasVolume(TRUE) {}

CTAObj::~CTAObj() = default;

std::shared_ptr<CTAIndicator> CTAObj::CreateIndicator(UINT nID, int nSymbolType, int p0, int p1, int p2,
                                                      const CString& strName)
{
    const int arParam[3] = {p0, p1, p2};
    return Create(nID, nSymbolType, arParam, 3, strName);
}

std::shared_ptr<CTAIndicator> CTAObj::CreateIndicatorEx(UINT nID, int nSymbolType, int p0, int p1, int p2, int p3,
                                                        const CString& strName)
{
    if (nID != 3008 && nID != 3009)
        return CreateIndicator(nID, nSymbolType, p0, p1, p2, strName);
    const int arParam[4] = {p0, p1, p2, p3};
    return Create(nID, nSymbolType, arParam, 4, strName);
}

std::shared_ptr<CTAIndicator> CTAObj::Create(UINT nID, int nSymbolType, const int* pParams, int nParams,
                                             const CString& strName)
{
    CArray<int, int> arParam;
    for (int i = 0; i < nParams; ++i)
        arParam.Add(pParams[i]);
    const CTAIndicatorInfo info(nID, nSymbolType, strName, arParam);
    try {
        return std::shared_ptr<CTAIndicator>(CreateTAIndicator(info, this));
    } catch (CException* pException) {
        // The callers catch plain integers, not the class library's exceptions.
        pException->Delete();
        throw 0;
    }
}

COLORREF CTAObj::GetColor(int nIndex) const
{
    if (nIndex < 0 || nIndex >= static_cast<int>(m_arColor.size()))
        return RGB(0, 0, 0);
    return m_arColor[static_cast<size_t>(nIndex)];
}

void CTAObj::SetColor(int nIndex, COLORREF crColor)
{
    if (nIndex < 0)
        return;
    if (nIndex >= static_cast<int>(m_arColor.size()))
        m_arColor.resize(static_cast<size_t>(nIndex) + 1, RGB(0, 0, 0));
    m_arColor[static_cast<size_t>(nIndex)] = crColor;
}

void CTAObj::GetMainDataBlock(std::shared_ptr<CTADataBlock>& pBlock) const
{
    pBlock.reset();
    for (const std::shared_ptr<CTADataBlock>& pEach : m_arDataBlock) {
        if (pEach && pEach->GetSeries() == 0) {
            pBlock = pEach;
            return;
        }
    }
}

void CTAObj::AddDataBlock(const std::shared_ptr<CTADataBlock>& pBlock)
{
    if (pBlock)
        m_arDataBlock.push_back(pBlock);
}
