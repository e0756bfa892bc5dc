/*
 * Draws the target of a camera over the graphic's own rectangle, in the graphic's colour.
 */
#include "engine/ui/camera_image.h"

#include "engine/render/camera.h"
#include "engine/ui/drawing/painter.h"

namespace engine {

ENGINE_REGISTER(CameraImage);

void CameraImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    ENGINE_FIELDS(fields, camera);
}

void CameraImage::Check(const Report& report) const {
    report.Require(!camera || camera->Target(), "the camera of a CameraImage needs a 'targetSize'");
}

void CameraImage::AddQuads(Painter& painter) const {
    // With no camera, or with one that is not running, no quad is added, so a stale picture is
    // never shown.
    if (camera && camera->IsRunning()) painter.AddPicture({camera->Target()}, Rectangle().LocalRect(), GetColor());
}

}  // namespace engine
