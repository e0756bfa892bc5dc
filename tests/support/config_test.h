#pragma once

#include <memory>
#include <vector>

#include "engine/content/yaml.h"
#include "support/world_test.h"

// A world in which a test writes the assets that it needs as small as it likes.
class ConfigTest : public WorldTest {
protected:
    // Fields that are left out keep their defaults, and the asset's authoring rules are not applied.
    template <class T>
    engine::Ref<T> Sketch(const std::string& yaml) {
        auto asset = std::make_shared<T>();
        engine::Errors errors;
        engine::Reader(errors, engine::Reader::Manner::Lenient).Read(*asset, engine::ParseYaml(yaml, "Sketch", errors));
        errors.FailIfAny();
        mSketches.push_back(asset);
        return asset.get();
    }

    // A shipped asset, or one that the test has authored.
    template <class T>
    engine::Ref<T> Load(const std::string& name) {
        const engine::Ref<T> asset = mContent->LoadAsset<T>(name);
        mContent->Problems().FailIfAny();
        return asset;
    }

private:
    std::vector<std::shared_ptr<engine::Asset>> mSketches;
};
