// The design palette of the finger scene: five tabs open five bars (polish colours, glitter
// colours, brush tips, patterns, jewels) at the bottom of the screen, above them the back button
// and the two ways out (the tick, and the showcase star that flashes white into scene 6).
//
// Picking a polish or glitter colour shows its canvas on the nail and its design brush, locks the
// colour buttons until a tab is pressed again and locks the pattern and jewel tabs until the
// colour is painted: its completion opens them again, returns the brush and shows back and the
// ways out. The polish, glitter and brush tabs are never locked, so every bar can be used again
// after any pick. A brush tip picks its colour as its bottle does.

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "canvas/TavrinMasking.h"
#include "design/NailsDes_OnOff.h"
#include "design/locked_tab_hint.h"
#include "level/Brush_Dragging.h"
#include "scenes/finger_scene.h"
#include "scenes/landscape_layout.h"
#include "scenes/scene_kit.h"

namespace content::finger {

namespace {

// A piece's local position and size, canvas units.
struct Place {
  eng::Vec2 position;
  eng::Vec2 size;
};

// The bars hold two rows of four colours and three of six tips, every cell kMinTouch and more:
// 48 dp on the narrowest phone (360 dp). A colour's or tip's cell is its touch area; the bottle
// picture keeps its shape inside it. The whole palette, up to its back button, stays below the
// tools resting beside the nail on the shortest portrait canvas (9:16, 960 units tall).
constexpr float kBarHeight = 228;
constexpr int kBottlesPerRow = 4;
constexpr eng::Vec2 kBottleStep{120, 104}, kBottleCell{100, 96};
constexpr int kTipsPerRow = 6;
constexpr eng::Vec2 kTipStep{78, 74}, kTipCell{72, 72};
constexpr float kDecorationCell = 96;

constexpr float kBarWidth = 530;
constexpr float kTabSize = kMinTouch;
constexpr float kTabStep = 84;
constexpr eng::Vec2 kBackSize{75, 78};
constexpr float kDecorationStep = 120;
constexpr int kFlashCanvasOrder = 200;
constexpr const char* kNotePicture = "ui/panels/hint";  // a soft white pill, like the hand's note
constexpr eng::Color kCaptionInk{0.35f, 0.15f, 0.3f, 1};
constexpr eng::Vec2 kNoticeSize{400, 58};
constexpr eng::Vec2 kButtonCaptionSize{78, 26};
constexpr const char* kLockedTabText = "First paint the nail with a colour";

float across(int i, int count, float step) {
  return (static_cast<float>(i) - 0.5f * static_cast<float>(count - 1)) * step;
}

// Item i of `count` in rows of `perRow` from the top, each row centred (the last may be shorter).
eng::Vec2 inRows(int i, int count, int perRow, eng::Vec2 step) {
  const int rows = (count + perRow - 1) / perRow;
  const int row = i / perRow;
  const int inRow = std::min(perRow, count - row * perRow);
  return {across(i % perRow, inRow, step.x), -across(row, rows, step.y)};
}

// The bars stand on the bottom of the safe area; the tabs just above them.
constexpr float kBarY = safe::kBottom + kBarHeight / 2;
constexpr float kTabY = safe::kBottom + kBarHeight + 4 + kTabSize / 2;
// Back and the ways out, above the tabs.
constexpr float kControlsY = kTabY + kTabSize / 2 + 12 + kBackSize.y / 2;

Place bottlePlace(int i) {
  return {inRows(i, kColours, kBottlesPerRow, kBottleStep), kBottleCell};
}
// The polish tips come first, then the glitter tips, row by row.
Place tipPlace(int i) {
  return {inRows(i, 2 * kColours, kTipsPerRow, kTipStep), kTipCell};
}
Place decorationPlace(int i) {
  return {{across(i, kDecorations, kDecorationStep), 0}, {kDecorationCell, kDecorationCell}};
}

eng::GameObject& bar(SceneKit& kit, eng::GameObject& ui, const char* name) {
  eng::UIImage& panel = kit.image(ui, name,
                                  {.art = "palette/bar_panel",
                                   .anchor = {0.5f, 0},
                                   .offset = {0, kBarY},
                                   .size = {kBarWidth, kBarHeight}});
  panel.gameObject().setActive(false);
  return panel.gameObject();
}

// A colour's button in a bar: a bottle ("bottle_") or a brush tip ("tipbutton_"), its picture
// kept in shape inside its cell.
eng::UIButton& colourButton(SceneKit& kit, eng::GameObject& bar, const std::string& name,
                            const std::string& art, Place place, std::function<void()> pick) {
  eng::UIButton& b = kit.button(
      bar, name,
      {.art = art, .offset = place.position, .size = place.size, .onClick = std::move(pick)});
  b.gameObject().getComponent<eng::UIImage>()->preserveAspect = true;
  return b;
}

}  // namespace

void buildPalette(eng::Engine& e, Parts& parts) {
  SceneKit kit(e);
  eng::GameObject& ui = *parts.basics.canvas;
  auto& palette = e.createObject("NailsDes_OnOff").addComponent<NailsDes_OnOff>();
  NailsDes_OnOff* p = &palette;

  // ---- the bars; each bar's children are its buttons, in palette order
  eng::GameObject& polishBar = bar(kit, ui, "PolishBar");
  eng::GameObject& glitterBar = bar(kit, ui, "GlitterBar");
  eng::GameObject& brushBar = bar(kit, ui, "BrushBar");
  eng::GameObject& patternBar = bar(kit, ui, "PatternBar");
  eng::GameObject& jewelBar = bar(kit, ui, "JewelBar");
  const std::vector<eng::GameObject*> bars{&polishBar, &glitterBar, &brushBar, &patternBar,
                                           &jewelBar};

  // A new colour pick takes the place of a colour picked but not painted yet: otherwise both
  // layers follow the brush and the one that completes first, the older, hides the new one.
  std::vector<eng::GameObject*> allLayers = parts.polishLayers;
  allLayers.insert(allLayers.end(), parts.glitterLayers.begin(), parts.glitterLayers.end());
  const auto dropUnpainted = [allLayers](const eng::GameObject* keep) {
    for (eng::GameObject* layer : allLayers) {
      const auto* canvas = layer->getComponent<TavrinMasking>();
      if (layer != keep && layer->activeSelf() && canvas != nullptr && !canvas->completed)
        layer->setActive(false);
    }
  };
  for (int i = 0; i < kColours; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const std::string polish = "polish_" + itemFile(i, kPolishColours[k]);
    const std::string glitter = "glitter_" + itemFile(i, kGlitterColours[k]);
    eng::GameObject* polishLayer = parts.polishLayers[k];
    eng::GameObject* polishTip = parts.polishTips[k];
    eng::GameObject* glitterLayer = parts.glitterLayers[k];
    eng::GameObject* glitterTip = parts.glitterTips[k];
    // A bottle picks its colour's layer and shows that colour's tip on the design brush.
    palette.Color_btns.push_back(&colourButton(kit, polishBar, "bottle_" + polish,
                                               "palette/bottles/" + polish, bottlePlace(i),
                                               [p, polishLayer, polishTip, dropUnpainted] {
                                                 dropUnpainted(polishLayer);
                                                 p->Switch_Colors(*polishLayer);
                                                 p->Switch_brush(*polishTip);
                                               }));
    palette.Glitter_btns.push_back(&colourButton(kit, glitterBar, "bottle_" + glitter,
                                                 "palette/bottles/" + glitter, bottlePlace(i),
                                                 [p, glitterLayer, glitterTip, dropUnpainted] {
                                                   dropUnpainted(glitterLayer);
                                                   p->Switch_Glitter_Colors(*glitterLayer);
                                                   p->Switch_Glitter_Brush(*glitterTip);
                                                 }));
    // A tip is its colour on the brush: the brush comes into view holding it and paints that
    // colour (a tip that only changed the picture left the brush painting the colour before).
    colourButton(kit, brushBar, "tipbutton_" + polish, "palette/tips/" + polish, tipPlace(i),
                 [p, polishLayer, polishTip, dropUnpainted] {
                   dropUnpainted(polishLayer);
                   p->Switch_Colors(*polishLayer);
                   p->Switch_brush(*polishTip);
                 });
    colourButton(kit, brushBar, "tipbutton_" + glitter, "palette/tips/" + glitter,
                 tipPlace(kColours + i), [p, glitterLayer, glitterTip, dropUnpainted] {
                   dropUnpainted(glitterLayer);
                   p->Switch_Glitter_Colors(*glitterLayer);
                   p->Switch_Glitter_Brush(*glitterTip);
                 });
  }
  for (int i = 0; i < kDecorations; ++i) {
    const auto k = static_cast<std::size_t>(i);
    eng::GameObject* pattern = parts.patterns[k];
    eng::GameObject* jewel = parts.jewels[k];
    const std::string patternFile = itemFile(i, kPatterns[k]);
    const std::string jewelFile = itemFile(i, kJewels[k]);
    const Place place = decorationPlace(i);
    kit.button(patternBar, "patternbutton_" + patternFile,
               {.art = "palette/patterns/" + patternFile,
                .offset = place.position,
                .size = place.size,
                .onClick = [p, pattern] { p->Switch_To_Patterns(*pattern); }});
    kit.button(jewelBar, "jewelbutton_" + jewelFile,
               {.art = "palette/jewels/" + jewelFile,
                .offset = place.position,
                .size = place.size,
                .onClick = [p, jewel] { p->Switch_To_Jewels(*jewel); }});
  }

  // ---- the tabs: each shows its bar
  const char* tabNames[] = {"PolishTab", "GlitterTab", "BrushTab", "PatternTab", "JewelTab"};
  const char* tabArt[] = {"palette/tabs/tab_polish", "palette/tabs/tab_glitter",
                          "palette/tabs/tab_brush", "palette/tabs/tab_pattern",
                          "palette/tabs/tab_jewel"};
  std::array<eng::UIButton*, 5> tabs{};
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    eng::GameObject* shown = bars[i];
    tabs[i] = &kit.button(ui, tabNames[i],
                          {.art = tabArt[i],
                           .anchor = {0.5f, 0},
                           .offset = {across(static_cast<int>(i), 5, kTabStep), kTabY},
                           .size = {kTabSize, kTabSize},
                           .onClick = [p, shown] { p->Swtich_between_bars(*shown); }});
  }
  eng::UIButton* polishTab = tabs[0];
  eng::UIButton* glitterTab = tabs[1];
  eng::UIButton* patternTab = tabs[3];
  eng::UIButton* jewelTab = tabs[4];
  // The pattern and jewel tabs wake 2.1 s after the start and wait for a picked colour.
  patternTab->setEnabled(false);
  jewelTab->setEnabled(false);
  palette.Main_btns = {patternTab, jewelTab};
  // Tapped while greyed, they say why.
  eng::UIImage& notice = kit.image(ui, "LockedTabNotice",
                                   {.art = kNotePicture,
                                    .anchor = {0.5f, 0},
                                    .offset = {0, kControlsY + 64},
                                    .size = kNoticeSize});
  notice.raycastTarget = false;
  kit.text(notice.gameObject(), "LockedTabNoticeText",
           {.text = kLockedTabText, .size = kNoticeSize, .fontSize = 19, .color = kCaptionInk})
      .bold = true;
  notice.gameObject().setActive(false);
  for (eng::UIButton* tab : {patternTab, jewelTab}) {
    eng::UIImage& cover = kit.panel(tab->gameObject(), tab->gameObject().name() + "Locked",
                                    {.color = theme::kInvisible, .size = {kTabSize, kTabSize}});
    auto& hint = e.createObject(tab->gameObject().name() + "Hint").addComponent<LockedTabHint>();
    hint.tab = tab;
    hint.cover = &cover.gameObject();
    hint.notice = &notice.gameObject();
    LockedTabHint* h = &hint;
    cover.gameObject().addComponent<eng::UIButton>().addOnClick([h] { h->explain(); });
  }

  // ---- back (closes the bar and puts the design brushes away) and the ways out
  eng::UIButton& back = kit.button(ui, "PaletteBack",
                                   {.art = "ui/buttons/back",
                                    .anchor = {0.5f, 0},
                                    .offset = {-60, kControlsY},
                                    .size = kBackSize,
                                    .onClick = [p] {
                                      p->Turning_offf();
                                      p->Brushes_off();
                                    }});
  eng::UIImage& finish = kit.panel(ui, "FinishButtons",
                                   {.color = theme::kInvisible,
                                    .anchor = {0.5f, 0},
                                    .offset = {90, kControlsY},
                                    .size = {170, 80}});
  finish.raycastTarget = false;
  kit.button(finish.gameObject(), "Tick",
             {.art = "ui/buttons/tick", .offset = {-42, 0}, .size = kBackSize, .onClick = [p] {
                p->tick_btn_fun();
              }});
  kit.button(finish.gameObject(), "Showcase",
             {.art = "ui/buttons/rate", .offset = {42, 0}, .size = kBackSize, .onClick = [p] {
                p->wait_for_WhtImg();
              }});
  // What each way out does, on a small pill above it.
  const std::pair<const char*, const char*> captions[] = {{"TickCaption", "Done"},
                                                          {"ShowcaseCaption", "Show off"}};
  for (int i = 0; i < 2; ++i) {
    eng::UIImage& pill = kit.image(
        finish.gameObject(), captions[i].first,
        {.art = kNotePicture, .offset = {i == 0 ? -42.0f : 42.0f, 52}, .size = kButtonCaptionSize});
    pill.raycastTarget = false;
    kit.text(pill.gameObject(), std::string(captions[i].first) + "Text",
             {.text = captions[i].second,
              .size = kButtonCaptionSize,
              .fontSize = 14,
              .color = kCaptionInk})
        .bold = true;
  }
  finish.gameObject().setActive(false);

  eng::GameObject& flashCanvas = kit.canvas("FlashCanvas", kFlashCanvasOrder);
  eng::UIImage& white = kit.cover(flashCanvas, "WhiteFlash", {.art = "ui/white_flash"});
  white.gameObject().setActive(false);  // covers everything, touches included, while it shows

  palette.Brush = &parts.designBrush->gameObject();
  palette.Glitter_Brush = &parts.designGlitterBrush->gameObject();
  palette.others_bars = bars;
  palette.others_Colors = parts.polishLayers;
  palette.Glitter_Colors = parts.glitterLayers;
  palette.Brush_Colors = parts.polishTips;
  palette.Glitter_Brush_Colors = parts.glitterTips;
  palette.Main_brush = &parts.designBrush->gameObject();
  palette.Main_Glitter_brush = &parts.designGlitterBrush->gameObject();
  palette.Patterns = parts.patterns;
  palette.Jewels = parts.jewels;
  palette.All_objects = bars;
  palette.back_btn = &back.gameObject();
  palette.tick_chk = true;
  palette.tick_btn = &finish.gameObject();
  palette.White_img = &white.gameObject();

  // Turned to landscape, the palette stands at the window's bottom right, beside the nail.
  std::vector<eng::UIElement*> pieces;
  for (eng::GameObject* b : bars) pieces.push_back(b->getComponent<eng::UIElement>());
  for (eng::UIButton* t : tabs) pieces.push_back(t->element());
  const eng::Vec2 shift{-(kBarWidth / 2 + landscape_safe::kSide),
                        landscape_safe::kBottom - safe::kBottom};
  for (eng::UIElement* piece : pieces) {
    const eng::Vec3 at = piece->transform().localPosition();
    parts.landscape->add(*piece, {1, 0}, {at.x + shift.x, at.y + shift.y});
  }
  // Back and the ways out lead the row of buttons above the tabs.
  static_assert(kControlsY + landscape_safe::kBottom - safe::kBottom == landscape_row::kY);
  parts.landscape->add(*back.element(), {1, 0}, {landscape_row::kBackX, landscape_row::kY});
  parts.landscape->add(finish, {1, 0}, {landscape_row::kFinishX, landscape_row::kY});
  // The locked tab's notice clears the whole row (the ways out it would meet are hidden until a
  // colour is painted, and so is the notice after).
  parts.landscape->add(notice, {1, 0}, {shift.x, landscape_row::kY + 75});

  // What a painted colour does to the palette: the k-th button of its bar stands for the k-th
  // layer; the other kind's layers go, since the nail carries one colour.
  for (eng::GameObject* layer : parts.polishLayers) {
    auto* canvas = layer->getComponent<TavrinMasking>();
    canvas->color_chk_fun = 2;
    canvas->color_btn_fun = polishTab;
    canvas->Pattern = patternTab;
    canvas->Jewels = jewelTab;
    canvas->color_bottle_fun = true;
    canvas->glitter_Colrs = parts.glitterLayers;
    canvas->bootle_parent = &polishBar;
    canvas->Back_button = true;
    canvas->Back_butn = &back.gameObject();
  }
  for (eng::GameObject* layer : parts.glitterLayers) {
    auto* canvas = layer->getComponent<TavrinMasking>();
    canvas->color_chk_fun = 1;
    canvas->glitter_btn_fun = glitterTab;
    canvas->Pattern = patternTab;
    canvas->Jewels = jewelTab;
    canvas->galitters = true;
    canvas->bottle_Colrs = parts.polishLayers;
    canvas->bootle_parent = &glitterBar;
    canvas->Back_button = true;
    canvas->Back_butn = &back.gameObject();
  }
}

}  // namespace content::finger
