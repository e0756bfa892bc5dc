/*
 * While enabled, a rig is on the roster, and its Tick copies the solo viewpoint's shot onto the
 * camera.
 */
#include "engine/camera/camera_rig.h"

#include "engine/render/camera.h"
#include "engine/scene/roster.h"

namespace engine {

ENGINE_REGISTER(CameraRig);

using Rigs = Roster<CameraRig, Phase::Cameras>;

void CameraRig::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, camera, solo);
}

void CameraRig::OnEnable() {
    Rigs::Join(*this);
}

void CameraRig::OnDisable() {
    Rigs::Leave(*this);
}

void CameraRig::Tick() {
    // With no running viewpoint the camera keeps its last place, and the viewpoint's time doesn't
    // advance.
    if (!camera || !solo || !solo->IsRunning()) return;
    const Shot shot = solo->Advance(Time::Delta());
    camera->Object().SetPosition(shot.position);
    camera->Object().SetRotation(shot.rotation);
    camera->SetFieldOfView(shot.fieldOfView);
}

}  // namespace engine
