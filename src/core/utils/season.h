#pragma once

namespace Zorvan3D::Zorvan3D_GameUtils {

// The seconds left of the elite pass's 90 days; 0 or less once it is over. A new version of the game begins a new
// season, and takes the medals of the old one away.
double GetRemainingTimeOfElitePassEventAndCheckOutOfUpdate();

}  // namespace Zorvan3D::Zorvan3D_GameUtils
