/*
 * Plays the game by script from the first screen to a saved photo of the decorated hand, and
 * reports each checkpoint as reached or failed. The checkpoint functions press, drag and wait
 * through one ScriptedPlayer, and return an empty string on success or the reason for a failure.
 * Each starts from the scene and state the one before left behind, so their order in the table is
 * part of the script. A hand ends at its first failure, and a warning or error logged during a
 * checkpoint fails it too. The run gives 0 when every hand got through, else 1.
 */
#include "scenes/autoplay.h"

#include <filesystem>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "capture/ScreenshotController.h"
#include "capture/photo_album.h"
#include "platform/engine.h"
#include "platform/engine/scripted_player.h"
#include "platform/render/png_codec.h"
#include "scenes/finger_scene.h"
#include "shell/scene_numbers.h"

namespace content {

namespace {

using namespace scene_numbers;
// The finger the autoplay works on.
constexpr const char* kFinger = "middle_finger";
// Redraws of the reference before the autoplay gives up on the variant it wants.
constexpr int kMaxDraws = 8;

// A checkpoint: its name and the play that reaches it; the play returns why it failed, or "".
struct Checkpoint {
  // Printed in the report and, with its spaces turned to underscores, used in the screenshot's
  // file name.
  const char* name;
  std::string (*play)(eng::ScriptedPlayer& p, const AutoplayOptions& o);
};

// Turns a condition into the checkpoint result: empty when it holds, else the reason. The caller
// builds `why` even when all is well.
std::string need(bool ok, const std::string& why) {
  return ok ? std::string() : why;
}

std::string tapOrWhy(eng::ScriptedPlayer& p, const std::string& name) {
  return need(p.tap(name), name + " is not on screen");
}

// The front card of the carousel: the one whose collider takes touches.
std::string frontHand(eng::ScriptedPlayer& p) {
  // The first shown card with an enabled collider wins; a card without a collider is passed over.
  // An empty answer means no card qualified, which handOverview() reports as a failure.
  for (const char* card : {"Obj1", "Obj2", "Obj3"}) {
    const eng::GameObject* o = p.shownObject(card);
    const auto* c = o != nullptr ? o->getComponent<eng::Collider2D>() : nullptr;
    if (c != nullptr && c->enabled()) return card;
  }
  return {};
}

// The variant the reference card shows, from its picture ("reference/reference_<v>").
int shownVariant(eng::ScriptedPlayer& p) {
  const eng::GameObject* card = p.shownObject("ReferenceCard");
  const auto* sprite = card != nullptr ? card->getComponent<eng::SpriteRenderer>() : nullptr;
  // Without a card, a renderer or a picture name the answer is -1, which fingerScene() tells apart
  // from a real variant by its sign.
  if (sprite == nullptr || sprite->sprite.name.empty()) return -1;
  // Only the last character is read, so the name has to end in a one-digit variant:
  // "reference/reference_2" gives '2' - '0' = 2.
  return sprite->sprite.name.back() - '0';
}

bool pieceCut(eng::ScriptedPlayer& p, const std::string& piece) {
  const eng::GameObject* o = p.shownObject(piece);
  // A piece that is gone counts as cut. clipped() first drags to the piece, which fails if it is
  // not shown, so one that was missing from the start is not mistaken for a cut one.
  return o == nullptr || o->transform().position().y < -8;  // fallen out of view
}

// Sweeps the held brush's working point across the nail in rows until `done` holds.
void sweepNail(eng::ScriptedPlayer& p, const std::function<bool()>& done) {
  // The caller must already hold the brush and must lift it afterwards. Nothing is returned: the
  // sweep also ends when the nail is missing or the passes run out, so the caller tests its own
  // condition again.
  const eng::GameObject* nail = p.shownObject("Nail");
  if (nail == nullptr) return;
  const eng::Vec3 c = nail->transform().position();
  // The sweep stays 0.1 inside the plate's edges.
  const float halfW = finger::kPlateSize.x / 2 - 0.1f, halfH = finger::kPlateSize.y / 2 - 0.1f;
  constexpr int kRows = 10;
  for (int pass = 0; pass < 6 && !done(); ++pass) {
    for (int r = 0; r < kRows && !done(); ++r) {
      // Row 0 lies at the bottom and row 9 at the top: the fraction r / 9 runs from 0 to 1 across
      // the height 2 * halfH.
      const float y = c.y - halfH + 2 * halfH * static_cast<float>(r) / (kRows - 1);
      // The sign turns round on each row, so the path snakes: row 0 goes left to right, row 1
      // right to left, and a row begins on the side where the last one ended.
      const float x = r % 2 == 0 ? halfW : -halfW;
      p.dragTo({c.x - x, y, 0}, 0.15f, done);
      p.dragTo({c.x + x, y, 0}, 0.15f, done);
    }
  }
}

int lastImage(eng::ScriptedPlayer& p) {
  // The counter stands one past the number last used; photoAndSave() relies on this when it works
  // out the saved photo's name.
  return p.engine().services().settings->getInt(PhotoAlbum::kCounterKey);
}

// The last photo the scene's capture took, as the save writes it; null when there is none.
const eng::Image* capturedPhoto(eng::ScriptedPlayer& p) {
  for (eng::GameObject* o : p.engine().objects()) {
    const auto* capture = o->getComponent<ScreenshotController>();
    // The first controller that holds a photo wins. The image is not the caller's to keep, so
    // photoAndSave() compares it before it lets more frames run.
    if (capture != nullptr && capture->photoTexture) return &capture->photoTexture->image();
  }
  return nullptr;
}

// The picture the gallery holds under `file` in the album, read back as a save stored it.
bool storedPhoto(eng::Gallery& gallery, const std::string& file, eng::Image& out) {
  // The general gallery interface is not used for reading back; the two kinds known here are told
  // apart by their type, and with another kind the photo counts as unreadable.
  if (auto* files = dynamic_cast<eng::FileGallery*>(&gallery))
    return eng::readPngFile(files->root() / std::string(PhotoAlbum::kAlbum) / file, out);
  if (auto* recording = dynamic_cast<eng::RecordingGallery*>(&gallery)) {
    for (const auto& picture : recording->pictures()) {
      if (picture.album == PhotoAlbum::kAlbum && picture.fileName == file) {
        out = picture.image;
        return true;
      }
    }
  }
  return false;
}

// Names the album may give the next photo: the counter's and the next few, for when some are
// taken.
constexpr int kNamesLookedAhead = 64;

// Photographs what the scene's camera button frames and saves it: the photo must land in the
// album as a new picture (a name that was free before the save) that reads back as the capture.
std::string photoAndSave(eng::ScriptedPlayer& p, const char* cameraButton) {
  if (!p.waitForShown(cameraButton, 2)) return std::string(cameraButton) + " never showed";
  if (std::string why = tapOrWhy(p, cameraButton); !why.empty()) return why;
  if (!p.waitForShown("SharePanel", 1)) return "the share panel did not open";
  // The counter and the taken names have to be read before the save is tapped; afterwards a new
  // picture could not be told from one that was already there.
  const int before = lastImage(p);
  eng::Gallery& gallery = *p.engine().services().gallery;
  std::vector<bool> taken;
  for (int n = 0; n < kNamesLookedAhead; ++n)
    taken.push_back(gallery.exists(PhotoAlbum::kAlbum, PhotoAlbum::fileName(before + n)));
  p.seconds(0.5f);  // the flash
  if (std::string why = tapOrWhy(p, "SaveButton"); !why.empty()) return why;
  if (!p.waitFor([&] { return lastImage(p) > before; }, 1)) return "the photo counter did not move";
  // With the counter at 5 and names 5 and 6 taken, a save under 7 moves the counter to 8: number
  // is 7, and taken[2] must be false.
  const int number = lastImage(p) - 1;
  const std::string file = PhotoAlbum::fileName(number);
  // The range tests come first, so taken is indexed only within its 64 entries. A number further
  // ahead was not looked up beforehand and fails as well.
  if (number < before || number - before >= kNamesLookedAhead || taken[number - before])
    return file + " was in the album before the save";
  if (!gallery.exists(PhotoAlbum::kAlbum, file)) return file + " is not in the album";
  const eng::Image* captured = capturedPhoto(p);
  eng::Image stored;
  if (captured == nullptr || captured->empty()) return "the capture holds no photo";
  if (!storedPhoto(gallery, file, stored)) return file + " cannot be read back";
  // PNG keeps pixels exactly, so the stored picture must equal the capture byte for byte, with no
  // tolerance.
  if (stored.width != captured->width || stored.height != captured->height ||
      stored.rgba != captured->rgba)
    return file + " does not show the capture";
  if (!p.waitFor([&] { return !p.shown("SharePanel"); }, 4)) return "the share panel stayed open";
  return {};
}

std::string launch(eng::ScriptedPlayer& p, const AutoplayOptions&) {
  // Starting the scene directly lets a further hand begin here too, wherever the last one ended.
  p.engine().startScene(kFirstScreen);
  p.frames(30);
  return need(p.engine().currentScene() == kFirstScreen, "the first screen did not start");
}

std::string mainMenu(eng::ScriptedPlayer& p, const AutoplayOptions&) {
  if (!p.waitForScene(kMainMenu, 8)) return "the main menu never opened";
  p.frames(2);
  // Both panels are optional: each is answered only if it shows, and the consent panel comes
  // first. The check at the end makes sure neither is left.
  if (p.shown("ConsentPanel") && !p.tap("Accept")) return "Accept is not on screen";
  if (p.shown("PrivacyPopup") && !p.tap("PrivacyOk")) return "PrivacyOk is not on screen";
  p.frames(20);
  return need(!p.shown("ConsentPanel") && !p.shown("PrivacyPopup"), "a first-launch panel stayed");
}

std::string play(eng::ScriptedPlayer& p, const AutoplayOptions&) {
  if (std::string why = tapOrWhy(p, "PlayButton"); !why.empty()) return why;
  if (!p.waitForScene(kLoading, 3)) return "Play did not open the loading screen";
  p.seconds(1);
  return {};
}

std::string handSelection(eng::ScriptedPlayer& p, const AutoplayOptions&) {
  if (!p.waitForScene(kHandSelection, 6)) return "the loading screen did not open the hands";
  p.seconds(0.5f);
  return {};
}

std::string handOverview(eng::ScriptedPlayer& p, const AutoplayOptions&) {
  const std::string card = frontHand(p);
  if (card.empty()) return "no hand in front";
  if (std::string why = tapOrWhy(p, card); !why.empty()) return why;
  // The loading screen has to be seen before the hand, so a tap that skips it fails here.
  if (!p.waitForScene(kLoading, 2)) return "the hand did not open the loading screen";
  if (!p.waitForScene(kHandOverview, 6)) return "the loading screen did not open the hand";
  p.seconds(1);  // the hand settles (it zooms out when it has been entered before)
  return {};
}

std::string fingerScene(eng::ScriptedPlayer& p, const AutoplayOptions& o) {
  // Each turn is one visit to the finger scene. With variant 1 wanted and 0, 2, 1 drawn, the third
  // visit goes on and the first two return to the hand overview, where the next tap needs to
  // start.
  for (int draw = 0; draw < kMaxDraws; ++draw) {
    if (std::string why = tapOrWhy(p, kFinger); !why.empty()) return why;
    if (!p.waitForScene(kFingerScene, 2)) return "the finger tap did not open the finger scene";
    p.frames(1);
    const int variant = shownVariant(p);
    if (variant < 0) return "the reference card shows no picture";
    // A negative wanted variant accepts whatever was drawn.
    if (o.variant < 0 || variant == o.variant) return {};
    // A variant taken in turn (not asked for) gives way after enough draws: the draws are
    // random, and a long soak would otherwise fail now and then on chance alone.
    if (o.variantInTurn && draw == kMaxDraws - 1) {
      if (o.report) *o.report << "autoplay:   playing variant " << variant << " instead\n";
      return {};
    }
    if (o.report)
      *o.report << "autoplay:   reference variant " << variant << " drawn, " << o.variant
                << " wanted: back to the hand overview for a new draw\n";
    p.frames(10);
    p.pressKey(eng::Key::Space);
    if (!p.waitForScene(kHandOverview, 1)) return "the space key did not open the hand overview";
    p.seconds(1);
  }
  // Only a variant that was asked for gets here; one taken in turn has settled for the last draw.
  return "variant " + std::to_string(o.variant) + " was not drawn in " + std::to_string(kMaxDraws) +
         " visits";
}

std::string intro(eng::ScriptedPlayer& p, const AutoplayOptions&) {
  return need(p.waitForShown("ClipperHint", 5), "the clipper's hint never showed");
}

std::string clipped(eng::ScriptedPlayer& p, const AutoplayOptions&) {
  if (std::string why = tapOrWhy(p, "Nail_icon"); !why.empty()) return why;
  p.seconds(0.6f);
  // The two nail shapes differ in their pieces: "Cut" has cutted1 to cutted5, "Curve" has cut1 to
  // cut4.
  const bool cut = p.shown("Cut");
  if (!cut && !p.shown("Curve")) return "no nail shape is shown";
  // The clipper stays held through all the pieces and is lifted after the last. Each piece must
  // fall before the clipper moves on, so a failure names the piece that stuck.
  if (!p.press("Nail_cutter")) return "the clipper is not on screen";
  const int pieces = cut ? 5 : 4;
  for (int i = 1; i <= pieces; ++i) {
    const std::string piece = (cut ? "cutted" : "cut") + std::to_string(i);
    if (!p.dragToObject(piece)) return piece + " is not shown";
    if (!p.waitFor([&] { return pieceCut(p, piece); }, 1.5f)) return piece + " did not fall";
  }
  p.lift();
  // The next tool's hint is taken as the proof that the game accepted the step.
  return need(p.waitForShown("PolishHint", 3), "the polish brush's turn never came");
}

std::string polished(eng::ScriptedPlayer& p, const AutoplayOptions&) {
  if (std::string why = tapOrWhy(p, "Paint_brush_icon"); !why.empty()) return why;
  p.seconds(0.6f);
  if (!p.press("Paint_brush")) return "the polish brush is not on screen";
  // A finished polish sends the brush out to the right.
  const auto slidOut = [&p] {
    // A brush that is no longer shown counts as sent out, like one beyond x = 6.
    const eng::GameObject* brush = p.shownObject("Paint_brush");
    return brush == nullptr || brush->transform().position().x > 6;
  };
  sweepNail(p, slidOut);
  p.lift();
  // The sweep stops in the same way whether the polish is finished or its passes ran out, so the
  // result is tested here.
  if (!slidOut()) return "the polish did not complete";
  return need(p.waitForShown("GlitterHint", 3), "the glitter brush's turn never came");
}

std::string stickers(eng::ScriptedPlayer& p, const AutoplayOptions&) {
  if (std::string why = tapOrWhy(p, "Glitter_icon"); !why.empty()) return why;
  p.seconds(0.6f);
  if (!p.press("Glitter_brush")) return "the glitter brush is not on screen";
  // Over every sticker of the nail: only the reference's set counts.
  for (const char* sticker :
       {"dots", "star_fish", "flower_design", "small_patrn", "Cartoon", "fishes", "fishes2"})
    p.dragToObject(sticker);
  p.lift();
  // This decides the checkpoint: the results of the drags are ignored, so a sticker that is not
  // shown does not stop the play.
  return need(p.waitForShown("Camera_btn", 3), "the camera button never showed");
}

std::string polishName(int colour) {
  // This one name serves the bottle's button, the painted layer on the nail and the end of the
  // finger's design name, so all three follow the same colour.
  return "polish_" + itemFile(colour, kPolishColours.at(static_cast<std::size_t>(colour)));
}

std::string colourPainted(eng::ScriptedPlayer& p, const AutoplayOptions& o) {
  const std::string colour = polishName(o.colour);
  if (std::string why = tapOrWhy(p, "PolishTab"); !why.empty()) return why;
  p.frames(5);
  if (std::string why = tapOrWhy(p, "bottle_" + colour); !why.empty()) return why;
  // The sweep below takes a hidden brush as finished, so the brush must have been seen first;
  // otherwise it would stop before painting anything.
  if (!p.waitForShown("Brush", 1)) return "the design brush did not show";
  p.frames(5);
  if (!p.press("Brush")) return "the design brush is not on screen";
  // A painted colour puts the design brush away.
  const auto done = [&p] { return !p.shown("Brush"); };
  sweepNail(p, done);
  p.lift();
  // The brush being away is not enough: the colour's own layer must show on the nail as well.
  return need(done() && p.shown(colour), colour + " did not complete");
}

std::string pattern(eng::ScriptedPlayer& p, const AutoplayOptions& o) {
  const std::string file = itemFile(o.pattern, kPatterns.at(static_cast<std::size_t>(o.pattern)));
  if (std::string why = tapOrWhy(p, "PatternTab"); !why.empty()) return why;
  p.frames(5);
  if (std::string why = tapOrWhy(p, "patternbutton_" + file); !why.empty()) return why;
  p.frames(5);
  // The button and the layer on the nail share the item's file name and differ only in the prefix;
  // the jewels work the same way.
  return need(p.shown("pattern_" + file), "the pattern is not on the nail");
}

std::string jewel(eng::ScriptedPlayer& p, const AutoplayOptions& o) {
  const std::string file = itemFile(o.jewel, kJewels.at(static_cast<std::size_t>(o.jewel)));
  if (std::string why = tapOrWhy(p, "JewelTab"); !why.empty()) return why;
  p.frames(5);
  if (std::string why = tapOrWhy(p, "jewelbutton_" + file); !why.empty()) return why;
  p.frames(5);
  return need(p.shown("jewel_" + file), "the jewel is not on the nail");
}

std::string nailPhoto(eng::ScriptedPlayer& p, const AutoplayOptions&) {
  return photoAndSave(p, "Camera_btn");
}

std::string leave(eng::ScriptedPlayer& p, const AutoplayOptions&) {
  if (std::string why = tapOrWhy(p, "Scene_out"); !why.empty()) return why;
  if (!p.waitForScene(kLoading, 2)) return "leave did not open the loading screen";
  if (!p.waitForScene(kHandSelection, 6)) return "the loading screen did not open the hands";
  p.seconds(0.5f);
  return {};
}

std::string designShown(eng::ScriptedPlayer& p, const AutoplayOptions& o) {
  // Enters the hand again by the same steps as the first time, then looks for the colour painted
  // earlier, so it needs the same options as colourPainted().
  if (std::string why = handOverview(p, o); !why.empty()) return why;
  const std::string design = std::string(kFinger) + "_" + polishName(o.colour);
  return need(p.waitForShown(design, 1), "the finger does not show its colour (" + design + ")");
}

std::string handPhoto(eng::ScriptedPlayer& p, const AutoplayOptions&) {
  // The hand overview's button is "camera_btn" and the finger scene's is "Camera_btn"; the case
  // matters.
  return photoAndSave(p, "camera_btn");
}

// The order is the script. Leaving for the hands, for example, has to come before the design
// check, which begins by tapping a hand card.
constexpr Checkpoint kRoad[] = {
    {"launch", launch},
    {"main menu", mainMenu},
    {"play", play},
    {"hand selection", handSelection},
    {"hand overview", handOverview},
    {"finger scene", fingerScene},
    {"intro over", intro},
    {"every piece clipped", clipped},
    {"polish painted", polished},
    {"stickers placed", stickers},
    {"polish colour painted", colourPainted},
    {"pattern", pattern},
    {"jewel", jewel},
    {"nail photo saved", nailPhoto},
    {"left for the hands", leave},
    {"hand overview shows the design", designShown},
    {"hand photo saved", handPhoto},
};

// Hand 2, checkpoint 6, "finger scene" gives "h002_06_finger_scene.png"; hand 0, a single play,
// leaves out the "h002_" part. The leading zeros keep the files in playing order when sorted by
// name.
std::string fileNameOf(int hand, int index, const char* checkpoint) {
  std::ostringstream name;
  if (hand > 0) name << "h" << std::setw(3) << std::setfill('0') << hand << "_";
  name << std::setw(2) << std::setfill('0') << index << "_";
  for (const char* c = checkpoint; *c != '\0'; ++c) name << (*c == ' ' ? '_' : *c);
  name << ".png";
  return name.str();
}

// Saves what the screen shows as `file`; false when it could not be written.
bool screenshot(eng::Engine& engine, const std::filesystem::path& file) {
  std::error_code ec;
  // An error here is not examined; the result of the write decides.
  std::filesystem::create_directories(file.parent_path(), ec);
  return eng::writePngFile(engine.captureScreen(), file);
}

int problemCount() {
  return eng::Log::count(eng::LogLevel::Warning) + eng::Log::count(eng::LogLevel::Error);
}

// Warnings and errors logged since `mark` (a count of both); the newest one's message, or "".
std::string problemSince(int mark) {
  const int now = problemCount();
  if (now == mark) return {};
  // This text stays when the count has risen but the loop finds no warning or error among the
  // lines.
  std::string newest = "(no longer in the log)";
  const std::vector<eng::LogLine>& lines = eng::Log::lines();
  // Goes from the newest line back and skips plain information, so the first hit is the latest
  // problem.
  for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
    if (it->level == eng::LogLevel::Info) continue;
    newest = std::string(eng::logLevelName(it->level)) + ": " + it->message;
    if (!it->context.empty()) newest += " (" + it->context + ")";
    break;
  }
  return std::to_string(now - mark) + (now - mark == 1 ? " problem" : " problems") +
         " logged, the last: " + newest;
}

// Plays the road once; `hand` is its number when several are played, else 0.
int playHand(eng::ScriptedPlayer& player, const AutoplayOptions& o, int hand, std::ostream& out) {
  eng::Engine& engine = player.engine();
  const int total = static_cast<int>(std::size(kRoad));
  const std::string prefix = hand > 0 ? "hand " + std::to_string(hand) + ": " : "";
  for (int i = 0; i < total; ++i) {
    const Checkpoint& c = kRoad[i];
    // Taken anew for each checkpoint, so a problem is charged to the one it happened in. Anything
    // logged while the screenshot is taken falls before the next mark and fails nothing.
    const int mark = problemCount();
    std::string why = c.play(player, o);
    // The play's own reason takes precedence; a logged problem fails a checkpoint that was
    // otherwise reached.
    if (why.empty()) why = problemSince(mark);
    out << "autoplay: " << prefix << std::setw(2) << i + 1 << "/" << total << " " << c.name;
    if (!why.empty()) {
      out << ": FAILED: " << why << std::endl;
      return 1;
    }
    out << ": reached (scene " << engine.currentScene() << ", frame " << engine.frameCount() << ")"
        << std::endl;
    // A screenshot that cannot be written is reported but does not fail the hand.
    if (!o.screenshotDir.empty() &&
        !screenshot(engine, o.screenshotDir / fileNameOf(hand, i + 1, c.name)))
      out << "autoplay:   screenshot not written\n";
  }
  return 0;
}

}  // namespace

int runAutoplay(eng::Engine& engine, const AutoplayOptions& options) {
  std::ostream& out = options.report != nullptr ? *options.report : std::cout;
  // Seeded once for the whole run and not per hand, so later hands carry on the same random
  // sequence instead of repeating the first.
  engine.random().seed(options.seed);
  eng::ScriptedPlayer player(engine);
  // Zero or a negative count still plays one hand.
  const int hands = std::max(1, options.hands);
  for (int hand = 1; hand <= hands; ++hand) {
    AutoplayOptions o = options;
    o.report = &out;
    if (options.variant < 0 && hands > 1) {
      // With several hands and no variant asked for, hands 1, 2, 3, 4 want variants 0, 1, 2, 0.
      // The change is made on this hand's copy, so the caller's options stay as they were.
      o.variant = (hand - 1) % 3;
      o.variantInTurn = true;
    }
    // A single hand is passed as 0, which leaves its number out of the report and the file names.
    // The first failed hand ends the run, and afterHand is not called for it.
    if (playHand(player, o, hands > 1 ? hand : 0, out) != 0) return 1;
    if (options.afterHand) options.afterHand(hand);
  }
  out << "autoplay: every checkpoint reached";
  if (hands > 1) out << " in " << hands << " hands";
  out << "\n";
  return 0;
}

}  // namespace content
