/*
 * Draws one camera's view by collecting the active renderers and particle systems into one list,
 * sorting it and sending each item through a shared batch. WorldPass::draw() clears if asked,
 * derives the world-to-clip mapping from the camera and its play area, and then lets WorldDrawer
 * turn each item into vertices. Object transforms are applied on the CPU, so vertices enter the
 * batch in world coordinates and one mapping serves them all. Items above the camera's window fill
 * order are clipped to the play area with the scissor test, which is off again when drawing ends.
 */
#include "platform/backend/gles/world_pass.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/backend/gles/gles_messages.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/render/particles.h"
#include "platform/render/renderers.h"

namespace eng::gles {

namespace {

// One entry of the sorted list. Exactly one of the two pointers is set, and the drawing loop tests
// particles first.
struct DrawItem {
  int sortingOrder;
  std::uint64_t creation;
  Renderer* renderer;
  ParticleSystem* particles;
};

Vertex vertexAt(Vec3 p, float u, float v, Rgba8 c) {
  return {p.x, p.y, u, v, c.r, c.g, c.b, c.a};
}

// Scales only the alpha, clamping the factor to 0..1 first so that the result fits a byte: alpha
// 200 at 0.75 becomes 150.
Rgba8 mul(Rgba8 c, float alpha) {
  c.a = static_cast<std::uint8_t>(std::lround(static_cast<float>(c.a) * clamp01(alpha)));
  return c;
}

}  // namespace

// Holds references for the length of one draw() call; it is a friend of WorldPass so that
// meshUsable() can reach the set of meshes already reported.
struct WorldDrawer {
  WorldPass& pass;
  DrawBatch& batch;
  TextureCache& textures;

  void sprite(SpriteRenderer& r) {
    const Sprite& s = r.sprite;
    if (!s.valid() || s.pixelsPerUnit <= 0 || r.color.a <= 0) return;
    const Vec2 size = s.worldSize();
    // The corners are relative to the pivot, which lies at the object's origin. A 2 × 1 sprite
    // with pivot (0.5, 0.5) runs from (-1, -0.5) to (1, 0.5).
    const float x0 = -s.pivot.x * size.x, y0 = -s.pivot.y * size.y;
    const float x1 = x0 + size.x, y1 = y0 + size.y;
    const float tw = static_cast<float>(s.texture->width()),
                th = static_cast<float>(s.texture->height());
    float u0 = s.rectX / tw, u1 = (s.rectX + s.rectW) / tw;
    float v0 = s.rectY / th, v1 = (s.rectY + s.rectH) / th;
    // Flipping swaps texture coordinates and not corners, so the quad keeps its place even when
    // the pivot is off centre.
    if (r.flipX) std::swap(u0, u1);
    if (r.flipY) std::swap(v0, v1);
    const Mat4 m = r.transform().localToWorld();
    const Rgba8 c = toRgba8(r.color);
    batch.setTexture(textures.prepare(s.texture));
    const Vertex q[4] = {vertexAt(m.transformPoint({x0, y0, 0}), u0, v0, c),
                         vertexAt(m.transformPoint({x1, y0, 0}), u1, v0, c),
                         vertexAt(m.transformPoint({x1, y1, 0}), u1, v1, c),
                         vertexAt(m.transformPoint({x0, y1, 0}), u0, v1, c)};
    batch.quad(q);
  }

  // Accepts a mesh only if its indices form whole triangles and each one lies within the vertex
  // list; the batch would otherwise be given indices to vertices that do not exist. The check runs
  // on every draw, and only the message is limited to once per mesh.
  bool meshUsable(const Mesh& mesh, const std::string& owner) {
    bool ok = mesh.triangles.size() % 3 == 0;
    for (int i : mesh.triangles)
      ok = ok && i >= 0 && static_cast<std::size_t>(i) < mesh.vertices.size();
    if (!ok && pass.reportedMeshes_.insert(&mesh).second) {
      Log::error(msg::MeshIndicesOutside, owner);
    }
    return ok;
  }

  void mesh(MeshRenderer& r) {
    MeshFilter* filter = r.gameObject().getComponent<MeshFilter>();
    if (!filter || !filter->mesh || !r.material) return;
    const Mesh& mesh = *filter->mesh;
    if (mesh.triangles.empty() || !meshUsable(mesh, r.name())) return;
    const Mat4 m = r.transform().localToWorld();
    const Rgba8 c = toRgba8(r.material->color);
    std::vector<Vertex> verts(mesh.vertices.size());
    for (std::size_t i = 0; i < verts.size(); ++i) {
      // A mesh may have fewer texture coordinates than vertices; the remaining vertices use a
      // default Vec2.
      const Vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vec2{};
      verts[i] = vertexAt(m.transformPoint(mesh.vertices[i]), uv.x, uv.y, c);
    }
    batch.setTexture(textures.prepare(r.material->texture("_MainTex")));
    batch.triangles(verts, mesh.triangles);
  }

  void line(LineRenderer& r) {
    const Vec3 a = r.positions[0], b = r.positions[1];
    // Length and direction use x and y only, so a line that runs purely along z has length 0 and
    // is skipped, which also avoids dividing by zero.
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    if (len <= 0) return;
    const Vec3 n{-dy / len, dx / len, 0};  // unit normal in the xy plane
    // Each end is widened by half its width to both sides. From (0, 0) to (3, 4) the length is 5
    // and the normal (-0.8, 0.6), so a start width of 0.5 moves the first corners by (-0.2, 0.15)
    // and its opposite.
    const Vec3 na = n * (r.startWidth * 0.5f), nb = n * (r.endWidth * 0.5f);
    const Rgba8 ca = toRgba8(r.startColor), cb = toRgba8(r.endColor);
    batch.setTexture(textures.white());
    const Vertex q[4] = {vertexAt(a - na, 0, 0, ca), vertexAt(b - nb, 1, 0, cb),
                         vertexAt(b + nb, 1, 1, cb), vertexAt(a + na, 0, 1, ca)};
    batch.quad(q);
  }

  void particles(ParticleSystem& ps) {
    const Sprite& s = ps.sprite;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (s.valid()) {
      const float tw = static_cast<float>(s.texture->width()),
                  th = static_cast<float>(s.texture->height());
      u0 = s.rectX / tw, u1 = (s.rectX + s.rectW) / tw;
      v0 = s.rectY / th, v1 = (s.rectY + s.rectH) / th;
      batch.setTexture(textures.prepare(s.texture));
    } else {
      batch.setTexture(textures.white());
    }
    const Rgba8 base = toRgba8(ps.color);
    for (const ParticleSystem::Particle& p : ps.particles()) {
      // Particles fade out over their life.
      const float life = p.lifetime > 0 ? 1.0f - p.age / p.lifetime : 0.0f;
      const Rgba8 c = mul(base, life);
      // A particle whose alpha rounds to 0 is dropped. One without a positive lifetime gets life 0
      // and so is not drawn either.
      if (c.a == 0) continue;
      const float h = p.size * 0.5f;
      const float rad = p.rotation * kDegToRad;
      // ax and ay are the particle's half-axes after rotation. With size 2 and 90 degrees, ax is
      // (0, 1) and ay is (-1, 0), and the corners are sums and differences of the two around the
      // position.
      const float cs = std::cos(rad) * h, sn = std::sin(rad) * h;
      const Vec3 ax{cs, sn, 0}, ay{-sn, cs, 0};
      const Vertex q[4] = {
          vertexAt(p.position - ax - ay, u0, v0, c), vertexAt(p.position + ax - ay, u1, v0, c),
          vertexAt(p.position + ax + ay, u1, v1, c), vertexAt(p.position - ax + ay, u0, v1, c)};
      batch.quad(q);
    }
  }
};

void WorldPass::draw(Engine& engine, Camera& camera, int width, int height, bool clear,
                     DrawBatch& batch, TextureCache& textures) {
  // The clear runs before the size checks, so a view that cannot be drawn still gets its
  // background. The scissor test is off here, so the whole target is cleared.
  if (clear) {
    const Color bg = camera.backgroundColor;
    glClearColor(bg.r, bg.g, bg.b, bg.a);
    batch.clock().time([] { glClear(GL_COLOR_BUFFER_BIT); });
  }
  const Rect area = camera.playAreaIn(width, height);
  // These values are divisors or scales below; a zero would make the mapping meaningless.
  if (camera.orthographicSize <= 0 || width <= 0 || height <= 0 || area.h <= 0) return;
  // One world unit is play area height / (2 × size) pixels; the camera's position sits at the
  // play area's centre.
  const float perUnit = area.h / (2 * camera.orthographicSize);
  // Clip space is 2 units wide, hence the factor 2. A play area 1920 pixels high with size 5 gives
  // 192 pixels per unit, which on a 1080 × 1920 target is a scale of about 0.356 by 0.2.
  const Vec2 scale{2 * perUnit / static_cast<float>(width),
                   2 * perUnit / static_cast<float>(height)};
  const Vec3 c = camera.transform().position();
  // The play area's centre in clip space: an area from x 0 to 960 in a 1920 pixel target has its
  // centre at -0.5.
  const float centreX = (area.x + area.w / 2) * 2 / static_cast<float>(width) - 1;
  const float centreY = (area.y + area.h / 2) * 2 / static_cast<float>(height) - 1;
  batch.begin(scale, {centreX - c.x * scale.x, centreY - c.y * scale.y});

  std::vector<DrawItem> items;
  for (Renderer* r : engine.renderers()) {
    if (r->isActiveAndEnabled()) items.push_back({r->sortingOrder, r->creationIndex(), r, nullptr});
  }
  for (ParticleSystem* p : engine.particleSystems()) {
    if (p->isActiveAndEnabled() && !p->particles().empty()) {
      items.push_back({p->sortingOrder, p->creationIndex(), nullptr, p});
    }
  }
  // std::sort does not keep the order of equal elements, so creation order has to be compared
  // explicitly or overlapping items could change places between frames.
  std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    return a.creation < b.creation;
  });

  WorldDrawer d{*this, batch, textures};
  bool clipped = false;
  for (const DrawItem& item : items) {
    // The list is sorted, so once one item is above the fill order all later ones are too and the
    // switch happens once. What is already batched must be flushed first, or it would be clipped
    // as well.
    if (!clipped && item.sortingOrder > camera.windowFillOrder) {
      // The backgrounds cover the whole picture; the rest stays inside the play area.
      batch.flush();
      glEnable(GL_SCISSOR_TEST);
      glScissor(static_cast<GLint>(area.x), static_cast<GLint>(area.y),
                static_cast<GLsizei>(area.w), static_cast<GLsizei>(area.h));
      clipped = true;
    }
    if (item.particles) {
      d.particles(*item.particles);
    } else if (auto* s = dynamic_cast<SpriteRenderer*>(item.renderer)) {
      d.sprite(*s);
    } else if (auto* m = dynamic_cast<MeshRenderer*>(item.renderer)) {
      d.mesh(*m);
    } else if (auto* l = dynamic_cast<LineRenderer*>(item.renderer)) {
      d.line(*l);
    }
  }
  // Flushing comes before the scissor test is turned off, so that the last batch is still clipped.
  batch.flush();
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace eng::gles
