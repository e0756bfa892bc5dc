#pragma once

#include "core/game_consts.h"

// How a balance changes when the player buys or is given something. Every such change goes to the save layer's one
// currency writer through these, with its check value.
namespace Zorvan3D::Zorvan3D_GameUtils {

bool CanPay(Currentcy currency, int price);
// Takes the price when the balance covers it, and tells whether it did: short of it, nothing is taken.
bool TryToPay(Currentcy currency, int price);
// Takes a price that the payer has already found covered, as a sum of several currencies is: a charge beyond the
// balance is the payer's fault, which the save layer logs and refuses.
void Charge(Currentcy currency, int price);
void Credit(Currentcy currency, int amount);

}  // namespace Zorvan3D::Zorvan3D_GameUtils
