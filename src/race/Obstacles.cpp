/*
 * Looks up the zone's own renderer at creation, then hides it on the first frame.
 */
#include "race/Obstacles.h"

#include "platform/object/SceneObject.h"
#include "platform/render/MeshRenderer.h"

void Obstacles::OnCreate() { thisMesh = GetComponent<MeshRenderer>(); }

void Obstacles::OnFirstFrame() {
  if (thisMesh && thisMesh->Enabled()) thisMesh->SetEnabled(false);
}
