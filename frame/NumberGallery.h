// The frame manager's number gallery: "1" on a row of its own, then the
// caption as a label over 2 to 10, three to a row.
#pragma once

#include "platform/kit.h"

#define ID_NUMBER_GALLERY 7004
#define ID_NUMBER_GALLERY_ITEMS 7005

// The gallery for the create-control request pCreate, measured with the bar
// it goes in (or the kit's paint manager without one).
CXTPControl* CreateNumberGallery(const XTP_COMMANDBARS_CREATECONTROL* pCreate);
