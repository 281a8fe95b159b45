/// What the bot is working toward: feed for its pens, the easiest orders, and whatever it has never made.
#pragma once

#include <map>
#include <set>

#include "bot/Holdings.h"

class Plan {
public:
    struct Shortage {
        ProductData* product;
        int count;
    };

    /// `made` holds the names of the products that the farm has yielded so far.
    Plan(const Holdings& farm, const std::set<std::string>& made);

    /// What has yet to be sown or queued, the most urgent first.
    const std::vector<Shortage>& Shortages() const { return shortages_; }
    int Lacking(const ProductData& product) const;
    /// The stock that nothing has a claim on.
    int Spare(const ProductData& product) const;
    /// The seconds of production that the order still needs; none when the farm cannot fill it.
    std::optional<int> Effort(const OrderRow& order) const;

private:
    void Claim(ProductData& product, int count);
    template <class Order>
    void ClaimEasiest(const std::vector<Order*>& orders, std::size_t count);
    int SecondsToMake(const ProductData& product, int count) const;

    const Holdings& farm_;
    std::map<int, int> claimed_;  // By product row.
    std::vector<Shortage> shortages_;
};
