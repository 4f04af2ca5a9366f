/*
 * Ties each reference to its target's life token and reports copies and destructions to RefRemap,
 * so that Apply rebinds only references that still exist.
 */
#include "platform/object/Ref.h"

#include "platform/object/RefRemap.h"

RefBase::RefBase(EngineObject* target) : target_(target), life_(target ? target->LifeToken() : std::weak_ptr<void>()) {}

RefBase::RefBase(const RefBase& other) : target_(other.target_), life_(other.life_) { RefRemap::NoteCopied(this); }

RefBase::~RefBase() { RefRemap::NoteGone(this); }

void RefBase::Rebind(EngineObject* target) {
  target_ = target;
  life_ = target ? target->LifeToken() : std::weak_ptr<void>();
}
