#pragma once

#include <array>

#include "core/utils/lookup.h"
#include "engine/content/fields.h"

namespace Zorvan3D {

constexpr int GEAR_STATIC_PARAMS = 3;
constexpr int GEAR_SPECIAL_PARAMS = 4;

// How far one owned gear's static parameters fall short of its model's. It is rolled when the gear is obtained, and
// stored as JSON under these names.
struct AllowanceOfGearAttributes {
    void Describe(engine::Fields& fields) {
        ENGINE_FIELDS(fields, allowanceParam_0, allowanceParam_1, allowanceParam_2);
    }
    float GetAllowance(int indexOfParam) const {
        return ValueAt(std::array{allowanceParam_0, allowanceParam_1, allowanceParam_2}, indexOfParam);
    }

    float allowanceParam_0 = 0.f;
    float allowanceParam_1 = 0.f;
    float allowanceParam_2 = 0.f;
};

// The same for the special parameters of a gadget.
struct AllowanceOfGearSpecialAttributes {
    void Describe(engine::Fields& fields) {
        ENGINE_FIELDS(fields, allowanceParam_0, allowanceParam_1, allowanceParam_2, allowanceParam_3);
    }
    float GetAllowance(int indexOfParam) const {
        return ValueAt(std::array{allowanceParam_0, allowanceParam_1, allowanceParam_2, allowanceParam_3},
                       indexOfParam);
    }

    float allowanceParam_0 = 0.f;
    float allowanceParam_1 = 0.f;
    float allowanceParam_2 = 0.f;
    float allowanceParam_3 = 0.f;
};

}  // namespace Zorvan3D
