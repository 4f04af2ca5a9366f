/*
 * Late in each frame, matches the image's sprite against the posters by pointer, not content.
 */
#include "promo/PosterCaption.h"

#include "platform/object/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void PosterCaption::OnLateFrame() {
  const Image* shown = picture.Get();
  const Poster* poster = nullptr;
  for (const Poster& candidate : posters)
    if (shown && shown->sprite == candidate.picture) poster = &candidate;
  if (Text* text = nameText.Get(); text && poster) text->text = poster->name;
  // Acts only on a change; without a match the old name stays, hidden.
  if (SceneObject* root = lettering.Get(); root && root->ActiveSelf() != (poster != nullptr))
    root->SetActive(poster != nullptr);
}
