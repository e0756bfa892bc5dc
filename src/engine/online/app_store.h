#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/enumeration.h"
#include "engine/base/ref.h"

// The store that sells the game's products for money. It answers on a later frame, whatever the time scale.
namespace engine::AppStore {

ENGINE_ENUM(InitializationFailure, PurchasingUnavailable, NoProductsAvailable);
ENGINE_ENUM(PurchaseFailure, UserCancelled, PaymentDeclined, ProductUnavailable);

// A purchase that is left pending is delivered again at every launch, until it is completed.
enum class Processing { Complete, Pending };

// What the store sells, as it lists it.
struct Product {
    std::string PriceText() const;

    std::string id;
    std::string title;
    float price = 0.f;
};

// The game's side of the store: what it hears of the store's start and of each purchase.
class Listener {
public:
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailure reason) = 0;
    // The product has been paid for.
    virtual Processing ProcessPurchase(const std::string& productId) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailure reason) = 0;

protected:
    ~Listener() = default;
};

void Initialize(std::vector<Product> products, Ref<Listener> listener);
bool IsInitialized();
// Nothing for a product that cannot be bought.
std::optional<Product> FindProduct(std::string_view productId);
// Ends in exactly one call of the listener, though perhaps only in the next run.
void Purchase(const std::string& productId);
void CompletePending(const std::string& productId);
std::string_view PlatformName();

}  // namespace engine::AppStore
