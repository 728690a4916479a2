#include "platform/backend/gles/font_check.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace eng::gles {
namespace {

std::uint32_t u16(const std::uint8_t* p) {
  return std::uint32_t{p[0]} << 8 | p[1];
}
std::int32_t s16(const std::uint8_t* p) {
  return static_cast<std::int16_t>(u16(p));
}
std::uint32_t u32(const std::uint8_t* p) {
  return u16(p) << 16 | u16(p + 2);
}

struct Table {
  std::uint32_t offset = 0, length = 0;
  bool found = false;
};

// The first directory entry with `tag`, as the rasteriser looks it up; the directory and the
// table's range are known to lie within the file.
Table findTable(const std::uint8_t* data, const char* tag) {
  const std::uint32_t count = u16(data + 4);
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint8_t* entry = data + 12 + 16 * i;
    if (std::memcmp(entry, tag, 4) == 0) return {u32(entry + 8), u32(entry + 12), true};
  }
  return {};
}

// The encoding record the rasteriser settles on: the last Unicode one (platform 0, or platform 3
// with encoding 1 or 10). 0 when none.
std::uint32_t chosenSubtable(const std::uint8_t* cmap, std::uint32_t records) {
  std::uint32_t chosen = 0;
  for (std::uint32_t i = 0; i < records; ++i) {
    const std::uint8_t* record = cmap + 4 + 8 * i;
    const std::uint32_t platform = u16(record), encoding = u16(record + 2);
    if (platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10)))
      chosen = u32(record + 4);
  }
  return chosen;
}

// The segment-mapping subtable (format 4): the header fields the binary search steps by must be
// the standard ones, and every glyph-array read of every segment must lie within `room` bytes.
bool segmentMapSound(const std::uint8_t* sub, std::uint64_t room) {
  if (room < 16) return false;
  const std::uint32_t segments = u16(sub + 6) >> 1;
  if (segments == 0 || 16 + 8 * std::uint64_t{segments} > room) return false;
  std::uint32_t range = 1, selector = 0;
  while (range * 2 <= segments) {
    range *= 2;
    ++selector;
  }
  if ((u16(sub + 8) >> 1) != range || u16(sub + 10) != selector ||
      (u16(sub + 12) >> 1) != segments - range)
    return false;
  for (std::uint32_t item = 0; item < segments; ++item) {
    const std::uint32_t end = u16(sub + 14 + 2 * item);
    const std::uint32_t start = u16(sub + 16 + 2 * segments + 2 * item);
    const std::uint64_t rangeAt = 16 + 6 * std::uint64_t{segments} + 2 * item;
    const std::uint32_t rangeOffset = u16(sub + rangeAt);
    if (rangeOffset == 0 || start > end) continue;
    if (rangeAt + rangeOffset + 2 * std::uint64_t{end - start} + 2 > room) return false;
  }
  return true;
}

// The character map subtable at `sub`, with `room` bytes left in the cmap table.
std::string subtableProblem(const std::uint8_t* sub, std::uint64_t room) {
  if (room < 4) return "the character map is cut short";
  const std::uint32_t format = u16(sub);
  bool sound = false;
  switch (format) {
    case 0:
      sound = u16(sub + 2) <= room;
      break;
    case 4:
      sound = segmentMapSound(sub, room);
      break;
    case 6:
      sound = room >= 10 && 10 + 2 * std::uint64_t{u16(sub + 8)} <= room;
      break;
    case 12:
    case 13:
      sound = room >= 16 && 16 + 12 * std::uint64_t{u32(sub + 12)} <= room;
      break;
    default:
      return "its character map format " + std::to_string(format) + " is not supported";
  }
  return sound ? std::string() : "its character map runs past its table";
}

std::uint64_t locaEntry(const std::uint8_t* data, const FontOutlines& o, int index) {
  return o.locaFormat == 0 ? 2 * std::uint64_t{u16(data + o.loca + 2 * index)}
                           : std::uint64_t{u32(data + o.loca + 4 * index)};
}

// The bounding box of an outline's points; empty until a point is added.
struct Box {
  bool empty = true;
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  void add(double x, double y) {
    minX = empty ? x : std::min(minX, x);
    maxX = empty ? x : std::max(maxX, x);
    minY = empty ? y : std::min(minY, y);
    maxY = empty ? y : std::max(maxY, y);
    empty = false;
  }
};

// What an outline spans: its points (what is drawn), and every coordinate the rasteriser stores
// for it, the (0, 0) it gives straight lines as control points included (composites move those
// too, and each must stay within 16 bits).
struct Extent {
  Box points, coords;
};

// The rasteriser sizes a glyph's bitmap by the box in the glyph's header. A point a unit beside
// or below that box does no harm (fonts have composites whose points round so), but an edge wholly
// above the bitmap's top row fails the rasteriser's assertion: no point, as the rasteriser stores
// it, may lie above the box.
bool withinHeaderBox(const std::uint8_t* g, const Box& points) {
  constexpr double kSlack = 1;
  return points.empty ||
         (points.minX >= s16(g + 2) - kSlack && points.minY >= s16(g + 4) - kSlack &&
          points.maxX <= s16(g + 6) + kSlack && points.maxY <= s16(g + 8));
}

// What one glyph's check may still spend: composite nesting and the points of all components.
struct Budget {
  int components = 64;
  std::uint32_t points = 1 << 16;
};
constexpr int kMaxNesting = 8;

bool outline(const std::uint8_t* data, const FontOutlines& o, int glyph, int depth, Budget& budget,
             Extent& extent);

// A simple glyph: contour ends rising, the flags and both coordinate arrays within `length`.
bool simpleOutline(const std::uint8_t* g, std::uint64_t length, int contours, Budget& budget,
                   Box& box) {
  const std::uint64_t endsAt = 10;
  if (endsAt + 2 * static_cast<std::uint64_t>(contours) + 2 > length) return false;
  std::int64_t previous = -1, lastContourStart = 0;
  for (int c = 0; c < contours; ++c) {
    const std::int64_t end = u16(g + endsAt + 2 * c);
    if (end <= previous) return false;
    lastContourStart = previous + 1;
    previous = end;
  }
  const std::uint32_t points = static_cast<std::uint32_t>(previous + 1);
  if (points > budget.points) return false;
  budget.points -= points;
  std::uint64_t at = endsAt + 2 * static_cast<std::uint64_t>(contours);
  at += 2 + u16(g + at);  // the instructions
  std::vector<std::uint8_t> flags(points);
  std::uint8_t flag = 0, repeat = 0;
  for (std::uint32_t i = 0; i < points; ++i) {
    if (repeat == 0) {
      if (at >= length) return false;
      flag = g[at++];
      if (flag & 8) {
        if (at >= length) return false;
        repeat = g[at++];
      }
    } else {
      --repeat;
    }
    flags[i] = flag;
  }
  // A last contour of one point off the curve would make the rasteriser look one point past
  // its array for the next one.
  if (lastContourStart == previous && !(flags[points - 1] & 1)) return false;
  // x with bits 2 (one byte) and 16 (sign or repeat), y with 4 and 32; values wrap to 16 bits
  // as the rasteriser stores them.
  std::int32_t coordinate[2] = {0, 0};
  std::vector<std::int16_t> xs(points);
  for (int axis = 0; axis < 2; ++axis) {
    const std::uint8_t shortBit = axis == 0 ? 2 : 4, sameBit = axis == 0 ? 16 : 32;
    std::int32_t& v = coordinate[axis];
    for (std::uint32_t i = 0; i < points; ++i) {
      if (flags[i] & shortBit) {
        if (at >= length) return false;
        const std::int32_t d = g[at++];
        v += (flags[i] & sameBit) ? d : -d;
      } else if (!(flags[i] & sameBit)) {
        if (at + 2 > length) return false;
        v += s16(g + at);
        at += 2;
      }
      const std::int16_t stored = static_cast<std::int16_t>(v);
      if (axis == 0) {
        xs[i] = stored;
      } else {
        box.add(xs[i], stored);
      }
    }
  }
  return true;
}

// A composite glyph: each component record within `length`, positioned by x/y offsets (the only
// kind the rasteriser handles), and its transformed outline within 16-bit coordinates.
bool compositeOutline(const std::uint8_t* data, const FontOutlines& o, const std::uint8_t* g,
                      std::uint64_t length, int depth, Budget& budget, Extent& extent) {
  if (depth >= kMaxNesting) return false;
  std::uint64_t at = 10;
  for (bool more = true; more;) {
    if (--budget.components < 0 || at + 4 > length) return false;
    const std::uint32_t flags = u16(g + at);
    const int component = static_cast<int>(u16(g + at + 2));
    at += 4;
    if (!(flags & 2)) return false;
    // The rasteriser's own arithmetic: floats, each moved point cut towards zero to 16 bits.
    float dx = 0, dy = 0;
    if (flags & 1) {
      if (at + 4 > length) return false;
      dx = static_cast<float>(s16(g + at));
      dy = static_cast<float>(s16(g + at + 2));
      at += 4;
    } else {
      if (at + 2 > length) return false;
      dx = static_cast<std::int8_t>(g[at]);
      dy = static_cast<std::int8_t>(g[at + 1]);
      at += 2;
    }
    float a = 1, b = 0, c = 0, d = 1;
    const auto scale = [&](std::uint64_t offset) {
      return static_cast<float>(s16(g + at + offset)) / 16384.0f;
    };
    if (flags & 8) {
      if (at + 2 > length) return false;
      a = d = scale(0);
      at += 2;
    } else if (flags & 64) {
      if (at + 4 > length) return false;
      a = scale(0);
      d = scale(2);
      at += 4;
    } else if (flags & 128) {
      if (at + 8 > length) return false;
      a = scale(0);
      b = scale(2);
      c = scale(4);
      d = scale(6);
      at += 8;
    }
    Extent part;
    if (!outline(data, o, component, depth + 1, budget, part)) return false;
    const float m = static_cast<float>(std::sqrt(static_cast<double>(a * a + b * b)));
    const float n = static_cast<float>(std::sqrt(static_cast<double>(c * c + d * d)));
    // The transform is linear: the corners of a box bound where its inside goes.
    const auto moveBox = [&](const Box& from, Box& into) {
      if (from.empty) return true;
      for (const double bx : {from.minX, from.maxX}) {
        for (const double by : {from.minY, from.maxY}) {
          const float x = static_cast<float>(bx), y = static_cast<float>(by);
          const float tx = m * (a * x + c * y + dx), ty = n * (b * x + d * y + dy);
          if (tx < -32767 || tx > 32766 || ty < -32767 || ty > 32766) return false;
          into.add(std::trunc(tx), std::trunc(ty));
        }
      }
      return true;
    };
    if (!moveBox(part.coords, extent.coords) || !moveBox(part.points, extent.points)) return false;
    more = (flags & 32) != 0;
  }
  return true;
}

bool outline(const std::uint8_t* data, const FontOutlines& o, int glyph, int depth, Budget& budget,
             Extent& extent) {
  if (glyph < 0 || glyph >= o.numGlyphs) return true;  // drawn as nothing
  const std::uint64_t start = locaEntry(data, o, glyph), end = locaEntry(data, o, glyph + 1);
  if (start == end) return true;  // an empty glyph (a space)
  if (start > end || end - start < 10) return false;
  const std::uint8_t* g = data + o.glyf + start;
  const int contours = s16(g);
  if (contours > 0) {
    if (!simpleOutline(g, end - start, contours, budget, extent.points)) return false;
    extent.coords = extent.points;
    extent.coords.add(0, 0);
  } else if (contours < 0 && !compositeOutline(data, o, g, end - start, depth, budget, extent)) {
    return false;
  }
  return withinHeaderBox(g, extent.points);
}

}  // namespace

std::string checkFontTables(const std::uint8_t* data, std::size_t size, FontOutlines& o) {
  o = FontOutlines{};
  if (data == nullptr || size < 12) return "it is too short";
  const std::uint32_t version = u32(data);
  if (version == 0x4f54544fu) return "it has PostScript outlines, not TrueType ones";  // "OTTO"
  if (version != 0x00010000u && version != 0x74727565u) return "it is not a TrueType font";
  const std::uint64_t count = u16(data + 4);
  if (12 + 16 * count > size) return "its table directory runs past the end of the file";
  for (std::uint64_t i = 0; i < count; ++i) {
    const std::uint8_t* entry = data + 12 + 16 * i;
    if (std::uint64_t{u32(entry + 8)} + u32(entry + 12) > size)
      return "a table runs past the end of the file";
  }
  const Table head = findTable(data, "head"), hhea = findTable(data, "hhea"),
              maxp = findTable(data, "maxp"), hmtx = findTable(data, "hmtx"),
              loca = findTable(data, "loca"), glyf = findTable(data, "glyf"),
              cmap = findTable(data, "cmap"), kern = findTable(data, "kern");
  if (!glyf.found) return "it has no TrueType outlines";
  if (!head.found || !hhea.found || !maxp.found || !hmtx.found || !loca.found || !cmap.found)
    return "a table it needs is missing";
  if (head.length < 54 || hhea.length < 36 || maxp.length < 6 || cmap.length < 4)
    return "a table it needs is cut short";
  const std::uint32_t unitsPerEm = u16(data + head.offset + 18);
  if (unitsPerEm < 16 || unitsPerEm > 16384) return "its em size is out of range";
  o.locaFormat = static_cast<int>(u16(data + head.offset + 50));
  if (o.locaFormat > 1) return "its glyph locations have an unknown format";
  o.numGlyphs = static_cast<int>(u16(data + maxp.offset + 4));
  if (o.numGlyphs == 0) return "it has no glyphs";
  const std::uint64_t glyphs = static_cast<std::uint64_t>(o.numGlyphs);
  const std::uint64_t metrics = u16(data + hhea.offset + 34);
  if (metrics == 0 || metrics > glyphs || 4 * metrics + 2 * (glyphs - metrics) > hmtx.length)
    return "its horizontal metrics do not match its glyphs";
  o.glyf = glyf.offset;
  o.glyfLength = glyf.length;
  o.loca = loca.offset;
  if ((glyphs + 1) * (o.locaFormat == 0 ? 2 : 4) > loca.length)
    return "its glyph locations are cut short";
  for (int i = 0; i <= o.numGlyphs; ++i) {
    if (locaEntry(data, o, i) > glyf.length) return "a glyph lies outside the outline table";
  }
  const std::uint32_t records = u16(data + cmap.offset + 2);
  if (4 + 8 * std::uint64_t{records} > cmap.length) return "its character map is cut short";
  const std::uint32_t sub = chosenSubtable(data + cmap.offset, records);
  if (sub == 0 || sub >= cmap.length) return "it has no usable Unicode character map";
  if (std::string problem = subtableProblem(data + cmap.offset + sub, cmap.length - sub);
      !problem.empty())
    return problem;
  o.kernUsable = kern.found && kern.length >= 18 &&
                 18 + 6 * std::uint64_t{u16(data + kern.offset + 10)} <= kern.length;
  return {};
}

bool glyphOutlineSound(const std::uint8_t* data, const FontOutlines& outlines, int glyph) {
  Budget budget;
  Extent extent;
  return outline(data, outlines, glyph, 0, budget, extent);
}

}  // namespace eng::gles
