/*
 * Publishes the picture's fields and its SetSprite operation by name and registers the component.
 */
#include "engine/Sprite.h"

#include "engine/ComponentRegistry.h"

namespace zb {

const FieldList& Sprite::fields() const {
  // Built on the first call and shared by every Sprite; the entries are member pointers, so the
  // table does not depend on one instance. A new field needs an entry here to be reachable by
  // name.
  static const FieldList list = FieldTable<Sprite>()
                                    .add("collection", &Sprite::collection)
                                    .add("sprite", &Sprite::sprite)
                                    .add("order", &Sprite::order)
                                    .add("color", &Sprite::color)
                                    .add("width", &Sprite::width)
                                    .add("height", &Sprite::height)
                                    .add("flipX", &Sprite::flipX)
                                    .list();
  return list;
}

const OpList& Sprite::ops() const {
  static const OpList list = OpTable<Sprite>().add("SetSprite", &Sprite::SetSprite).list();
  return list;
}

ZB_REGISTER_COMPONENT(Sprite);

}  // namespace zb
