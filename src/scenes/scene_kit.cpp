/*
 * Builds a scene's objects in code: a method creates a game object in the engine, adds its
 * component, fills in the fields and returns a reference the caller can adjust further. UI pieces
 * hang under a parent that the caller passes, so a canvas has to exist before the pieces placed on
 * it. Panels, covers, buttons and bar frames are all built through image(), then given their extra
 * fields. Pictures are looked up by name in the shared Assets catalogue.
 */
#include "scenes/scene_kit.h"

#include "scenes/assets.h"

namespace content {

namespace {
// Stores only the offset, as a position local to the parent; the anchor belongs to the component,
// so the caller sets it there.
eng::GameObject& uiObject(eng::Engine& e, eng::GameObject& parent, std::string name,
                          eng::Vec2 offset) {
  eng::GameObject& o = e.createObject(std::move(name), &parent);
  o.transform().setLocalPosition({offset.x, offset.y, 0});
  return o;
}
}  // namespace

eng::Camera& SceneKit::camera(float orthographicSize, eng::Color background) {
  eng::GameObject& o = e_.createObject("Main Camera");
  o.transform().setPosition({0, 0, -10});
  eng::Camera& c = o.addComponent<eng::Camera>();
  c.orthographicSize = orthographicSize;
  c.backgroundColor = background;
  return c;
}

eng::SpriteRenderer& SceneKit::sprite(std::string name, std::string_view art, eng::Vec3 position,
                                      int sortingOrder, eng::GameObject* parent, eng::Vec2 pivot) {
  eng::GameObject& o = e_.createObject(std::move(name), parent);
  o.transform().setLocalPosition(position);
  eng::SpriteRenderer& s = o.addComponent<eng::SpriteRenderer>();
  s.sprite = Assets::get().sprite(art, pivot);
  s.sortingOrder = sortingOrder;
  return s;
}

eng::SpriteRenderer& SceneKit::background(std::string_view art, int sortingOrder) {
  constexpr float kBackgroundPixelsPerUnit = 50;
  // Copies on each side reach 2.5 picture widths from the centre (27 units): the view of a 21:9
  // window around a 9:16 play area is 42 units wide.
  constexpr int kCopiesEachSide = 2;
  eng::GameObject& o = e_.createObject("Background");
  eng::SpriteRenderer& s = o.addComponent<eng::SpriteRenderer>();
  s.sprite = Assets::get().sprite(art, {0.5f, 0.5f}, kBackgroundPixelsPerUnit);
  s.sortingOrder = sortingOrder;
  // A missing picture gives width 0, which ends the loop below before its first pass, so no side
  // copies pile up at the centre.
  const float width = s.sprite.valid() ? s.sprite.worldSize().x : 0;
  for (int k = -kCopiesEachSide; k <= kCopiesEachSide && width > 0; ++k) {
    if (k == 0) continue;
    // Every other copy is mirrored, so each edge meets its own mirror image.
    eng::GameObject& copy = e_.createObject("BackgroundSide", &o);
    // Positions are local to the centre picture: with a width of 10.8 units the copies sit at
    // -21.6, -10.8, 10.8 and 21.6.
    copy.transform().setLocalPosition({static_cast<float>(k) * width, 0, 0});
    eng::SpriteRenderer& side = copy.addComponent<eng::SpriteRenderer>();
    side.sprite = s.sprite;
    side.sortingOrder = sortingOrder;
    // In C++ -1 % 2 is -1, so comparing with 1 would leave the left neighbour unmirrored and show
    // a seam.
    side.flipX = k % 2 != 0;
  }
  // Only the centre renderer is returned; a sprite or order assigned to it later does not reach
  // the side copies.
  return s;
}

// Returns the object rather than the UICanvas, because the UI builders take a GameObject as
// parent.
eng::GameObject& SceneKit::canvas(std::string name, int sortingOrder) {
  eng::GameObject& o = e_.createObject(std::move(name));
  o.addComponent<eng::UICanvas>().sortingOrder = sortingOrder;
  return o;
}

eng::EventSystem& SceneKit::eventSystem() {
  return e_.createObject("EventSystem").addComponent<eng::EventSystem>();
}

eng::UIImage& SceneKit::image(eng::GameObject& parent, std::string name, const ImageDesc& desc) {
  eng::GameObject& o = uiObject(e_, parent, std::move(name), desc.offset);
  eng::UIImage& img = o.addComponent<eng::UIImage>();
  img.anchor = desc.anchor;
  img.size = desc.size;
  // Without art the sprite keeps its default and no lookup is made; panel() relies on this.
  if (!desc.art.empty()) img.sprite = Assets::get().sprite(desc.art);
  return img;
}

eng::UIImage& SceneKit::panel(eng::GameObject& parent, std::string name, const PanelDesc& desc) {
  eng::UIImage& img = image(parent, std::move(name),
                            {.anchor = desc.anchor, .offset = desc.offset, .size = desc.size});
  img.color = desc.color;
  return img;
}

eng::UIImage& SceneKit::cover(eng::GameObject& parent, std::string name, const CoverDesc& desc) {
  eng::UIImage& img = image(parent, std::move(name), {.art = desc.art});
  img.color = desc.color;
  img.coversWindow = true;  // its rectangle is the window's, whatever its size
  return img;
}

// The description is taken by value so its art and handler can be moved out. The button shares one
// object with its image.
eng::UIButton& SceneKit::button(eng::GameObject& parent, std::string name, ButtonDesc desc) {
  eng::UIImage& img = image(parent, std::move(name),
                            {.art = std::move(desc.art),
                             .anchor = desc.anchor,
                             .offset = desc.offset,
                             .size = desc.size});
  eng::UIButton& b = img.gameObject().addComponent<eng::UIButton>();
  // An empty std::function throws when called, so it is never registered.
  if (desc.onClick) b.addOnClick(std::move(desc.onClick));
  return b;
}

eng::UIText& SceneKit::text(eng::GameObject& parent, std::string name, TextDesc desc) {
  eng::GameObject& o = uiObject(e_, parent, std::move(name), desc.offset);
  eng::UIText& t = o.addComponent<eng::UIText>();
  t.anchor = desc.anchor;
  t.size = desc.size;
  t.text = std::move(desc.text);
  t.fontSize = desc.fontSize;
  t.color = desc.color;
  return t;
}

eng::UIProgressBar& SceneKit::bar(eng::GameObject& parent, std::string name, const BarDesc& desc) {
  // The fill picture is 792 x 60 inside the 820 x 92 frame.
  constexpr float kFillWidth = 792.0f / 820.0f, kFillHeight = 60.0f / 92.0f;
  // This name is built before the move further down empties the string.
  eng::UIImage& frame = image(parent, name + "Frame",
                              {.art = "ui/progress_frame",
                               .anchor = desc.anchor,
                               .offset = desc.offset,
                               .size = desc.size});
  frame.raycastTarget = false;
  eng::GameObject& o = uiObject(e_, frame.gameObject(), std::move(name), {0, 0});
  eng::UIProgressBar& b = o.addComponent<eng::UIProgressBar>();
  // The fill shrinks with the frame: a 410 x 46 bar gets a 396 x 30 fill.
  b.size = {desc.size.x * kFillWidth, desc.size.y * kFillHeight};
  b.fillSprite = Assets::get().sprite("ui/progress_fill");
  b.fillColor = {1, 1, 1, 1};
  b.color = {1, 1, 1, 0};  // no background of its own: the frame is drawn behind
  return b;
}

}  // namespace content
