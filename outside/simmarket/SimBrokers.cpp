#include "outside/simmarket/SimBrokers.h"

const std::vector<CSimBrokerRange>& SimBrokerRanges()
{
    static const std::vector<CSimBrokerRange> ranges = {
        {1000, 1399, "中環證券"},
        {1400, 1999, "金鐘證券"},
        {2000, 2899, "太平山證券"},
        {3000, 3699, "維港證券"},
        {3700, 4499, "九龍證券"},
        {4500, 5299, "西貢證券"},
        {5300, 5999, "尖沙咀證券"},
        {6000, 6999, "銅鑼灣證券"},
        {7000, 7799, "沙田證券"},
        {8000, 8999, "青衣證券"},
        {9000, 9499, "港灣證券"},
    };
    return ranges;
}
