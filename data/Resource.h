#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "data/BinaryReader.h"
#include "data/ResourceType.h"
#include "data/TrackedObject.h"

namespace Tarnwick::Skarvo::Model {

// A bundle of the four basic resources: a stock, a price, a reward, a march's load. The property setters,
// Increase, Decrease and SetValue refuse a negative result with SkarvoException GeneralInsufficientResource
// (1004) and leave that amount unchanged; addition, scaling and the table reader store results as they
// come. Sums wrap around at 32 bits as the server's do.
class Resource : public TrackedObject<Resource> {
public:
    static constexpr std::string_view TypeName = "Resource";

    Resource() = default;
    // Through the checked setters.
    Resource(int32_t food, int32_t wood, int32_t iron, int32_t mana);

    int32_t Food() const { return food; }
    int32_t Wood() const { return wood; }
    int32_t Iron() const { return iron; }
    int32_t Mana() const { return mana; }
    void SetFood(int32_t value) { Store(food, value); }
    void SetWood(int32_t value) { Store(wood, value); }
    void SetIron(int32_t value) { Store(iron, value); }
    void SetMana(int32_t value) { Store(mana, value); }

    // Food, else Wood, else Iron (each when above 0), else Mana when at least 1, else Invalid.
    ResourceType RepresentativeType() const;
    bool IsEmpty() const { return food == 0 && wood == 0 && iron == 0 && mana == 0; }
    // Sum of amount x carry weight (ResourceTypeExtension), in 32-bit arithmetic.
    int32_t TotalWeight() const;

    // Each amount at least the condition's; an absent condition is always met.
    bool Available(const Resource& condition) const;
    bool Available(const std::shared_ptr<const Resource>& condition) const {
        return !condition || Available(*condition);
    }
    // That type's amount at least `amount`; for a type other than the four, only an amount of 0 or less.
    bool Available(ResourceType type, int32_t amount) const;

    // The amount of a type; 0 for any other type.
    int32_t GetValue(ResourceType type) const;
    // Checked; other types: nothing.
    void Increase(ResourceType type, int32_t amount);
    void SetValue(ResourceType type, int32_t value);
    // Adds food, wood, iron, mana in that order through the checked setters; absent: nothing.
    void Increase(const Resource& resource);
    void Increase(const std::shared_ptr<const Resource>& resource) {
        if (resource) Increase(*resource);
    }
    // Adds amount x factor (single precision, truncated toward zero) of each; absent: nothing.
    void Increase(const std::shared_ptr<const Resource>& resource, float factor);
    // Subtracts each amount through the checked setters (1004 once one would drop below 0); absent: nothing.
    void Decrease(const Resource& resource);
    void Decrease(const std::shared_ptr<const Resource>& resource) {
        if (resource) Decrease(*resource);
    }

    std::shared_ptr<Resource> Clone() const;
    void Clear() { food = wood = iron = mana = 0; }

    // Sums, unchecked.
    friend std::shared_ptr<Resource> operator+(const Resource& left, const Resource& right);
    // Each amount x multiplier / divider (64-bit product, truncated, saturated), unchecked.
    std::shared_ptr<Resource> MulDiv(int32_t multiplier, int32_t divider) const;
    // Each amount / divider truncated; a divider of 0 gives 0.
    std::shared_ptr<Resource> Div(int32_t divider) const;

    // The amount becomes (amount - value) held within 0 .. the old amount.
    void DiscountFood(int32_t value) { food = Discounted(food, value); }
    void DiscountWood(int32_t value) { wood = Discounted(wood, value); }
    void DiscountIron(int32_t value) { iron = Discounted(iron, value); }
    void DiscountMana(int32_t value) { mana = Discounted(mana, value); }

    static std::shared_ptr<Resource> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("food", self.food);
        v("wood", self.wood);
        v("iron", self.iron);
        v("mana", self.mana);
    }

    // Read and written directly by the codecs, which bypass the checks.
    int32_t food = 0;
    int32_t wood = 0;
    int32_t iron = 0;
    int32_t mana = 0;

private:
    static void Store(int32_t& amount, int32_t value);
    static int32_t Discounted(int32_t amount, int32_t value);
};

} // namespace Tarnwick::Skarvo::Model
