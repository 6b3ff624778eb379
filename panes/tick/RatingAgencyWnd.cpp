#include "panes/tick/RatingAgencyWnd.h"

IMPLEMENT_DYNCREATE(CRatingAgencyWnd, CTickChildWnd)

void CRatingAgencyWnd::DrawContent(CDC* pDC)
{
    DrawTickKindPlaceholder(this, pDC, TICK_KIND_RATINGAGENCYWND);
}
