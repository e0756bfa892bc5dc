/*
 * Keeps the open screens in a vector with the newest at the back, and runs the newest one's action
 * when the back key is pressed. The popping methods go through Top, which first clears out dead
 * entries, so a name or an empty stack is judged on live screens only. The Drop methods remove
 * entries without running them.
 */
#include "core/flow/backbutton_manager.h"

#include <algorithm>

#include "core/flow/tutorial_manager.h"
#include "engine/base/log.h"
#include "engine/input/input.h"

namespace Zorvan3D::inline Manager {

ENGINE_REGISTER(Zorvan3D_BackbuttonManager);

void Zorvan3D_BackbuttonManager::PushAction(BackbuttonAction entry) {
    const auto tutorial = Zorvan3D_TutorialManager::Instance;
    if (tutorial && !tutorial->HasCompletedTutorial(TutorialKind::OpenChestAndEquipWeaponInHomeScreen)) return;
    engine::LogInfo("callbackIfUsingBackbutton: {}", entry.UIName);
    mStackUI.push_back(std::move(entry));
}

void Zorvan3D_BackbuttonManager::CheckAndPopUI() {
    if (Top()) {
        PopImmediateUI();
    } else {
        OnNothingToGoBack.Raise();
    }
}

void Zorvan3D_BackbuttonManager::PopUI(const std::string& uiName) {
    const BackbuttonAction* top = Top();
    if (top && top->UIName == uiName) PopImmediateUI();
}

void Zorvan3D_BackbuttonManager::PopUIFromStack(const std::string& uiName) {
    Instance->PopUI(uiName);
}

void Zorvan3D_BackbuttonManager::PopImmediateUI() {
    const BackbuttonAction* top = Top();
    if (!top) return;
    // The callback is copied because pop_back destroys the entry that top points to.
    const engine::Callback<> close = top->action;
    mStackUI.pop_back();
    close();
}

void Zorvan3D_BackbuttonManager::DropUIFromStack(const std::string& uiName) {
    auto& stack = Instance->mStackUI;
    // The search runs from the back, so with A, B, A the last A is found. A reverse iterator's
    // base() is one element further on, hence std::next before it: without that step, erasing B
    // from A, B, C would remove C.
    const auto newest = std::ranges::find(stack.rbegin(), stack.rend(), uiName, &BackbuttonAction::UIName);
    if (newest != stack.rend()) stack.erase(std::next(newest).base());
}

void Zorvan3D_BackbuttonManager::DropActionsOf(const engine::Tracked& owner) {
    std::erase_if(Instance->mStackUI, [&](const BackbuttonAction& entry) { return entry.action.Owner() == &owner; });
}

void Zorvan3D_BackbuttonManager::OnFrame() {
    if (engine::Input::WasBackPressed()) CheckAndPopUI();
}

// An entry whose screen was destroyed would swallow a press, so it is discarded.
const BackbuttonAction* Zorvan3D_BackbuttonManager::Top() {
    // Dead entries go at every depth, not just at the back. The returned pointer holds only until
    // the stack next changes.
    std::erase_if(mStackUI, [](const BackbuttonAction& entry) { return !entry.action; });
    return mStackUI.empty() ? nullptr : &mStackUI.back();
}

}  // namespace Zorvan3D::inline Manager
