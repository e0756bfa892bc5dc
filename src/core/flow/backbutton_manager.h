#pragma once

#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/hook.h"
#include "engine/scene/single_instance.h"

namespace Zorvan3D::inline Manager {

// An open screen, by its class name, and what closes it.
struct BackbuttonAction {
    std::string UIName;
    engine::Callback<> action;
};

// Makes the back key close whatever was opened last, and offer to quit when nothing is open. An entry leaves the
// stack before it runs, so its action may push and drop entries freely. Each scene's popup registry carries one, so the
// screens that call it need not test for it.
class Zorvan3D_BackbuttonManager : public engine::SingleInstance<Zorvan3D_BackbuttonManager> {
public:
    // Ignored until the home screen's tutorial is over: the back key must not close what the tutorial points at.
    void PushAction(BackbuttonAction entry);
    // The back key.
    void CheckAndPopUI();
    // Runs the top entry, but only if it has that name.
    void PopUI(const std::string& uiName);
    static void PopUIFromStack(const std::string& uiName);
    void PopImmediateUI();
    // Takes the newest entry of that name out, at any depth and without running it: its screen has closed by itself.
    static void DropUIFromStack(const std::string& uiName);
    // The same for every entry whose action has that owner.
    static void DropActionsOf(const engine::Tracked& owner);

    // The back key found nothing open: the quit popup answers it.
    static constinit inline engine::Hook<> OnNothingToGoBack;

private:
    void OnFrame() override;
    const BackbuttonAction* Top();

    std::vector<BackbuttonAction> mStackUI;
};

}  // namespace Zorvan3D::inline Manager
