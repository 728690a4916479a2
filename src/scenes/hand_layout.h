#pragma once
// Where things are on the whole-hand picture (hands/hand_<tone>, 860 x 2000 pixels, pivot at
// (0.5, 0.49)), in the hand's own units (100 pixels each, y up, origin at the pivot). The art
// generator draws the hand to the same numbers and scripts/check_hand_geometry.py reads them back
// from the pictures; the zoom table of the hand overview (scale 5, the finger's position and
// rotation, camera at the origin) then centres each nail in the view.

#include <array>

#include "platform/engine.h"

namespace content {

struct FingerLayout {
  const char* colliderName;  // the name the hand overview recognises
  int number;                // 1 little finger .. 5 thumb
  eng::Vec2 nailCentre;
  float axisDegrees;  // the finger's direction, counter-clockwise from up
  float nailWidth;
  std::array<eng::Vec2, 4> collider;  // knuckle to just beyond the fingertip
};

inline constexpr std::array<FingerLayout, 5> kFingers{{
    {"lil_finger",
     1,
     {-3.4157f, 6.9037f},
     17.06f,
     0.60f,
     {{{-4.380f, 7.465f}, {-2.855f, 7.933f}, {-2.253f, 4.959f}, {-3.494f, 4.578f}}}},
    {"ring_finger",
     2,
     {-2.0832f, 8.6337f},
     5.80f,
     0.68f,
     {{{-3.151f, 9.398f}, {-1.435f, 9.572f}, {-1.054f, 5.823f}, {-2.400f, 5.686f}}}},
    {"middle_finger",
     3,
     {-0.6714f, 9.3802f},
     5.80f,
     0.74f,
     {{{-1.499f, 10.206f}, {0.141f, 10.373f}, {0.196f, 6.302f}, {-1.089f, 6.171f}}}},
    {"left_finger",
     4,
     {0.9418f, 8.8947f},
     -4.25f,
     0.70f,
     {{{0.148f, 9.837f}, {1.789f, 9.715f}, {1.509f, 5.945f}, {0.199f, 6.042f}}}},
    {"thumb",
     5,
     {2.9908f, 5.3241f},
     -20.85f,
     0.84f,
     {{{2.662f, 6.484f}, {4.008f, 5.971f}, {2.631f, 2.358f}, {1.286f, 2.870f}}}},
}};

// The whole-hand picture.
inline constexpr eng::Vec2 kHandPivot{0.5f, 0.49f};
// The whole-hand pose the overview starts in and zooms back out to.
// Large enough that each finger's touch area is 48 dp across on a 360-dp phone.
inline constexpr float kWholeHandScale = 0.86f;
inline constexpr eng::Vec3 kWholeHandPosition{0.37f, -5.73f, 0};
// The little finger and the thumb have room beside them, at the hand's edges: their touch areas
// reach this far further out (hand units) than the finger drawn.
inline constexpr float kEdgeFingerReach = 0.3f;
// The design pictures of the hand's nails (nails_hand/...) are drawn for the middle nail.
inline constexpr float kDesignNailWidth = 0.74f;

}  // namespace content
