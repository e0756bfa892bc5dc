/*
 * Names the fields of the remote advert and store records for the engine's reader, and finds a
 * product id by its kind of package.
 */
#include "services/remote/remote_data.h"

#include <algorithm>

#include "engine/content/fields.h"

namespace Zorvan3D {

void Zorvan3D_AdsConfigurations::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, isTurnOnAdsForThisEndPoint, endPoint, adsKey);
}

void AdsData::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, listConfigurations_RewardAds_Android, listConfigurations_InterstitialAds_Android,
                  listConfigurations_BannerAds_Android);
}

void IAPPackageData::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, idOfPackage, kindOfPackage);
}

void IAPData::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, listIAPPackageData);
}

// The first record of the kind wins if several share it. An empty list or an unknown kind gives
// nullopt; otherwise the id is returned as a copy.
std::optional<std::string> IAPData::FindPackageID(std::string_view packageKind) const {
    const auto found = std::ranges::find(listIAPPackageData, packageKind, &IAPPackageData::kindOfPackage);
    return found == listIAPPackageData.end() ? std::nullopt : std::optional(found->idOfPackage);
}

}  // namespace Zorvan3D
