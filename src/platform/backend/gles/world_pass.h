#pragma once
// What one camera sees: sprites, textured meshes, lines and particles, drawn in sorting order
// and then creation order (UI is not part of a camera's view).

#include <unordered_set>

#include "platform/backend/gles/draw_batch.h"
#include "platform/backend/gles/texture_cache.h"
#include "platform/render/camera.h"

namespace eng {
class Engine;
struct Mesh;
}  // namespace eng

namespace eng::gles {

class WorldPass {
 public:
  // Draws into the bound target of width × height pixels; clears it first when asked.
  void draw(Engine& engine, Camera& camera, int width, int height, bool clear, DrawBatch& batch,
            TextureCache& textures);

 private:
  std::unordered_set<const Mesh*> reportedMeshes_;  // bad meshes are logged once
  friend struct WorldDrawer;
};

}  // namespace eng::gles
