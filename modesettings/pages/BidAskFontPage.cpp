/*
 * Builds the bid/ask pane's font page by passing its template, step, mode and control ids to the
 * shared base.
 */
#include "modesettings/pages/BidAskFontPage.h"

namespace wizpages {

namespace {

constexpr UINT kTemplate = 271;
constexpr int kStep = 4;
constexpr int kMode = 7;
constexpr CModeFontPage::Ids kIds = {1244, 1184, 1245, 1246};

} // namespace

CBidAskFontPage::CBidAskFontPage() : CModeFontPageOf<CBidAskModeData>(kTemplate, kStep, kMode, kIds) {}

} // namespace wizpages
