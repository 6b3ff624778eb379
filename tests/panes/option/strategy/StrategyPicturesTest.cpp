// The strategy cards' pictures are drawn from each rule's own legs: the
// profit and loss at the near month's expiry over the index around its
// price, the legs priced by the market's formula. The shipped strips must be
// what the rules draw; ZUL_WRITE_STRATEGY_PICTURES=1 draws them anew into
// the language pack.
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/SymbolInfoFutOpt.h"
#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimOption.h"
#include "panes/option/strategy/RuleBase.h"
#include "platform/win32.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

const int kWidth = 204;
const int kHeight = 153;
const int kMargin = 8;
const LONG kToday = 20240614;
const double kVolatility = 0.2;
// The index range drawn, either side of its price.
const double kSpan = 0.025;

struct Strip {
    int nID;
    std::vector<const char*> rules;
};

// The cards of the strategy views, in the order of their pictures.
const std::vector<Strip> kStrips = {
    {64, {"CRule00", "CRule01", "CRule02", "CRule03", "CRule04", "CRule05", "CRule06", "CRule07", "CRule08",
             "CRule09", "CRule010"}},
    {65, {"CRule10", "CRule11", "CRule12", "CRule13", "CRule14", "CRule15", "CRule16", "CRule17", "CRule18",
             "CRule19", "CRule110"}},
    {66, {"CRule20", "CRule21", "CRule22", "CRule23", "CRule24", "CRule25", "CRule26", "CRule27"}},
    {67, {"CRule30", "CRule31", "CRule32"}},
};

double DaysFrom(LONG from, LONG to)
{
    auto stamp = [](LONG date) {
        std::tm tm = {};
        tm.tm_year = static_cast<int>(date / 10000) - 1900;
        tm.tm_mon = static_cast<int>(date / 100 % 100) - 1;
        tm.tm_mday = static_cast<int>(date % 100);
        tm.tm_hour = 12;
        return static_cast<double>(timegm(&tm));
    };
    return (stamp(to) - stamp(from)) / 86400.0;
}

// A leg's value at the index dSpot with dDays to its expiry.
double LegValue(const CSymbolInfoFutOpt* pLeg, double dSpot, double dDays, double dPrice)
{
    if (!pLeg->IsOption())
        return dSpot - dPrice;
    const double dStrike = CStockMgr2::Str2Dbl(pLeg->m_strStrike);
    const BOOL bCall = pLeg->m_nCallFlag != 0;
    if (dDays <= 0)
        return SimIntrinsicValue(dSpot, dStrike, bCall);
    return SimOptionPrice(SimBlackInput(dSpot, dStrike, dDays / 365.0, kVolatility, bCall));
}

// The pack's profit at the near expiry for each column of the picture.
std::vector<double> ExpiryProfit(const CStrategyPack& pack, double dPrice)
{
    LONG nearExpiry = 99991231;
    for (int i = 0; i < pack.GetLegCount(); ++i)
        if (pack.GetLeg(i)->IsOption())
            nearExpiry = std::min<LONG>(nearExpiry, pack.GetLeg(i)->m_nExpiry);
    std::vector<double> profit;
    for (int x = 0; x < kWidth - 2 * kMargin; ++x) {
        const double dSpot = dPrice * (1 - kSpan + 2 * kSpan * x / (kWidth - 2 * kMargin - 1));
        double dSum = 0;
        for (int i = 0; i < pack.GetLegCount(); ++i) {
            const CSymbolInfoFutOpt* pLeg = pack.GetLeg(i);
            const double dSign = pack.GetSide(i) == 'B' ? 1 : -1;
            const double dCost = LegValue(pLeg, dPrice, DaysFrom(kToday, pLeg->m_nExpiry), dPrice);
            const double dLater = LegValue(pLeg, dSpot, DaysFrom(nearExpiry, pLeg->m_nExpiry), dPrice);
            dSum += dSign * (dLater - dCost);
        }
        profit.push_back(dSum);
    }
    return profit;
}

// Profit in green and loss in red between the curve and the zero line,
// the index's price as a dashed line.
void DrawPicture(QPainter* pPainter, int nLeft, const std::vector<double>& profit)
{
    pPainter->fillRect(nLeft, 0, kWidth, kHeight, QColor(252, 252, 246));
    const auto [itMin, itMax] = std::minmax_element(profit.begin(), profit.end());
    const double dLow = std::min(*itMin, 0.0);
    const double dHigh = std::max(*itMax, 0.0);
    const double dPad = std::max((dHigh - dLow) * 0.12, 1.0);
    const double dTop = dHigh + dPad;
    const double dRange = dTop - (dLow - dPad);
    auto yOf = [&](double d) { return kMargin + (dTop - d) * (kHeight - 2 * kMargin) / dRange; };
    const double yZero = yOf(0);
    pPainter->setRenderHint(QPainter::Antialiasing, false);
    for (size_t i = 0; i < profit.size(); ++i) {
        const int x = nLeft + kMargin + static_cast<int>(i);
        pPainter->setPen(profit[i] >= 0 ? QColor(196, 232, 196) : QColor(244, 204, 204));
        pPainter->drawLine(QPointF(x, yZero), QPointF(x, yOf(profit[i])));
    }
    pPainter->setPen(QPen(QColor(110, 110, 110), 1));
    pPainter->drawLine(QPointF(nLeft + kMargin, yZero), QPointF(nLeft + kWidth - kMargin, yZero));
    const double xPrice = nLeft + kWidth / 2.0;
    pPainter->setPen(QPen(QColor(90, 130, 200), 1, Qt::DashLine));
    pPainter->drawLine(QPointF(xPrice, kMargin / 2.0), QPointF(xPrice, kHeight - kMargin / 2.0));
    QPolygonF curve;
    for (size_t i = 0; i < profit.size(); ++i)
        curve << QPointF(nLeft + kMargin + static_cast<double>(i), yOf(profit[i]));
    pPainter->setRenderHint(QPainter::Antialiasing, true);
    pPainter->setPen(QPen(QColor(20, 60, 160), 2));
    pPainter->drawPolyline(curve);
    pPainter->setRenderHint(QPainter::Antialiasing, false);
    pPainter->setPen(QPen(QColor(150, 150, 150), 1));
    pPainter->drawRect(nLeft, 0, kWidth - 1, kHeight - 1);
}

class StrategyPicturesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ZNSimConnect(7, SimUtcMillis(kToday, 10 * 3600000LL)));
        ASSERT_NE(StockMgr(), nullptr);
    }
    void TearDown() override
    {
        CStockMgr2::arrOption.Clean();
        CStockMgr2::arrFutures.Clean();
        ZNFini();
    }

    // The strip of one view's pictures, side by side; empty when a rule
    // cannot build its legs.
    QImage DrawStrip(const Strip& strip)
    {
        QImage image(kWidth * static_cast<int>(strip.rules.size()), kHeight, QImage::Format_RGB32);
        QPainter painter(&image);
        for (size_t i = 0; i < strip.rules.size(); ++i) {
            CRuntimeClass* pClass = CRuntimeClass::FromName(strip.rules[i]);
            std::unique_ptr<CRuleBase> pRule(pClass != nullptr ? dynamic_cast<CRuleBase*>(pClass->CreateObject()) : nullptr);
            if (pRule == nullptr || !pRule->SetUnderlying("TXO00.TF") || !pRule->SelectStrikes(0)) {
                ADD_FAILURE() << strip.rules[i];
                return QImage();
            }
            const double dPrice = CStockMgr2::GetPriceNow(StockMgr()->GetPoolStockKey("TXO00.TF"), NULL, "");
            DrawPicture(&painter, kWidth * static_cast<int>(i), ExpiryProfit(pRule->GetPack(), dPrice));
        }
        return image;
    }

    static std::string ShippedFile(int nID)
    {
        return ZulResourceFolder() + "/TW/strategy/" + std::to_string(nID) + ".png";
    }
};

TEST_F(StrategyPicturesTest, TheShippedStripsAreWhatEachRulesExpiryProfitDraws)
{
    const char* pszWrite = std::getenv("ZUL_WRITE_STRATEGY_PICTURES");
    const bool bWrite = pszWrite != nullptr && std::string(pszWrite) == "1";
    for (const Strip& strip : kStrips) {
        const QImage drawn = DrawStrip(strip);
        ASSERT_FALSE(drawn.isNull()) << strip.nID;
        if (bWrite) {
            ASSERT_TRUE(drawn.save(QString::fromStdString(ShippedFile(strip.nID)), "PNG")) << strip.nID;
        }
        const QImage shipped = QImage(QString::fromStdString(ShippedFile(strip.nID))).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shipped.size(), drawn.size()) << strip.nID;
        EXPECT_TRUE(shipped == drawn) << "strip " << strip.nID << " differs from what its rules draw";
        // The view masks this grey out: no picture may use it.
        bool bMaskColour = false;
        for (int y = 0; y < drawn.height() && !bMaskColour; ++y)
            for (int x = 0; x < drawn.width() && !bMaskColour; ++x)
                bMaskColour = drawn.pixel(x, y) == qRgb(192, 192, 192);
        EXPECT_FALSE(bMaskColour) << strip.nID;
    }
}

// A bull call spread bought below the price and sold above it: a loss of
// the debit under the lower strike, a capped profit over the upper.
TEST_F(StrategyPicturesTest, AVerticalSpreadsExpiryProfitIsFlatBeyondBothStrikes)
{
    std::unique_ptr<CRuleBase> pRule(dynamic_cast<CRuleBase*>(CRuntimeClass::FromName("CRule02")->CreateObject()));
    ASSERT_TRUE(pRule->SetUnderlying("TXO00.TF"));
    ASSERT_TRUE(pRule->SelectStrikes(0));
    const double dPrice = CStockMgr2::GetPriceNow(StockMgr()->GetPoolStockKey("TXO00.TF"), NULL, "");
    const std::vector<double> profit = ExpiryProfit(pRule->GetPack(), dPrice);
    ASSERT_FALSE(profit.empty());
    EXPECT_LT(profit.front(), 0);
    EXPECT_GT(profit.back(), 0);
    EXPECT_NEAR(profit.front(), profit[1], 1e-9);
    EXPECT_NEAR(profit.back(), profit[profit.size() - 2], 1e-9);
    const CStrategyPack& pack = pRule->GetPack();
    ASSERT_EQ(pack.GetLegCount(), 2);
    const double dWidth = std::abs(CStockMgr2::Str2Dbl(pack.GetLeg(0)->m_strStrike)
        - CStockMgr2::Str2Dbl(pack.GetLeg(1)->m_strStrike));
    const auto [itMin, itMax] = std::minmax_element(profit.begin(), profit.end());
    EXPECT_NEAR(*itMax - *itMin, dWidth, 1e-6) << "the strikes' distance apart";
}

} // namespace
