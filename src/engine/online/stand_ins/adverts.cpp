/*
 * Answers the advert interface on this machine, with settings and random failures deciding what
 * loads and shows. Load hands out a HouseAdvert, whose Show plays a card and reports how it ended;
 * LoadBanner hands out a HouseBanner at once and fills it in later. Answers go through AnswerLater
 * and hold adverts weakly, so a pending one does not keep its advert alive.
 */
#include "engine/online/adverts.h"

#include "engine/online/stand_ins/service_screen.h"
#include "engine/online/stand_ins/stand_in.h"
#include "engine/scene/interruption.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine::Adverts {
namespace {

// FailToLoad stops full-screen adverts and banners alike, while FailToShow touches only the Show
// of a full-screen one.
ENGINE_ENUM(AdvertOutcome, Show, FailToLoad, FailToShow);

constexpr auto NO_FILL = "no fill";

struct AdvertSettings {
    static constexpr std::string_view SECTION = "adverts";
    static constexpr float MAX_SECONDS = 60.f;  // the longest that a real network's adverts run

    void Describe(Fields& fields) {
        ENGINE_FIELDS(fields, applicationId, keyword, outcome, seconds);
        fields.Limit(seconds, 0.f, MAX_SECONDS);
    }
    // Nothing matches a request that does not say what it is for.
    bool Loads() const { return outcome != AdvertOutcome::FailToLoad && !applicationId.empty() && !keyword.empty(); }

    std::string applicationId;
    std::string keyword;
    AdvertOutcome outcome = AdvertOutcome::Show;
    float seconds = 3.f;
};

// An advert that has been dropped meanwhile reports nothing; one that is dropped by a listener lasts out the raise.
template <class Advert>
void Report(std::weak_ptr<Advert> advert, std::initializer_list<Happening> happenings, const std::string& error = {}) {
    // Each happening is queued by itself and the pointer is locked only when its turn comes, so an
    // advert dropped between two of them is silent from then on. The error is copied, as the
    // caller's string may be gone by then.
    for (const Happening happening : happenings) {
        AnswerLater([advert, happening, error] {
            if (const auto alive = advert.lock()) alive->happenings.Raise(happening, error);
        });
    }
}

// It has to be owned by a shared pointer, as Load makes it; otherwise weak_from_this is empty and
// no happening is reported.
class HouseAdvert : public FullScreenAdvert, public std::enable_shared_from_this<HouseAdvert> {
public:
    explicit HouseAdvert(Format format) : mIsRewarded(format == Format::Rewarded) {}

    bool CanShow() const override { return !mIsSpent && !World::Get<Interruption>().IsActive(); }

    void Show() override {
        const auto settings = CurrentSettings<AdvertSettings>();
        // Spent before the outcome is known, so an advert that fails to show cannot be tried
        // again.
        mIsSpent = true;
        if (settings.outcome == AdvertOutcome::FailToShow || FailsAtRandom()) {
            return Report(weak_from_this(), {Happening::FailedToShow}, "set to fail");
        }
        Report(weak_from_this(), {Happening::Opened, Happening::Impression, Happening::Paid});
        const auto card = ShowServiceTemplate("advert_card")->GetComponent<AdvertCard>();
        // The handler takes the flag by value and the advert weakly, because the card may outlast
        // the advert. A rewarded one seen through reports Rewarded, then Closed; one broken off,
        // or an interstitial, reports just Closed.
        card->WhenEnded([advert = weak_from_this(), isRewarded = mIsRewarded](bool isSeenThrough) {
            if (isRewarded && isSeenThrough) Report(advert, {Happening::Rewarded});
            Report(advert, {Happening::Closed});
        });
        card->Play(settings.seconds, mIsRewarded);
    }

private:
    bool mIsRewarded;
    bool mIsSpent = false;
};

// Goes through three states: no strip until Appear, a hidden strip until Unveil, then one that
// follows the last SetVisible.
class HouseBanner : public Banner, public std::enable_shared_from_this<HouseBanner> {
public:
    ~HouseBanner() override {
        if (mStrip && !mStrip->Object().IsDoomed()) mStrip->Object().Root()->Destroy();
    }

    // The strip shows in the frame that hears Loaded, so that a screen can make room for it before that frame is
    // drawn; shown any sooner, it would lie over whatever stands at the bottom.
    void Appear() {
        mStrip = ShowServiceTemplate("banner")->GetComponentInChildren<Button>();
        mStrip->OnClick().Add(mStrip, [banner = weak_from_this()] { Report(banner, {Happening::Clicked}); });
        // With mIsLoaded still false this hides the strip, whatever the caller has asked for.
        SetVisible(mIsVisible);
        AnswerLater([banner = weak_from_this()] {
            if (const auto alive = banner.lock()) alive->Unveil();
        });
        Report(weak_from_this(), {Happening::Impression, Happening::Paid});
    }

    float HeightInPixels() const override {
        if (!mStrip) return 0.f;
        SceneObject& strip = mStrip->Object();
        // The size is in canvas units, so a strip 50 high under a scale of 2 takes 100 pixels.
        return RectTransform::Of(strip).Size().y * strip.GetComponentInParent<Canvas>()->ScaleFactor();
    }

    void SetVisible(bool isVisible) override {
        // The wish is kept even before there is a strip, so a banner hidden while loading stays
        // hidden when it is unveiled.
        mIsVisible = isVisible;
        if (mStrip) mStrip->Object().SetActive(isVisible && mIsLoaded);
    }

private:
    void Unveil() {
        // Set before SetVisible, which reads it, and both before the raise, so that listeners find
        // the strip already in place.
        mIsLoaded = true;
        SetVisible(mIsVisible);
        happenings.Raise(Happening::Loaded, {});
    }

    Ref<Button> mStrip;
    bool mIsVisible = true;
    bool mIsLoaded = false;
};

}  // namespace

void Initialize(Callback<const std::string&, bool> done) {
    AnswerLater([done] { done("House adverts", CurrentSettings<AdvertSettings>().Loads() && !FailsAtRandom()); });
}

void Load(Format format, const std::string& /*unitId*/,
          Callback<std::shared_ptr<FullScreenAdvert>, const std::string&> done) {
    AnswerLater([format, done] {
        if (!CurrentSettings<AdvertSettings>().Loads() || FailsAtRandom()) return done(nullptr, NO_FILL);
        done(std::make_shared<HouseAdvert>(format), "");
    });
}

std::shared_ptr<Banner> LoadBanner(const std::string& /*unitId*/) {
    const auto banner = std::make_shared<HouseBanner>();
    // The caller gets the banner before this runs and can listen for Loaded or FailedToLoad in
    // time. Dropping it first calls the loading off.
    AnswerLater([loading = std::weak_ptr(banner)] {
        if (!CurrentSettings<AdvertSettings>().Loads() || FailsAtRandom())
            return Report(loading, {Happening::FailedToLoad}, NO_FILL);
        if (const auto loaded = loading.lock()) loaded->Appear();
    });
    return banner;
}

}  // namespace engine::Adverts
