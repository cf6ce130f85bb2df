/*
 * Feeds hand-made SDL events to a window on SDL's dummy video driver and checks what reaches the
 * scene: touches in scene coordinates, and text for the field that has the keyboard. What feed
 * returns is checked too, since it tells whether the event was taken.
 */
#include "platform/sdl/window.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/engine.h"
#include "engine/text_field.h"

namespace {

using Phase = engine::Touch::Phase;

SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
  return {.button = {.type = type, .button = which, .x = x, .y = y}};
}
SDL_Event motion(int x, int y, Uint32 buttons) { return {.motion = {.type = SDL_MOUSEMOTION, .state = buttons, .x = x, .y = y}}; }
SDL_Event key(SDL_Keycode code) { return {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = code}}}; }

struct Window : testing::Test {
  Window() {
    field->setSize({80, 20});
    field->setPosition({50, 80});
  }

  bool feed(const SDL_Event& event) { return window.feed(event, game.scene()); }

  // Members are made in the order declared, so the hint is set before the platform exists, and the
  // window comes last because it takes the platform and the game's screen size.
  const bool invisible = SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
  sdl::Platform platform{"."};
  engine::Engine game{platform.ports(), {200, 100}};
  engine::TextField* field = game.scene().addChild(std::make_unique<engine::TextField>());
  sdl::Window window{platform, "test", game.screenSize()};
};

TEST_F(Window, TheLeftButtonTouchesTheSceneWhereItIsShown) {
  // Twice the size, below a bar of 100.
  SDL_Window* native = nullptr;
  // The native window is found by trying ids from 1 upwards; the loop ends because the fixture has
  // already opened a window.
  for (Uint32 id = 1; !native; ++id) native = SDL_GetWindowFromID(id);
  SDL_SetWindowSize(native, 400, 400);
  std::vector<std::pair<Phase, engine::Vec2>> touches;
  field->onTouch([&](const engine::Touch& touch) { touches.emplace_back(touch.phase, touch.position); });

  EXPECT_FALSE(feed(button(SDL_MOUSEBUTTONDOWN, 100, 140, SDL_BUTTON_RIGHT)));
  EXPECT_FALSE(feed(motion(100, 140, 0)));
  for (const SDL_Event& event :
       {button(SDL_MOUSEBUTTONDOWN, 100, 140), motion(110, 140, SDL_BUTTON_LMASK), button(SDL_MOUSEBUTTONUP, 110, 150)})
    EXPECT_TRUE(feed(event));
  // The middle of the pixel counts, and y points up in the scene: x is 100.5 / 2 = 50.25, y is 100
  // - (140.5 - 100) / 2 = 79.75.
  EXPECT_EQ(touches, (decltype(touches){{Phase::began, {50.25, 79.75}}, {Phase::moved, {55.25, 79.75}}, {Phase::ended, {55.25, 74.75}}}));

  feed(button(SDL_MOUSEBUTTONDOWN, 100, 140));
  feed({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
  EXPECT_EQ(touches.back().first, Phase::cancelled);
}

TEST_F(Window, AFieldHasTheKeyboardFromATapUntilReturn) {
  const SDL_Event typed{.text = {.type = SDL_TEXTINPUT, .text = "行会"}};
  EXPECT_FALSE(feed(typed));
  feed(button(SDL_MOUSEBUTTONDOWN, 50, 20));
  feed(button(SDL_MOUSEBUTTONUP, 50, 20));
  EXPECT_TRUE(SDL_IsTextInputActive());

  // Backspace takes the whole character 会, not one of its bytes. The text being edited is drawn
  // after 行 but is not part of text().
  for (const SDL_Event& event : {typed, key(SDLK_BACKSPACE), key(SDLK_RIGHT), SDL_Event{.edit = {.type = SDL_TEXTEDITING, .text = "hui"}}})
    EXPECT_TRUE(feed(event));
  window.draw(game.scene());
  EXPECT_EQ(field->text(), "行");
  const engine::DrawList& list = game.scene().paint();
  const auto run = std::ranges::find_if(list, [](const auto& item) { return std::holds_alternative<engine::TextRun>(item); });
  ASSERT_NE(run, list.end());
  EXPECT_EQ(std::get<engine::TextRun>(*run).text, "行hui");

  EXPECT_TRUE(feed(key(SDLK_RETURN)));
  EXPECT_FALSE(SDL_IsTextInputActive());
  EXPECT_FALSE(feed(key(SDLK_RIGHT)));
}

}  // namespace
