/*
 * Sells products through a purchase sheet and marks paid ones in the preference store until the
 * game has handled them. Purchase opens the sheet, Charge writes the mark, Deliver passes the
 * product to the listener, and CompletePending removes the mark. Whatever is still marked at the
 * next Initialize is delivered again if the product is listed.
 */
#include "engine/online/app_store.h"

#include <algorithm>

#include "engine/base/text.h"
#include "engine/online/stand_ins/service_screen.h"
#include "engine/online/stand_ins/stand_in.h"
#include "engine/platform/preference_store.h"

namespace engine::AppStore {
namespace {

// Ask takes the payment once the player confirms. Decline refuses it after the same confirmation,
// and Interrupt takes it but leaves the listener untold.
ENGINE_ENUM(PurchaseOutcome, Ask, Decline, Interrupt);

struct StoreSettings {
    static constexpr std::string_view SECTION = "store";

    void Describe(Fields& fields) { ENGINE_FIELDS(fields, available, purchase); }

    bool available = true;
    PurchaseOutcome purchase = PurchaseOutcome::Ask;
};

struct LocalStore : System {
    std::vector<Product> products;  // none until it has started
    Ref<Listener> listener;
};

LocalStore& Local() {
    return World::Get<LocalStore>();
}

// Present from the payment to its completion. Being in the game's own save, it goes in the very transaction that saves
// what was bought.
std::string PendingKey(const std::string& productId) {
    return "store_pending_" + productId;
}

void Deliver(const std::string& productId) {
    AnswerLater([productId] {
        const Ref<Listener> listener = Local().listener;
        // Looked up when the answer comes, not when it is queued: of two deliveries waiting for
        // one payment, the second finds the mark gone if the first completed it.
        if (!listener || !CurrentStore().Has(PendingKey(productId))) return;
        if (listener->ProcessPurchase(productId) == Processing::Complete) CompletePending(productId);
    });
}

void Refuse(const std::string& productId, PurchaseFailure reason) {
    AnswerLater([productId, reason] {
        if (Local().listener) Local().listener->OnPurchaseFailed(productId, reason);
    });
}

// A failure at random declines the payment, or takes it and is cut off before it can tell.
PurchaseOutcome OutcomeOfAPayment() {
    const PurchaseOutcome outcome = CurrentSettings<StoreSettings>().purchase;
    if (!FailsAtRandom()) return outcome;
    // The second draw picks the kind of failure. If each draw independently failed one time in
    // ten, one payment in a hundred would be interrupted and nine declined.
    return FailsAtRandom() ? PurchaseOutcome::Interrupt : PurchaseOutcome::Decline;
}

void Charge(const std::string& productId) {
    const PurchaseOutcome outcome = OutcomeOfAPayment();
    if (outcome == PurchaseOutcome::Decline) return Refuse(productId, PurchaseFailure::PaymentDeclined);
    // Written before Deliver, which does nothing without it. After an interruption the mark is the
    // one trace of the payment, and a later Initialize or Purchase picks it up.
    CurrentStore().SetInt(PendingKey(productId), 1);
    if (outcome != PurchaseOutcome::Interrupt) Deliver(productId);
}

}  // namespace

std::string Product::PriceText() const {
    return Format("${:.2f}", price);
}

void Initialize(std::vector<Product> products, Ref<Listener> listener) {
    // Kept at once rather than in the answer, so that a purchase refused before the store has
    // started still reaches the listener.
    Local().listener = listener;
    AnswerLater([products = std::move(products), listener] {
        if (!listener) return;
        if (!CurrentSettings<StoreSettings>().available || FailsAtRandom()) {
            return listener->OnInitializeFailed(InitializationFailure::PurchasingUnavailable);
        }
        if (products.empty()) return listener->OnInitializeFailed(InitializationFailure::NoProductsAvailable);
        // Filled before the listener is told, so that it can already find and purchase products
        // from inside OnInitialized.
        Local().products = products;
        listener->OnInitialized();
        for (const Product& product : products) {
            if (CurrentStore().Has(PendingKey(product.id))) Deliver(product.id);
        }
    });
}

bool IsInitialized() {
    // An empty list can mean not started because Initialize refuses to start with one.
    return !Local().products.empty();
}

std::optional<Product> FindProduct(std::string_view productId) {
    const auto found = std::ranges::find(Local().products, productId, &Product::id);
    return found == Local().products.end() ? std::nullopt : std::optional(*found);
}

void Purchase(const std::string& productId) {
    const std::optional<Product> product = FindProduct(productId);
    if (!product) return Refuse(productId, PurchaseFailure::ProductUnavailable);
    // Already paid for, so it is delivered without a sheet or a second charge.
    if (CurrentStore().Has(PendingKey(productId))) return Deliver(productId);
    const auto sheet = ShowServiceTemplate("purchase_sheet")->GetComponent<PurchaseSheet>();
    sheet->Offer(product->title, product->PriceText());
    sheet->WhenEnded([productId](bool isConfirmed) {
        isConfirmed ? Charge(productId) : Refuse(productId, PurchaseFailure::UserCancelled);
    });
}

void CompletePending(const std::string& productId) {
    // From here on the product can be charged for again.
    CurrentStore().Delete(PendingKey(productId));
}

std::string_view PlatformName() {
    return "Desktop";
}

}  // namespace engine::AppStore
