/*
 * Puts one table of cases through PackageForSale::WithRemoteProductID. Each case sketches a
 * package of a given kind, passes it in with optional remote data and checks the id that comes
 * back. The asset has to keep its authored id, so the new id may be set only on the returned
 * package.
 */
#include "services/purchases/package_for_sale.h"

#include "core/config/economy/iap_package_configurations.h"
#include "engine/base/text.h"
#include "support/config_test.h"

namespace {

using namespace Zorvan3D;
using PackageForSaleTest = ConfigTest;

// Every tile that sells a package, the elite pass's too, takes the store's product id the same way.
TEST_F(PackageForSaleTest, OnlyAPackageWithAKindTakesTheIdOfTheFirstRemoteEntryOfThatKind) {
    struct Case {
        const char* name;
        const char* kind;
        std::optional<IAPData> data;
        const char* id;
    };
    // Its kind is as empty as the last case's, so comparing the strings alone would match the two.
    const IAPPackageData nameless{"nameless", ""};
    for (const Case& c : {
             Case{"no data", "pass", std::nullopt, "authored"},
             Case{"no entry of its kind", "pass", IAPData{{{"elsewhere", "rubies"}}}, "authored"},
             Case{"the first of two", "pass", IAPData{{{"first", "pass"}, {"second", "pass"}}}, "first"},
             Case{"a kind differing in case", "pass", IAPData{{{"upper", "Pass"}}}, "authored"},
             Case{"no kind, against an entry without one", "", IAPData{{nameless}}, "authored"},
         }) {
        // The quotes keep an empty kind an empty string, where YAML would read a bare gap as null.
        const auto asset = Sketch<Zorvan3D_IAPPackageConfigurations>(
            engine::Format("_iapPackage: {{_packageKind: '{}', _packageID: authored, _price: 9.99}}", c.kind));
        const IAPPackage sold = PackageForSale::WithRemoteProductID(asset->IAPPackage(), c.data);
        EXPECT_EQ(sold.PackageID(), c.id) << c.name;
        EXPECT_EQ(sold.Price(), 9.99f) << c.name;
        EXPECT_EQ(asset->IAPPackage().PackageID(), "authored") << "the asset is untouched";
    }
}

}  // namespace
