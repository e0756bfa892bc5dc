#pragma once

#include <memory>
#include <string>

#include "engine/base/enumeration.h"
#include "engine/base/event.h"

// The advert network. Its events come on a later frame than whatever caused them, and whatever the time scale. The
// application's id and the keyword that every request carries come from the settings.
namespace engine::Adverts {

ENGINE_ENUM(Format, Rewarded, Interstitial);
ENGINE_ENUM(Happening, Loaded, FailedToLoad, Opened, FailedToShow, Impression, Paid, Clicked, Rewarded, Closed);

// The text is the error of a failure.
using Happenings = Event<Happening, const std::string&>;

// An advert that covers the screen, and can be shown once. While it shows, no time passes for the game and no input
// reaches it. A rewarded one that was watched to its end reports Rewarded before Closed.
class FullScreenAdvert {
public:
    virtual ~FullScreenAdvert() = default;

    virtual bool CanShow() const = 0;
    virtual void Show() = 0;

    Happenings happenings;
};

// A strip along the bottom of the screen, in every scene for as long as this lives.
class Banner {
public:
    virtual ~Banner() = default;

    virtual float HeightInPixels() const = 0;
    virtual void SetVisible(bool isVisible) = 0;

    Happenings happenings;
};

// `done` is called for each of the network's adapters, with its name and whether it is ready.
void Initialize(Callback<const std::string&, bool> done);
// `done` is given the advert, or none and an error.
void Load(Format format, const std::string& unitId,
          Callback<std::shared_ptr<FullScreenAdvert>, const std::string&> done);
// It appears once it has loaded, in the frame that hears Loaded.
std::shared_ptr<Banner> LoadBanner(const std::string& unitId);

}  // namespace engine::Adverts
