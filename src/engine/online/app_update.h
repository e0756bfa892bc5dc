#pragma once

#include "engine/base/callback.h"
#include "engine/base/enumeration.h"

// The store's way of bringing the game up to date from inside it.
namespace engine::AppUpdate {

ENGINE_ENUM(Availability, NotAvailable, Available, Error);

void Query(Callback<Availability> done);
// Hands the player over to the store's own flow.
void StartImmediateUpdate();

}  // namespace engine::AppUpdate
