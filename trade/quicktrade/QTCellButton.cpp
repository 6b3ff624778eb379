/*
 * Stores what a cell button needs to be drawn.
 */
#include "trade/quicktrade/QTCellButton.h"

CQTCellButton::CQTCellButton(UINT nID, int nImage, BOOL bFramed, BOOL bShow)
    : m_nID(nID)
    , m_nImage(nImage)
    , m_bFramed(bFramed)
    , m_bShow(bShow)
{
}
