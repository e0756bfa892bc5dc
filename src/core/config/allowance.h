#pragma once

namespace Zorvan3D {

// What is left of a model's stat on an owned item that rolled this allowance.
constexpr float AfterAllowance(float value, float allowance) {
    return value - value * allowance;
}

}  // namespace Zorvan3D
