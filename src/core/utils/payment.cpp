/*
 * Reads and changes the balances that the save layer holds. TryToPay is CanPay followed by Charge.
 * Charge and Credit call the same writer and differ in its flag, false to take and true to add;
 * both fetch the check value at the moment of the call.
 */
#include "core/utils/payment.h"

#include "core/save/save_and_load_data_manager.h"

namespace Zorvan3D::Zorvan3D_GameUtils {

namespace {

using Save = Zorvan3D_SaveAndLoadDataManager;

}  // namespace

bool CanPay(Currentcy currency, int price) {
    // A balance equal to the price is enough: 50 covers 50, and 49 does not.
    return Save::Instance->GetAmountCurrencies(currency) >= price;
}

bool TryToPay(Currentcy currency, int price) {
    if (!CanPay(currency, price)) return false;
    Charge(currency, price);
    return true;
}

void Charge(Currentcy currency, int price) {
    Save::Instance->SaveCurrency(currency, price, false, Save::GetSecurityCompareValueInRuntimeFor_Currency());
}

void Credit(Currentcy currency, int amount) {
    Save::Instance->SaveCurrency(currency, amount, true, Save::GetSecurityCompareValueInRuntimeFor_Currency());
}

}  // namespace Zorvan3D::Zorvan3D_GameUtils
