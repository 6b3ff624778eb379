// The account line of a titled account view; drawn as the title line is,
// a type of its own because the view keeps one of each.
#pragma once

#include "trade/viewbase/ViewTitleLabel.h"

class CViewAccountLabel : public CViewTitleLabel {};
